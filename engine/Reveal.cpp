// The reveal along the spiral and the growth of a freshly shuffled board.

#include <cstdint>
#include <string_view>

#include "engine/Module1.h"

namespace kestrin {

namespace {

// Tile numbers in the order they appear: a clockwise spiral from the top-left cell of the solved board.
constexpr std::string_view RevealOrder = "01237BFEDC8456A9";

// Growth passes divide the cell by 7, 6, ... 1.
constexpr std::int32_t GrowthPasses = 7;

std::int16_t HexDigitValue(char digit) {
    return static_cast<std::int16_t>(digit <= '9' ? digit - '0' : digit - 'A' + 10);
}

// Visits every play cell row by row with the tile that stands in it and the cell's top-left corner in
// twips; the cell geometry is read anew for each cell.
template <typename Visit>
void ForEachPlayCell(Module1& engine, Visit visit) {
    for (std::int32_t row = 1; row <= 4; ++row)
        for (std::int32_t column = 1; column <= 4; ++column) {
            const auto left = static_cast<float>(engine.CellWidth() * (column - 1));
            const auto top = static_cast<float>(engine.CellHeight() * (row - 1));
            visit(engine.Cell(column, row), left, top);
        }
}

}  // namespace

void Module1::RevealTiles() {
    for (std::int16_t tile = 0; tile <= 15; ++tile) Form1.pPlate(tile).Hide();

    ForEachPlayCell(*this, [this](std::int32_t tile, float left, float top) {
        Form1.pPlate(static_cast<std::int16_t>(tile)).Move(left, top);
    });

    for (const char digit : RevealOrder) {
        Form1.pPlate(HexDigitValue(digit)).Show();
        Form1.Refresh();
    }

    // The hole opens with the next redraw, which belongs to the shuffle.
    Form1.pPlate(HoleTile).Hide();
}

void Module1::ShowShuffledBoard() { GrowTiles(); }

void Module1::GrowTiles() {
    ForEachPlayCell(*this, [this](std::int32_t tile, float left, float top) {
        if (tile == HoleTile) return;  // stays hidden in the bottom-right cell
        PictureBox& plate = Form1.pPlate(static_cast<std::int16_t>(tile));
        plate.Move(left, top, 0, 0);
        plate.Show();
    });

    for (std::int32_t pass = 0; pass < GrowthPasses; ++pass) {
        const std::int32_t divisor = GrowthPasses - pass;
        for (std::int16_t tile = 0; tile <= 15; ++tile) {
            PictureBox& plate = Form1.pPlate(tile);
            plate.SetWidth(static_cast<float>(CellWidth() / divisor));
            plate.SetHeight(static_cast<float>(CellHeight() / divisor));
            Form1.Refresh();
        }
    }
}

}  // namespace kestrin
