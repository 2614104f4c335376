#pragma once
// The endless solve: one solving move per pass, a new shuffle after each completed solve, and the end of
// the run when input has asked for it.

#include <cstdint>

#include "engine/Module1.h"
#include "host/Form1.h"

namespace kestrin {

// Moves in every shuffle, the shown one at the hand-over and each board-only one after a solve.
constexpr std::int32_t ShuffleMoves = 200;

// The prepared screen handed to the engine: the tiles revealed, shuffled with every move shown, grown back.
void HandOver(Module1& engine);

// Returns with tmrExitNotify enabled once a pass ends with QuitRequested True.
void RunSolveLoop(Form1& form, Module1& engine, const std::int16_t& QuitRequested);

}  // namespace kestrin
