// A dialog window of the host, realised with Windows' own controls and shown modally.

#include <string>
#include <vector>

#include "platform/IconFile.h"
#include "platform/win32/CallbackFailure.h"
#include "platform/win32/FailedCall.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

namespace kestrin {

namespace {

constexpr wchar_t kDialogClass[] = L"KestrinDialog";
constexpr DWORD kDialogStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;  // a fixed single frame
constexpr DWORD kDialogExStyle = 0;
// A control's id is this plus its index, which keeps it clear of the small standard ids such as
// IDOK and IDCANCEL.
constexpr int kFirstControlId = 100;

// A font that every Windows with Japanese support has; asking for the Japanese character set lets the
// font mapper find a Japanese face where it is missing.
constexpr wchar_t kStandardFontName[] = L"MS UI Gothic";
constexpr float kStandardFontPoints = 9;

// The first conversion call only measures and the second fills the string. Empty text returns
// early because MultiByteToWideChar treats a length of zero as an error.
std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), length);
    return text;
}

// A COLORREF has red in its lowest byte, the reverse of Colour: 0x00FF8000 becomes 0x000080FF.
COLORREF ColourReference(Colour colour) { return RGB(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF); }

// Returns null when the file yields no image; otherwise the caller owns the icon and must destroy
// it.
HICON IconFromFile(std::span<const std::uint8_t> file) {
    const std::optional<IconImage> image = FirstIconImage(file);
    if (!image) return nullptr;
    return CreateIconFromResourceEx(const_cast<PBYTE>(image->bytes.data()), static_cast<DWORD>(image->bytes.size()),
                                    TRUE, 0x00030000, image->width, image->height, LR_DEFAULTCOLOR);
}

// The character height follows the same scale as the layout, so a text fits its control at every scale.
HFONT CreateControlFont(const DialogFont& font, const DisplayScale& scale) {
    // The standard font replaces name, size and character set together; bold, italic and underline
    // still come from the control's font.
    const bool standard = font.Standard();
    const float points = standard ? kStandardFontPoints : font.points;
    const std::wstring name = standard ? std::wstring(kStandardFontName) : Wide(font.name);
    // The negative height asks for the height of the characters themselves; a positive one would
    // include the internal leading and give smaller text.
    return CreateFontW(-scale.FontPixels(points), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, font.underline, FALSE,
                       static_cast<DWORD>(standard ? SHIFTJIS_CHARSET : font.charset), OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, name.c_str());
}

// The Windows side of one shown dialog.
class DialogOnScreen {
public:
    DialogOnScreen(DialogWindow& dialog, DialogEvents& events, const DisplayScale& scale);
    ~DialogOnScreen();
    DialogOnScreen(const DialogOnScreen&) = delete;
    DialogOnScreen& operator=(const DialogOnScreen&) = delete;

    // Pumps messages until the dialog has been unloaded.
    void RunModalLoop();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Create(const DisplayScale& scale);
    void CreateControls(const DisplayScale& scale);
    void Release();
    int ControlIndex(HWND control) const;
    void DrawImage(const DRAWITEMSTRUCT& item) const;
    bool TakesKey(const MSG& message) const;

    // Both are held by reference and must outlive this object, since messages sent while the
    // window is being destroyed can still reach Handle.
    DialogWindow& dialog_;
    DialogEvents& events_;
    HWND window_ = nullptr;
    HICON icon_ = nullptr;
    // In the same order as dialog_.controls, so one index serves both lists and, added to
    // kFirstControlId, the control's id.
    std::vector<HWND> controls_;
    std::vector<HFONT> fonts_;
    // Filled by Procedure, emptied by Create and RunModalLoop once Windows has returned to them.
    CallbackFailure failure_;
};

