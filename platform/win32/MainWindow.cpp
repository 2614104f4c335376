#include "platform/win32/MainWindow.h"

#include <utility>

namespace kestrin {

namespace {

constexpr char kWindowClass[] = "KestrinForm1";

int KeyboardShift() {
    return (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
           (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

int MouseButtons(WPARAM wParam) {
    return ((wParam & MK_LBUTTON) ? 1 : 0) | ((wParam & MK_RBUTTON) ? 2 : 0) | ((wParam & MK_MBUTTON) ? 4 : 0);
}

int MouseShift(WPARAM wParam) {
    return ((wParam & MK_SHIFT) ? 1 : 0) | ((wParam & MK_CONTROL) ? 2 : 0) | (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

// Rows of a 32-bit picture as a top-down device-independent bitmap: 0x00RRGGBB words are its pixels.
void PaintPiece(HDC screen, const FramePiece& piece) {
    const PixelRect& area = piece.area;
    if (piece.picture == nullptr) {
        const Colour c = piece.colour;
        HBRUSH brush = CreateSolidBrush(RGB(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF));
        const RECT rect{area.left, area.top, area.right, area.bottom};
        FillRect(screen, &rect, brush);
        DeleteObject(brush);
        return;
    }
    const Image& picture = *piece.picture;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -area.Height();  // only the rows of the piece, top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(screen, area.left, area.top, static_cast<DWORD>(area.Width()), static_cast<DWORD>(area.Height()),
                      piece.pictureX, 0, 0, static_cast<UINT>(area.Height()), picture.Row(piece.pictureY), &info,
                      DIB_RGB_COLORS);
}

// Client coordinates are signed 16-bit values packed into lParam.
int LowWordSigned(LPARAM lParam) { return static_cast<short>(LOWORD(lParam)); }
int HighWordSigned(LPARAM lParam) { return static_cast<short>(HIWORD(lParam)); }

}  // namespace

MainWindow::MainWindow() {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &MainWindow::Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExA(&windowClass);
}

MainWindow::~MainWindow() { Destroy(); }

void MainWindow::Show(const PixelRect& bounds) {
    bounds_ = bounds;
    if (window_ == nullptr) {
        window_ = CreateWindowExA(WS_EX_TOPMOST, kWindowClass, "Form1", WS_POPUP, bounds.left, bounds.top,
                                  bounds.Width(), bounds.Height(), nullptr, nullptr, GetModuleHandleA(nullptr), this);
    } else {
        SetWindowPos(window_, HWND_TOPMOST, bounds.left, bounds.top, bounds.Width(), bounds.Height(), SWP_NOACTIVATE);
    }
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(window_);
}

void MainWindow::Destroy() {
    if (window_ != nullptr) DestroyWindow(window_);
    window_ = nullptr;
}

void MainWindow::Present(std::span<const FramePiece> pieces) {
    if (window_ == nullptr) return;
    if (!pieces.empty()) {
        HDC screen = ::GetDC(window_);
        for (const FramePiece& piece : pieces) PaintPiece(screen, piece);
        ::ReleaseDC(window_, screen);
        GdiFlush();
    }
    // Some window systems (Wine's) put what was drawn on screen only while the thread looks at its
    // message queue; a look that removes nothing leaves every message for the host.
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
}

PixelRect MainWindow::TakeLostArea() { return std::exchange(lost_, PixelRect{}); }

std::vector<InputEvent> MainWindow::TakeInput() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return std::exchange(input_, {});
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self == nullptr || self->window_ != window) return DefWindowProcA(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // System keys too: Alt and F10 would otherwise open a menu loop that stalls the show.
            input_.push_back({InputEvent::Kind::KeyDown, static_cast<int>(wParam), KeyboardShift(), 0, 0, 0});
            return 0;
        case WM_SYSKEYUP:
            return 0;
        case WM_LBUTTONDOWN: RecordMouse(InputEvent::Kind::MouseDown, 1, wParam, lParam); return 0;
        case WM_RBUTTONDOWN: RecordMouse(InputEvent::Kind::MouseDown, 2, wParam, lParam); return 0;
        case WM_MBUTTONDOWN: RecordMouse(InputEvent::Kind::MouseDown, 4, wParam, lParam); return 0;
        case WM_LBUTTONUP: RecordMouse(InputEvent::Kind::MouseUp, 1, wParam, lParam); return 0;
        case WM_RBUTTONUP: RecordMouse(InputEvent::Kind::MouseUp, 2, wParam, lParam); return 0;
        case WM_MBUTTONUP: RecordMouse(InputEvent::Kind::MouseUp, 4, wParam, lParam); return 0;
        case WM_MOUSEMOVE: RecordMouse(InputEvent::Kind::MouseMove, MouseButtons(wParam), wParam, lParam); return 0;
        case WM_CLOSE:
            return 0;  // the window goes only when Form1 is unloaded
        case WM_ERASEBKGND:
            return 1;  // the frame covers everything
        case WM_PAINT:
            Paint();
            return 0;
        default:
            return DefWindowProcA(window_, message, wParam, lParam);
    }
}

void MainWindow::RecordMouse(InputEvent::Kind kind, int button, WPARAM wParam, LPARAM lParam) {
    input_.push_back(
        {kind, 0, MouseShift(wParam), button, bounds_.left + LowWordSigned(lParam), bounds_.top + HighWordSigned(lParam)});
}

// The frame is painted from the program's pictures, not kept here: what the window lost is painted again
// by the next presentation.
void MainWindow::Paint() {
    PAINTSTRUCT paint;
    BeginPaint(window_, &paint);
    const RECT& area = paint.rcPaint;
    lost_ = lost_.Union({area.left, area.top, area.right, area.bottom});
    EndPaint(window_, &paint);
}

}  // namespace kestrin
