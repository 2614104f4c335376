/*
 * Looks up a dialog's controls by name with a linear search: the first match wins, and a name not
 * in the list throws std::out_of_range, from both Control overloads too.
 */
#include "platform/DialogWindow.h"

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

}  // namespace kestrin