// A dialog that cannot be made throws, leaving nothing of itself behind.
DialogOnScreen::DialogOnScreen(DialogWindow& dialog, DialogEvents& events, const DisplayScale& scale)
    : dialog_(dialog), events_(events), icon_(IconFromFile(dialog.icon)) {
    // The destructor does not run for an object whose constructor throws, so whatever Create had
    // made by then is released here.
    try {
        Create(scale);
    } catch (...) {
        Release();
        throw;
    }
}

DialogOnScreen::~DialogOnScreen() { Release(); }

void DialogOnScreen::Create(const DisplayScale& scale) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &DialogOnScreen::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kDialogClass;
    // Every dialog registers the class anew; from the second one on, the class is already there
    // and that error is expected.
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        ThrowFailedCall("RegisterClassExW");

    // The layout gives the client area, which is grown here by frame and caption. The left and top
    // edges turn negative, hence the differences below: with a border of 3 pixels, 0 to 300
    // becomes -3 to 303, a width of 306.
    RECT frame{0, 0, scale.PixelsX(dialog_.clientWidth), scale.PixelsY(dialog_.clientHeight)};
    AdjustWindowRectEx(&frame, kDialogStyle, FALSE, kDialogExStyle);
    window_ = CreateWindowExW(kDialogExStyle, kDialogClass, Wide(dialog_.caption).c_str(), kDialogStyle,
                              CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                              nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (window_ == nullptr) ThrowFailedCall("CreateWindowExW");
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    // The controls come before the window is shown, so that the focus it receives can be handed on
    // to one of them.
    CreateControls(scale);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(controls_.at(dialog_.focus));
    // Showing and focusing send messages straight to Procedure, before any loop runs, so a failure
    // in them is thrown from here.
    failure_.ThrowKept();
}

// The window goes first and takes its child controls with it; only then are the fonts and the icon
// they used out of use and free to be deleted.
void DialogOnScreen::Release() {
    if (window_ != nullptr) DestroyWindow(window_);
    for (HFONT font : fonts_) DeleteObject(font);
    if (icon_ != nullptr) DestroyIcon(icon_);
}

void DialogOnScreen::CreateControls(const DisplayScale& scale) {
    for (std::size_t i = 0; i < dialog_.controls.size(); ++i) {
        const DialogControl& control = dialog_.controls[i];
        const wchar_t* windowClass = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE;
        switch (control.kind) {
            case DialogControlKind::Label: style |= SS_LEFT | SS_NOPREFIX; break;
            // An owner-drawn control paints nothing itself: the dialog gets WM_DRAWITEM and
            // DrawImage does the work.
            case DialogControlKind::Image: style |= SS_OWNERDRAW; break;
            case DialogControlKind::CommandButton:
                windowClass = L"BUTTON";
                style |= WS_TABSTOP | BS_DEFPUSHBUTTON;
                break;
        }
        HWND child = CreateWindowExW(0, windowClass, Wide(control.caption).c_str(), style, scale.PixelsX(control.left),
                                     scale.PixelsY(control.top), scale.PixelsX(control.width),
                                     scale.PixelsY(control.height), window_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + i)),
                                     GetModuleHandleW(nullptr), nullptr);
        if (child == nullptr) ThrowFailedCall("CreateWindowExW");
        controls_.push_back(child);
        HFONT font = CreateControlFont(control.font, scale);
        // Kept because WM_SETFONT does not hand over ownership; Release deletes it after the
        // control is gone.
        fonts_.push_back(font);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
}

// Gives -1 for a window not in the list, including a control whose creation has not yet returned.
int DialogOnScreen::ControlIndex(HWND control) const {
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i] == control) return static_cast<int>(i);
    return -1;
}

