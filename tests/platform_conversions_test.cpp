// The win32 platform's conversions from what Windows reports: display scale, clock and command line.

#include <gtest/gtest.h>

#include <string>

#include "platform/CommandLine.h"
#include "platform/DisplayScale.h"
#include "platform/TimeOfDay.h"
#include "toolkit/Rounding.h"

namespace kestrin {
namespace {

struct DpiCase {
    int dpi;
    float twipsPerPixel;
    std::int32_t wholeTwipsPerPixel;
};

class TwipsPerPixelTest : public ::testing::TestWithParam<DpiCase> {};

TEST_P(TwipsPerPixelTest, FollowsTheDisplaysDotsPerInch) {
    const DpiCase c = GetParam();
    EXPECT_EQ(TwipsPerPixelFromDpi(c.dpi), c.twipsPerPixel);
    EXPECT_EQ(RoundHalfEven(TwipsPerPixelFromDpi(c.dpi)), c.wholeTwipsPerPixel);
}

INSTANTIATE_TEST_SUITE_P(Displays, TwipsPerPixelTest,
                         ::testing::Values(DpiCase{96, 15.0f, 15}, DpiCase{120, 12.0f, 12},
                                           DpiCase{144, 10.0f, 10}, DpiCase{192, 7.5f, 8},
                                           DpiCase{72, 20.0f, 20},
                                           // no resolution reported: the standard display
                                           DpiCase{0, 15.0f, 15}, DpiCase{-1, 15.0f, 15}));

TEST(TwipsPerPixelTest, ScreenSizeInTwipsAt96And120Dpi) {
    // 800 pixels across are 12000 twips at 96 DPI and 9600 at 120 DPI, exactly in single precision.
    EXPECT_EQ(800 * TwipsPerPixelFromDpi(96), 12000.0f);
    EXPECT_EQ(600 * TwipsPerPixelFromDpi(120), 7200.0f);
    // 125 % scaling of a 1920-pixel screen.
    EXPECT_EQ(1920 * TwipsPerPixelFromDpi(120), 23040.0f);
}

struct TimeCase {
    int hour, minute, second, milliseconds;
    float seconds;
};

class SecondsSinceMidnightTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(SecondsSinceMidnightTest, CountsFromMidnightWithMilliseconds) {
    const TimeCase c = GetParam();
    EXPECT_EQ(SecondsSinceMidnight(c.hour, c.minute, c.second, c.milliseconds), c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Times, SecondsSinceMidnightTest,
                         ::testing::Values(TimeCase{0, 0, 0, 0, 0.0f}, TimeCase{0, 0, 0, 1, 0.001f},
                                           TimeCase{0, 0, 1, 500, 1.5f}, TimeCase{10, 0, 0, 500, 36000.5f},
                                           TimeCase{12, 34, 56, 789, 45296.789f},
                                           TimeCase{23, 59, 59, 0, 86399.0f},
                                           TimeCase{23, 59, 59, 999, 86399.999f}));

TEST(SecondsSinceMidnightTest, HalfSecondsSurviveSinglePrecisionAllDay) {
    // A wait rounds its start to the whole second, so the half must not be lost late in the day.
    EXPECT_EQ(SecondsSinceMidnight(23, 59, 58, 500), 86398.5f);
    EXPECT_LT(SecondsSinceMidnight(23, 59, 59, 0), SecondsSinceMidnight(23, 59, 59, 100));
}

struct CommandLineCase {
    const char* commandLine;
    const char* argumentText;
};

class ArgumentTextTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ArgumentTextTest, SkipsTheProgramNameAndTheBlanksAfterIt) {
    const CommandLineCase c = GetParam();
    EXPECT_EQ(ArgumentText(c.commandLine), std::string(c.argumentText)) << "command line: " << c.commandLine;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, ArgumentTextTest,
    ::testing::Values(CommandLineCase{"", ""}, CommandLineCase{"Kestrin.scr", ""},
                      CommandLineCase{"\"Kestrin.scr\"", ""}, CommandLineCase{"Kestrin.scr /S", "/S"},
                      CommandLineCase{"C:\\WINDOWS\\KESTRIN.SCR /s", "/s"},
                      CommandLineCase{"\"C:\\Program Files\\Kestrin\\Kestrin.scr\" /S", "/S"},
                      CommandLineCase{"\"C:\\Program Files\\Kestrin.scr\" /c:1234", "/c:1234"},
                      // a quoted name ends at its closing quote, even with no blank after it
                      CommandLineCase{"\"Kestrin.scr\"/C", "/C"},
                      CommandLineCase{"Kestrin.scr    /p 1234", "/p 1234"},
                      CommandLineCase{"\"Kestrin.scr\" \t /S", "/S"}, CommandLineCase{"Kestrin.scr x", "x"},
                      // blanks inside and after the arguments stay
                      CommandLineCase{"Kestrin.scr /S  more ", "/S  more "},
                      CommandLineCase{"Kestrin.scr   ", ""},
                      // an unclosed quote leaves no argument text
                      CommandLineCase{"\"C:\\Kestrin.scr /S", ""}));

}  // namespace
}  // namespace kestrin
