// The settings dialog: its definition, its icon, and every way the user can end it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/Embedded.h"
#include "host/Form2.h"
#include "host/Kestrin.h"
#include "platform/DialogWindow.h"
#include "platform/IconFile.h"
#include "platform/headless/HeadlessPlatform.h"

namespace kestrin {
namespace {

// The dialog as the platform is given it, copied while it is shown.
DialogWindow ShownForm2() {
    // The copy has to be made inside the hook, because `dialog` is only a reference to what the
    // platform is showing; tests then inspect the copy after the dialog has ended.
    HeadlessPlatform platform(800, 600);
    std::optional<DialogWindow> shown;
    platform.onModalDialog = [&](DialogWindow& dialog, DialogEvents& events) {
        shown = dialog;
        // The hook must end the dialog itself: returning with it still open makes ShowForm2Modal
        // throw std::logic_error.
        events.CloseRequested();
    };
    ShowForm2Modal(platform);
    // If the hook never ran, value() throws std::bad_optional_access, so the test fails here
    // instead of inspecting a blank dialog.
    return shown.value();
}

TEST(Form2Test, WindowHasItsCaptionClientAreaAndTheProgramsIcon) {
    const DialogWindow dialog = ShownForm2();
    EXPECT_EQ(dialog.name, "Form2");
    EXPECT_EQ(dialog.caption, "設定！！");
    EXPECT_EQ(dialog.clientWidth, 5700);
    EXPECT_EQ(dialog.clientHeight, 3255);
    // 5700 / 15 = 380 and 3255 / 15 = 217, both without remainder, so rounding plays no part at
    // this scale.
    EXPECT_EQ(DisplayScale(15, 15).PixelsX(dialog.clientWidth), 380);
    EXPECT_EQ(DisplayScale(15, 15).PixelsY(dialog.clientHeight), 217);
    // An ASSERT, since std::equal below reads as many bytes from the embedded icon as the dialog's
    // copy holds; a longer copy would send it past the end of the array.
    ASSERT_EQ(dialog.icon.size(), assets::kestrin_ico_size);
    EXPECT_TRUE(std::equal(dialog.icon.begin(), dialog.icon.end(), assets::kestrin_ico));
}

// One expected control, with its rectangle given in twips and again in pixels. Each pixel figure
// is the twips divided by 15 with nothing left over, e.g. Label1: 300, 120, 5235, 495 give 20, 8,
// 349, 33.
struct ControlCase {
    const char* name;
    DialogControlKind kind;
    int left, top, width, height;                  // twips
    int leftPx, topPx, widthPx, heightPx;          // at 15 twips per pixel
    const char* caption;
};

// Listed in the order of the dialog's own controls, because the test pairs the two by index. The
// caption of Label2 is split into two literals because B is a hex digit: written as one, the last
// \x80 escape would take it in.
const ControlCase kControls[] = {
    {"Label1", DialogControlKind::Label, 300, 120, 5235, 495, 20, 8, 349, 33, "ケストリンのスクリーンセーバ！！"},
    {"Image1", DialogControlKind::Image, 240, 840, 1860, 1740, 16, 56, 124, 116, ""},
    {"Label2", DialogControlKind::Label, 2160, 780, 1395, 255, 144, 52, 93, 17, "Programed\xE3\x80\x80" "By"},
    {"Label3", DialogControlKind::Label, 2700, 1140, 2655, 435, 180, 76, 177, 29, "Kestrin"},
    {"Label4", DialogControlKind::Label, 2280, 1800, 3135, 795, 152, 120, 209, 53,
     "このアプリケーションを使用したことによるいかなる不都合について、作者は一切の責任はとりません。"},
    {"Command1", DialogControlKind::CommandButton, 4020, 2700, 1515, 435, 268, 180, 101, 29, "閉じる"},
};

TEST(Form2Test, ControlsStandWhereTheLayoutPutsThemWithTheirTexts) {
    const DialogWindow dialog = ShownForm2();
    // Stops the test on a count mismatch, before the loop indexes dialog.controls by the length of
    // the table.
    ASSERT_EQ(dialog.controls.size(), std::size(kControls));
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        const ControlCase& expected = kControls[i];
        const DialogControl& control = dialog.controls[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(control.name, expected.name);
        EXPECT_EQ(control.kind, expected.kind);
        EXPECT_EQ(control.left, expected.left);
        EXPECT_EQ(control.top, expected.top);
        EXPECT_EQ(control.width, expected.width);
        EXPECT_EQ(control.height, expected.height);
        EXPECT_EQ(control.caption, expected.caption);
        const DisplayScale scale(15, 15);
        EXPECT_EQ(scale.PixelsX(control.left), expected.leftPx);
        EXPECT_EQ(scale.PixelsY(control.top), expected.topPx);
        EXPECT_EQ(scale.PixelsX(control.width), expected.widthPx);
        EXPECT_EQ(scale.PixelsY(control.height), expected.heightPx);
    }
}

// Works in twips on the whole layout, so it also guards against a table and a dialog that were
// changed together into a bad layout.
TEST(Form2Test, ControlsLieInsideTheClientAreaAndNeverOverlap) {
    const DialogWindow dialog = ShownForm2();
    for (const DialogControl& a : dialog.controls) {
        SCOPED_TRACE(a.name);
        EXPECT_GE(a.left, 0);
        EXPECT_GE(a.top, 0);
        EXPECT_LE(a.left + a.width, dialog.clientWidth);
        EXPECT_LE(a.top + a.height, dialog.clientHeight);
        for (const DialogControl& b : dialog.controls) {
            // Compared by address, so only the control itself is skipped and two controls with
            // equal rectangles would still be reported.
            if (&a == &b) continue;
            // Touching edges count as apart. Image1 ends at 240 + 1860 = 2100 and Label2 starts at
            // 2160, so the first test already separates them; Label4 and Command1 share columns
            // and are separated by rows, 1800 + 795 = 2595 against 2700.
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                               a.top + a.height <= b.top || b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << "overlaps " << b.name;
        }
    }
}

TEST(Form2Test, FontsAndColoursAreTheNamedOnesElseStandard) {
    const DialogWindow dialog = ShownForm2();
    const DialogFont& title = dialog.Control("Label1").font;
    EXPECT_EQ(title.name, "ＭＳ Ｐ明朝");
    EXPECT_FLOAT_EQ(title.points, 18);
    EXPECT_TRUE(title.bold);
    EXPECT_FALSE(title.italic);
    EXPECT_FALSE(title.underline);
    EXPECT_EQ(title.charset, 128);

    const DialogFont& credit = dialog.Control("Label3").font;
    EXPECT_EQ(credit.name, "Times New Roman");
    EXPECT_FLOAT_EQ(credit.points, 15.75f);
    EXPECT_TRUE(credit.bold);
    EXPECT_TRUE(credit.italic);
    EXPECT_TRUE(credit.underline);
    EXPECT_EQ(credit.charset, 0);
    // Label3 alone is checked for a colour; for the captioned controls in the last loop below, an
    // empty optional means that none was set.
    EXPECT_EQ(dialog.Control("Label3").foreColour, std::optional<Colour>(kWhite));

    // Label1 and Label3 are left out because they name their own fonts, checked above.
    for (const char* name : {"Label2", "Label4", "Command1"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(dialog.Control(name).font.Standard());
    }
    for (const char* name : {"Label1", "Label2", "Label4", "Command1"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(dialog.Control(name).foreColour.has_value());
    }
}

TEST(Form2Test, Command1IsTheOnlyButtonAndHoldsTheFocus) {
    const DialogWindow dialog = ShownForm2();
    // The focus is held as an index into the controls, not as a name.
    EXPECT_EQ(dialog.focus, dialog.IndexOf("Command1"));
    for (const DialogControl& control : dialog.controls) {
        SCOPED_TRACE(control.name);
        // Comparing the two conditions checks both directions: Command1 is a button, and no other
        // control is one.
        EXPECT_EQ(control.kind == DialogControlKind::CommandButton, control.name == "Command1");
    }
}

// What the user does while the dialog is shown.
using UserAction = std::function<void(DialogWindow&, DialogEvents&)>;

// A way to end the dialog: `what` labels a failure, and `act` gets the dialog as well as its
// events because a click needs the control's index.
struct EndingCase {
    const char* what;
    UserAction act;
};

const EndingCase kEndings[] = {
    {"click on Command1", [](DialogWindow& d, DialogEvents& e) { e.ControlClicked(d.IndexOf("Command1")); }},
    {"Enter", [](DialogWindow&, DialogEvents& e) { e.KeyPressed(kKeyReturn); }},
    {"Space", [](DialogWindow&, DialogEvents& e) { e.KeyPressed(kKeySpace); }},
    {"Escape", [](DialogWindow&, DialogEvents& e) { e.KeyPressed(kKeyEscape); }},
    {"the platform's close", [](DialogWindow&, DialogEvents& e) { e.CloseRequested(); }},
};

// Runs the program with a command line; `user` acts on the dialog while it is shown.
struct ProgramRun {
    // Runs the whole program inside the constructor, so the results are ready once the object
    // exists. The hook is set first, since RunKestrin may show the dialog straight away. It
    // captures `this`: a copied ProgramRun would carry a hook that still writes to the original.
    explicit ProgramRun(const std::string& commandLine, UserAction user = {}) {
        platform.commandLine = commandLine;
        platform.onModalDialog = [this, user](DialogWindow& dialog, DialogEvents& events) {
            ++dialogsShown;
            cursorWhileShown = platform.cursorDisplayCount;
            // `user` is empty by default, and calling an empty std::function would throw
            // std::bad_function_call.
            if (user) user(dialog, events);
            // Read before the fallback close on the next line, so it tells whether the user's
            // action alone ended the dialog.
            stillLoadedAfterUser = dialog.Loaded();
            if (dialog.Loaded()) events.CloseRequested();  // so that a failing expectation does not leave it open
        };
        status = RunKestrin(platform);
    }

    HeadlessPlatform platform{800, 600};
    int dialogsShown = 0;
    int cursorWhileShown = 0;
    bool stillLoadedAfterUser = false;
    // Stays -1 until RunKestrin returns, so it can't be mistaken for the 0 of a normal end.
    int status = -1;
};

TEST(Form2Test, EveryWayOfClosingEndsTheDialogAndTheProgram) {
    for (const EndingCase& ending : kEndings) {
        SCOPED_TRACE(ending.what);
        ProgramRun run("/C", ending.act);
        EXPECT_EQ(run.dialogsShown, 1);
        EXPECT_FALSE(run.stillLoadedAfterUser);
        EXPECT_EQ(run.status, 0);
        // Configure mode must come and go without the main window ever having been shown.
        EXPECT_FALSE(run.platform.mainWindowShown);
    }
}

TEST(Form2Test, ClicksOnLabelsAndTheIconAndOtherKeysChangeNothing) {
    ProgramRun run("/C", [](DialogWindow& dialog, DialogEvents& events) {
        // A full copy, so that the focus and captions can be compared with their state before the
        // events.
        const DialogWindow before = dialog;
        for (const char* name : {"Label1", "Image1", "Label2", "Label3", "Label4"})
            events.ControlClicked(dialog.IndexOf(name));
        // int{'A'} keeps the elements all of type int; a plain 'A' among them would leave the
        // list's type undeducible.
        for (int key : {int{'A'}, 9 /* Tab */, 0x70 /* F1 */, 0x28 /* Down */}) events.KeyPressed(key);
        EXPECT_TRUE(dialog.Loaded());
        EXPECT_EQ(dialog.focus, before.focus);
        for (std::size_t i = 0; i < dialog.controls.size(); ++i)
            EXPECT_EQ(dialog.controls[i].caption, before.controls[i].caption);
    });
    // True means that none of the events ended the dialog; the fallback in ProgramRun closed it
    // afterwards.
    EXPECT_TRUE(run.stillLoadedAfterUser);
}

TEST(Form2Test, ConfigureModeShowsTheCursorForTheDialogAndEndsOneHigher) {
    // Upper and lower case both select configure mode, and so does a switch with a number after a
    // colon.
    for (const char* commandLine : {"/C", "/c", "/c:1234"}) {
        SCOPED_TRACE(commandLine);
        ProgramRun run(commandLine, [](DialogWindow&, DialogEvents& e) { e.KeyPressed(kKeySpace); });
        EXPECT_EQ(run.dialogsShown, 1);
        // The count is sampled inside the hook, and again below after the program has ended: it is
        // 1 both times, although ShowCursor(0) comes directly after the dialog.
        EXPECT_EQ(run.cursorWhileShown, 1);
        EXPECT_EQ(run.platform.cursorDisplayCount, 1);
        EXPECT_TRUE(run.platform.screenSaverActive);
        const std::vector<std::string>& calls = run.platform.calls;
        const auto shown = std::find(calls.begin(), calls.end(), "ShowModal(Form2)");
        // These three checks must come before the iterator arithmetic below: stepping back from
        // begin() or reading at end() would be undefined.
        ASSERT_NE(shown, calls.end());
        ASSERT_NE(shown, calls.begin());
        ASSERT_NE(shown + 1, calls.end());
        EXPECT_EQ(*(shown - 1), "ShowCursor(-1)");
        EXPECT_EQ(*(shown + 1), "ShowCursor(0)");
    }
}

TEST(Form2Test, OtherModesNeverShowTheDialog) {
    for (const char* commandLine : {"", "/", "/p 1234", "/A"}) {
        SCOPED_TRACE(commandLine);
        // No action is passed. Should a dialog appear by mistake, the fallback closes it and the
        // count reports it.
        ProgramRun run(commandLine);
        EXPECT_EQ(run.dialogsShown, 0);
    }
}

TEST(Form2Test, ADialogLeftOpenByTheTestIsAnError) {
    HeadlessPlatform platform(800, 600);
    platform.onModalDialog = [](DialogWindow&, DialogEvents&) {};
    EXPECT_THROW(ShowForm2Modal(platform), std::logic_error);
}

TEST(Form2Test, WithoutAScriptTheHeadlessUserClosesTheDialog) {
    HeadlessPlatform platform(800, 600);
    ShowForm2Modal(platform);
    // The whole call list is compared, which shows that ShowForm2Modal leaves the cursor alone;
    // the ShowCursor calls around the dialog in configure mode come from its caller.
    EXPECT_EQ(platform.calls, std::vector<std::string>{"ShowModal(Form2)"});
}

// The icon, decoded from the file's bytes.
struct DecodedIcon {
    // Colour and transparency are kept apart, so a test can still see the index stored under a
    // transparent pixel, which At hides behind -1.
    int width = 0, height = 0, bitCount = 0;
    std::vector<std::uint32_t> palette;     // 0xRRGGBB
    std::vector<int> index;                 // per pixel, rows top to bottom
    std::vector<bool> transparent;

    // Does no range check: x and y must lie inside the icon, and x = -1 would land in the row
    // above.
    int At(int x, int y) const { return transparent[y * width + x] ? -1 : index[y * width + x]; }
};

// Reads n bytes, at most 4, lowest byte first: the loop starts at the highest, so the bytes 20 00
// (hex) give 0x20 = 32. at() throws if the data ends early.
std::uint32_t Read(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
    return v;
}

// Decodes the bitmap of the first image: a header, 16 palette entries, the 4-bit colour rows, then
// the 1-bit mask rows. It assumes that depth, so the test that checks bitCount also vouches for
// the rest.
DecodedIcon DecodeIcon() {
    const std::span<const std::uint8_t> file(assets::kestrin_ico, assets::kestrin_ico_size);
    const std::optional<IconImage> image = FirstIconImage(file);
    if (!image) throw std::runtime_error("not an icon");
    const std::vector<std::uint8_t> b(image->bytes.begin(), image->bytes.end());
    DecodedIcon icon;
    icon.width = static_cast<int>(Read(b, 4, 4));
    // An icon's bitmap header counts the colour rows and the mask rows together, so 64 stands for
    // an icon 32 high.
    icon.height = static_cast<int>(Read(b, 8, 4)) / 2;
    icon.bitCount = static_cast<int>(Read(b, 14, 2));
    const std::size_t header = Read(b, 0, 4);
    // Entries are 4 bytes: blue, green, red and one unused. Reading three of them lowest first
    // yields 0xRRGGBB.
    for (int i = 0; i < 16; ++i) icon.palette.push_back(Read(b, header + 4 * i, 3));
    // Rows are padded to whole 4-byte units. At width 32 a colour row takes (128 + 31) / 32 * 4 =
    // 16 bytes and a mask row (32 + 31) / 32 * 4 = 4.
    const std::size_t colourRow = (icon.width * 4 + 31) / 32 * 4, maskRow = (icon.width + 31) / 32 * 4;
    // The palette's 16 entries take 64 bytes. With a 40-byte header and 32 rows, the colours start
    // at 104 and the mask at 104 + 16 * 32 = 616.
    const std::size_t colours = header + 64, mask = colours + colourRow * icon.height;
    for (int y = 0; y < icon.height; ++y) {
        const std::size_t row = icon.height - 1 - y;  // stored bottom-up
        for (int x = 0; x < icon.width; ++x) {
            // Two pixels share a byte, the left one in the high half.
            const std::uint8_t pair = b.at(colours + row * colourRow + x / 2);
            icon.index.push_back(x % 2 == 0 ? pair >> 4 : pair & 0xF);
            // Eight pixels share a mask byte, the leftmost in the top bit: x = 9 is bit 6 of byte
            // 1. A set bit means transparent.
            icon.transparent.push_back((b.at(mask + row * maskRow + x / 8) >> (7 - x % 8) & 1) != 0);
        }
    }
    // The mask must end exactly where the image does, so surplus bytes are caught as well as
    // missing ones.
    if (mask + maskRow * icon.height != b.size()) throw std::runtime_error("wrong image size");
    return icon;
}

// Positions in the standard palette checked below, e.g. 9 is 0xFF0000 and 12 is 0x0000FF.
// kWhiteIndex is such a position, unlike kWhite, which is a Colour.
enum : int { kLightGrey = 7, kDarkGrey = 8, kRed = 9, kYellow = 11, kBlue = 12, kWhiteIndex = 15 };

// Size and depth are recorded twice, in the directory entry and in the bitmap's own header; both
// are checked, as they could disagree.
TEST(IconTest, IsA32By32SixteenColourIconWithTheStandardPalette) {
    const std::span<const std::uint8_t> file(assets::kestrin_ico, assets::kestrin_ico_size);
    const std::optional<IconImage> entry = FirstIconImage(file);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->width, 32);
    EXPECT_EQ(entry->height, 32);
    EXPECT_EQ(entry->bitCount, 4);
    const DecodedIcon icon = DecodeIcon();
    EXPECT_EQ(icon.width, 32);
    EXPECT_EQ(icon.height, 32);
    EXPECT_EQ(icon.bitCount, 4);
    const std::vector<std::uint32_t> standard = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                 0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    EXPECT_EQ(icon.palette, standard);
}

TEST(IconTest, UsesTheSixColoursAndTransparencyOnly) {
    const DecodedIcon icon = DecodeIcon();
    std::set<int> used;
    int transparent = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Icons are classically drawn by ANDing the mask and XORing the colours, so any index
            // but black would alter the background.
            if (icon.At(x, y) < 0) {
                ++transparent;
                // Black under the mask, so the transparent parts really show what lies beneath.
                EXPECT_EQ(icon.index[y * 32 + x], 0);
            } else {
                used.insert(icon.At(x, y));
            }
        }
    // Equality of the sets works both ways: no seventh colour appears, and each of the six is used
    // somewhere.
    EXPECT_EQ(used, (std::set<int>{kLightGrey, kDarkGrey, kRed, kYellow, kBlue, kWhiteIndex}));
    EXPECT_GT(transparent, 0);
}

TEST(IconTest, ShowsABevelledGreySquareBreakingIntoStreaksTowardsTheLowerRight) {
    const DecodedIcon icon = DecodeIcon();
    // The raised bevel: white along the top and left, dark grey along the bottom.
    for (int i = 2; i < 20; ++i) {
        EXPECT_EQ(icon.At(i, 1), kWhiteIndex) << i;
        EXPECT_EQ(icon.At(1, i), kWhiteIndex) << i;
    }
    EXPECT_EQ(icon.At(10, 22), kDarkGrey);
    EXPECT_EQ(icon.At(20, 3), kLightGrey);
    // The engraved figure: both rim colours inside the square, away from its bevel.
    std::set<int> inside;
    // A transparent pixel would put -1 in the set, which the check below neither needs nor
    // forbids.
    for (int y = 3; y < 20; ++y)
        for (int x = 3; x < 16; ++x) inside.insert(icon.At(x, y));
    EXPECT_TRUE(inside.count(kDarkGrey) && inside.count(kWhiteIndex) && inside.count(kLightGrey));
    // The streaks: only streak colours with gaps between them beyond the square, right and below.
    const std::set<int> streakColours = {kRed, kBlue, kYellow, kWhiteIndex};
    for (int y = 23; y < 32; ++y) {
        int runs = 0, gaps = 0;
        for (int x = 0; x < 32; ++x) {
            const int c = icon.At(x, y);
            if (c >= 0) {
                EXPECT_TRUE(streakColours.count(c)) << x << "," << y;
            }
            // A run starts where an opaque pixel differs from its left neighbour, so adjoining
            // colours count separately. A row reading clear, red, red, blue, clear, yellow has 3
            // runs and 1 gap. The x == 0 test must come first, as there is no neighbour to read
            // there.
            if (c >= 0 && (x == 0 || icon.At(x - 1, y) != c)) ++runs;
            // Counts each change from opaque to clear, including the one where the last streak
            // stops short of the right edge.
            if (c < 0 && x > 0 && icon.At(x - 1, y) >= 0) ++gaps;
        }
        EXPECT_GE(runs, 2) << y;
        EXPECT_GE(gaps, 1) << y;
    }
    // Each row of the trail starts further right than the one above.
    auto firstOpaque = [&](int y) {
        // Gives 32 for a row with no opaque pixel; the run count above already rules that out for
        // rows 23 to 31.
        int x = 0;
        while (x < 32 && icon.At(x, y) < 0) ++x;
        return x;
    };
    // Starts at 24 so that the first comparison is with row 23, the top row of the trail.
    for (int y = 24; y < 32; ++y) EXPECT_GT(firstOpaque(y), firstOpaque(y - 1)) << y;
    // The top-left and bottom-right corners: beyond the square and the trail.
    EXPECT_EQ(icon.At(0, 0), -1);
    EXPECT_EQ(icon.At(31, 0), -1);
    EXPECT_EQ(icon.At(0, 31), -1);
}

TEST(IconTest, DirectoryThatPointsOutsideTheFileIsRejected) {
    std::vector<std::uint8_t> file(assets::kestrin_ico, assets::kestrin_ico + assets::kestrin_ico_size);
    EXPECT_TRUE(FirstIconImage(file));
    // One byte short is enough: the extent stated in the directory now runs past the end of the
    // file.
    file.resize(file.size() - 1);
    EXPECT_FALSE(FirstIconImage(file));
    // Ten bytes hold the 6-byte file header but not the whole of the 16-byte entry after it.
    EXPECT_FALSE(FirstIconImage(std::span<const std::uint8_t>(file.data(), 10)));
    // The full file is restored first, so that the changed type is the only reason left to reject
    // it.
    file = std::vector<std::uint8_t>(assets::kestrin_ico, assets::kestrin_ico + assets::kestrin_ico_size);
    // Bytes 2 and 3 hold the type, lowest byte first: 1 for icons, 2 for cursors.
    file[2] = 2;  // a cursor file, not an icon
    EXPECT_FALSE(FirstIconImage(file));
}

}  // namespace
}  // namespace kestrin
