#include "platform/DialogWindow.h"

#include <cmath>
#include <stdexcept>

namespace kestrin {

std::size_t DialogWindow::IndexOf(std::string_view controlName) const {
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name == controlName) return i;
    throw std::out_of_range("no control named " + std::string(controlName));
}

DialogControl& DialogWindow::Control(std::string_view controlName) { return controls.at(IndexOf(controlName)); }

const DialogControl& DialogWindow::Control(std::string_view controlName) const {
    return controls.at(IndexOf(controlName));
}

void DialogWindow::Press(DialogControl& control) {
    if (loaded_ && control.kind == DialogControlKind::CommandButton && control.Click) control.Click();
}

void DialogWindow::ClickControl(std::size_t index) { Press(controls.at(index)); }

void DialogWindow::KeyDown(int keyCode) {
    if (keyCode == kKeyReturn || keyCode == kKeySpace)
        Press(controls.at(focus));
    else if (keyCode == kKeyEscape)
        Close();
}

void DialogWindow::Close() {
    for (DialogControl& control : controls)
        if (control.cancel) return Press(control);
    Unload();
}

int DialogWindow::Pixels(int twips, float twipsPerPixel) {
    return twips / static_cast<int>(std::nearbyint(twipsPerPixel));
}

DialogPixelRect DialogWindow::PixelBounds(const DialogControl& control, float twipsPerPixelX,
                                          float twipsPerPixelY) {
    return {Pixels(control.left, twipsPerPixelX), Pixels(control.top, twipsPerPixelY),
            Pixels(control.width, twipsPerPixelX), Pixels(control.height, twipsPerPixelY)};
}

}  // namespace kestrin
