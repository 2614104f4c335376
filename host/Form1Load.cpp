#include "host/Form1Handlers.h"
#include "host/Form2.h"
#include "host/ModeSwitch.h"
#include "host/RunSolveLoop.h"
#include "host/ScreenPreparation.h"
#include "platform/Rounding.h"

namespace kestrin {

// The whole program runs in here; it returns once a run has requested its end, or at once in the other
// modes after Form1 has been unloaded.
void Form1Handlers::Form_Load() {
    engine_->TwipsPerPixelX = RoundHalfEven(form_->screen.TwipsPerPixelX());
    engine_->TwipsPerPixelY = RoundHalfEven(form_->screen.TwipsPerPixelY());
    DispatchCommandLine();
}

void Form1Handlers::DispatchCommandLine() {
    const std::string modeSwitch = ModeSwitch(platform_.CommandLineArguments());
    if (modeSwitch == "/S") {
        RunScreenSaver();
    } else if (modeSwitch == "/C") {
        ShowSettings();
    } else {
        form_->Unload();
    }
}

void Form1Handlers::ShowSettings() {
    platform_.ShowCursor(-1);
    ShowForm2Modal(platform_);
    platform_.ShowCursor(0);
    form_->Unload();
}

void Form1Handlers::RunScreenSaver() {
    platform_.SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, 0, nullptr, 0);
    platform_.ShowCursor(0);
    PrepareScreen(*form_, *engine_, platform_);
    HandOver(*engine_);
    RunSolveLoop(*form_, *engine_, QuitRequested);
}

}  // namespace kestrin
