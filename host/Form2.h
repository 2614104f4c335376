#pragma once
// The settings dialog: the program's title, the credit, a disclaimer, the icon and the Close button, and
// what the user's clicks, keys and the platform's close do to it.

#include "platform/DialogWindow.h"
#include "platform/Platform.h"

namespace kestrin {

class Form2 : public DialogEvents {
public:
    Form2();
    Form2(const Form2&) = delete;
    Form2& operator=(const Form2&) = delete;

    DialogWindow window;

    void Command1_Click();

    // A click presses Command1 alone; Enter and Space press it too, since it holds the focus; Escape and
    // the platform's close press it as well, so the dialog closes the same way whatever the user does.
    // Nothing reaches an unloaded dialog.
    void ControlClicked(std::size_t index) override;
    void KeyPressed(int keyCode) override;
    void CloseRequested() override;

private:
    std::size_t command1_;
};

// Loads Form2 and shows it modally, with no owner window; returns once it has been unloaded.
void ShowForm2Modal(Platform& platform);

}  // namespace kestrin
