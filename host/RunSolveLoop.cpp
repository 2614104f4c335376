#include "host/RunSolveLoop.h"

namespace kestrin {

void HandOver(Module1& engine) {
    engine.AnimateSlides = kTrue;
    engine.EmptyCol = 4;
    engine.EmptyRow = 4;
    engine.InitBoard();
    engine.RevealTiles();
    engine.ShuffleBoard(kTrue, ShuffleMoves);
    engine.ShowShuffledBoard();
}

void RunSolveLoop(Form1& form, Module1& engine, const std::int16_t& QuitRequested) {
    std::int32_t historyIndex = engine.MoveCount - 1;
    for (;;) {
        const std::int32_t direction = ReverseDirection(engine.MoveHistory.at(static_cast<std::size_t>(historyIndex)).Direction);
        engine.PlayMove(direction);
        --historyIndex;
        if (historyIndex < 0) {
            // Solved again: all of this belongs to the pass that completed the solve.
            engine.PlayFinale();
            engine.RevealTiles();
            engine.ShuffleBoard(kFalse, ShuffleMoves);
            engine.ShowShuffledBoard();
            historyIndex = engine.MoveCount - 1;
        }
        // Input is seen only here, so a request ends the run at the end of the pass in progress.
        form.DoEvents();
        if (QuitRequested != kFalse) {
            form.tmrExitNotify.SetEnabled(true);
            return;
        }
    }
}

}  // namespace kestrin
