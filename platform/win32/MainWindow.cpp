#include "platform/win32/MainWindow.h"

#include <utility>

#include "platform/win32/DibSection.h"
#include "platform/win32/FailedCall.h"
#include "platform/win32/HighResolutionClock.h"

namespace kestrin {

namespace {

constexpr char kWindowClass[] = "KestrinForm1";

// Wine's window on the X display can be destroyed from outside while the Windows window lives on and is
// told nothing; what changes is that Wine drops the property that names the X window. Windows itself has
// no such property, and there only the window's own thread can destroy it.
constexpr char kWineDisplayWindowProperty[] = "__wine_x11_whole_window";
// Each look costs a round trip to Wine's server, too dear for every frame; a few times a second is soon
// enough for a run that ends at the end of a pass anyway.
constexpr double kDisplayLookMilliseconds = 250;

// The translation reads messages by value, without Windows' headers; these are the values it reads.
static_assert(message::kDestroy == WM_DESTROY && message::kPaint == WM_PAINT && message::kClose == WM_CLOSE &&
              message::kQueryEndSession == WM_QUERYENDSESSION && message::kEraseBackground == WM_ERASEBKGND &&
              message::kEndSession == WM_ENDSESSION);
static_assert(message::kKeyDown == WM_KEYDOWN && message::kKeyUp == WM_KEYUP &&
              message::kSysKeyDown == WM_SYSKEYDOWN && message::kSysKeyUp == WM_SYSKEYUP);
static_assert(message::kMouseMove == WM_MOUSEMOVE && message::kLeftButtonDown == WM_LBUTTONDOWN &&
              message::kLeftButtonUp == WM_LBUTTONUP && message::kRightButtonDown == WM_RBUTTONDOWN &&
              message::kRightButtonUp == WM_RBUTTONUP && message::kMiddleButtonDown == WM_MBUTTONDOWN &&
              message::kMiddleButtonUp == WM_MBUTTONUP);
static_assert(message::kLeftButtonHeld == MK_LBUTTON && message::kRightButtonHeld == MK_RBUTTON &&
              message::kShiftHeld == MK_SHIFT && message::kControlHeld == MK_CONTROL &&
              message::kMiddleButtonHeld == MK_MBUTTON);

// The shift keys held now, asked for only with the input messages that use them.
int KeyboardShift(UINT message) {
    const bool input = (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
                       (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
    if (!input) return 0;
    return (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
           (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

// Until the first frame is presented the window shows the screen as it was, not a blank window: the
// screen is copied before the window shows and painted on it at once.
void CopyScreen(DibSection& copy, const PixelRect& bounds) {
    HDC screen = GetDC(nullptr);
    BitBlt(copy.Dc(), 0, 0, copy.Width(), copy.Height(), screen, bounds.left, bounds.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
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

}  // namespace

MainWindow::~MainWindow() { Destroy(); }

void MainWindow::Show(const PixelRect& bounds) {
    bounds_ = bounds;  // where the window's messages place the pointer from its first message on
    if (window_ == nullptr) {
        DibSection screen(bounds.Width(), bounds.Height());
        CopyScreen(screen, bounds);
        Create(bounds);
        ShowWindow(window_, SW_SHOW);
        HDC dc = ::GetDC(window_);
        BitBlt(dc, 0, 0, screen.Width(), screen.Height(), screen.Dc(), 0, 0, SRCCOPY);
        ::ReleaseDC(window_, dc);
    } else {
        SetWindowPos(window_, HWND_TOPMOST, bounds.left, bounds.top, bounds.Width(), bounds.Height(), SWP_NOACTIVATE);
        ShowWindow(window_, SW_SHOW);
    }
    SetForegroundWindow(window_);
    SetFocus(window_);
    failure_.ThrowKept();
}

// The class is registered with the first window, not when the platform is made, so that a failure comes
// inside the program's guard.
void MainWindow::Create(const PixelRect& bounds) {
    if (!classRegistered_) {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_OWNDC;  // one device context of its own, not one made for every frame
        windowClass.lpfnWndProc = &MainWindow::Procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kWindowClass;
        if (RegisterClassExA(&windowClass) == 0) ThrowFailedCall("RegisterClassExA");
        classRegistered_ = true;
    }
    seenOnDisplay_ = false;
    nextDisplayLook_ = 0;
    const HWND window = CreateWindowExA(WS_EX_TOPMOST, kWindowClass, "Form1", WS_POPUP, bounds.left, bounds.top,
                                        bounds.Width(), bounds.Height(), nullptr, nullptr, GetModuleHandleA(nullptr),
                                        this);
    if (window == nullptr) {
        window_ = nullptr;  // a window that failed after its first message is gone
        ThrowFailedCall("CreateWindowExA");
    }
}

void MainWindow::Destroy() {
    // Forgotten first, so that the messages of its own destruction do not read as someone else's.
    const HWND window = std::exchange(window_, nullptr);
    if (window != nullptr) DestroyWindow(window);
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
    // message queue; a look that removes nothing leaves every message for the host. Messages sent by
    // other programs (the session's end) are handled during the look.
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    failure_.ThrowKept();
}

PixelRect MainWindow::TakeLostArea() { return std::exchange(lost_, PixelRect{}); }

std::vector<InputEvent> MainWindow::TakeInput() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    failure_.ThrowKept();
    if (window_ != nullptr && GoneFromDisplay()) {
        // As if the window had been destroyed under the program, which it has been on the display.
        Destroy();
        input_.push_back(TranslateWindowMessage({message::kDestroy, 0, 0}, {}).input);
    }
    return std::exchange(input_, {});
}

bool MainWindow::GoneFromDisplay() {
    const double now = HighResolutionMilliseconds();
    if (now < nextDisplayLook_) return false;
    nextDisplayLook_ = now + kDisplayLookMilliseconds;
    const bool onDisplay = GetPropA(window_, kWineDisplayWindowProperty) != nullptr;
    seenOnDisplay_ = seenOnDisplay_ || onDisplay;
    return seenOnDisplay_ && !onDisplay;
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self == nullptr || self->window_ != window) return DefWindowProcA(window, message, wParam, lParam);
    try {
        return self->Handle(message, wParam, lParam);
    } catch (...) {
        self->failure_.KeepCurrent();
        return 0;
    }
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    using Effect = MessageMeaning::Effect;
    const MessageMeaning meaning =
        TranslateWindowMessage({message, wParam, lParam}, {bounds_.left, bounds_.top, KeyboardShift(message)});
    switch (meaning.effect) {
        case Effect::PassOn: return DefWindowProcA(window_, message, wParam, lParam);
        case Effect::Answer: break;
        case Effect::Input: input_.push_back(meaning.input); break;
        case Effect::SessionEnd:
            if (sessionEndHandler_) sessionEndHandler_();
            break;
        case Effect::Destroyed:
            window_ = nullptr;
            input_.push_back(meaning.input);
            break;
        case Effect::Paint: Paint(); break;
    }
    return meaning.answer;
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
