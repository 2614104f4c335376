#pragma once
// A headless world with the real host handlers: Form1 built on them and a fresh engine, plus a desktop
// picture whose every pixel tells where it came from, and a board oracle for replaying histories.

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/Module1.h"
#include "host/Form1Handlers.h"
#include "platform/headless/HeadlessPlatform.h"

namespace kestrin::testing {

// Red the column's low byte, green the row's low byte, blue their high bits: unique up to 4096 × 4096.
inline Colour DesktopColour(int x, int y) {
    return static_cast<Colour>((x & 0xFF) << 16 | (y & 0xFF) << 8 | (x >> 8) << 4 | (y >> 8));
}

inline Image PatternDesktop(int width, int height) {
    Image desktop(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) desktop.At(x, y) = DesktopColour(x, y);
    return desktop;
}

// More redraws than any run test needs: a whole solve with its finale takes about 24,000 at 800 x 600, and
// no test plays two. A run that never ends then fails instead of hanging the suite.
constexpr int kRunRedrawBudget = 50'000;

// The platform's redraw hook for a run: `onRedraw` at every redraw, and a throw once the budget is spent.
inline std::function<void(int, const Image&)> WithinRedrawBudget(
    std::function<void(int redraw, const Image& frame)> onRedraw = {}) {
    return [onRedraw = std::move(onRedraw)](int redraw, const Image& frame) {
        if (redraw > kRunRedrawBudget)
            throw std::runtime_error("the run goes on past " + std::to_string(kRunRedrawBudget) + " redraws");
        if (onRedraw) onRedraw(redraw, frame);
    };
}

struct HostWorld {
    explicit HostWorld(int widthPixels = 800, int heightPixels = 600, std::int32_t twipsPerPixelX = 15,
                       std::int32_t twipsPerPixelY = 15)
        : platform(widthPixels, heightPixels, twipsPerPixelX, twipsPerPixelY),
          handlers(platform),
          form(platform, handlers, SimplePictures()),
          engine(form.EngineWindow(), platform) {
        handlers.Attach(form, engine);
        platform.desktop = PatternDesktop(widthPixels, heightPixels);
    }

    // What Load does first, for tests that start later than Load.
    void SetEngineScale() {
        engine.TwipsPerPixelX = platform.Scale().TwipsPerPixelX();
        engine.TwipsPerPixelY = platform.Scale().TwipsPerPixelY();
    }

    HeadlessPlatform platform;
    Form1Handlers handlers;
    Form1 form;
    Module1 engine;
};

// The board after the first `count` moves of a history, made from the solved board with the empty cell
// at (4, 4).
struct BoardState {
    std::array<std::int32_t, 36> board{};
    std::int32_t emptyCol = 4;
    std::int32_t emptyRow = 4;
};

inline BoardState BoardAfterMoves(const std::vector<MoveRecord>& history, std::size_t count) {
    BoardState state;
    state.board.fill(BorderCell);
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 4; ++column) state.board[column + 6 * row] = (row - 1) * 4 + (column - 1);
    for (std::size_t k = 0; k < count; ++k) {
        const std::int32_t d = history.at(k).Direction;
        const std::int32_t column = state.emptyCol + (d == DirRight) - (d == DirLeft);
        const std::int32_t row = state.emptyRow + (d == DirDown) - (d == DirUp);
        std::swap(state.board[state.emptyCol + 6 * state.emptyRow], state.board[column + 6 * row]);
        state.emptyCol = column;
        state.emptyRow = row;
    }
    return state;
}

inline bool BoardIs(const Module1& engine, const BoardState& state) {
    return engine.Board == state.board && engine.EmptyCol == state.emptyCol && engine.EmptyRow == state.emptyRow;
}

}  // namespace kestrin::testing
