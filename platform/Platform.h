#pragma once
// What only the operating system can do. The toolkit, engine and host reach the machine through this
// interface alone; win32/ is the real one and headless/ the one the tests drive.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/DialogWindow.h"
#include "platform/DisplayScale.h"
#include "platform/FramePiece.h"
#include "platform/Image.h"

namespace kestrin {

using Handle = std::uintptr_t;  // an opaque window or device-context handle

// Input as the operating system reports it, in screen pixels. Close is the system asking the window to
// close: its close command, a task manager, or the window gone from under the program.
struct InputEvent {
    enum class Kind { KeyDown, MouseDown, MouseUp, MouseMove, Close };
    Kind kind = Kind::KeyDown;
    int keyCode = 0;  // KeyDown: the virtual-key code
    int shift = 0;    // shift state: 1 shift, 2 control, 4 alt
    int button = 0;   // mouse: 1 left, 2 right, 4 middle
    int x = 0;        // mouse: pixels from the screen's top-left corner
    int y = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // The screen, and its scale as the platform made it once at its start.
    virtual int ScreenWidthPixels() const = 0;
    virtual int ScreenHeightPixels() const = 0;
    virtual DisplayScale Scale() const = 0;

    // The desktop's picture, through the calls the program makes by name.
    virtual Handle GetDesktopWindow() = 0;
    virtual Handle GetDC(Handle window) = 0;
    virtual int ReleaseDC(Handle window, Handle dc) = 0;
    // The part `area` of what a foreign device context shows (for the desktop: the screen).
    virtual Image ReadDevicePicture(Handle dc, const PixelRect& area) = 0;

    // The full-screen window on which frames are put, placed in screen pixels.
    virtual void ShowMainWindow(const PixelRect& bounds) = 0;
    virtual void DestroyMainWindow() = 0;
    // Puts the pieces of a frame on the main window in one presentation; returns once they show, one
    // display frame later at the soonest, also when there is nothing to paint.
    virtual void Present(std::span<const FramePiece> pieces) = 0;
    // The part of the main window that the screen lost since the last call (another window was over it)
    // and the next presentation must paint again.
    virtual PixelRect TakeLostArea() = 0;

    // Input: hands over what arrived since the last call, without waiting.
    virtual std::vector<InputEvent> TakeInput() = 0;
    // Sleeps until input arrives or `milliseconds` have passed.
    virtual void WaitForInput(int milliseconds) = 0;
    // The session is ending: `handler` runs before the system is answered, since the process may be ended
    // right after. An empty handler stops the notices.
    virtual void SetSessionEndHandler(std::function<void()> handler) = 0;
    // Milliseconds from an arbitrary start, for the toolkit's timer.
    virtual double MonotonicMilliseconds() = 0;

    // The time of day in seconds since midnight, with a fractional part.
    virtual float SecondsSinceMidnight() = 0;
    // The next number of the never-seeded generator, uniform in [0, 1).
    virtual double NextRandom() = 0;

    // The command line's argument text: what follows the program's name and the blanks after it.
    virtual std::string CommandLineArguments() const = 0;

    // user32, as the program calls them.
    virtual int SystemParametersInfoA(unsigned action, unsigned param, void* pvParam, unsigned winIni) = 0;
    virtual int ShowCursor(int show) = 0;
    // kernel32: a line for the debugger, the one place a failure is told.
    virtual void OutputDebugStringA(const char* text) = 0;

    // Shows a dialog modally, with no owner window, and returns once it has been unloaded. What the user
    // does with it goes to `events`.
    virtual void ShowModal(DialogWindow& dialog, DialogEvents& events) = 0;
};

constexpr unsigned SPI_SETSCREENSAVEACTIVE = 17;

}  // namespace kestrin
