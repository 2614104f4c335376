#pragma once
// Form1, the start-up window, as the program designs it: its seven controls with the settings they carry
// from the moment it is loaded, and the three pictures that come with them.

#include <cstdint>
#include <string>

#include "assets/Pictures.h"
#include "engine/Form1Window.h"
#include "toolkit/ControlArray.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Timer.h"

namespace kestrin {

// Form1's handlers: the form's own, and the exit timer's tick.
class Form1Events : public FormEvents {
public:
    virtual void tmrExitNotify_Timer() = 0;
};

class Form1 : public Form {
public:
    Form1(Platform& platform, Form1Events& events, EmbeddedPictures pictures);

    const std::string Caption = "Form1";

    PictureBox pChrBase;
    ControlArray pChrMsk;
    ControlArray pChr;
    PictureBox pscrMask;
    ControlArray pPlate;
    PictureBox pWk;
    Timer tmrExitNotify;

    // What the engine plays on.
    Form1Window EngineWindow() { return {*this, screen, pPlate, pChrBase, pChr, pChrMsk}; }
};

}  // namespace kestrin
