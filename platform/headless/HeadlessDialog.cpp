#include <stdexcept>

#include "platform/headless/HeadlessPlatform.h"

namespace kestrin {

void HeadlessPlatform::ShowModal(DialogWindow& dialog, DialogEvents& events) {
    calls.push_back("ShowModal(" + dialog.name + ")");
    if (onModalDialog)
        onModalDialog(dialog, events);
    else
        events.CloseRequested();
    // A real modal loop would wait for the user for ever; a test that leaves the dialog open is wrong.
    if (dialog.Loaded()) throw std::logic_error("the modal dialog " + dialog.name + " was left open");
}

}  // namespace kestrin
