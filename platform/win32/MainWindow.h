#pragma once
// Form1's window on screen: a borderless top-level popup on which frames are painted piece by piece
// straight from the program's pictures, and which gathers the input messages that reach it until the host
// asks for them.

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "platform/WindowMessages.h"
#include "platform/win32/CallbackFailure.h"
#include "platform/win32/WindowsApi.h"

namespace kestrin {

class MainWindow {
public:
    MainWindow() = default;
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window on first use, otherwise moves it; either way it is shown on top with the focus.
    // Throws when the window cannot be made.
    void Show(const PixelRect& bounds);
    void Destroy();
    // Paints the pieces on the window.
    void Present(std::span<const FramePiece> pieces);
    // What the window lost since the last call and must be painted again.
    PixelRect TakeLostArea();
    // Pumps the thread's messages and hands over the input they brought; a window gone from the display
    // brings a close.
    std::vector<InputEvent> TakeInput();
    // Runs inside the message that tells of the session's end.
    void SetSessionEndHandler(std::function<void()> handler) { sessionEndHandler_ = std::move(handler); }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Create(const PixelRect& bounds);
    bool GoneFromDisplay();
    void Paint();

    HWND window_ = nullptr;
    bool classRegistered_ = false;
    bool seenOnDisplay_ = false;
    double nextDisplayLook_ = 0;
    PixelRect bounds_;
    PixelRect lost_;
    std::vector<InputEvent> input_;
    std::function<void()> sessionEndHandler_;
    CallbackFailure failure_;
};

}  // namespace kestrin
