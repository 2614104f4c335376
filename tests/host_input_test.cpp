// The input that ends a run: Form1's Click, KeyDown and MouseMove handlers, the routing of mouse input
// around visible child windows, the exit timer and the unload.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostWorld.h"
#include "host/ScreenPreparation.h"

namespace kestrin {
namespace {

using testing::HostWorld;

// Calls the handler directly, without the window's routing, so x and y are already twips and no
// button or shift key is down.
void MoveMouse(Form1Handlers& handlers, float x, float y) {
    std::int16_t button = 0, shift = 0;
    handlers.Form_MouseMove(button, shift, x, y);
}

// One move and the quit state expected right after it. The steps of a case share one world, so
// each expectation depends on the positions before it.
struct MouseStep {
    float x;
    float y;
    bool quitAfter;
};

struct MouseCase {
    const char* name;
    std::vector<MouseStep> steps;
    // The record expected after the last step, which need not be the last position: moving from
    // 300 to 315 leaves 300 here.
    float rememberedX;
    float rememberedY;
};

class MouseMoves : public ::testing::TestWithParam<MouseCase> {};

TEST_P(MouseMoves, FirstPositionIsOnlyRecorded) {
    HostWorld world;
    Form1Handlers& handlers = world.handlers;
    for (const MouseStep& step : GetParam().steps) {
        MoveMouse(handlers, step.x, step.y);
        // Checked after every step, because a request made too early would be hidden by a later
        // step that expects one.
        EXPECT_EQ(handlers.QuitRequested, step.quitAfter ? kTrue : kFalse) << step.x << "," << step.y;
    }
    EXPECT_EQ(handlers.RememberedX, GetParam().rememberedX);
    EXPECT_EQ(handlers.RememberedY, GetParam().rememberedY);
}

// A record of (0, 0) stands for no position yet, so after a move to (0, 0) the move to (15, 0) is
// still the first one recorded, and (30, 0) ends the run. Both coordinates must be zero for that:
// (0, 450) is recorded at once.
INSTANTIATE_TEST_SUITE_P(
    Twips, MouseMoves,
    ::testing::Values(
        MouseCase{"SamePositionAgainThenAnother", {{300, 450, false}, {300, 450, false}, {315, 450, true}}, 300, 450},
        MouseCase{"TopLeftCountsAsNone", {{0, 0, false}, {15, 0, false}, {30, 0, true}}, 15, 0},
        MouseCase{"OneZeroCoordinateIsOrdinary", {{0, 450, false}, {0, 465, true}}, 0, 450},
        MouseCase{"FractionalDifferenceCounts", {{300, 450, false}, {300, 450.5f, true}}, 300, 450},
        MouseCase{"LaterMovesKeepTheRecord", {{300, 450, false}, {315, 450, true}, {300, 450, true}}, 300, 450}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputHandlers, ClickAndKeyRequestTheEndWithOrWithoutAMouseMoveBefore) {
    for (const bool moveFirst : {false, true}) {
        // Separate worlds, so that the request made by one handler cannot satisfy the check on the
        // other.
        HostWorld clicked, keyed;
        if (moveFirst) {
            MoveMouse(clicked.handlers, 300, 450);
            MoveMouse(keyed.handlers, 300, 450);
        }
        clicked.handlers.Form_Click();
        std::int16_t key = 65, shift = 0;
        keyed.handlers.Form_KeyDown(key, shift);
        EXPECT_EQ(clicked.handlers.QuitRequested, kTrue) << moveFirst;
        EXPECT_EQ(keyed.handlers.QuitRequested, kTrue) << moveFirst;
    }
}

// The window after the preparation with tiles 0 to 14 shown in their cells and the bottom-right cell
// empty, as during a solve.
struct ShownTiles : ::testing::Test {
    ShownTiles() {
        world.SetEngineScale();
        PrepareScreen(world.form, world.engine, world.platform);
        // The preparation leaves the tiles hidden, and only visible ones take mouse input away
        // from the form. The loop stops before HoleTile, which leaves its cell to the form.
        for (std::int16_t t = 0; t < HoleTile; ++t) world.form.pPlate(t).Show();
        world.form.Refresh();
    }
    // Replaces the pending input and lets the form dispatch it, so these tests go through the
    // routing that MoveMouse skips.
    void Deliver(std::vector<InputEvent> events) {
        world.platform.pendingInput.assign(events.begin(), events.end());
        world.form.DoEvents();
    }
    HostWorld world;
};

TEST_F(ShownTiles, ClickAndMovesOverATileChangeNothing) {
    // Both points lie in tile 0's cell, 200 by 150 pixels. Had they reached the form, the first
    // would be recorded and the second, being different, would request the end.
    Deliver({MouseMoveTo(100, 75), MouseMoveTo(120, 80), MouseDownAt(100, 75), MouseUpAt(100, 75)});
    EXPECT_EQ(world.handlers.QuitRequested, kFalse);
    EXPECT_EQ(world.handlers.RememberedX, 0);
    EXPECT_EQ(world.handlers.RememberedY, 0);
}

TEST_F(ShownTiles, ClickOnTheEmptyCellEndsTheRun) {
    // The middle of the bottom-right cell, which starts at (600, 450).
    Deliver({MouseDownAt(700, 525), MouseUpAt(700, 525)});
    EXPECT_EQ(world.handlers.QuitRequested, kTrue);
}

// Pixels become twips at 15 a pixel: (620, 470) is (9300, 7050).
TEST_F(ShownTiles, MovesInTheEmptyCellArriveAsTwips) {
    Deliver({MouseMoveTo(620, 470)});
    EXPECT_EQ(world.handlers.RememberedX, 9300);
    EXPECT_EQ(world.handlers.RememberedY, 7050);
    EXPECT_EQ(world.handlers.QuitRequested, kFalse);
    Deliver({MouseMoveTo(620, 470), MouseMoveTo(100, 75)});  // the same point, then over a tile
    EXPECT_EQ(world.handlers.QuitRequested, kFalse);
    // One pixel to the right is 9315 twips, which differs from the recorded 9300.
    Deliver({MouseMoveTo(621, 470)});
    EXPECT_EQ(world.handlers.QuitRequested, kTrue);
}

TEST(ExitTimer, TickUnloadsForm1WhichRestoresTheSettingAndTheCursor) {
    HostWorld world;
    world.handlers.tmrExitNotify_Timer();
    EXPECT_FALSE(world.form.Loaded());
    const std::vector<std::string> expected{"SystemParametersInfoA(17, 1, 0, 0)", "ShowCursor(-1)",
                                            "DestroyMainWindow()"};
    EXPECT_EQ(world.platform.calls, expected);
    EXPECT_TRUE(world.platform.screenSaverActive);
    // Nothing hid the cursor in this world, so the unload raises the count from 0 to 1.
    EXPECT_EQ(world.platform.cursorDisplayCount, 1);
}

TEST(UnloadHandler, NeverCancels) {
    HostWorld world;
    // The handler could write to this argument, so the zero must still be there afterwards.
    std::int16_t cancel = 0;
    world.handlers.Form_Unload(cancel);
    EXPECT_EQ(cancel, 0);
}

}  // namespace
}  // namespace kestrin
