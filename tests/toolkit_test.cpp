// Form1's controls, the redraw with its child windows, pending events and the timer.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "TestWorld.h"

namespace kestrin {
namespace {

using testing::World;

constexpr Colour kDesktopColour = 0x204060;
constexpr Colour kTileColour = 0xC08000;

// A shown tile at the top-left, 200 × 150 pixels, over a form picture of one colour. The tile's picture
// has a distinct colour in each quarter.
class TileOnForm : public ::testing::Test {
protected:
    TileOnForm() {
        form.hDC().picture->Fill(kDesktopColour);
        form.Show();
        Image& picture = tile().hDC().picture->Modify();
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x) picture.At(x, y) = QuarterColour(x, y);
        tile().Move(0, 0, 3000, 2250);
        tile().Show();
    }
    static Colour QuarterColour(int x, int y) { return kTileColour + (x >= 100 ? 1 : 0) + (y >= 75 ? 2 : 0); }
    PictureBox& tile() { return form.pPlate(0); }
    Colour ScreenAt(int x, int y) const { return world.platform.screen.At(x, y); }

    World world{800, 600};
    Form1& form = world.form;
};

TEST(Form1Controls, StartHiddenWithTheirSizes) {
    World world;
    Form1& form = world.form;
    for (PictureBox* box : {&form.pChrBase, &form.pChrMsk(0), &form.pChr(0), &form.pscrMask, &form.pPlate(0), &form.pWk})
        EXPECT_FALSE(box->Visible());
    EXPECT_FALSE(form.tmrExitNotify.Enabled());
    EXPECT_EQ(form.tmrExitNotify.Interval(), 1);
    EXPECT_FLOAT_EQ(form.pChr(0).Width(), 2460);
    EXPECT_FLOAT_EQ(form.pChr(0).Height(), 1860);
    EXPECT_FLOAT_EQ(form.pscrMask.Width(), 68 * 15);
    EXPECT_EQ(form.pChr(0).picture().image().width, 160);
    EXPECT_EQ(form.pscrMask.picture().image().height, 64);
    EXPECT_EQ(form.pWk.picture().image().width, 800);  // the whole screen despite the frame
    EXPECT_EQ(form.Caption, "Form1");
}

TEST(Form1Controls, GhostBoxSizeFollowsTheTwipsPerPixel) {
    World world(800, 600, 12);
    EXPECT_FLOAT_EQ(world.form.pChr(0).Width(), 164 * 12);
    EXPECT_FLOAT_EQ(world.form.pChr(0).Height(), 124 * 12);
}

TEST(Form1Controls, NewElementsAreHiddenWithABlankPictureOfACell) {
    struct Case {
        int width, height;
        std::int32_t twipsPerPixel;
        int cellWidth, cellHeight;  // pixels
    };
    for (const Case& c : {Case{1366, 768, 15, 341, 192}, Case{1000, 700, 9, 250, 175}}) {
        World world(c.width, c.height, c.twipsPerPixel);
        world.form.pPlate.Load(1);
        PictureBox& tile = world.form.pPlate(1);
        EXPECT_FALSE(tile.Visible());
        EXPECT_GE(tile.picture().image().width, c.cellWidth) << c.width;
        EXPECT_GE(tile.picture().image().height, c.cellHeight) << c.width;
    }
    World world;
    EXPECT_THROW(world.form.pPlate.Load(5), std::out_of_range);
}

TEST(PictureBoxPosition, ReadsBackExactlyAsSet) {
    World world;
    PictureBox& tile = world.form.pPlate(0);
    tile.SetLeft(82.5f);
    tile.SetTop(-30.75f);
    EXPECT_EQ(tile.Left(), 82.5f);
    EXPECT_EQ(tile.Top(), -30.75f);
    EXPECT_EQ(tile.PixelBounds().left, 5);  // 82.5 rounds to 82 twips, 82 div 15 = 5
    EXPECT_EQ(tile.PixelBounds().top, -3);  // -30.75 rounds to -31 twips, which lie in pixel -3
}

TEST_F(TileOnForm, RedrawShowsTheTileOverTheFormPicture) {
    form.Refresh();
    EXPECT_EQ(ScreenAt(0, 0), QuarterColour(0, 0));
    EXPECT_EQ(ScreenAt(199, 149), QuarterColour(199, 149));
    EXPECT_EQ(ScreenAt(200, 0), kDesktopColour);
    EXPECT_EQ(world.platform.redrawCount, 1);
}

TEST_F(TileOnForm, ZeroSizeShowsNothingAndFullSizeShowsThePictureAgain) {
    tile().Move(0, 0, 0, 0);
    form.Refresh();
    EXPECT_EQ(ScreenAt(0, 0), kDesktopColour);
    EXPECT_EQ(ScreenAt(150, 100), kDesktopColour);
    tile().Move(0, 0, 3000, 2250);
    form.Refresh();
    for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 149}, {199, 149}, {120, 90}})
        EXPECT_EQ(ScreenAt(x, y), QuarterColour(x, y)) << x << "," << y;
}

