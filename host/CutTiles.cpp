#include "host/ScreenPreparation.h"

namespace kestrin {

void CutTiles(Form1& form, const Module1& engine, const ScreenGrid& screen) {
    for (std::int16_t t = 1; t <= HoleTile; ++t) form.pPlate.Load(t);
    // The one delivery of pending events before the run loop.
    form.DoEvents();

    const PixelSize tilePicture = screen.CellPixels(engine.TwipsPerPixelX, engine.TwipsPerPixelY);
    for (std::int32_t r = 0; r <= 3; ++r) {
        for (std::int32_t c = 0; c <= 3; ++c) {
            PictureBox& tile = form.pPlate(static_cast<std::int16_t>(4 * r + c));
            // Multiply before dividing, so a cell edge falls on the pixel under its twips position.
            BitBlt(tile.hDC(), 0, 0, tilePicture.width, tilePicture.height, form.pWk.hDC(), (c * screen.CellWidth) / engine.TwipsPerPixelX,
                   (r * screen.CellHeight) / engine.TwipsPerPixelY, SRCCOPY);
            DrawBevel(tile, engine, screen);
            tile.Move(static_cast<float>(c * screen.CellWidth), static_cast<float>(r * screen.CellHeight),
                      static_cast<float>(screen.CellWidth), static_cast<float>(screen.CellHeight));
        }
    }
}

// Points at CellWidth or CellHeight lie one pixel beyond the tile, so the right and bottom edges end up one
// pixel of black inside it while the top and left get two of white.
void DrawBevel(PictureBox& tile, const Module1& engine, const ScreenGrid& screen) {
    const auto w = static_cast<float>(screen.CellWidth);
    const auto h = static_cast<float>(screen.CellHeight);
    const auto px = static_cast<float>(engine.TwipsPerPixelX);
    const auto py = static_cast<float>(engine.TwipsPerPixelY);
    tile.LineBox(0, 0, w, h, kWhite);
    tile.LineBox(px, py, w - px, h - py, kWhite);
    tile.Line(w, 0, w, h, kBlack);
    tile.Line(w - px, py, w - px, h, kBlack);
    tile.Line(0, h, w, h, kBlack);
    tile.Line(px, h - py, w, h - py, kBlack);
}

}  // namespace kestrin
