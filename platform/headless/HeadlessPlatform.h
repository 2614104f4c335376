#pragma once
// The platform the tests drive: an in-memory screen of any size and twips per pixel, an injectable desktop
// picture, scripted input, a scriptable clock and random source, a redraw counter, and a record of the
// system calls made.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/RandomSequence.h"

namespace kestrin {

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform(int widthPixels, int heightPixels, std::int32_t twipsPerPixelX = 15,
                     std::int32_t twipsPerPixelY = 15);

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
    // Called while a modal dialog is shown: inspect it and act on it through its events here; it must be
    // unloaded by the time this returns. Without it the dialog is closed at once by the platform's own close.
    std::function<void(DialogWindow& dialog, DialogEvents& events)> onModalDialog;
    // What the screen loses before the next presentation (as if a window had been over it).
    PixelRect lostArea;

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
    PixelRect mainWindow;           // where the main window was last shown, in screen pixels
    Image screen;                   // what the main window shows: every piece presented so far
    std::vector<PixelRect> lastPainted;  // the areas the last presentation painted

    int ScreenWidthPixels() const override { return width_; }
    int ScreenHeightPixels() const override { return height_; }
    DisplayScale Scale() const override { return scale_; }
    Handle GetDesktopWindow() override;
    Handle GetDC(Handle window) override;
    int ReleaseDC(Handle window, Handle dc) override;
    Image ReadDevicePicture(Handle dc, const PixelRect& area) override;
    void ShowMainWindow(const PixelRect& bounds) override;
    void DestroyMainWindow() override;
    void Present(std::span<const FramePiece> pieces) override;
    PixelRect TakeLostArea() override;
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
    void ShowModal(DialogWindow& dialog, DialogEvents& events) override;  // recorded as "ShowModal(<name>)"

private:
    int width_;
    int height_;
    DisplayScale scale_;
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
