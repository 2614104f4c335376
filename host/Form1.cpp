#include "host/Form1.h"

#include "engine/ScreenGrid.h"

namespace kestrin {

namespace {

constexpr int kSunkenFramePixels = 2;
constexpr int kExitTimerMilliseconds = 1;

PictureBoxSettings Frameless(PixelSize picture = {}) {
    return PictureBoxSettings{0, kWhite, kBlack, picture.width, picture.height};
}

PictureBoxSettings Sunken(PixelSize picture = {}) {
    return PictureBoxSettings{kSunkenFramePixels, kWhite, kBlack, picture.width, picture.height};
}

// A tile's picture holds a whole cell from the start: it is drawn before the tile is sized.
PixelSize CellPicture(const Screen& screen) {
    const DisplayScale scale = screen.Scale();
    return ScreenGrid::Of(screen).CellPixels(scale.TwipsPerPixelX(), scale.TwipsPerPixelY());
}

}  // namespace

Form1::Form1(Platform& platform, Form1Events& events, EmbeddedPictures pictures)
    : Form(platform, events),
      pChrBase(*this, Frameless()),
      pChrMsk(*this, Sunken(), std::move(pictures.ghostMask)),
      pChr(*this, Sunken(), std::move(pictures.ghost)),
      pscrMask(*this, Sunken(), std::move(pictures.checker)),
      pPlate(*this, Frameless(CellPicture(screen))),
      // The capture fills the whole screen although the frame leaves less to show.
      pWk(*this, Sunken({screen.WidthPixels(), screen.HeightPixels()})),
      tmrExitNotify(*this, kExitTimerMilliseconds, [&events] { events.tmrExitNotify_Timer(); }) {}

}  // namespace kestrin