TEST_F(TileOnForm, HalfSizeShowsTheTopLeftQuarterUnscaled) {
    tile().SetWidth(1500);
    tile().SetHeight(1125);
    form.Refresh();
    EXPECT_EQ(ScreenAt(0, 0), QuarterColour(0, 0));
    EXPECT_EQ(ScreenAt(99, 74), QuarterColour(99, 74));
    EXPECT_EQ(ScreenAt(100, 0), kDesktopColour);
    EXPECT_EQ(ScreenAt(0, 75), kDesktopColour);
}

// What the screen lost (another window was over it) is painted again by the next redraw, though nothing
// of the form changed.
TEST_F(TileOnForm, ALostPartOfTheScreenIsPaintedAgain) {
    form.Refresh();
    const Image shown = world.platform.screen;
    for (int y = 100; y < 300; ++y)
        for (int x = 150; x < 450; ++x) world.platform.screen.At(x, y) = 0x123456;
    world.platform.lostArea = {150, 100, 450, 300};
    form.Refresh();
    EXPECT_EQ(world.platform.screen.pixels, shown.pixels);
    for (const PixelRect& area : world.platform.lastPainted)
        EXPECT_TRUE((PixelRect{150, 100, 450, 300}).Contains(area));
}

TEST_F(TileOnForm, FormDeviceContextUnderATileGivesTheFormPicture) {
    form.Refresh();
    Picture copy(1, 1, 0);
    BitBlt({&copy}, 0, 0, 1, 1, form.hDC(), 10, 10, SRCCOPY);
    EXPECT_EQ(copy.image().At(0, 0), kDesktopColour);
}

TEST_F(TileOnForm, HiddenTileLeavesItsCellToTheFormOrTheGhostBox) {
    form.Refresh();
    form.pChrBase.Move(0, 0, 1500, 1500);
    form.pChrBase.hDC().picture->Fill(0x00FF00);
    form.pChrBase.SendBehindSiblings();
    form.pChrBase.Show();
    tile().Hide();
    form.Refresh();
    EXPECT_EQ(ScreenAt(50, 50), 0x00FF00u);
    EXPECT_EQ(ScreenAt(150, 120), kDesktopColour);
}

TEST_F(TileOnForm, GhostBoxSentBehindIsCoveredByEveryTile) {
    form.pPlate.Load(1);
    PictureBox& second = form.pPlate(1);
    second.Move(3000, 0, 3000, 2250);
    second.hDC().picture->Fill(0x0000FF);
    second.Show();
    form.pChrBase.Move(2250, 0, 1500, 1500);  // overlaps both tiles
    form.pChrBase.hDC().picture->Fill(0x00FF00);
    form.pChrBase.Show();
    form.pChrBase.SendBehindSiblings();
    form.Refresh();
    EXPECT_EQ(ScreenAt(190, 10), QuarterColour(190, 10));
    EXPECT_EQ(ScreenAt(210, 10), 0x0000FFu);
}

TEST(Stacking, SendBehindPutsABoxBehindEverySiblingUntilSentAgain) {
    HeadlessPlatform platform(320, 240);
    testing::CountingEvents events;
    Form form(platform, events);
    const Stacking& stacking = form.Children();
    PictureBox a(form, {}), b(form, {}), c(form, {});
    EXPECT_EQ(stacking.BackToFront(), (std::vector<PictureBox*>{&a, &b, &c}));
    c.SendBehindSiblings();
    EXPECT_EQ(stacking.BackToFront(), (std::vector<PictureBox*>{&c, &a, &b}));
    PictureBox d(form, {});  // created later: on top, c stays at the back
    c.Hide();
    c.Show();
    EXPECT_EQ(stacking.BackToFront(), (std::vector<PictureBox*>{&c, &a, &b, &d}));
}

