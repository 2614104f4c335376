#pragma once
// Run mode's preparation of the screen: the captured desktop, dimmed by the checker, on Form1, and the
// sixteen bevelled tiles cut from the undimmed capture, all hidden in their cells.

#include <cstdint>

#include "engine/Module1.h"
#include "platform/Platform.h"
#include "toolkit/Form1.h"

namespace kestrin {

// The screen in twips, read once, and the grid cell that follows from it.
struct ScreenValues {
    std::int32_t ScreenWidth = 0;
    std::int32_t ScreenHeight = 0;
    std::int32_t CellWidth = 0;
    std::int32_t CellHeight = 0;
};

ScreenValues ReadScreenValues(const Screen& screen);

// The whole preparation, in its order; ends with the pause and tile 15 hidden.
void PrepareScreen(Form1& form, Module1& engine, Platform& platform);

// Its steps. The twips per pixel come from the engine's shared values.
void CaptureDesktop(Form1& form, const Module1& engine, Platform& platform, const ScreenValues& screen);
void DimBackground(Form1& form, const Module1& engine, const ScreenValues& screen);
void CutTiles(Form1& form, const Module1& engine, const ScreenValues& screen);
// The raised edge over a tile's picture: white at the top and left, black at the right and bottom.
void DrawBevel(PictureBox& tile, const Module1& engine, const ScreenValues& screen);

}  // namespace kestrin
