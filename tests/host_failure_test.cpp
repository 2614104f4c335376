// The guard around the whole program: whatever escapes it gives back the screen-saver setting and the
// cursor once, is told in the debugger output, and ends the program with the failure status.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "host/Kestrin.h"
#include "platform/headless/HeadlessPlatform.h"

namespace kestrin {
namespace {

// A platform whose full-screen window cannot be made.
struct WindowlessPlatform : HeadlessPlatform {
    WindowlessPlatform() : HeadlessPlatform(800, 600) {}
    void ShowMainWindow(const PixelRect&) override { throw std::runtime_error("CreateWindowExA failed"); }
};

struct FailureCase {
    const char* name;
    std::function<std::unique_ptr<HeadlessPlatform>()> makePlatform;
    const char* commandLine;
    const char* told;  // what the debugger output names
    int cursorDisplayCount;
};

std::unique_ptr<HeadlessPlatform> FailingMidRun() {
    auto platform = std::make_unique<HeadlessPlatform>(800, 600);
    // Well into the hand-over, with the setting off and the cursor hidden.
    platform->onPresent = [](int redraw, const Image&) {
        if (redraw == 300) throw std::out_of_range("index 16");
    };
    return platform;
}

std::unique_ptr<HeadlessPlatform> DialogFails() {
    auto platform = std::make_unique<HeadlessPlatform>(800, 600);
    platform->onModalDialog = [](DialogWindow&, DialogEvents&) { throw std::runtime_error("CreateWindowExW failed"); };
    return platform;
}

class Failures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failures, GiveBackTellAndEndWithTheFailureStatus) {
    const FailureCase& c = GetParam();
    const std::unique_ptr<HeadlessPlatform> platform = c.makePlatform();
    platform->commandLine = c.commandLine;
    EXPECT_EQ(RunKestrin(*platform), kExitFailure);
    EXPECT_TRUE(platform->screenSaverActive);
    EXPECT_EQ(platform->cursorDisplayCount, c.cursorDisplayCount);
    EXPECT_EQ(std::count(platform->calls.begin(), platform->calls.end(), "SystemParametersInfoA(17, 1, 0, 0)"), 1);
    EXPECT_FALSE(platform->mainWindowShown);
    ASSERT_EQ(platform->debugOutput.size(), 1u);
    EXPECT_NE(platform->debugOutput[0].find(c.told), std::string::npos) << platform->debugOutput[0];
}

INSTANTIATE_TEST_SUITE_P(
    Program, Failures,
    ::testing::Values(
        FailureCase{"WindowCannotBeMade", [] { return std::make_unique<WindowlessPlatform>(); }, "/S",
                    "CreateWindowExA failed", 0},
        FailureCase{"ExceptionInTheMiddleOfARun", FailingMidRun, "/S", "index 16", 0},
        // The cursor shown for the dialog is not hidden again; the unload shows it as at every exit.
        FailureCase{"DialogCannotBeMade", DialogFails, "/C", "CreateWindowExW failed", 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrin
