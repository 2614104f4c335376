#pragma once
// Form1's window on screen: a borderless top-level popup that shows the last presented frame and
// gathers the input messages that reach it until the host asks for them.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/WindowMessages.h"
#include "platform/win32/CallbackFailure.h"
#include "platform/win32/DibSection.h"
#include "platform/win32/WindowsApi.h"

namespace kestrin {

class MainWindow {
public:
    MainWindow() = default;
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window on first use, otherwise moves it; either way it is shown on top with the focus.
    // Throws when the window or its frame cannot be made.
    void Show(int leftPixels, int topPixels, int widthPixels, int heightPixels);
    void Destroy();
    // Puts `dirty` of `frame` on the window in one blit from a copy kept for repainting.
    void Present(const Image& frame, const PixelRect& dirty);
    // Pumps the thread's messages and hands over the input they brought; a window gone from the display
    // brings a close.
    std::vector<InputEvent> TakeInput();
    // Runs inside the message that tells of the session's end.
    void SetSessionEndHandler(std::function<void()> handler) { sessionEndHandler_ = std::move(handler); }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Create(int leftPixels, int topPixels, int widthPixels, int heightPixels);
    bool GoneFromDisplay();
    void Paint();

    HWND window_ = nullptr;
    bool classRegistered_ = false;
    bool seenOnDisplay_ = false;
    double nextDisplayLook_ = 0;
    int left_ = 0;
    int top_ = 0;
    std::unique_ptr<DibSection> frame_;
    std::vector<InputEvent> input_;
    std::function<void()> sessionEndHandler_;
    CallbackFailure failure_;
};

}  // namespace kestrin
