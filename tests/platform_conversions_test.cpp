// The conversions from what the operating system reports: display scale, clock and command line.

#include <gtest/gtest.h>

#include <string>

#include "platform/CommandLine.h"
#include "platform/DisplayScale.h"
#include "platform/TimeOfDay.h"

namespace kestrin {
namespace {

struct DpiCase {
    int dpi;
    std::int32_t twipsPerPixel;
};

class DisplayScaleTest : public ::testing::TestWithParam<DpiCase> {};

// 1440 / DPI to the nearest whole number, halves to even, never below 1.
TEST_P(DisplayScaleTest, IsWholeTwipsPerPixelFromTheDotsPerInch) {
    const DpiCase c = GetParam();
    const DisplayScale scale = DisplayScale::FromDpi(c.dpi, 96);
    EXPECT_EQ(scale.TwipsPerPixelX(), c.twipsPerPixel);
    EXPECT_EQ(scale.TwipsPerPixelY(), 15);
    EXPECT_EQ(DisplayScale::FromDpi(96, c.dpi).TwipsPerPixelY(), c.twipsPerPixel);
}

INSTANTIATE_TEST_SUITE_P(Displays, DisplayScaleTest,
                         ::testing::Values(DpiCase{96, 15}, DpiCase{120, 12}, DpiCase{144, 10}, DpiCase{168, 9},
                                           DpiCase{192, 8}, DpiCase{216, 7}, DpiCase{240, 6}, DpiCase{288, 5},
                                           DpiCase{72, 20}, DpiCase{100, 14}, DpiCase{150, 10},
                                           DpiCase{320, 4},   // 4.5: the even neighbour
                                           DpiCase{1440, 1}, DpiCase{3200, 1},  // never below one
                                           // no resolution reported: the standard display
                                           DpiCase{0, 15}, DpiCase{-1, 15}));

TEST(DisplayScaleTest, ConvertsTwipsToWholePixelsAndPlacesWindowsOnThePixelThatHoldsThem) {
    const DisplayScale scale(8, 12);
    EXPECT_EQ(scale.TwipsX(1920), 15360);
    EXPECT_EQ(scale.TwipsY(1080), 12960);
    EXPECT_EQ(scale.PixelsX(15.5), 2);   // 16 twips
    EXPECT_EQ(scale.PixelsX(14.5), 1);   // 14 twips, the half to even
    EXPECT_EQ(scale.PixelsY(-13), -1);   // truncated towards zero
    // A corner left of the screen lands on the pixel that holds it; the size is converted on its own.
    EXPECT_EQ(scale.WindowBounds(-1, -13, 24, 36), (PixelRect{-1, -2, 2, 1}));
    EXPECT_TRUE(scale.WindowBounds(8, 12, -24, 0).Empty());
    // A point is 20 twips.
    EXPECT_EQ(DisplayScale(15, 15).FontPixels(9), 12);
    EXPECT_EQ(DisplayScale(15, 15).FontPixels(15.75f), 21);
    EXPECT_EQ(DisplayScale(8, 8).FontPixels(18), 45);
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
