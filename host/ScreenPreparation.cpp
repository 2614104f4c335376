#include "host/ScreenPreparation.h"

namespace kestrin {

namespace {
constexpr std::int32_t kDimCellPixels = 64;  // the checker picture's size
constexpr float kPauseSeconds = 1.5f;
}  // namespace

void PrepareScreen(Form1& form, Module1& engine, Platform& platform) {
    // Read once: nothing here asks the screen again.
    const ScreenGrid screen = ScreenGrid::Of(form.screen);
    const auto width = static_cast<float>(screen.ScreenWidth);
    const auto height = static_cast<float>(screen.ScreenHeight);
    form.Move(0, 0, width, height);
    form.pWk.Move(0, 0, width, height);
    // Taken while Form1 is still hidden, so it holds the desktop as the user left it.
    CaptureDesktop(form, engine, platform, screen);
    form.Show();
    BitBlt(form.hDC(), 0, 0, screen.ScreenWidth / engine.TwipsPerPixelX, screen.ScreenHeight / engine.TwipsPerPixelY,
           form.pWk.hDC(), 0, 0, SRCCOPY);
    DimBackground(form, engine, screen);
    CutTiles(form, engine, screen);
    form.Refresh();
    engine.WaitSeconds(kPauseSeconds);
    form.pPlate(HoleTile).Hide();
}

void CaptureDesktop(Form1& form, const Module1& engine, Platform& platform, const ScreenGrid& screen) {
    const Handle desktop = platform.GetDesktopWindow();
    const Handle desktopDC = platform.GetDC(desktop);
    BitBlt(form.pWk.hDC(), 0, 0, screen.ScreenWidth / engine.TwipsPerPixelX, screen.ScreenHeight / engine.TwipsPerPixelY,
           DeviceContext::OfDevice(platform, desktopDC), 0, 0, SRCCOPY);
    platform.ReleaseDC(desktop, desktopDC);
}

// SRCERASE then SRCINVERT with the same checker cell leaves each pixel ANDed with the checker: black where
// column plus row is even. Both bounds are inclusive, so the partial cells at the right and bottom edges
// are covered (and a cell wholly beyond the edge changes nothing).
void DimBackground(Form1& form, const Module1& engine, const ScreenGrid& screen) {
    const std::int32_t lastColumn = (screen.ScreenWidth / engine.TwipsPerPixelX) / kDimCellPixels;
    const std::int32_t lastRow = (screen.ScreenHeight / engine.TwipsPerPixelY) / kDimCellPixels;
    for (std::int32_t i = 0; i <= lastColumn; ++i) {
        for (std::int32_t j = 0; j <= lastRow; ++j) {
            BitBlt(form.hDC(), kDimCellPixels * i, kDimCellPixels * j, kDimCellPixels, kDimCellPixels,
                   form.pscrMask.hDC(), 0, 0, SRCERASE);
            BitBlt(form.hDC(), kDimCellPixels * i, kDimCellPixels * j, kDimCellPixels, kDimCellPixels,
                   form.pscrMask.hDC(), 0, 0, SRCINVERT);
        }
    }
}

}  // namespace kestrin
