#include "host/Form1Handlers.h"

namespace kestrin {

void Form1Handlers::Form_Click() { QuitRequested = kTrue; }

void Form1Handlers::Form_KeyDown(std::int16_t&, std::int16_t&) { QuitRequested = kTrue; }

// The first position reported is only recorded; a later one elsewhere ends the run.
void Form1Handlers::Form_MouseMove(std::int16_t&, std::int16_t&, float& X, float& Y) {
    if (RememberedX == 0 && RememberedY == 0) {
        RememberedX = X;
        RememberedY = Y;
        return;
    }
    if (X != RememberedX || Y != RememberedY) QuitRequested = kTrue;
}

// The system's close (its close command, a task manager, the window gone, the session's end) ends the run
// the way input does: the run loop acts on it at the end of the pass in progress, and the exit timer then
// unloads the window, so the window stays until then.
void Form1Handlers::Form_QueryUnload(std::int16_t& Cancel) {
    QuitRequested = kTrue;
    Cancel = kTrue;
}

void Form1Handlers::tmrExitNotify_Timer() { form_->Unload(); }

// Gives back what the run start took, in every mode.
void Form1Handlers::Form_Unload(std::int16_t&) {
    platform_.SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, 1, nullptr, 0);
    platform_.ShowCursor(-1);
}

}  // namespace kestrin
