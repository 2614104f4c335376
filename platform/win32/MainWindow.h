#pragma once
// Form1's window on screen: a borderless top-level popup on which frames are painted piece by piece
// straight from the program's pictures, and which gathers the input messages that reach it until the host
// asks for them.

#include <span>
#include <vector>

#include "platform/win32/WindowsApi.h"

namespace kestrin {

class MainWindow {
public:
    MainWindow();
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window on first use, otherwise moves it; either way it is shown on top with the focus.
    void Show(const PixelRect& bounds);
    void Destroy();
    // Paints the pieces on the window.
    void Present(std::span<const FramePiece> pieces);
    // What the window lost since the last call and must be painted again.
    PixelRect TakeLostArea();
    // Pumps the thread's messages and hands over the input they brought.
    std::vector<InputEvent> TakeInput();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void RecordMouse(InputEvent::Kind kind, int button, WPARAM wParam, LPARAM lParam);
    void Paint();

    HWND window_ = nullptr;
    PixelRect bounds_;
    PixelRect lost_;
    std::vector<InputEvent> input_;
};

}  // namespace kestrin
