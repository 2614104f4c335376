// Form1's controls, the redraw with its child windows, pending events and the timer.

#include <gtest/gtest.h>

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
        float twipsPerPixel;
        int cellWidth, cellHeight;  // pixels
    };
    // At 14.4 twips per pixel the cell (14400 div 4 div 14 by 10080 div 4 div 14) is more than a quarter
    // of the screen's pixels.
    for (const Case& c : {Case{1366, 768, 15, 341, 192}, Case{1000, 700, 14.4f, 257, 180}}) {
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
    Stacking stacking;
    PictureBox a(stacking, 15, 15, {}), b(stacking, 15, 15, {}), c(stacking, 15, 15, {});
    EXPECT_EQ(stacking.BackToFront(), (std::vector<PictureBox*>{&a, &b, &c}));
    c.SendBehindSiblings();
    EXPECT_EQ(stacking.BackToFront(), (std::vector<PictureBox*>{&c, &a, &b}));
    PictureBox d(stacking, 15, 15, {});  // created later: on top, c stays at the back
    c.Hide();
    c.Show();
    EXPECT_EQ(stacking.BackToFront(), (std::vector<PictureBox*>{&c, &a, &b, &d}));
}

TEST_F(TileOnForm, PartialRedrawsMatchAFullComposition) {
    // Glide the tile, resize it, hide and show it; the screen must equal a fresh full redraw each time.
    form.Refresh();
    const auto check = [&] {
        form.Refresh();
        const Image incremental = world.platform.screen;
        World fresh{800, 600};
        fresh.form.hDC().picture->Fill(kDesktopColour);
        fresh.form.Show();
        fresh.form.pPlate(0).hDC().picture->Modify() = tile().picture().image();
        fresh.form.pPlate(0).Move(tile().Left(), tile().Top(), tile().Width(), tile().Height());
        if (tile().Visible()) fresh.form.pPlate(0).Show();
        fresh.form.Refresh();
        EXPECT_EQ(incremental.pixels, fresh.platform.screen.pixels);
    };
    for (float left = 0; left < 3000; left += 437.5f) {
        tile().SetLeft(left);
        check();
    }
    EXPECT_LT(world.platform.lastDirty.right - world.platform.lastDirty.left, 800);
    tile().SetWidth(700);
    check();
    tile().Hide();
    check();
    tile().Show();
    check();
}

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

TEST_F(TileOnForm, MouseInputLandsOnWhatWasOnScreenWhenItCame) {
    form.Refresh();
    world.platform.pendingInput = {MouseDownAt(10, 10), MouseUpAt(10, 10)};  // on the tile
    tile().SetLeft(6000);
    form.Refresh();  // the tile has gone from under the click by the time events are delivered
    world.platform.pendingInput = {MouseDownAt(500, 400), MouseUpAt(500, 400)};  // on the bare window
    tile().Move(6000, 4500);
    form.DoEvents();  // moved, but not yet redrawn there: the click still landed on the window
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
