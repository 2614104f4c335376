// What each message to Form1's window means: keys, mouse buttons with their signed client coordinates, and
// the system's close, session end and destruction of the window.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/WindowMessages.h"

namespace kestrin {
namespace {

using Effect = MessageMeaning::Effect;
using Kind = InputEvent::Kind;

// Client coordinates as Windows packs them: x in the low word, y in the high word, both signed.
std::intptr_t Point(int x, int y) {
    return static_cast<std::intptr_t>(static_cast<std::uint16_t>(x) | static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16);
}

struct MessageCase {
    const char* name;
    WindowMessage message;
    MessageContext context;
    Effect effect;
    InputEvent input;  // compared when the effect hands input over
    std::intptr_t answer;
};

InputEvent Key(int keyCode, int shift) { return {Kind::KeyDown, keyCode, shift, 0, 0, 0}; }
InputEvent Mouse(Kind kind, int shift, int button, int x, int y) { return {kind, 0, shift, button, x, y}; }
InputEvent Close() { return {Kind::Close, 0, 0, 0, 0, 0}; }

class Messages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(Messages, MeanWhatTheProgramDoes) {
    const MessageCase& c = GetParam();
    const MessageMeaning meaning = TranslateWindowMessage(c.message, c.context);
    ASSERT_EQ(meaning.effect, c.effect);
    if (c.effect != Effect::PassOn) {
        EXPECT_EQ(meaning.answer, c.answer);
    }
    if (c.effect == Effect::Input || c.effect == Effect::Destroyed) {
        EXPECT_EQ(meaning.input.kind, c.input.kind);
        EXPECT_EQ(meaning.input.keyCode, c.input.keyCode);
        EXPECT_EQ(meaning.input.shift, c.input.shift);
        EXPECT_EQ(meaning.input.button, c.input.button);
        EXPECT_EQ(meaning.input.x, c.input.x);
        EXPECT_EQ(meaning.input.y, c.input.y);
    }
}

using namespace message;
constexpr MessageContext kAtOrigin{0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Form1Window, Messages,
    ::testing::Values(
        MessageCase{"KeyWithTheKeyboardsShift", {kKeyDown, 65, 0}, {0, 0, 1}, Effect::Input, Key(65, 1), 0},
        // Alt and F10 come as system keys; they end the run like any key and open no menu.
        MessageCase{"SystemKey", {kSysKeyDown, 0x79, 0}, {0, 0, 4}, Effect::Input, Key(0x79, 4), 0},
        MessageCase{"SystemKeyReleaseIsSwallowed", {kSysKeyUp, 0x79, 0}, kAtOrigin, Effect::Answer, {}, 0},
        MessageCase{"KeyReleasePassesOn", {kKeyUp, 65, 0}, kAtOrigin, Effect::PassOn, {}, 0},
        MessageCase{"LeftPress", {kLeftButtonDown, kLeftButtonHeld, Point(10, 20)}, kAtOrigin, Effect::Input,
                    Mouse(Kind::MouseDown, 0, 1, 10, 20), 0},
        MessageCase{"RightRelease", {kRightButtonUp, 0, Point(799, 599)}, kAtOrigin, Effect::Input,
                    Mouse(Kind::MouseUp, 0, 2, 799, 599), 0},
        MessageCase{"MiddlePress", {kMiddleButtonDown, kMiddleButtonHeld, Point(1, 2)}, kAtOrigin, Effect::Input,
                    Mouse(Kind::MouseDown, 0, 4, 1, 2), 0},
        MessageCase{"MiddleRelease", {kMiddleButtonUp, 0, Point(3, 4)}, kAtOrigin, Effect::Input,
                    Mouse(Kind::MouseUp, 0, 4, 3, 4), 0},
        MessageCase{"LeftRelease", {kLeftButtonUp, 0, Point(5, 6)}, kAtOrigin, Effect::Input,
                    Mouse(Kind::MouseUp, 0, 1, 5, 6), 0},
        MessageCase{"RightPress", {kRightButtonDown, kRightButtonHeld, Point(7, 8)}, kAtOrigin, Effect::Input,
                    Mouse(Kind::MouseDown, 0, 2, 7, 8), 0},
        // Client coordinates left of and above the window are negative, and the window's corner moves
        // them onto the screen.
        MessageCase{"SignedClientCoordinates", {kMouseMove, 0, Point(-5, -3)}, {100, 50, 0}, Effect::Input,
                    Mouse(Kind::MouseMove, 0, 0, 95, 47), 0},
        MessageCase{"ExtremeSignedCoordinates", {kMouseMove, 0, Point(-32768, 32767)}, kAtOrigin, Effect::Input,
                    Mouse(Kind::MouseMove, 0, 0, -32768, 32767), 0},
        // A move carries every held button; shift and control come with it, alt from the keyboard.
        MessageCase{"MoveWithButtonsAndShifts",
                    {kMouseMove, kLeftButtonHeld | kMiddleButtonHeld | kShiftHeld | kControlHeld, Point(30, 40)},
                    {0, 0, 4}, Effect::Input, Mouse(Kind::MouseMove, 7, 5, 30, 40), 0},
        MessageCase{"MouseShiftIsNotTheKeyboards", {kMouseMove, kRightButtonHeld, Point(30, 40)}, {0, 0, 3},
                    Effect::Input, Mouse(Kind::MouseMove, 0, 2, 30, 40), 0},
        MessageCase{"CloseAsksTheProgram", {kClose, 0, 0}, kAtOrigin, Effect::Input, Close(), 0},
        MessageCase{"SessionMayEnd", {kQueryEndSession, 0, 0}, kAtOrigin, Effect::Answer, {}, 1},
        MessageCase{"SessionEnds", {kEndSession, 1, 0}, kAtOrigin, Effect::SessionEnd, {}, 0},
        MessageCase{"SessionGoesOn", {kEndSession, 0, 0}, kAtOrigin, Effect::Answer, {}, 0},
        MessageCase{"WindowDestroyed", {kDestroy, 0, 0}, kAtOrigin, Effect::Destroyed, Close(), 0},
        MessageCase{"NoBackgroundErased", {kEraseBackground, 0, 0}, kAtOrigin, Effect::Answer, {}, 1},
        MessageCase{"Paint", {kPaint, 0, 0}, kAtOrigin, Effect::Paint, {}, 0},
        MessageCase{"AnythingElsePassesOn", {0x0020, 0, 0}, kAtOrigin, Effect::PassOn, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrin
