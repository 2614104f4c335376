/*
 * Works out which cell a move draws its tile from and how large a cell is in twips, reading the
 * screen anew at each call.
 */
#include "engine/Module1.h"
#include "engine/ScreenGrid.h"

namespace kestrin {

BoardCellPosition Module1::Neighbour(std::int32_t direction) const {
    switch (direction) {
        case DirUp: return {EmptyCol, EmptyRow - 1};
        case DirRight: return {EmptyCol + 1, EmptyRow};
        case DirDown: return {EmptyCol, EmptyRow + 1};
        case DirLeft: return {EmptyCol - 1, EmptyRow};
        // An unknown code yields the empty cell itself.
        default: return {EmptyCol, EmptyRow};
    }
}

std::int32_t Module1::CellWidth() const { return ScreenGrid::Of(Form1.screen).CellWidth; }

std::int32_t Module1::CellHeight() const { return ScreenGrid::Of(Form1.screen).CellHeight; }

}  // namespace kestrin
