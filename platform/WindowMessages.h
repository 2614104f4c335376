#pragma once
// What a message to Form1's window means to the program, worked out from the message alone so that it
// builds and is tested without Windows' headers. The Win32 window procedure asks this and carries it out.

#include <cstdint>

#include "platform/Platform.h"

namespace kestrin {

// The messages and flags read here, with Windows' own values.
namespace message {
constexpr unsigned kDestroy = 0x0002;
constexpr unsigned kPaint = 0x000F;
constexpr unsigned kClose = 0x0010;
constexpr unsigned kQueryEndSession = 0x0011;
constexpr unsigned kEraseBackground = 0x0014;
constexpr unsigned kEndSession = 0x0016;
constexpr unsigned kKeyDown = 0x0100;
constexpr unsigned kKeyUp = 0x0101;
constexpr unsigned kSysKeyDown = 0x0104;
constexpr unsigned kSysKeyUp = 0x0105;
constexpr unsigned kMouseMove = 0x0200;
constexpr unsigned kLeftButtonDown = 0x0201;
constexpr unsigned kLeftButtonUp = 0x0202;
constexpr unsigned kRightButtonDown = 0x0204;
constexpr unsigned kRightButtonUp = 0x0205;
constexpr unsigned kMiddleButtonDown = 0x0207;
constexpr unsigned kMiddleButtonUp = 0x0208;

// The mouse messages' wParam.
constexpr std::uintptr_t kLeftButtonHeld = 0x0001;
constexpr std::uintptr_t kRightButtonHeld = 0x0002;
constexpr std::uintptr_t kShiftHeld = 0x0004;
constexpr std::uintptr_t kControlHeld = 0x0008;
constexpr std::uintptr_t kMiddleButtonHeld = 0x0010;
}  // namespace message

struct WindowMessage {
    unsigned message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

// Where the message arrives: the window's top-left corner on the screen, and the shift keys held as the
// keyboard reports them now (1 shift, 2 control, 4 alt).
struct MessageContext {
    int windowLeft = 0;
    int windowTop = 0;
    int keyboardShift = 0;
};

struct MessageMeaning {
    enum class Effect {
        PassOn,      // Windows' default handling
        Answer,      // nothing to do but answer
        Input,       // hand `input` to the program with the next input
        SessionEnd,  // give back what the run took before answering: the process may be ended right after
        Destroyed,   // the window is gone: forget it, and hand `input` (a close) to the program
        Paint,       // the window lost what it showed: the next frame paints it again
    };
    Effect effect = Effect::PassOn;
    InputEvent input;
    std::intptr_t answer = 0;  // what the window procedure returns, unless the effect is PassOn
};

MessageMeaning TranslateWindowMessage(const WindowMessage& message, const MessageContext& context);

}  // namespace kestrin
