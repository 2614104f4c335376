// Start-up: the twips per pixel, the mode switch and what each mode does to the screen-saver setting, the
// cursor and the windows, through the program's entry point.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostWorld.h"
#include "host/Kestrin.h"
#include "host/ModeSwitch.h"

namespace kestrin {
namespace {

using testing::HostWorld;

TEST(ModeSwitch, FirstTwoCharactersUpperCased) {
    EXPECT_EQ(ModeSwitch("/s"), "/S");
    EXPECT_EQ(ModeSwitch("/c:1234"), "/C");
    EXPECT_EQ(ModeSwitch("/S extra"), "/S");
    // Text shorter than two characters comes back at its own length, neither padded nor refused.
    EXPECT_EQ(ModeSwitch("/"), "/");
    EXPECT_EQ(ModeSwitch(""), "");
    EXPECT_EQ(ModeSwitch("/p 1234"), "/P");
}

// The calls that tell the modes apart, in their order.
std::vector<std::string> ModeCalls(const std::vector<std::string>& calls) {
    std::vector<std::string> kept;
    // Searching backwards from position 0 can match only at the start of a call, so the names
    // match whatever the arguments are, and the arguments stay in the kept text for comparison.
    for (const std::string& call : calls)
        for (const char* name : {"SystemParametersInfoA", "ShowCursor", "ShowModal", "GetDesktopWindow", "ShowMainWindow"})
            if (call.rfind(name, 0) == 0) kept.push_back(call);
    return kept;
}

// The setting goes off and the cursor is hidden before the desktop is taken and the window shown.
// The last two calls come from the unload, and end the other two lists as well.
const std::vector<std::string> kRunCalls{
    "SystemParametersInfoA(17, 0, 0, 0)", "ShowCursor(0)", "GetDesktopWindow()", "ShowMainWindow(0, 0, 800, 600)",
    "SystemParametersInfoA(17, 1, 0, 0)", "ShowCursor(-1)"};
// The cursor count goes from 0 to 1 for the dialog, back to 0 after it, and to 1 again at the
// unload.
const std::vector<std::string> kSettingsCalls{"ShowCursor(-1)", "ShowModal(Form2)", "ShowCursor(0)",
                                              "SystemParametersInfoA(17, 1, 0, 0)", "ShowCursor(-1)"};
const std::vector<std::string> kEndCalls{"SystemParametersInfoA(17, 1, 0, 0)", "ShowCursor(-1)"};

struct ModeCase {
    const char* name;
    const char* commandLine;
    // Points to one of the three lists above; the address also tells the test whether the case is
    // a run.
    const std::vector<std::string>* calls;
    int cursorDisplayCount;
};

class Modes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(Modes, SystemCallsCursorAndSetting) {
    const ModeCase& mode = GetParam();
    HeadlessPlatform platform(800, 600);
    platform.commandLine = mode.commandLine;
    // Taken at the preparation's delivery, so a run ends after its first pass.
    platform.pendingInput.push_back(KeyPress(32));
    // Both are sampled at each redraw, since the state after the program returns no longer shows
    // what held during the run. A mode that draws nothing leaves them as they are here.
    bool settingOnDuringRun = false;
    int lowestCursorCount = 0;
    platform.onPresent = testing::WithinRedrawBudget([&](int, const Image&) {
        settingOnDuringRun = settingOnDuringRun || platform.screenSaverActive;
        lowestCursorCount = std::min(lowestCursorCount, platform.cursorDisplayCount);
    });

    // Every mode ends with status 0, even one whose switch is not recognised.
    EXPECT_EQ(RunKestrin(platform), 0);
    EXPECT_EQ(ModeCalls(platform.calls), *mode.calls);
    EXPECT_EQ(platform.cursorDisplayCount, mode.cursorDisplayCount);
    EXPECT_TRUE(platform.screenSaverActive);
    EXPECT_FALSE(platform.mainWindowShown);
    EXPECT_FALSE(settingOnDuringRun);
    // Only a run hides the cursor below its starting count. The value must be exactly -1: hiding
    // it twice would give -2, and the single show at the unload would not bring it back to 0.
    if (mode.calls == &kRunCalls) {
        EXPECT_EQ(lowestCursorCount, -1);
    }
}

// An empty line, a lone slash, the preview switch and an unknown one share a list, because each
// goes straight to the unload without a window or dialog.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, Modes,
    ::testing::Values(ModeCase{"Run", "/S", &kRunCalls, 0}, ModeCase{"RunLowerCase", "/s", &kRunCalls, 0},
                      ModeCase{"RunWithMoreText", "/S extra", &kRunCalls, 0},
                      ModeCase{"Settings", "/C", &kSettingsCalls, 1},
                      ModeCase{"SettingsWithWindow", "/c:1234", &kSettingsCalls, 1},
                      ModeCase{"Empty", "", &kEndCalls, 1}, ModeCase{"Slash", "/", &kEndCalls, 1},
                      ModeCase{"Preview", "/P 1234", &kEndCalls, 1}, ModeCase{"Unknown", "/X", &kEndCalls, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Rounded halves to even, and set in every mode before the command line is looked at.
TEST(StartUp, TwipsPerPixelComeFromTheScreenInEveryMode) {
    for (const char* commandLine : {"", "/C"}) {
        // The two values differ from each other and from the usual 15, so swapped axes or a fixed
        // scale would show up.
        HostWorld world(800, 600, 12, 14);
        world.platform.commandLine = commandLine;
        world.form.Run();
        EXPECT_EQ(world.engine.TwipsPerPixelX, 12) << commandLine;
        EXPECT_EQ(world.engine.TwipsPerPixelY, 14) << commandLine;
    }
}

TEST(StartUp, SettingsDialogIsClosedByItsButton) {
    HostWorld world;
    world.platform.commandLine = "/C";
    // Proves that the dialog callback ran; without it the check inside the callback could be
    // skipped unnoticed.
    bool shown = false;
    world.platform.onModalDialog = [&](DialogWindow& dialog, DialogEvents& events) {
        shown = true;
        EXPECT_FALSE(world.form.Visible());
        // The button is looked up by name and its click goes through the dialog's own events, so
        // the code under test has to react to it.
        events.ControlClicked(dialog.IndexOf("Command1"));
    };
    world.form.Run();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(world.form.Loaded());
    // Settings mode never reaches the screen preparation, so nothing is drawn.
    EXPECT_EQ(world.platform.redrawCount, 0);
}

}  // namespace
}  // namespace kestrin
