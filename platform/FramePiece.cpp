/*
 * Clips each piece to the frame, then copies or fills it row by row.
 */
#include "platform/FramePiece.h"

#include <algorithm>

namespace kestrin {

void PaintPieces(Image& frame, std::span<const FramePiece> pieces) {
    for (const FramePiece& piece : pieces) {
        const PixelRect area = piece.area.Intersect(frame.Bounds());
        for (int y = area.top; y < area.bottom; ++y) {
            Colour* out = frame.Row(y) + area.left;
            if (piece.picture == nullptr) {
                std::fill_n(out, area.Width(), piece.colour);
            } else {
                // Clipping also moves the start in the picture: an area from left -5 is read from
                // pictureX + 5. The picture must cover the whole clipped area.
                const int sourceY = piece.pictureY + (y - piece.area.top);
                const int sourceX = piece.pictureX + (area.left - piece.area.left);
                std::copy_n(piece.picture->Row(sourceY) + sourceX, area.Width(), out);
            }
        }
    }
}

}  // namespace kestrin
