/*
 * Answers the program's platform calls with user32 and GDI functions and two helper objects. The
 * constructor makes the process DPI aware, then reads the scale, and only then builds the main
 * window, which later shows frames and hands out input. Each Present passes its pieces to that
 * window and then waits on the pacer, so for the caller showing a frame and keeping time are one
 * step.
 */
#include "platform/win32/Win32Platform.h"

#include "platform/CommandLine.h"
#include "platform/TimeOfDay.h"
#include "platform/win32/DibSection.h"
#include "platform/win32/FramePacer.h"
#include "platform/win32/HighResolutionClock.h"
#include "platform/win32/MainWindow.h"
#include "platform/win32/WindowsApi.h"

namespace kestrin {

namespace {

// Without this, Windows would scale the program's windows and report a scaled-down screen.
void BecomeDpiAware() {
    using SetProcessDpiAwareFunction = BOOL(WINAPI*)();
    // Looked up at run time, so a user32 without this export costs only the awareness and doesn't
    // keep the program from starting.
    HMODULE user32 = GetModuleHandleA("user32.dll");
    if (user32 == nullptr) return;
    auto setProcessDpiAware = reinterpret_cast<SetProcessDpiAwareFunction>(
        reinterpret_cast<void*>(GetProcAddress(user32, "SetProcessDPIAware")));
    if (setProcessDpiAware != nullptr) setProcessDpiAware();
}

HWND AsWindow(Handle handle) { return reinterpret_cast<HWND>(handle); }
HDC AsDc(Handle handle) { return reinterpret_cast<HDC>(handle); }

}  // namespace

Win32Platform::Win32Platform() {
    // Has to come before the screen is measured and the window is made: a process that is not DPI
    // aware is told 96 DPI whatever the real setting, and scale_ would be taken from that.
    BecomeDpiAware();
    // Animations run without pumping messages between passes; Windows must not take that for a hang
    // and put a frozen copy over the show.
    DisableProcessWindowsGhosting();
    HDC screen = ::GetDC(nullptr);
    scale_ = DisplayScale::FromDpi(GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY));
    ::ReleaseDC(nullptr, screen);
    mainWindow_ = std::make_unique<MainWindow>();
    pacer_ = std::make_unique<FramePacer>();
}

// Defined here because destroying the unique_ptr members needs the full types of MainWindow and
// FramePacer, which the header only names.
Win32Platform::~Win32Platform() = default;

int Win32Platform::ScreenWidthPixels() const { return GetSystemMetrics(SM_CXSCREEN); }
int Win32Platform::ScreenHeightPixels() const { return GetSystemMetrics(SM_CYSCREEN); }

// The leading :: picks the Windows function; without it the member would call itself.
Handle Win32Platform::GetDesktopWindow() { return reinterpret_cast<Handle>(::GetDesktopWindow()); }
Handle Win32Platform::GetDC(Handle window) { return reinterpret_cast<Handle>(::GetDC(AsWindow(window))); }
int Win32Platform::ReleaseDC(Handle window, Handle dc) { return ::ReleaseDC(AsWindow(window), AsDc(dc)); }

Image Win32Platform::ReadDevicePicture(Handle dc, const PixelRect& area) {
    DibSection copy(area.Width(), area.Height());
    BitBlt(copy.Dc(), 0, 0, area.Width(), area.Height(), AsDc(dc), area.left, area.top, SRCCOPY);
    return copy.ToImage();
}

void Win32Platform::ShowMainWindow(const PixelRect& bounds) { mainWindow_->Show(bounds); }

void Win32Platform::DestroyMainWindow() { mainWindow_->Destroy(); }

void Win32Platform::Present(std::span<const FramePiece> pieces) {
    mainWindow_->Present(pieces);
    pacer_->WaitForFrame();
}

PixelRect Win32Platform::TakeLostArea() { return mainWindow_->TakeLostArea(); }

std::vector<InputEvent> Win32Platform::TakeInput() { return mainWindow_->TakeInput(); }

// Returns at the first new message or when the time is up, and leaves the message in the queue for
// TakeInput. Negative times become 0, since -1 cast to DWORD is 0xFFFFFFFF, which Windows takes as
// INFINITE.
void Win32Platform::WaitForInput(int milliseconds) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds < 0 ? 0 : static_cast<DWORD>(milliseconds),
                              QS_ALLINPUT);
}

void Win32Platform::SetSessionEndHandler(std::function<void()> handler) {
    mainWindow_->SetSessionEndHandler(std::move(handler));
}

double Win32Platform::MonotonicMilliseconds() { return HighResolutionMilliseconds(); }

float Win32Platform::SecondsSinceMidnight() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return kestrin::SecondsSinceMidnight(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
}

std::string Win32Platform::CommandLineArguments() const { return ArgumentText(GetCommandLineA()); }

int Win32Platform::SystemParametersInfoA(unsigned action, unsigned param, void* pvParam, unsigned winIni) {
    return ::SystemParametersInfoA(action, param, pvParam, winIni);
}

int Win32Platform::ShowCursor(int show) { return ::ShowCursor(show); }

void Win32Platform::OutputDebugStringA(const char* text) { ::OutputDebugStringA(text); }

}  // namespace kestrin
