// Run mode from Load to the exit: the hand-over, the solving passes from the last history record down,
// the completing pass with its finale, reveal, board-only shuffle and growth, and input acted on only at
// the end of a pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HostWorld.h"

namespace kestrin {
namespace {

using testing::BoardAfterMoves;
using testing::BoardIs;
using testing::BoardState;
using testing::HostWorld;
using testing::WithinRedrawBudget;

// A "/S" world within the redraw budget. Form1 counts its event deliveries: one in the preparation and
// one at the end of every pass, so while pass p runs (p from 1) the count is p.
struct RunWorld : HostWorld {
    RunWorld() {
        platform.commandLine = "/S";
        platform.onPresent = WithinRedrawBudget();
    }
    int Pass() const { return form.EventDeliveries(); }
    bool AtHome(std::int16_t tile, std::int32_t column, std::int32_t row) {
        const PictureBox& box = form.pPlate(tile);
        return box.Left() == (column - 1) * 3000.0f && box.Top() == (row - 1) * 2250.0f && box.Width() == 3000 &&
               box.Height() == 2250;
    }
    // Every tile but 15 shown, at full size in the cell the board gives it; tile 15 hidden.
    bool LaidOutByBoard() {
        for (std::int32_t row = 1; row <= 4; ++row)
            for (std::int32_t column = 1; column <= 4; ++column) {
                const auto tile = static_cast<std::int16_t>(engine.Cell(column, row));
                const bool wanted = tile != HoleTile;
                if (form.pPlate(tile).Visible() != wanted || (wanted && !AtHome(tile, column, row))) return false;
            }
        return true;
    }
    // The pixel a little inside the top-left corner of a board cell: clear of a ghost box centred there
    // and of one that has drifted left from there.
    static std::pair<int, int> NearCellCorner(BoardCellPosition cell) {
        return {(cell.column - 1) * 200 + 5, (cell.row - 1) * 150 + 5};
    }
    void Click(std::pair<int, int> at) {
        platform.pendingInput.push_back(MouseDownAt(at.first, at.second));
        platform.pendingInput.push_back(MouseUpAt(at.first, at.second));
    }
    // The cell the current pass's move leaves empty: the neighbour named by the reverse of the record it
    // undoes.
    BoardCellPosition CellEmptiedByPass(int pass) {
        return engine.Neighbour(ReverseDirection(engine.MoveHistory.at(static_cast<std::size_t>(200 - pass)).Direction));
    }
};

// Input from the very start reaches the handlers at the preparation's delivery but ends the run only at
// the end of the first pass, which undoes record 199.
TEST(RunMode, InputDuringThePreparationEndsTheRunAfterTheFirstPass) {
    RunWorld world;
    world.platform.pendingInput.push_back(KeyPress(65));
    world.form.Run();
    EXPECT_FALSE(world.form.Loaded());
    EXPECT_EQ(world.handlers.QuitRequested, kTrue);
    ASSERT_EQ(world.engine.MoveCount, 200);
    EXPECT_TRUE(BoardIs(world.engine, BoardAfterMoves(world.engine.MoveHistory, 199)));
    EXPECT_EQ(world.engine.AnimateSlides, kTrue);
}

// The run loop does not unload Form1 itself: it enables the exit timer and returns from Load, and the
// window stays shown, with the setting off and the cursor hidden, until the timer's first tick.
TEST(RunMode, LoadReturnsAndTheTimersTickEndsTheRun) {
    RunWorld world;
    world.platform.pendingInput.push_back(KeyPress(65));
    world.handlers.Form_Load();
    EXPECT_TRUE(world.form.Loaded());
    EXPECT_TRUE(world.form.Visible());
    EXPECT_TRUE(world.form.tmrExitNotify.Enabled());
    EXPECT_FALSE(world.platform.screenSaverActive);
    EXPECT_EQ(world.platform.cursorDisplayCount, -1);

    world.platform.WaitForInput(1);
    world.form.DoEvents();
    EXPECT_FALSE(world.form.Loaded());
    EXPECT_TRUE(world.platform.screenSaverActive);
    EXPECT_EQ(world.platform.cursorDisplayCount, 0);
}

// Reveal of the solved board, then the shuffle with every move shown as a jump (the only redraws with
// AnimateSlides False), then the growth; the first pass ends with the tiles at full size.
TEST(RunMode, HandOverRevealsShowsTheShuffleThenGrows) {
    RunWorld world;
    world.platform.pendingInput.push_back(KeyPress(65));
    const BoardState solved = BoardAfterMoves({}, 0);
    bool revealBeforeShuffle = false, growthAfterShuffle = false;
    int shuffleRedraws = 0, jumpsShown = 0;
    world.platform.onPresent = WithinRedrawBudget([&](int redraw, const Image&) {
        if (redraw == 1) return;  // the preparation's, before the hand-over sets AnimateSlides
        Module1& engine = world.engine;
        if (engine.AnimateSlides == kFalse) {
            ++shuffleRedraws;
            jumpsShown += world.LaidOutByBoard();
            return;
        }
        int shown = 0, small = 0;
        for (std::int16_t t = 0; t < 16; ++t) {
            const PictureBox& tile = world.form.pPlate(t);
            shown += tile.Visible();
            small += tile.Visible() && tile.Width() < 3000;
        }
        if (shuffleRedraws == 0 && BoardIs(engine, solved) && shown > 0 && shown < 15) revealBeforeShuffle = true;
        if (shuffleRedraws == 200 && small > 0) growthAfterShuffle = true;
    });
    world.form.Run();
    EXPECT_TRUE(revealBeforeShuffle);
    EXPECT_EQ(shuffleRedraws, 200);
    EXPECT_EQ(jumpsShown, 200);
    EXPECT_TRUE(growthAfterShuffle);
    EXPECT_EQ(world.engine.AnimateSlides, kTrue);
    EXPECT_TRUE(world.LaidOutByBoard());
}

// Pass 200 undoes record 0 and then, in the same pass, plays the finale, reveals the solved picture,
// shuffles the board alone and grows the tiles back; pass 201 undoes record 199 of the new history.
TEST(RunMode, CompletingPassStartsTheNextSolve) {
    RunWorld world;
    const BoardState solved = BoardAfterMoves({}, 0);
    std::vector<MoveRecord> firstHistory;
    bool finaleSeen = false, revealSeen = false, tileMovedInShuffle = false, laidOutAtEnd = false;
    int shuffleRedraws = 0;
    world.platform.onPresent = WithinRedrawBudget([&](int, const Image&) {
        Module1& engine = world.engine;
        if (world.Pass() == 1 && engine.MoveCount == 200 && firstHistory.empty()) firstHistory = engine.MoveHistory;
        if (world.Pass() == 200) {
            int shown = 0, awayFromHome = 0;
            for (std::int16_t t = 0; t < 16; ++t) {
                if (!world.form.pPlate(t).Visible()) continue;
                ++shown;
                awayFromHome += !world.AtHome(t, t % 4 + 1, t / 4 + 1);
            }
            const bool isSolved = BoardIs(engine, solved);
            finaleSeen = finaleSeen || (isSolved && awayFromHome > 0);
            revealSeen = revealSeen || (finaleSeen && isSolved && awayFromHome == 0 && shown > 0 && shown < 15);
            if (engine.MoveCount < 200) {
                ++shuffleRedraws;
                tileMovedInShuffle = tileMovedInShuffle || awayFromHome > 0 || shown != 15 || engine.AnimateSlides != kTrue;
            }
            laidOutAtEnd = engine.MoveCount == 200 && world.LaidOutByBoard();
        }
        if (world.Pass() == 201 && world.platform.pendingInput.empty()) world.platform.pendingInput.push_back(KeyPress(65));
    });
    world.form.Run();

    EXPECT_TRUE(finaleSeen);
    EXPECT_TRUE(revealSeen);
    EXPECT_EQ(shuffleRedraws, 200);
    EXPECT_FALSE(tileMovedInShuffle);
    EXPECT_TRUE(laidOutAtEnd);
    ASSERT_EQ(world.engine.MoveCount, 200);
    EXPECT_FALSE(std::equal(firstHistory.begin(), firstHistory.end(), world.engine.MoveHistory.begin(),
                            world.engine.MoveHistory.end(),
                            [](const MoveRecord& a, const MoveRecord& b) { return a.Direction == b.Direction; }));
    EXPECT_TRUE(BoardIs(world.engine, BoardAfterMoves(world.engine.MoveHistory, 199)));
    EXPECT_FALSE(world.form.Loaded());
    EXPECT_TRUE(world.platform.screenSaverActive);
    EXPECT_EQ(world.platform.cursorDisplayCount, 0);
}

// A key pressed once the completing pass has solved the puzzle is acted on only after that pass's finale,
// reveal, reshuffle and growth: the run ends with the new puzzle shuffled and grown, none of it solved.
TEST(RunMode, InputDuringTheCompletingPassEndsTheRunAfterIt) {
    RunWorld world;
    const BoardState solved = BoardAfterMoves({}, 0);
    world.platform.onPresent = WithinRedrawBudget([&](int, const Image&) {
        if (world.Pass() == 200 && BoardIs(world.engine, solved) && world.handlers.QuitRequested == kFalse &&
            world.platform.pendingInput.empty())
            world.platform.pendingInput.push_back(KeyPress(65));
    });
    world.form.Run();
    // One delivery in the preparation, one per pass, and the one that brings the timer's tick.
    EXPECT_EQ(world.form.EventDeliveries(), 1 + 200 + 1);
    ASSERT_EQ(world.engine.MoveCount, 200);
    EXPECT_TRUE(BoardIs(world.engine, BoardAfterMoves(world.engine.MoveHistory, 200)));
    EXPECT_TRUE(world.LaidOutByBoard());
}

// A click on a tile that stays put is swallowed by the tile; a click on the cell that the pass leaves
// empty ends the run at the end of that pass.
TEST(RunMode, OnlyAClickOnTheEmptyCellEndsTheRun) {
    RunWorld world;
    // Input goes in at the first redraw of a pass, while the board still shows the pass's start.
    world.platform.onPresent = WithinRedrawBudget([&](int, const Image&) {
        if (!world.platform.pendingInput.empty()) return;
        if (world.Pass() == 2) {
            // Neither the cell the pass empties nor the one it fills: a tile covers it all along.
            const BoardCellPosition emptied = world.CellEmptiedByPass(2);
            BoardCellPosition still{1, 1};
            for (still.column = 1; still.column <= 4; ++still.column)
                if (!(still.column == emptied.column && still.row == emptied.row) &&
                    !(still.column == world.engine.EmptyCol && still.row == world.engine.EmptyRow))
                    break;
            world.Click(RunWorld::NearCellCorner(still));
        }
        if (world.Pass() == 4) world.Click(RunWorld::NearCellCorner(world.CellEmptiedByPass(4)));
        if (world.Pass() == 6) world.platform.pendingInput.push_back(KeyPress(65));  // ends a failing run
    });
    world.form.Run();
    ASSERT_EQ(world.engine.MoveCount, 200);
    EXPECT_TRUE(BoardIs(world.engine, BoardAfterMoves(world.engine.MoveHistory, 196)));
}

// The system's close ends the run the way input does: at the end of the pass in progress, through the exit
// timer, with everything given back once.
TEST(RunMode, CloseEndsTheRunAtTheEndOfThePassInProgress) {
    RunWorld world;
    bool sent = false;
    world.platform.onPresent = [&](int, const Image&) {
        if (sent || world.Pass() != 3) return;
        sent = true;
        world.platform.pendingInput.push_back(CloseRequest());
    };
    world.form.Run();
    EXPECT_FALSE(world.form.Loaded());
    ASSERT_EQ(world.engine.MoveCount, 200);
    EXPECT_TRUE(BoardIs(world.engine, BoardAfterMoves(world.engine.MoveHistory, 197)));
    EXPECT_EQ(std::count(world.platform.calls.begin(), world.platform.calls.end(), "SystemParametersInfoA(17, 1, 0, 0)"), 1);
    EXPECT_TRUE(world.platform.screenSaverActive);
    EXPECT_EQ(world.platform.cursorDisplayCount, 0);
}

// The session's end gives everything back inside the system's notice, since the process may be ended as
// soon as it is answered. If it is not, the pass in progress plays on to its end and the run ends there;
// nothing is given back twice.
TEST(RunMode, SessionEndGivesBackInsideTheNoticeAndTheRunEnds) {
    RunWorld world;
    bool ended = false, givenBack = false;
    world.platform.onPresent = [&](int, const Image&) {
        if (ended || world.Pass() != 3) return;
        ended = true;
        world.platform.EndSession();
        givenBack = world.platform.screenSaverActive && world.platform.cursorDisplayCount == 0 &&
                    !world.platform.mainWindowShown;
    };
    world.form.Run();
    EXPECT_TRUE(givenBack);
    EXPECT_FALSE(world.form.Loaded());
    EXPECT_EQ(world.handlers.QuitRequested, kTrue);
    ASSERT_EQ(world.engine.MoveCount, 200);
    EXPECT_TRUE(BoardIs(world.engine, BoardAfterMoves(world.engine.MoveHistory, 197)));
    EXPECT_EQ(std::count(world.platform.calls.begin(), world.platform.calls.end(), "SystemParametersInfoA(17, 1, 0, 0)"), 1);
    EXPECT_EQ(world.platform.cursorDisplayCount, 0);
}

}  // namespace
}  // namespace kestrin
