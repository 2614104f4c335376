#include "toolkit/Form.h"

#include <algorithm>
#include <climits>

#include "toolkit/PictureBox.h"
#include "toolkit/Timer.h"

namespace kestrin {

namespace {
constexpr int kIdleWaitMilliseconds = 100;
}

// A form's picture covers the whole screen, the largest a form can be, and it starts that large.
Form::Form(Platform& platform, FormEvents& events)
    : screen(platform),
      platform_(platform),
      events_(events),
      picture_(screen.WidthPixels(), screen.HeightPixels(), kBlack),
      width_(screen.Width()),
      height_(screen.Height()) {
    platform_.SetSessionEndHandler([this] { EndSession(); });
}

Form::~Form() { platform_.SetSessionEndHandler({}); }

void Form::Move(float left, float top, float width, float height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (visible_) Show();
}

void Form::Show() {
    visible_ = true;
    platform_.ShowMainWindow(PixelBounds());
    compositor_.RepaintAll();
}

void Form::Refresh() {
    if (!loaded_) return;
    // Input that came while the last frame was on screen is hit-tested against that frame.
    TakeInput();
    std::vector<Compositor::Layer> children;
    for (const PictureBox* box : children_.BackToFront())
        if (box->Visible()) children.push_back({box, box->PixelBounds(), box->picture().Generation()});
    const PixelRect bounds = PixelBounds();
    compositor_.Lose(platform_.TakeLostArea());
    platform_.Present(compositor_.NextFrame(picture_, {0, 0, bounds.Width(), bounds.Height()}, std::move(children)));
}

// Moves what the platform has gathered into the form's own queue, deciding at once what it landed on.
// Nothing is delivered here.
void Form::TakeInput() {
    const PixelRect bounds = PixelBounds();
    for (const InputEvent& event : platform_.TakeInput()) {
        if (!visible_) continue;  // a hidden window takes no input
        const int x = event.x - bounds.left, y = event.y - bounds.top;
        pendingInput_.push_back({event, x, y, compositor_.ChildOnScreenAt(x, y)});
    }
}

void Form::Dispatch(const PendingInput& input) {
    const InputEvent& event = input.event;
    switch (event.kind) {
        case InputEvent::Kind::KeyDown: {
            std::int16_t keyCode = static_cast<std::int16_t>(event.keyCode);
            std::int16_t shift = static_cast<std::int16_t>(event.shift);
            events_.Form_KeyDown(keyCode, shift);
            break;
        }
        case InputEvent::Kind::MouseMove: {
            if (input.overChild) break;
            std::int16_t button = static_cast<std::int16_t>(event.button);
            std::int16_t shift = static_cast<std::int16_t>(event.shift);
            float twipsX = static_cast<float>(screen.Scale().TwipsX(input.formX));
            float twipsY = static_cast<float>(screen.Scale().TwipsY(input.formY));
            events_.Form_MouseMove(button, shift, twipsX, twipsY);
            break;
        }
        case InputEvent::Kind::MouseDown:
            mouseDownOnForm_ = !input.overChild;
            break;
        case InputEvent::Kind::MouseUp:
            // A click is a press and a release that both land on the window itself.
            if (mouseDownOnForm_ && !input.overChild) events_.Form_Click();
            mouseDownOnForm_ = false;
            break;
        case InputEvent::Kind::Close:
            QueryUnload();
            break;
    }
}

void Form::QueryUnload() {
    std::int16_t cancel = 0;
    events_.Form_QueryUnload(cancel);
    if (cancel == 0) Unload();
}

// Runs inside the system's notice, wherever the program is: what the unload gives back must be back before
// the notice is answered.
void Form::EndSession() {
    if (!loaded_) return;
    std::int16_t cancel = 0;
    events_.Form_QueryUnload(cancel);
    Unload();
}

void Form::DoEvents() {
    ++eventDeliveries_;
    TakeInput();
    const std::vector<PendingInput> delivering = std::move(pendingInput_);
    pendingInput_.clear();
    for (const PendingInput& input : delivering) {
        if (!loaded_) return;
        Dispatch(input);
    }
    for (Timer* timer : std::vector<Timer*>(timers_)) {
        if (!loaded_) return;
        timer->TickIfDue();
    }
}

void Form::Unload() {
    if (!loaded_) return;
    std::int16_t cancel = 0;
    events_.Form_Unload(cancel);
    if (cancel != 0) return;
    loaded_ = false;
    visible_ = false;
    for (Timer* timer : timers_) timer->SetEnabled(false);
    platform_.DestroyMainWindow();
}

void Form::Run() {
    events_.Form_Load();
    while (loaded_) {
        int untilTick = INT_MAX;
        for (const Timer* timer : timers_) untilTick = std::min(untilTick, timer->MillisecondsToNextTick());
        platform_.WaitForInput(std::min(untilTick, kIdleWaitMilliseconds));
        DoEvents();
    }
}

void Form::RemoveTimer(Timer* timer) { timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end()); }

}  // namespace kestrin
