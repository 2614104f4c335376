#pragma once
// The platform the tests drive: an in-memory screen of any size and twips per pixel, an injectable desktop
// picture, scripted input, a scriptable clock and random source, a redraw counter, a record of the system
// calls made, and frames saved as image files on request.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/RandomSequence.h"

namespace kestrin {

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform(int widthPixels, int heightPixels, float twipsPerPixelX = 15, float twipsPerPixelY = 15);

    // What the tests set.
    Image desktop;                       // the desktop's picture, screen-sized, white at start
    std::string commandLine;             // the argument text
    std::deque<InputEvent> pendingInput; // handed over at the next TakeInput
    std::deque<double> scriptedRandom;   // taken first; the fixed sequence afterwards
    // The clock: by default virtual time that moves on by `clockStep` seconds at every reading, from
    // `clockStart`. Set `clock` to script the readings yourself.
    double clockStart = 36000.0;
    double clockStep = 0.001;
    std::function<float()> clock;
    // Called after every presented frame, with the redraw's number (1 for the first).
    std::function<void(int redraw, const Image& frame)> onPresent;
    // Called while a modal dialog is shown: inspect it and press its controls here; it must be unloaded by
    // the time this returns. Without it the dialog is closed at once by the platform's own close.
    std::function<void(DialogWindow& dialog)> onModalDialog;

    // What Windows does when the session ends: the program's notice runs, and the process may be ended as
    // soon as it returns.
    void EndSession();

    // What the tests read.
    int redrawCount = 0;
    int randomDraws = 0;
    int clockReadings = 0;
    std::vector<std::string> calls; // system calls in order, e.g. "ShowCursor(0)"
    std::vector<std::string> debugOutput;  // the lines given to OutputDebugStringA
    int cursorDisplayCount = 0;     // 0 at start; ShowCursor moves it
    bool screenSaverActive = true;
    bool mainWindowShown = false;
    Image screen;                   // what the screen shows: the last presented frame
    PixelRect lastDirty;

    void SaveScreen(const std::string& path) const;

    int ScreenWidthPixels() const override { return width_; }
    int ScreenHeightPixels() const override { return height_; }
    float TwipsPerPixelX() const override { return twipsPerPixelX_; }
    float TwipsPerPixelY() const override { return twipsPerPixelY_; }
    Handle GetDesktopWindow() override;
    Handle GetDC(Handle window) override;
    int ReleaseDC(Handle window, Handle dc) override;
    Image ReadDevicePicture(Handle dc) override;
    void ShowMainWindow(int leftPixels, int topPixels, int widthPixels, int heightPixels) override;
    void DestroyMainWindow() override;
    void Present(const Image& frame, const PixelRect& dirty) override;
    std::vector<InputEvent> TakeInput() override;
    void WaitForInput(int milliseconds) override;
    void SetSessionEndHandler(std::function<void()> handler) override { sessionEndHandler_ = std::move(handler); }
    double MonotonicMilliseconds() override { return monotonicMilliseconds_; }
    float SecondsSinceMidnight() override;
    double NextRandom() override;
    std::string CommandLineArguments() const override { return commandLine; }
    int SystemParametersInfoA(unsigned action, unsigned param, void* pvParam, unsigned winIni) override;
    int ShowCursor(int show) override;
    void OutputDebugStringA(const char* text) override { debugOutput.emplace_back(text); }
    void ShowModal(DialogWindow& dialog) override;  // recorded in `calls` as "ShowModal(<name>)"

private:
    int width_;
    int height_;
    float twipsPerPixelX_;
    float twipsPerPixelY_;
    double monotonicMilliseconds_ = 0;
    double virtualClock_ = 0;  // double, so small steps still add up late in the day
    bool virtualClockStarted_ = false;
    RandomSequence sequence_;
    std::function<void()> sessionEndHandler_;
};

// Helpers for building input in tests: pixel positions on the screen.
InputEvent KeyPress(int keyCode);
InputEvent MouseMoveTo(int x, int y);
InputEvent MouseDownAt(int x, int y);
InputEvent MouseUpAt(int x, int y);
InputEvent CloseRequest();

}  // namespace kestrin
