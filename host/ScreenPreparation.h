#pragma once
// Run mode's preparation of the screen: the captured desktop, dimmed by the checker, on Form1, and the
// sixteen bevelled tiles cut from the undimmed capture, all hidden in their cells.

#include <cstdint>

#include "engine/Module1.h"
#include "platform/Platform.h"
#include "engine/ScreenGrid.h"
#include "host/Form1.h"

namespace kestrin {

// The whole preparation, in its order; ends with the pause and tile 15 hidden.
void PrepareScreen(Form1& form, Module1& engine, Platform& platform);

// Its steps. The twips per pixel come from the engine's shared values.
void CaptureDesktop(Form1& form, const Module1& engine, Platform& platform, const ScreenGrid& screen);
void DimBackground(Form1& form, const Module1& engine, const ScreenGrid& screen);
void CutTiles(Form1& form, const Module1& engine, const ScreenGrid& screen);
// The raised edge over a tile's picture: white at the top and left, black at the right and bottom.
void DrawBevel(PictureBox& tile, const Module1& engine, const ScreenGrid& screen);

}  // namespace kestrin
