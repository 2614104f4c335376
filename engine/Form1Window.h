#pragma once
// Form1 as the engine plays on it: the form it redraws and reads, and the controls it moves, shows, hides
// and draws into. The host designs Form1 and hands these over.

#include "toolkit/ControlArray.h"
#include "toolkit/Form.h"
#include "toolkit/PictureBox.h"

namespace kestrin {

struct Form1Window {
    Form& form;
    const Screen& screen;
    ControlArray& pPlate;
    PictureBox& pChrBase;
    ControlArray& pChr;
    ControlArray& pChrMsk;

    void Refresh() { form.Refresh(); }
    DeviceContext hDC() { return form.hDC(); }
};

}  // namespace kestrin
