#include "platform/WindowMessages.h"

namespace kestrin {

namespace {

using Effect = MessageMeaning::Effect;

constexpr int kShift = 1;
constexpr int kControl = 2;
constexpr int kAlt = 4;

MessageMeaning Answer(std::intptr_t answer) { return {Effect::Answer, {}, answer}; }

MessageMeaning Input(const InputEvent& input) { return {Effect::Input, input, 0}; }

InputEvent Close() {
    InputEvent close;
    close.kind = InputEvent::Kind::Close;
    return close;
}

int HeldButtons(std::uintptr_t wParam) {
    return ((wParam & message::kLeftButtonHeld) ? 1 : 0) | ((wParam & message::kRightButtonHeld) ? 2 : 0) |
           ((wParam & message::kMiddleButtonHeld) ? 4 : 0);
}

// Shift and control come with the message; alt only from the keyboard.
int MouseShift(std::uintptr_t wParam, int keyboardShift) {
    return ((wParam & message::kShiftHeld) ? kShift : 0) | ((wParam & message::kControlHeld) ? kControl : 0) |
           (keyboardShift & kAlt);
}

// Client coordinates are signed 16-bit values packed into lParam, negative left of or above the window.
int LowWordSigned(std::intptr_t lParam) { return static_cast<std::int16_t>(lParam & 0xFFFF); }
int HighWordSigned(std::intptr_t lParam) { return static_cast<std::int16_t>((lParam >> 16) & 0xFFFF); }

MessageMeaning Mouse(InputEvent::Kind kind, int button, const WindowMessage& message,
                     const MessageContext& context) {
    InputEvent input;
    input.kind = kind;
    input.shift = MouseShift(message.wParam, context.keyboardShift);
    input.button = button;
    input.x = context.windowLeft + LowWordSigned(message.lParam);
    input.y = context.windowTop + HighWordSigned(message.lParam);
    return Input(input);
}

}  // namespace

MessageMeaning TranslateWindowMessage(const WindowMessage& message, const MessageContext& context) {
    using Kind = InputEvent::Kind;
    switch (message.message) {
        case message::kKeyDown:
        case message::kSysKeyDown: {
            // System keys too: Alt and F10 would otherwise open a menu loop that stalls the show.
            InputEvent key;
            key.kind = Kind::KeyDown;
            key.keyCode = static_cast<int>(message.wParam);
            key.shift = context.keyboardShift;
            return Input(key);
        }
        case message::kSysKeyUp: return Answer(0);
        case message::kLeftButtonDown: return Mouse(Kind::MouseDown, 1, message, context);
        case message::kRightButtonDown: return Mouse(Kind::MouseDown, 2, message, context);
        case message::kMiddleButtonDown: return Mouse(Kind::MouseDown, 4, message, context);
        case message::kLeftButtonUp: return Mouse(Kind::MouseUp, 1, message, context);
        case message::kRightButtonUp: return Mouse(Kind::MouseUp, 2, message, context);
        case message::kMiddleButtonUp: return Mouse(Kind::MouseUp, 4, message, context);
        case message::kMouseMove: return Mouse(Kind::MouseMove, HeldButtons(message.wParam), message, context);
        // The window goes only when Form1 is unloaded; a close asks the program to end the run.
        case message::kClose: return Input(Close());
        case message::kQueryEndSession: return Answer(1);
        case message::kEndSession:
            return message.wParam != 0 ? MessageMeaning{Effect::SessionEnd, {}, 0} : Answer(0);
        case message::kDestroy: return {Effect::Destroyed, Close(), 0};
        case message::kEraseBackground: return Answer(1);  // the frame covers everything
        case message::kPaint: return {Effect::Paint, {}, 0};
        default: return {};
    }
}

}  // namespace kestrin
