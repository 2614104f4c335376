#pragma once
// The sliding-tile engine: its shared variables and its procedures, which draw directly on Form1 and its
// controls. One object holds all of it, so a test can start from a fresh one.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Form1Window.h"
#include "platform/Platform.h"

namespace kestrin {

// Booleans as the engine stores and passes them.
constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

constexpr std::int32_t BorderCell = 99;
constexpr std::int32_t HoleTile = 15;

// Direction codes: the neighbour of the empty cell whose tile moves into it.
constexpr std::int32_t DirUp = 1;
constexpr std::int32_t DirRight = 2;
constexpr std::int32_t DirDown = 3;
constexpr std::int32_t DirLeft = 4;

// The reverse of a direction: 1 and 3, 2 and 4.
constexpr std::int32_t ReverseDirection(std::int32_t direction) {
    return direction == DirUp ? DirDown : direction == DirDown ? DirUp : direction == DirRight ? DirLeft : DirRight;
}

struct MoveRecord {
    std::int32_t StepIndex = 0;
    std::int32_t Direction = 0;
};

struct BoardCellPosition {
    std::int32_t column;
    std::int32_t row;
};

class Module1 {
public:
    Form1Window Form1;

    Module1(const Form1Window& form, Platform& platform) : Form1(form), platform_(platform) {}

    // Shared variables.
    std::array<std::int32_t, 36> Board{};  // cell (column, row) is element column + 6 × row
    std::int32_t EmptyCol = 0;
    std::int32_t EmptyRow = 0;
    std::int32_t LastDirection = 0;
    std::vector<MoveRecord> MoveHistory;
    std::int32_t MoveCount = 0;
    std::int16_t AnimateSlides = kFalse;
    std::int32_t TwipsPerPixelX = 0;
    std::int32_t TwipsPerPixelY = 0;

    std::int32_t& Cell(std::int32_t column, std::int32_t row) { return Board.at(column + 6 * row); }

    // Board model, random moves and shuffle.
    void InitBoard();
    std::int32_t PickRandomDirection();
    void ApplyMove(std::int32_t direction);
    void ShuffleBoard(std::int16_t show, std::int32_t count);

    // Tile slide.
    void SlideTile(std::int32_t direction);

    // Reveal and growth.
    void RevealTiles();
    void ShowShuffledBoard();
    void GrowTiles();

    // Move step and ghost.
    void PlayMove(std::int32_t direction);
    void PlaceGhost(std::int32_t direction, std::int32_t& ShowGhost, std::int32_t& GhostIndex);
    void GhostExit(std::int32_t ShowGhost, std::int32_t GhostIndex);

    // Timed wait.
    void WaitSeconds(float seconds);

    // Finales.
    void PlayFinale();
    void FinaleFall();
    void FinaleCascade();
    void FinaleScatter();

    // The neighbour of the empty cell that a direction names.
    BoardCellPosition Neighbour(std::int32_t direction) const;
    // The cell geometry from the screen size as it is reported now.
    std::int32_t CellWidth() const;
    std::int32_t CellHeight() const;

private:
    // The shared twips per pixel, for the conversions of window positions.
    DisplayScale Scale() const { return {TwipsPerPixelX, TwipsPerPixelY}; }
    // Composes the ghost into the ghost box over Form1's picture taken at a point in pixels.
    void ComposeGhost(std::int32_t GhostIndex, std::int32_t backgroundX, std::int32_t backgroundY);

    Platform& platform_;
};

}  // namespace kestrin
