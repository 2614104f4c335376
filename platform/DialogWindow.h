#pragma once
// A dialog window as the host defines it and a platform shows it modally: its caption, client size, icon
// and controls, placed in twips. The rules for what a click, a key or the platform's own close does live
// here, so every platform answers the user the same way.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Image.h"

namespace kestrin {

// Virtual-key codes the dialog answers to.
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
    std::string caption;                // UTF-8; labels wrap it within their width
    DialogFont font;                    // standard unless named
    std::optional<Colour> foreColour;   // the standard text colour unless set
    bool cancel = false;                // the button that the platform's own close presses
    std::function<void()> Click;        // command buttons only
};

// A rectangle in pixels from the client area's top-left corner.
struct DialogPixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class DialogWindow {
public:
    std::string name;
    std::string caption;             // UTF-8
    int clientWidth = 0;             // twips
    int clientHeight = 0;
    std::span<const std::uint8_t> icon;  // an .ico file: the window's icon and what image controls show
    std::vector<DialogControl> controls;
    std::size_t focus = 0;           // the control that holds the keyboard focus when the dialog opens

    DialogControl& Control(std::string_view controlName);
    const DialogControl& Control(std::string_view controlName) const;
    std::size_t IndexOf(std::string_view controlName) const;

    bool Loaded() const { return loaded_; }
    void Unload() { loaded_ = false; }

    // What the user does while the dialog is shown.
    // A click on a control: a command button is pressed; labels and images take no input.
    void ClickControl(std::size_t index);
    // A key: Enter or Space press the focused command button; Escape is the platform's own close.
    void KeyDown(int keyCode);
    // The platform's own close (the title bar's close box): the same as pressing the cancel button.
    void Close();

    // Pixels from twips at the screen's twips per pixel: the twips per pixel rounded to a whole number,
    // then integer division.
    static int Pixels(int twips, float twipsPerPixel);
    static DialogPixelRect PixelBounds(const DialogControl& control, float twipsPerPixelX, float twipsPerPixelY);

private:
    void Press(DialogControl& control);

    bool loaded_ = true;
};

}  // namespace kestrin
