/*
 * Rounds the screen to whole twips, then quarters it by integer division: a width of 15362 gives
 * 3840.
 */
#include "engine/ScreenGrid.h"

#include "platform/Rounding.h"

namespace kestrin {

ScreenGrid ScreenGrid::Of(const Screen& screen) {
    ScreenGrid grid;
    grid.ScreenWidth = RoundHalfEven(screen.Width());
    grid.ScreenHeight = RoundHalfEven(screen.Height());
    grid.CellWidth = grid.ScreenWidth / 4;
    grid.CellHeight = grid.ScreenHeight / 4;
    return grid;
}

}  // namespace kestrin
