#pragma once
// The settings dialog: the program's title, the credit, a disclaimer, the icon and the Close button.

#include "platform/DialogWindow.h"
#include "platform/Platform.h"

namespace kestrin {

class Form2 {
public:
    Form2();
    Form2(const Form2&) = delete;
    Form2& operator=(const Form2&) = delete;

    DialogWindow window;

    void Command1_Click();
};

// Loads Form2 and shows it modally, with no owner window; returns once it has been unloaded.
void ShowForm2Modal(Platform& platform);

}  // namespace kestrin