// Two pictures equal pixel for pixel, or where they first differ and in how many pixels.
::testing::AssertionResult SameImage(const Image& actual, const Image& expected) {
    if (actual.width != expected.width || actual.height != expected.height)
        return ::testing::AssertionFailure() << actual.width << " x " << actual.height << " instead of "
                                             << expected.width << " x " << expected.height;
    int differing = 0, firstX = 0, firstY = 0;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x)
            if (actual.At(x, y) != expected.At(x, y) && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (differing == 0) return ::testing::AssertionSuccess();
    std::ostringstream first;
    first << std::hex << actual.At(firstX, firstY) << " instead of " << expected.At(firstX, firstY);
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at (" << firstX << ", " << firstY
                                         << "): " << first.str();
}

// Form1's picture and four child windows, every pixel of each telling where it came from: tile 0 at the
// top-left, tile 1 over its right half, the ghost box behind both, the framed ghost picture far to the
// right, and tile 2 hidden over part of it.
void BuildRedrawScene(Form1& form) {
    const auto paint = [](Picture& picture, Colour owner) {
        Image& image = picture.Modify();
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) image.At(x, y) = owner << 21 | static_cast<Colour>(x << 10 | y);
    };
    paint(*form.hDC().picture, 0);
    form.Show();
    form.pPlate.Load(1);
    form.pPlate.Load(2);
    paint(*form.pPlate(0).hDC().picture, 1);
    paint(*form.pPlate(1).hDC().picture, 2);
    paint(*form.pPlate(2).hDC().picture, 3);
    paint(*form.pChrBase.hDC().picture, 4);
    form.pPlate(0).Move(0, 0, 3000, 2250);
    form.pPlate(1).Move(2250, 750, 3000, 2250);
    form.pPlate(2).Move(8250, 3750, 3000, 2250);
    form.pChrBase.Move(1500, 1500, 2460, 1860);
    form.pChr(0).Move(9000, 4500);
    for (PictureBox* box : {&form.pPlate(0), &form.pPlate(1), &form.pChrBase, &form.pChr(0)}) box->Show();
}

using SceneChange = std::function<void(Form1&)>;

struct RedrawCase {
    const char* name;
    std::vector<SceneChange> steps;  // a redraw after each
};

void PrintTo(const RedrawCase& c, std::ostream* out) { *out << c.name; }

class PartialRedraw : public ::testing::TestWithParam<RedrawCase> {};

// After every step the screen must equal a fresh form's first redraw, which composes everything, of the
// same scene with the same steps applied. Each step's redraw is partial, or the comparison proves nothing.
TEST_P(PartialRedraw, MatchesAFullComposition) {
    const std::vector<SceneChange>& steps = GetParam().steps;
    World world;
    BuildRedrawScene(world.form);
    world.form.Refresh();
    for (std::size_t step = 0; step < steps.size(); ++step) {
        steps[step](world.form);
        world.form.Refresh();
        // Each pixel is painted once, and not every pixel.
        const std::vector<PixelRect>& pieces = world.platform.lastPainted;
        std::int64_t painted = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            painted += pieces[i].Area();
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(pieces[i].Overlaps(pieces[j])) << "step " << step + 1;
        }
        EXPECT_LT(painted, 800 * 600) << "step " << step + 1 << " repainted the whole screen";

        World fresh;
        BuildRedrawScene(fresh.form);
        for (std::size_t k = 0; k <= step; ++k) steps[k](fresh.form);
        fresh.form.Refresh();
        ASSERT_TRUE(SameImage(world.platform.screen, fresh.platform.screen)) << "step " << step + 1;
    }
}

