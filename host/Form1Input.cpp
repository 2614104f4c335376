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

void Form1Handlers::tmrExitNotify_Timer() { form_->Unload(); }

// Gives back what the run start took, in every mode.
void Form1Handlers::Form_Unload(std::int16_t&) {
    platform_.SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, 1, nullptr, 0);
    platform_.ShowCursor(-1);
}

}  // namespace kestrin