void DialogOnScreen::DrawImage(const DRAWITEMSTRUCT& item) const {
    const RECT& area = item.rcItem;
    // The icon's transparent parts let this background show, so it must match the dialog's face.
    // The icon drawn is the dialog's own, whichever Image control asks.
    FillRect(item.hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
    // Whole pixels of the icon, not a blend, however far it is stretched.
    SetStretchBltMode(item.hDC, COLORONCOLOR);
    DrawIconEx(item.hDC, area.left, area.top, icon_, area.right - area.left, area.bottom - area.top, 0, nullptr,
               DI_NORMAL);
}

// Enter, Space and Escape go to the dialog's own rules rather than to the control under the focus.
bool DialogOnScreen::TakesKey(const MSG& message) const {
    if (message.message != WM_KEYDOWN) return false;
    // Key messages are addressed to the window with the focus, usually a control, so children
    // count as well as the dialog itself.
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd)) return false;
    return message.wParam == VK_RETURN || message.wParam == VK_SPACE || message.wParam == VK_ESCAPE;
}

// Loaded is asked again after each message, so a handler ends the loop by unloading the dialog.
// GetMessageW is given no window, so messages for other windows of this thread are dispatched here
// too.
void DialogOnScreen::RunModalLoop() {
    MSG message;
    while (dialog_.Loaded()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // Someone asked the whole program to quit: close the dialog and leave the request for later.
            events_.CloseRequested();
            // GetMessageW has taken WM_QUIT off the queue, so it is posted again with its exit
            // code for the next loop outside. A result of -1 is an error and carries no such code.
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (TakesKey(message)) {
            // The key is not dispatched as well, so a focused button does not also click on Space.
            // This call runs outside Procedure, and an exception from it leaves the loop directly.
            events_.KeyPressed(static_cast<int>(message.wParam));
        } else if (!IsDialogMessageW(window_, &message)) {
            // IsDialogMessageW has already dispatched whatever it handled, such as Tab moving the
            // focus; only the rest is dispatched here.
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        failure_.ThrowKept();
    }
}

LRESULT CALLBACK DialogOnScreen::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Stores the object passed to CreateWindowExW before that call returns. Messages that come
    // even earlier, such as WM_GETMINMAXINFO, find no object and get the default handling.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<DialogOnScreen*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<DialogOnScreen*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr || self->window_ != window) return DefWindowProcW(window, message, wParam, lParam);
    try {
        return self->Handle(message, wParam, lParam);
    } catch (...) {
        self->failure_.KeepCurrent();
        return 0;
    }
}

LRESULT DialogOnScreen::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            // Undoes the numbering of CreateControls: id 102 is control 2, while IDCANCEL, which
            // is 2, gives -98 and is ignored.
            const int index = static_cast<int>(LOWORD(wParam)) - kFirstControlId;
            if (HIWORD(wParam) == BN_CLICKED && index >= 0 && index < static_cast<int>(controls_.size()))
                events_.ControlClicked(static_cast<std::size_t>(index));
            return 0;
        }
        case WM_CLOSE:
            events_.CloseRequested();  // the window itself goes when the modal loop ends
            return 0;
        case WM_SETFOCUS:
            // Focus given to the dialog itself goes on to its chosen control. The list is still
            // empty while the window is being created.
            if (!controls_.empty()) SetFocus(controls_.at(dialog_.focus));
            return 0;
        case WM_CTLCOLORSTATIC: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            const int index = ControlIndex(reinterpret_cast<HWND>(lParam));
            const std::optional<Colour> colour = index < 0 ? std::nullopt : dialog_.controls[index].foreColour;
            SetTextColor(dc, colour ? ColourReference(*colour) : GetSysColor(COLOR_BTNTEXT));
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            // The brush fills the control and the background colour lies behind its letters, so
            // both use the dialog's face. System brushes belong to Windows and are not deleted.
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        case WM_DRAWITEM:
            DrawImage(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

}  // namespace

void Win32Platform::ShowModal(DialogWindow& dialog, DialogEvents& events) {
    // The window, fonts and icon go when this leaves scope, also when the loop throws.
    DialogOnScreen onScreen(dialog, events, Scale());
    onScreen.RunModalLoop();
}

}  // namespace kestrin
