#include "engine/Module1.h"
#include "engine/ScreenGrid.h"
#include "engine/Twips.h"
#include "platform/Rounding.h"

namespace kestrin {

namespace {
constexpr std::int32_t kGhostDriftPixels = 151;
constexpr float kGhostChanceThreshold = 98.0f;
constexpr float kGhostPauseSeconds = 1.0f;
}  // namespace

void Module1::PlayMove(std::int32_t direction) {
    // One draw per move, taken whether or not the ghost shows, so the sequence stays in step.
    const float chance = static_cast<float>(platform_.NextRandom() * 100);
    std::int32_t ShowGhost = chance > kGhostChanceThreshold ? -1 : 0;
    std::int32_t GhostIndex = 0;
    PlaceGhost(direction, ShowGhost, GhostIndex);
    SlideTile(direction);
    ApplyMove(direction);
    GhostExit(ShowGhost, GhostIndex);
}

void Module1::PlaceGhost(std::int32_t direction, std::int32_t& ShowGhost, std::int32_t& GhostIndex) {
    PictureBox& box = Form1.pChrBase;
    if (ShowGhost == 0) {
        box.Hide();
        return;
    }
    const std::int32_t cellWidth = CellWidth();
    const std::int32_t cellHeight = CellHeight();
    const PictureBox& ghost = Form1.pChr(static_cast<std::int16_t>(GhostIndex));
    const std::int32_t offsetX = RoundHalfEven((cellWidth - static_cast<double>(ghost.Width())) / 2);
    const std::int32_t offsetY = RoundHalfEven((cellHeight - static_cast<double>(ghost.Height())) / 2);
    GhostIndex = 0;

    box.Cls();
    box.SetWidth(ghost.Width());
    box.SetHeight(ghost.Height());
    // The cell of the tile about to move, before the empty cell moves.
    const BoardCellPosition cell = Neighbour(direction);
    const std::int32_t boxLeft = (cell.column - 1) * cellWidth + offsetX;
    const std::int32_t boxTop = (cell.row - 1) * cellHeight + offsetY;
    box.SetLeft(static_cast<float>(boxLeft));
    box.SetTop(static_cast<float>(boxTop));
    // Behind every tile, so the moving tile uncovers it.
    box.SendBehindSiblings();
    box.Show();
    ComposeGhost(GhostIndex, boxLeft / TwipsPerPixelX, boxTop / TwipsPerPixelY);
}

void Module1::GhostExit(std::int32_t ShowGhost, std::int32_t GhostIndex) {
    if (ShowGhost == 0) return;
    PictureBox& box = Form1.pChrBase;
    const std::int32_t startX = Scale().PixelsX(box.Left());
    const std::int32_t startY = Scale().PixelsY(box.Top());
    WaitSeconds(kGhostPauseSeconds);
    for (std::int32_t k = 1; k <= kGhostDriftPixels; ++k) {
        box.SetLeft(Shifted(box.Left(), -TwipsPerPixelX));
        box.Cls();
        ComposeGhost(GhostIndex, startX - k, startY);
        Form1.Refresh();
    }
}

// Background, then mask AND NOT background, then ghost XOR that: the figure shows opaque and the rest of
// the box gives back the background it was copied from.
void Module1::ComposeGhost(std::int32_t GhostIndex, std::int32_t backgroundX, std::int32_t backgroundY) {
    PictureBox& box = Form1.pChrBase;
    const std::int16_t index = static_cast<std::int16_t>(GhostIndex);
    BitBlt(box.hDC(), 0, 0, Scale().PixelsX(box.Width()), Scale().PixelsY(box.Height()),
           Form1.hDC(), backgroundX, backgroundY, SRCCOPY);
    const PixelSize cell = ScreenGrid::Of(Form1.screen).CellPixels(TwipsPerPixelX, TwipsPerPixelY);
    BitBlt(box.hDC(), 0, 0, cell.width, cell.height, Form1.pChrMsk(index).hDC(), 0, 0, SRCERASE);
    BitBlt(box.hDC(), 0, 0, cell.width, cell.height, Form1.pChr(index).hDC(), 0, 0, SRCINVERT);
}

}  // namespace kestrin
