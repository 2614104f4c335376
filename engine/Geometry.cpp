#include "engine/Module1.h"
#include "toolkit/Rounding.h"

namespace kestrin {

BoardCellPosition Module1::Neighbour(std::int32_t direction) const {
    switch (direction) {
        case DirUp: return {EmptyCol, EmptyRow - 1};
        case DirRight: return {EmptyCol + 1, EmptyRow};
        case DirDown: return {EmptyCol, EmptyRow + 1};
        case DirLeft: return {EmptyCol - 1, EmptyRow};
        default: return {EmptyCol, EmptyRow};
    }
}

std::int32_t Module1::CellWidth() const { return RoundHalfEven(Form1.screen.Width()) / 4; }

std::int32_t Module1::CellHeight() const { return RoundHalfEven(Form1.screen.Height()) / 4; }

}  // namespace kestrin
