// The board model: sentinels, the random choice of legal moves with its weights and ban, applying moves,
// and the shuffle with its history.

#include <gtest/gtest.h>

#include <array>
#include <iomanip>
#include <ostream>
#include <vector>

#include "BoardSetup.h"

namespace kestrin {
namespace {

using testing::BoardIsConsistent;
using testing::IsSolved;
using testing::StartSolved;
using testing::World;

// A draw that gives each candidate: 5 is thrown away.
double DrawFor(std::int32_t candidate) { return (candidate - 1) / 4.0; }

// Starts each test from the solved board with the empty cell at (4, 4) and no last direction. The
// references are shorthand into world, which must stay declared before them because they are bound
// to its members.
class SolvedBoard : public ::testing::Test {
protected:
    SolvedBoard() { StartSolved(engine); }

    World world;
    Module1& engine = world.engine;
    HeadlessPlatform& platform = world.platform;
};

// InitBoard writes the 36 cells and nothing else: the empty cell's position and LastDirection keep
// what the caller set, and no redraw happens. That is why StartSolved sets EmptyCol and EmptyRow
// itself.
TEST_F(SolvedBoard, InitBoardPutsSentinelsRoundTheTilesInReadingOrder) {
    engine.EmptyCol = 2;
    engine.EmptyRow = 3;
    engine.LastDirection = DirLeft;
    // -7 is no tile number, so a play cell that InitBoard skipped would show up below.
    engine.Board.fill(-7);
    engine.InitBoard();

    // Each i checks one cell on each of the four edges; the corners come up twice.
    for (int i = 0; i < 6; ++i)
        for (std::int32_t cell : {engine.Cell(i, 0), engine.Cell(i, 5), engine.Cell(0, i), engine.Cell(5, i)})
            EXPECT_EQ(cell, BorderCell);
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 4; ++column) EXPECT_EQ(engine.Cell(column, row), (row - 1) * 4 + column - 1);
    // Plain numbers beside the formula, to pin the argument order: (4, 1) is column 4 of row 1 and
    // holds 3, while (1, 4) holds 12.
    EXPECT_EQ(engine.Cell(4, 1), 3);
    EXPECT_EQ(engine.Cell(1, 4), 12);
    EXPECT_EQ(engine.Cell(4, 4), 15);
    EXPECT_EQ(engine.EmptyCol, 2);
    EXPECT_EQ(engine.EmptyRow, 3);
    EXPECT_EQ(engine.LastDirection, DirLeft);
    EXPECT_EQ(platform.redrawCount, 0);
}

// One draw and the candidate it must become: 4 * draw + 1, rounded to the nearest whole number
// with halves going to the even one.
struct RoundingCase {
    double draw;
    std::int32_t candidate;  // 5: thrown away
};
std::ostream& operator<<(std::ostream& out, const RoundingCase& c) {
    return out << "draw " << std::setprecision(17) << c.draw << " gives " << c.candidate;
}

class CandidateRounding : public ::testing::TestWithParam<RoundingCase> {};

// On an inner cell with no ban every candidate of 1 to 4 is returned as drawn; a 5 costs a second draw.
TEST_P(CandidateRounding, HalvesGoToTheEvenCode) {
    World world;
    StartSolved(world.engine);
    world.engine.EmptyCol = 2;
    world.engine.EmptyRow = 2;
    // The second number serves only a thrown-away 5. It gives up, as candidate 1 does, so the
    // count of draws is what shows that a 1 was accepted at once.
    world.platform.scriptedRandom = {GetParam().draw, DrawFor(DirUp)};

    const std::int32_t direction = world.engine.PickRandomDirection();

    if (GetParam().candidate == 5) {
        EXPECT_EQ(direction, DirUp);
        EXPECT_EQ(world.platform.randomDraws, 2);
    } else {
        EXPECT_EQ(direction, GetParam().candidate);
        EXPECT_EQ(world.platform.randomDraws, 1);
    }
    EXPECT_EQ(world.engine.LastDirection, direction);
}

// The generator's numbers are multiples of 2^-24, so its nearest values beside a boundary are that far off.
constexpr double kResolution = 1.0 / 16777216.0;

// Both sides of each rounding boundary. 0.125 gives 1.5 and goes to 2, 0.375 gives 2.5 and also
// goes to 2, 0.625 gives 3.5 and goes to 4, and 0.875 gives 4.5 and stays at 4; only above that
// does a 5 appear.
INSTANTIATE_TEST_SUITE_P(
    Draws, CandidateRounding,
    ::testing::Values(RoundingCase{0.0, 1}, RoundingCase{0.125 - kResolution, 1}, RoundingCase{0.125, 2},
                      RoundingCase{0.375, 2}, RoundingCase{0.375 + kResolution, 3}, RoundingCase{0.625 - kResolution, 3},
                      RoundingCase{0.625, 4}, RoundingCase{0.875, 4}, RoundingCase{0.875 + kResolution, 5},
                      RoundingCase{1.0 - kResolution, 5}));

// From the bottom-right corner, right and down meet sentinels and 5 is no direction, so three
// draws are lost before up is taken.
TEST_F(SolvedBoard, CandidatesLeadingOffTheBoardAreDrawnAgain) {
    platform.scriptedRandom = {DrawFor(DirRight), DrawFor(DirDown), DrawFor(5), DrawFor(DirUp)};
    EXPECT_EQ(engine.PickRandomDirection(), DirUp);
    EXPECT_EQ(platform.randomDraws, 4);
    EXPECT_EQ(engine.LastDirection, DirUp);
}

TEST_F(SolvedBoard, TheReverseOfTheLastRandomMoveIsDrawnAgain) {
    engine.EmptyCol = 2;
    engine.EmptyRow = 2;
    for (std::int32_t last = DirUp; last <= DirLeft; ++last) {
        const std::int32_t other = last;  // repeating a move is allowed
        engine.LastDirection = last;
        // The count runs on from pick to pick, so it is cleared to see the two draws of this pass
        // alone.
        platform.randomDraws = 0;
        platform.scriptedRandom = {DrawFor(ReverseDirection(last)), DrawFor(other)};
        EXPECT_EQ(engine.PickRandomDirection(), other) << "last " << last;
        EXPECT_EQ(platform.randomDraws, 2);
    }
    for (std::int32_t candidate = DirUp; candidate <= DirLeft; ++candidate) {
        // Each pick stores its result in LastDirection, so 0 is put back every time to keep the
        // ban off.
        engine.LastDirection = 0;
        platform.scriptedRandom = {DrawFor(candidate)};
        EXPECT_EQ(engine.PickRandomDirection(), candidate) << "nothing is banned after 0";
    }
}

// All the reasons for rejection at once: right would undo the left move, down and left meet
// sentinels, and 5 is thrown away. Up is the one code left, at the fifth draw.
TEST_F(SolvedBoard, TheBottomLeftCornerAfterALeftMoveOnlyAllowsUp) {
    engine.EmptyCol = 1;
    engine.EmptyRow = 4;
    engine.LastDirection = DirLeft;
    platform.scriptedRandom = {DrawFor(DirRight), DrawFor(DirDown), DrawFor(DirLeft), DrawFor(5), DrawFor(DirUp)};
    EXPECT_EQ(engine.PickRandomDirection(), DirUp);
    EXPECT_EQ(platform.randomDraws, 5);
}

// A position with its ban and the share of picks expected for each code; odds[0] belongs to code
// 1, and a code that is illegal there has 0.
struct OddsCase {
    std::int32_t emptyCol, emptyRow, lastDirection;
    std::array<double, 4> odds;  // of codes 1 to 4
};
std::ostream& operator<<(std::ostream& out, const OddsCase& c) {
    return out << "empty cell (" << c.emptyCol << ", " << c.emptyRow << "), last " << c.lastDirection;
}

class DirectionOdds : public ::testing::TestWithParam<OddsCase> {};

// Among the legal codes, up weighs 1 and each other code 2.
TEST_P(DirectionOdds, FollowTheWeightsOfTheLegalCodes) {
    const OddsCase& c = GetParam();
    World world;
    StartSolved(world.engine);
    world.engine.EmptyCol = c.emptyCol;
    world.engine.EmptyRow = c.emptyRow;
    constexpr int kPicks = 40000;
    std::array<int, 5> counts{};
    for (int i = 0; i < kPicks; ++i) {
        // Set again before each pick, because the pick before has overwritten it and would ban a
        // different direction.
        world.engine.LastDirection = c.lastDirection;
        ++counts.at(static_cast<std::size_t>(world.engine.PickRandomDirection()));
    }
    // With 40000 picks the standard deviation of a share is at most 0.0025, so the tolerance of
    // 0.01 is four of them or more.
    for (int code = 1; code <= 4; ++code)
        EXPECT_NEAR(counts[code] / static_cast<double>(kPicks), c.odds[code - 1], 0.01) << "code " << code;
}

// Each share is a code's weight over the sum of the legal weights. At (2, 2) after a right move,
// left is banned and 1 + 2 + 2 leaves fifths; at (4, 4) only up and left remain, giving 1/3 and
// 2/3.
INSTANTIATE_TEST_SUITE_P(
    Positions, DirectionOdds,
    ::testing::Values(OddsCase{4, 4, 0, {1 / 3.0, 0, 0, 2 / 3.0}}, OddsCase{2, 2, 0, {1 / 7.0, 2 / 7.0, 2 / 7.0, 2 / 7.0}},
                      OddsCase{2, 2, DirRight, {1 / 5.0, 2 / 5.0, 2 / 5.0, 0}},
                      OddsCase{3, 2, DirDown, {0, 1 / 3.0, 1 / 3.0, 1 / 3.0}}, OddsCase{1, 1, 0, {0, 0.5, 0.5, 0}},
                      OddsCase{1, 4, DirLeft, {1, 0, 0, 0}}));

// A direction says where the empty cell goes: up from (4, 4) brings tile 11 down from (4, 3).
// LastDirection stays 0 throughout, since ApplyMove doesn't record the move; the random pick does.
TEST_F(SolvedBoard, ApplyMoveSwapsWithTheNeighbourAndAReverseMoveUndoesIt) {
    engine.ApplyMove(DirUp);
    EXPECT_EQ(engine.Cell(4, 4), 11);
    EXPECT_EQ(engine.Cell(4, 3), 15);
    EXPECT_EQ(engine.EmptyCol, 4);
    EXPECT_EQ(engine.EmptyRow, 3);
    EXPECT_EQ(platform.redrawCount, 1);

    engine.ApplyMove(DirDown);
    EXPECT_TRUE(IsSolved(engine));
    EXPECT_EQ(platform.redrawCount, 2);
    EXPECT_EQ(engine.LastDirection, 0);
}

TEST_F(SolvedBoard, ApplyMoveWithoutALegalMoveOnlyRedraws) {
    // 0, 5 and -1 name no direction; right and down lead off the board from the bottom-right corner.
    for (std::int32_t code : {0, 5, -1, DirRight, DirDown}) {
        platform.redrawCount = 0;
        engine.ApplyMove(code);
        EXPECT_TRUE(IsSolved(engine)) << "code " << code;
        // IsSolved looks only at the play cells and the empty position, so this adds the check
        // that the sentinels are untouched.
        EXPECT_TRUE(BoardIsConsistent(engine)) << "code " << code;
        EXPECT_EQ(platform.redrawCount, 1) << "code " << code;
    }
}

// A shuffle not shown, checked after every move through the redraw that ApplyMove makes.
TEST_F(SolvedBoard, ShuffleRecordsEachMoveAndTheReplayBackwardsSolvesIt) {
    world.CreateTiles();
    // Left on to show that a hidden shuffle runs no slides, which would add redraws to the 200,
    // and that the setting survives.
    engine.AnimateSlides = kTrue;
    int inconsistentMoves = 0;
    platform.onPresent = [&](int, const Image&) { inconsistentMoves += BoardIsConsistent(engine) ? 0 : 1; };

    engine.ShuffleBoard(kFalse, 200);

    EXPECT_EQ(inconsistentMoves, 0);
    EXPECT_EQ(platform.redrawCount, 200);
    EXPECT_EQ(engine.AnimateSlides, kTrue);
    EXPECT_FALSE(IsSolved(engine));
    for (std::int16_t t = 0; t < 16; ++t) {  // no tile window moved
        EXPECT_EQ(world.form.pPlate(t).Left(), static_cast<float>(t % 4 * engine.CellWidth()));
        EXPECT_EQ(world.form.pPlate(t).Top(), static_cast<float>(t / 4 * engine.CellHeight()));
    }
    // Asserted rather than expected, because the loops below index the history up to MoveCount.
    ASSERT_EQ(engine.MoveCount, 200);
    ASSERT_EQ(engine.MoveHistory.size(), 200u);
    for (std::int32_t k = 0; k < engine.MoveCount; ++k) {
        EXPECT_EQ(engine.MoveHistory[k].StepIndex, k);
        EXPECT_GE(engine.MoveHistory[k].Direction, DirUp);
        EXPECT_LE(engine.MoveHistory[k].Direction, DirLeft);
        if (k > 0) {
            EXPECT_NE(engine.MoveHistory[k].Direction, ReverseDirection(engine.MoveHistory[k - 1].Direction));
        }
    }
    EXPECT_EQ(engine.LastDirection, engine.MoveHistory.back().Direction);

    // Undoes the last move first, each by its reverse: up then left is taken back by right then
    // down. ApplyMove leaves LastDirection alone, so it still names the shuffle's final move
    // afterwards.
    for (std::int32_t k = engine.MoveCount - 1; k >= 0; --k) engine.ApplyMove(ReverseDirection(engine.MoveHistory[k].Direction));
    EXPECT_TRUE(IsSolved(engine));
    EXPECT_EQ(engine.LastDirection, engine.MoveHistory.back().Direction);
}

// The ban carries over from one shuffle to the next through LastDirection, which the replay
// backwards doesn't change. A missing ban would show only when chance drew the reverse, hence the
// many cycles.
TEST_F(SolvedBoard, TheNextShuffleNeverStartsByUndoingThePreviousOne) {
    for (int cycle = 0; cycle < 100; ++cycle) {
        engine.ShuffleBoard(kFalse, 200);
        const std::int32_t last = engine.MoveHistory.back().Direction;
        for (std::int32_t k = engine.MoveCount - 1; k >= 0; --k)
            engine.ApplyMove(ReverseDirection(engine.MoveHistory[k].Direction));
        ASSERT_TRUE(IsSolved(engine));
        engine.ShuffleBoard(kFalse, 1);
        EXPECT_NE(engine.MoveHistory[0].Direction, ReverseDirection(last)) << "cycle " << cycle;
        // Takes back the single move, so the next cycle starts from the solved board again and its
        // replay can end there.
        engine.ApplyMove(ReverseDirection(engine.MoveHistory[0].Direction));
    }
}

// A shuffle replaces the history instead of adding to it: 200 moves and then 1 leave one record,
// with StepIndex starting at 0 again.
TEST_F(SolvedBoard, AShortShuffleAfterALongOneLeavesOnlyItsOwnRecords) {
    engine.ShuffleBoard(kFalse, 200);
    engine.ShuffleBoard(kFalse, 1);
    EXPECT_EQ(engine.MoveCount, 1);
    ASSERT_EQ(engine.MoveHistory.size(), 1u);
    EXPECT_EQ(engine.MoveHistory[0].StepIndex, 0);
    EXPECT_EQ(engine.MoveHistory[0].Direction, engine.LastDirection);
}

struct EmptyShuffleCase {
    std::int16_t show;
    std::int32_t count;
};
std::ostream& operator<<(std::ostream& out, const EmptyShuffleCase& c) {
    return out << "show " << c.show << ", count " << c.count;
}

class EmptyShuffle : public ::testing::TestWithParam<EmptyShuffleCase> {};

// A count of zero or less leaves the old records in MoveHistory while MoveCount becomes 0, so code
// reading the history must go by MoveCount and not by the vector's size.
TEST_P(EmptyShuffle, OnlySetsTheMoveCountToZero) {
    World world;
    Module1& engine = world.engine;
    StartSolved(engine);
    // Five real moves first, so that there is a history, a mixed board and a last direction that
    // could be lost.
    engine.ShuffleBoard(kFalse, 5);
    const std::vector<MoveRecord> before = engine.MoveHistory;
    const auto board = engine.Board;
    const std::int32_t last = engine.LastDirection;
    engine.AnimateSlides = kTrue;
    // The shuffle above has already drawn and redrawn, so both counters start afresh.
    world.platform.randomDraws = 0;
    world.platform.redrawCount = 0;

    engine.ShuffleBoard(GetParam().show, GetParam().count);

    EXPECT_EQ(engine.MoveCount, 0);
    EXPECT_EQ(world.platform.randomDraws, 0);
    EXPECT_EQ(world.platform.redrawCount, 0);
    EXPECT_EQ(engine.AnimateSlides, kTrue);
    EXPECT_EQ(engine.Board, board);
    EXPECT_EQ(engine.LastDirection, last);
    ASSERT_EQ(engine.MoveHistory.size(), before.size());
    for (std::size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(engine.MoveHistory[k].StepIndex, before[k].StepIndex);
        EXPECT_EQ(engine.MoveHistory[k].Direction, before[k].Direction);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, EmptyShuffle,
                         ::testing::Values(EmptyShuffleCase{kTrue, 0}, EmptyShuffleCase{kFalse, 0},
                                           EmptyShuffleCase{kTrue, -1}, EmptyShuffleCase{kTrue, -200}));

// Shown moves jump: SlideTile sees AnimateSlides False, so each move costs only ApplyMove's redraw.
TEST_F(SolvedBoard, AShownShuffleJumpsEachTileAndKeepsAnimateSlides) {
    world.CreateTiles();
    engine.AnimateSlides = kTrue;
    int redrawsWhileAnimating = 0;
    // Looks at the flag during the shuffle, at each redraw; checking it afterwards shows only that
    // it was restored.
    platform.onPresent = [&](int, const Image&) { redrawsWhileAnimating += engine.AnimateSlides != kFalse ? 1 : 0; };

    engine.ShuffleBoard(kTrue, 200);

    EXPECT_EQ(platform.redrawCount, 200);
    EXPECT_EQ(redrawsWhileAnimating, 0);
    EXPECT_EQ(engine.AnimateSlides, kTrue);
    EXPECT_EQ(engine.MoveCount, 200);
    EXPECT_TRUE(testing::TilesStandOnTheirCells(world));
    // TilesStandOnTheirCells skips the hidden tile. Its box stays in its home cell, column 3 and
    // row 3 counted from 0, wherever the empty cell has gone.
    EXPECT_EQ(world.form.pPlate(HoleTile).Left(), static_cast<float>(3 * engine.CellWidth()));
    EXPECT_EQ(world.form.pPlate(HoleTile).Top(), static_cast<float>(3 * engine.CellHeight()));
}

}  // namespace
}  // namespace kestrin
