/*
 * Keeps the 4 × 4 board of tile numbers inside a ring of sentinels and shuffles it by random
 * moves. Each move swaps the empty cell with a neighbour, so EmptyCol and EmptyRow must name that
 * cell beforehand. The recorded moves, reversed and played from last to first, solve the board.
 */
#include <utility>

#include "engine/Module1.h"
#include "platform/Rounding.h"

namespace kestrin {

namespace {
bool IsDirection(std::int32_t code) { return code >= DirUp && code <= DirLeft; }
}  // namespace

// The solved layout: cell (4, 4) gets 3 × 4 + 3 = 15, the hole. EmptyCol and EmptyRow are not set
// here.
void Module1::InitBoard() {
    for (std::int32_t row = 0; row <= 5; ++row)
        for (std::int32_t column = 0; column <= 5; ++column) Cell(column, row) = BorderCell;
    for (std::int32_t row = 1; row <= 4; ++row)
        for (std::int32_t column = 1; column <= 4; ++column) Cell(column, row) = (row - 1) * 4 + (column - 1);
}

std::int32_t Module1::PickRandomDirection() {
    for (;;) {
        // Rounding u × 4 + 1 makes 1 half as likely as 2, 3 and 4, and 5 is thrown away.
        const std::int32_t candidate = RoundHalfEven(platform_.NextRandom() * 4 + 1);
        if (!IsDirection(candidate)) continue;
        const BoardCellPosition neighbour = Neighbour(candidate);
        if (Cell(neighbour.column, neighbour.row) == BorderCell) continue;
        // Refuses to undo the previous move; a LastDirection of 0 rules nothing out.
        if (LastDirection == ReverseDirection(candidate)) continue;
        LastDirection = candidate;
        return candidate;
    }
}

void Module1::ApplyMove(std::int32_t direction) {
    if (IsDirection(direction)) {
        const BoardCellPosition neighbour = Neighbour(direction);
        // A move off the board would put the empty cell among the sentinels; no caller makes one.
        if (Cell(neighbour.column, neighbour.row) != BorderCell) {
            // The swap needs the old empty position, so it comes before the update.
            std::swap(Cell(EmptyCol, EmptyRow), Cell(neighbour.column, neighbour.row));
            EmptyCol = neighbour.column;
            EmptyRow = neighbour.row;
        }
    }
    Form1.Refresh();
}

void Module1::ShuffleBoard(std::int16_t show, std::int32_t count) {
    const std::int16_t keptAnimateSlides = AnimateSlides;
    // Shown shuffle moves jump rather than glide.
    if (show != kFalse) AnimateSlides = kFalse;
    MoveCount = 0;
    for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t direction = PickRandomDirection();
        // SlideTile finds its tile from the empty cell, so it runs before ApplyMove moves that
        // cell.
        if (show != kFalse) SlideTile(direction);
        ApplyMove(direction);
        // Also cuts off records left by a longer earlier shuffle.
        MoveHistory.resize(static_cast<std::size_t>(MoveCount) + 1);
        MoveHistory[static_cast<std::size_t>(MoveCount)] = MoveRecord{MoveCount, direction};
        ++MoveCount;
    }
    AnimateSlides = keptAnimateSlides;
}

}  // namespace kestrin
