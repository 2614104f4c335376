/*
 * Plays the operating system in memory: calls change public fields that a test can read, and many
 * are also logged as text in calls. Presented pieces build up in screen, while the desktop's
 * picture is kept apart from it. There are two independent clocks, one moved on by waiting and the
 * other by being read, and neither follows real time by itself. The functions at the end build
 * events for pendingInput.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <string>
#include <utility>


namespace kestrin {

namespace {

constexpr Handle kDesktopWindow = 0x10010;
constexpr Handle kDesktopDC = 0x20020;

// Handles are logged in decimal, so GetDC on the desktop window reads "GetDC(65552)".
std::string Call(const std::string& name, const std::vector<long long>& arguments) {
    std::string text = name + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) text += (i ? ", " : "") + std::to_string(arguments[i]);
    return text + ")";
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(int widthPixels, int heightPixels, std::int32_t twipsPerPixelX,
                                   std::int32_t twipsPerPixelY)
    : desktop(widthPixels, heightPixels, kWhite),
      screen(widthPixels, heightPixels, kBlack),
      width_(widthPixels),
      height_(heightPixels),
      scale_(twipsPerPixelX, twipsPerPixelY) {}

Handle HeadlessPlatform::GetDesktopWindow() {
    calls.push_back("GetDesktopWindow()");
    return kDesktopWindow;
}

Handle HeadlessPlatform::GetDC(Handle window) {
    calls.push_back(Call("GetDC", {static_cast<long long>(window)}));
    return window == kDesktopWindow ? kDesktopDC : 0;
}

int HeadlessPlatform::ReleaseDC(Handle window, Handle dc) {
    calls.push_back(Call("ReleaseDC", {static_cast<long long>(window), static_cast<long long>(dc)}));
    return dc == kDesktopDC ? 1 : 0;
}

Image HeadlessPlatform::ReadDevicePicture(Handle dc, const PixelRect& area) {
    calls.push_back(Call("ReadDevicePicture", {static_cast<long long>(dc), area.left, area.top, area.Width(), area.Height()}));
    if (dc != kDesktopDC) return Image();
    Image picture(area.Width(), area.Height());
    // The result keeps the size asked for, and what lies off the desktop stays black. With
    // area.left at -10, desktop column 0 lands in picture column 10.
    const PixelRect inside = area.Intersect(desktop.Bounds());
    for (int y = inside.top; y < inside.bottom; ++y)
        std::copy_n(desktop.Row(y) + inside.left, inside.Width(),
                    picture.Row(y - area.top) + (inside.left - area.left));
    return picture;
}

void HeadlessPlatform::ShowMainWindow(const PixelRect& bounds) {
    calls.push_back(Call("ShowMainWindow", {bounds.left, bounds.top, bounds.Width(), bounds.Height()}));
    mainWindowShown = true;
    mainWindow = bounds;
    // Showing the window again at the same size keeps what was painted; another size starts from
    // black.
    if (!(screen.Bounds().Size() == bounds.Size())) screen = Image(bounds.Width(), bounds.Height());
}

void HeadlessPlatform::DestroyMainWindow() {
    calls.push_back("DestroyMainWindow()");
    mainWindowShown = false;
}

void HeadlessPlatform::Present(std::span<const FramePiece> pieces) {
    ++redrawCount;
    lastPainted.clear();
    // Areas are recorded as given, before PaintPieces clips them, so they may reach past the
    // screen.
    for (const FramePiece& piece : pieces) lastPainted.push_back(piece.area);
    PaintPieces(screen, pieces);
    if (onPresent) onPresent(redrawCount, screen);
}

// Emptied as it is read, so each loss is reported once.
PixelRect HeadlessPlatform::TakeLostArea() { return std::exchange(lostArea, PixelRect{}); }

std::vector<InputEvent> HeadlessPlatform::TakeInput() {
    std::vector<InputEvent> events(pendingInput.begin(), pendingInput.end());
    pendingInput.clear();
    return events;
}

void HeadlessPlatform::WaitForInput(int milliseconds) {
    // Waiting input ends the wait at once and no time passes; otherwise the full wait is added
    // without sleeping.
    if (pendingInput.empty()) monotonicMilliseconds_ += milliseconds;
}

float HeadlessPlatform::SecondsSinceMidnight() {
    ++clockReadings;
    if (clock) return clock();
    // The first reading gives clockStart itself; steps are added from the second on.
    if (!virtualClockStarted_) {
        virtualClockStarted_ = true;
        virtualClock_ = clockStart;
    } else {
        virtualClock_ += clockStep;
        // Midnight wraps: 86399.9995 plus 0.001 gives 0.0005. One day is taken off at most, so
        // clockStep must stay below a day.
        if (virtualClock_ >= 86400.0) virtualClock_ -= 86400.0;
    }
    // Near 36000 a float moves in steps of about 0.004, so with the default clockStep neighbouring
    // readings can be equal.
    return static_cast<float>(virtualClock_);
}

void HeadlessPlatform::EndSession() {
    calls.push_back("EndSession()");
    // Runs before EndSession returns, so a test can check its effects right after.
    if (sessionEndHandler_) sessionEndHandler_();
}

double HeadlessPlatform::NextRandom() {
    ++randomDraws;
    // Scripted values leave sequence_ untouched, so it carries on where it stopped once the script
    // runs out.
    if (scriptedRandom.empty()) return sequence_.Next();
    const double value = scriptedRandom.front();
    scriptedRandom.pop_front();
    return value;
}

int HeadlessPlatform::SystemParametersInfoA(unsigned action, unsigned param, void* pvParam, unsigned winIni) {
    // The pointer is logged as 0 or 1, since its address would differ between runs.
    calls.push_back(Call("SystemParametersInfoA", {action, param, pvParam == nullptr ? 0 : 1, winIni}));
    if (action == SPI_SETSCREENSAVEACTIVE) screenSaverActive = param != 0;
    return 1;
}

int HeadlessPlatform::ShowCursor(int show) {
    calls.push_back(Call("ShowCursor", {show}));
    cursorDisplayCount += show ? 1 : -1;
    // The count after the change, as Windows returns it: a first ShowCursor(0) gives -1.
    return cursorDisplayCount;
}

InputEvent KeyPress(int keyCode) {
    InputEvent event;
    event.kind = InputEvent::Kind::KeyDown;
    event.keyCode = keyCode;
    return event;
}

InputEvent MouseMoveTo(int x, int y) {
    InputEvent event;
    event.kind = InputEvent::Kind::MouseMove;
    event.x = x;
    event.y = y;
    return event;
}

InputEvent MouseDownAt(int x, int y) {
    InputEvent event = MouseMoveTo(x, y);
    event.kind = InputEvent::Kind::MouseDown;
    event.button = 1;
    return event;
}

InputEvent MouseUpAt(int x, int y) {
    // Starts from the press so that button stays 1, the left one.
    InputEvent event = MouseDownAt(x, y);
    event.kind = InputEvent::Kind::MouseUp;
    return event;
}

InputEvent CloseRequest() {
    InputEvent event;
    event.kind = InputEvent::Kind::Close;
    return event;
}

}  // namespace kestrin