std::vector<SceneChange> GlideSteps() {
    std::vector<SceneChange> steps;
    for (int k = 1; k <= 7; ++k) steps.push_back([k](Form1& form) { form.pPlate(0).SetLeft(437.5f * k); });
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PartialRedraw,
    ::testing::Values(
        // Under tile 1 and over the ghost box, by steps that are not whole pixels.
        RedrawCase{"Glide", GlideSteps()},
        RedrawCase{"Resize", {[](Form1& form) { form.pPlate(1).SetWidth(700); },
                              [](Form1& form) { form.pPlate(1).SetHeight(3300); }}},
        RedrawCase{"ZeroSizeAndBack", {[](Form1& form) { form.pPlate(1).Move(2250, 750, 0, 0); },
                                       [](Form1& form) { form.pPlate(1).Move(2250, 750, 3000, 2250); }}},
        RedrawCase{"Hide", {[](Form1& form) { form.pPlate(1).Hide(); }, [](Form1& form) { form.pChrBase.Hide(); }}},
        RedrawCase{"Show", {[](Form1& form) { form.pPlate(2).Show(); }}},
        RedrawCase{"StackingOrderAlone", {[](Form1& form) { form.pPlate(1).SendBehindSiblings(); },
                                          [](Form1& form) {
                                              // Sending the tiles behind brings the ghost box in front of them.
                                              form.pPlate(0).SendBehindSiblings();
                                              form.pPlate(1).SendBehindSiblings();
                                          }}},
        RedrawCase{"PictureAlone",
                   {[](Form1& form) { form.pPlate(0).Line(300, 300, 2700, 1800, 0xFF00FF); },
                    [](Form1& form) { form.pChrBase.Cls(); },
                    [](Form1& form) { BitBlt(form.pPlate(1).hDC(), 20, 20, 60, 40, form.hDC(), 500, 400, SRCCOPY); }}},
        RedrawCase{"TwoFarApartChangesAtOnce", {[](Form1& form) {
                       form.pPlate(0).SetTop(15);
                       form.pChr(0).hDC().picture->Fill(0x808000);
                   }}},
        RedrawCase{"PastTheScreenEdges", {[](Form1& form) { form.pPlate(1).Move(-1000, -500); },
                                          [](Form1& form) { form.pPlate(1).Move(11000, 4500); }}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TileOnForm, RedrawDeliversNoEventEvenWithInputPending) {
    world.platform.pendingInput.push_back(KeyPress(65));
    world.platform.pendingInput.push_back(MouseDownAt(700, 500));
    world.platform.pendingInput.push_back(MouseUpAt(700, 500));
    form.tmrExitNotify.SetEnabled(true);
    world.platform.WaitForInput(10);
    form.Refresh();
    EXPECT_EQ(world.events.keys + world.events.clicks + world.events.moves + world.events.ticks, 0);
    form.DoEvents();
    EXPECT_EQ(world.events.keys, 1);
    EXPECT_EQ(world.events.clicks, 1);
}

// The first click comes while the tile is on screen under it and is taken by the next redraw; the second
// comes after that redraw, queued behind the first. Both are delivered together, each hit-tested against
// the frame that was on screen when it came.
TEST_F(TileOnForm, MouseInputLandsOnWhatWasOnScreenWhenItCame) {
    form.Refresh();
    world.platform.pendingInput = {MouseDownAt(10, 10), MouseUpAt(10, 10)};  // on the tile
    tile().SetLeft(6000);
    form.Refresh();  // the tile has gone from under the click by the time events are delivered
    world.platform.pendingInput.push_back(MouseDownAt(500, 400));  // on the bare window
    world.platform.pendingInput.push_back(MouseUpAt(500, 400));
    tile().Move(6000, 4500);
    form.DoEvents();  // moved, but not yet redrawn there: the second click still landed on the window
    EXPECT_EQ(world.events.clicks, 1);
}

TEST_F(TileOnForm, MouseInputOverAVisibleChildEndsThere) {
    struct Case {
        int x, y;
        bool overTile;
    };
    const Case cases[] = {{10, 10, true}, {199, 149, true}, {200, 149, false}, {199, 150, false}, {500, 400, false}};
    form.Refresh();
    for (const Case& c : cases) {
        world.events = {};
        world.platform.pendingInput = {MouseMoveTo(c.x, c.y), MouseDownAt(c.x, c.y), MouseUpAt(c.x, c.y)};
        form.DoEvents();
        const bool overTile = c.overTile;
        EXPECT_EQ(world.events.moves, overTile ? 0 : 1) << c.x << "," << c.y;
        EXPECT_EQ(world.events.clicks, overTile ? 0 : 1) << c.x << "," << c.y;
    }
}

TEST_F(TileOnForm, HiddenChildTakesNoInputAndKeysAlwaysReachTheForm) {
    tile().Hide();
    form.Refresh();
    world.platform.pendingInput = {MouseDownAt(10, 10), MouseUpAt(10, 10), KeyPress(32)};
    form.DoEvents();
    EXPECT_EQ(world.events.clicks, 1);
    EXPECT_EQ(world.events.keys, 1);
}

TEST_F(TileOnForm, ClickNeedsPressAndReleaseOnTheFormItself) {
    form.Refresh();
    world.platform.pendingInput = {MouseDownAt(10, 10), MouseUpAt(500, 400), MouseDownAt(500, 400),
                                   MouseUpAt(10, 10)};
    form.DoEvents();
    EXPECT_EQ(world.events.clicks, 0);
}

TEST(Form1Events, MousePositionsArriveInTwips) {
    struct Recorder : testing::CountingEvents {
        float x = -1, y = -1;
        void Form_MouseMove(std::int16_t&, std::int16_t&, float& X, float& Y) override {
            x = X;
            y = Y;
        }
    } recorder;
    HeadlessPlatform platform(640, 480, 12, 12);
    Form1 form(platform, recorder, testing::SimplePictures());
    form.Show();
    platform.pendingInput = {MouseMoveTo(25, 37)};
    form.DoEvents();
    EXPECT_EQ(recorder.x, 300.0f);
    EXPECT_EQ(recorder.y, 444.0f);
}

TEST(Form1Lifecycle, UnloadInsideLoadEndsTheRunAfterLoadReturns) {
    struct UnloadAtOnce : testing::CountingEvents {
        Form1* form = nullptr;
        void Form_Load() override {
            ++loads;
            form->Unload();
            EXPECT_EQ(unloads, 1);
        }
    } events;
    HeadlessPlatform platform(320, 240);
    Form1 form(platform, events, testing::SimplePictures());
    events.form = &form;
    form.Run();
    EXPECT_EQ(events.loads, 1);
    EXPECT_FALSE(form.Loaded());
}

TEST(Form1Lifecycle, TimerTicksOnlyOnceItsIntervalHasPassedSinceEnabling) {
    World world;
    world.platform.WaitForInput(50);  // time before enabling does not count
    world.form.tmrExitNotify.SetEnabled(true);
    world.form.DoEvents();
    EXPECT_EQ(world.events.ticks, 0);
    world.platform.WaitForInput(1);
    world.form.DoEvents();
    world.form.DoEvents();
    EXPECT_EQ(world.events.ticks, 1);
    world.form.tmrExitNotify.SetEnabled(false);
    world.platform.WaitForInput(5);
    world.form.DoEvents();
    EXPECT_EQ(world.events.ticks, 1);
}

TEST(Form1Lifecycle, TimerTicksAfterItsIntervalAndTheTickCanUnload) {
    struct TickUnloads : testing::CountingEvents {
        Form1* form = nullptr;
        void Form_Load() override { form->tmrExitNotify.SetEnabled(true); }
        void tmrExitNotify_Timer() override {
            ++ticks;
            form->Unload();
        }
    } events;
    HeadlessPlatform platform(320, 240);
    Form1 form(platform, events, testing::SimplePictures());
    events.form = &form;
    form.Run();
    EXPECT_EQ(events.ticks, 1);
    EXPECT_EQ(events.unloads, 1);
    EXPECT_GE(platform.MonotonicMilliseconds(), 1.0);
}

// Handlers that answer the system's close with a chosen Cancel.
struct ClosingEvents : testing::CountingEvents {
    bool keep = false;
    void Form_QueryUnload(std::int16_t& Cancel) override {
        ++queryUnloads;
        if (keep) Cancel = -1;
    }
};

// The system's close comes with the input: taken at a redraw, delivered with the next events; the window
// goes unless QueryUnload keeps it, and what follows the close reaches only a window that is still there.
TEST(Form1Lifecycle, CloseIsDeliveredWithInputAndUnloadsUnlessKept) {
    for (const bool keep : {false, true}) {
        ClosingEvents events;
        events.keep = keep;
        HeadlessPlatform platform(320, 240);
        Form1 form(platform, events, testing::SimplePictures());
        form.Show();
        platform.pendingInput = {CloseRequest(), KeyPress(65)};
        form.Refresh();
        EXPECT_EQ(events.queryUnloads, 0) << keep;
        form.DoEvents();
        EXPECT_EQ(events.queryUnloads, 1) << keep;
        EXPECT_EQ(form.Loaded(), keep);
        EXPECT_EQ(platform.mainWindowShown, keep);
        EXPECT_EQ(events.unloads, keep ? 0 : 1);
        EXPECT_EQ(events.keys, keep ? 1 : 0);
    }
}

// The session's end cannot wait for a delivery: inside the system's notice the window is asked, then
// unloaded whatever the answer, once; nothing unloads it again.
TEST(Form1Lifecycle, SessionEndUnloadsInsideTheNoticeOnlyOnce) {
    ClosingEvents events;
    events.keep = true;
    HeadlessPlatform platform(320, 240);
    Form1 form(platform, events, testing::SimplePictures());
    form.Show();
    platform.EndSession();
    EXPECT_EQ(events.queryUnloads, 1);
    EXPECT_EQ(events.unloads, 1);
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(platform.mainWindowShown);
    platform.EndSession();
    form.Unload();
    EXPECT_EQ(events.queryUnloads, 1);
    EXPECT_EQ(events.unloads, 1);
}

TEST(Form1Lifecycle, AWindowThatIsGoneHearsNothingOfTheSession) {
    testing::CountingEvents events;
    HeadlessPlatform platform(320, 240);
    { Form1 form(platform, events, testing::SimplePictures()); }
    platform.EndSession();
    EXPECT_EQ(events.queryUnloads, 0);
    EXPECT_EQ(events.unloads, 0);
}

}  // namespace
}  // namespace kestrin
