/*
 * Declares a Platform whose signatures use no Windows type, only Handle and the program's own
 * types. The scale and the random numbers come from members held here, while the window and the
 * pacer sit behind pointers. Some methods share their names with Windows functions and hide them
 * inside the class, so their bodies must write :: to reach those.
 */
#pragma once
// The real platform: Windows' own windows, GDI, clock and user32 calls.

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/RandomSequence.h"

namespace kestrin {

// Names are enough here, as the class holds both only through unique_ptr; the constructor and
// destructor need the full types.
class FramePacer;
class MainWindow;

class Win32Platform : public Platform {
public:
    Win32Platform();
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    int ScreenWidthPixels() const override;
    int ScreenHeightPixels() const override;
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
    void SetSessionEndHandler(std::function<void()> handler) override;
    double MonotonicMilliseconds() override;

    float SecondsSinceMidnight() override;
    double NextRandom() override { return random_.Next(); }
    std::string CommandLineArguments() const override;

    int SystemParametersInfoA(unsigned action, unsigned param, void* pvParam, unsigned winIni) override;
    int ShowCursor(int show) override;
    void OutputDebugStringA(const char* text) override;

    void ShowModal(DialogWindow& dialog, DialogEvents& events) override;

private:
    // A placeholder of 15 twips per pixel, which is 1440 / 96, until the constructor sets the
    // measured scale.
    DisplayScale scale_{15, 15};
    RandomSequence random_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<FramePacer> pacer_;
};

}  // namespace kestrin
