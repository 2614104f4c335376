#pragma once
// A dialog window as a program defines it and a platform shows it modally: its caption, client size, icon
// and controls, placed in twips. What the user does with it goes to the program's DialogEvents, which
// decide what a click, a key or the platform's own close means.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Image.h"

namespace kestrin {

// Virtual-key codes a dialog may answer to.
constexpr int kKeyReturn = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;

constexpr int kCharsetWestern = 0;
constexpr int kCharsetJapanese = 128;  // Shift-JIS

struct DialogFont {
    std::string name;  // UTF-8; empty for the platform's standard dialog font
    float points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int charset = kCharsetWestern;

    bool Standard() const { return name.empty(); }
};

enum class DialogControlKind { Label, Image, CommandButton };

struct DialogControl {
    DialogControlKind kind = DialogControlKind::Label;
    std::string name;
    // From the client area's top-left corner, in twips.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string caption;               // UTF-8; labels wrap it within their width
    DialogFont font;                   // standard unless named
    std::optional<Colour> foreColour;  // the standard text colour unless set
};

class DialogWindow {
public:
    std::string name;
    std::string caption;                 // UTF-8
    int clientWidth = 0;                 // twips
    int clientHeight = 0;
    std::span<const std::uint8_t> icon;  // an .ico file: the window's icon and what image controls show
    std::vector<DialogControl> controls;
    std::size_t focus = 0;               // the control that holds the keyboard focus when the dialog opens

    DialogControl& Control(std::string_view controlName);
    const DialogControl& Control(std::string_view controlName) const;
    std::size_t IndexOf(std::string_view controlName) const;

    bool Loaded() const { return loaded_; }
    void Unload() { loaded_ = false; }

private:
    bool loaded_ = true;
};

// What the user does while a dialog is shown.
class DialogEvents {
public:
    virtual ~DialogEvents() = default;
    // A click on a control; a platform may leave out those that take no input.
    virtual void ControlClicked(std::size_t index) = 0;
    // A key pressed while the dialog has the keyboard.
    virtual void KeyPressed(int keyCode) = 0;
    // The platform's own close: the title bar's close box, or the window system asking.
    virtual void CloseRequested() = 0;
};

}  // namespace kestrin
