#pragma once
// Positions for engine tests: the solved board of the hand-over, positions reached by jumping tiles the
// way a shown shuffle does, and checks of what every move must keep.

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "TestWorld.h"

namespace kestrin::testing {

// The hand-over: empty cell at the bottom right, tiles in reading order.
inline void StartSolved(Module1& engine) {
    engine.EmptyCol = 4;
    engine.EmptyRow = 4;
    engine.InitBoard();
}

// Plays moves with jumping tiles, so the tile windows follow the board; AnimateSlides ends as it began.
inline void JumpMoves(Module1& engine, std::initializer_list<std::int32_t> directions) {
    const std::int16_t kept = engine.AnimateSlides;
    engine.AnimateSlides = kFalse;
    for (std::int32_t direction : directions) {
        engine.SlideTile(direction);
        engine.ApplyMove(direction);
    }
    engine.AnimateSlides = kept;
}

// Sentinels all round, each tile once on the play cells, tile 15 in the empty cell.
inline ::testing::AssertionResult BoardIsConsistent(const Module1& engine) {
    std::array<int, 16> seen{};
    for (int row = 0; row <= 5; ++row)
        for (int column = 0; column <= 5; ++column) {
            const std::int32_t value = engine.Board[column + 6 * row];
            const bool border = row == 0 || row == 5 || column == 0 || column == 5;
            if (border != (value == BorderCell) || (!border && (value < 0 || value > 15)))
                return ::testing::AssertionFailure() << "cell (" << column << ", " << row << ") holds " << value;
            if (!border) ++seen[value];
        }
    for (int tile = 0; tile < 16; ++tile)
        if (seen[tile] != 1) return ::testing::AssertionFailure() << "tile " << tile << " appears " << seen[tile] << " times";
    const std::int32_t atEmpty = engine.Board[engine.EmptyCol + 6 * engine.EmptyRow];
    if (atEmpty != HoleTile) return ::testing::AssertionFailure() << "the empty cell holds " << atEmpty;
    return ::testing::AssertionSuccess();
}

inline bool IsSolved(const Module1& engine) {
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 4; ++column)
            if (engine.Board[column + 6 * row] != (row - 1) * 4 + (column - 1)) return false;
    return engine.EmptyCol == 4 && engine.EmptyRow == 4;
}

// Every tile window but the hidden tile 15 stands at the top-left corner of its board cell.
inline ::testing::AssertionResult TilesStandOnTheirCells(World& world) {
    Module1& engine = world.engine;
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 4; ++column) {
            const std::int32_t tile = engine.Cell(column, row);
            if (tile == HoleTile) continue;
            const PictureBox& box = world.form.pPlate(static_cast<std::int16_t>(tile));
            if (box.Left() != static_cast<float>((column - 1) * engine.CellWidth()) ||
                box.Top() != static_cast<float>((row - 1) * engine.CellHeight()))
                return ::testing::AssertionFailure() << "tile " << tile << " stands at (" << box.Left() << ", "
                                                     << box.Top() << ") for cell (" << column << ", " << row << ")";
        }
    return ::testing::AssertionSuccess();
}

}  // namespace kestrin::testing
