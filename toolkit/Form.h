#pragma once
// A top-level form: the platform's main window with a persistent picture, child windows stacked over it,
// its timers, the redraw that puts them on screen together, and the delivery of input and timer events.

#include <cstdint>
#include <vector>

#include "platform/Platform.h"
#include "toolkit/Compositor.h"
#include "toolkit/DeviceContext.h"
#include "toolkit/Picture.h"
#include "toolkit/Screen.h"
#include "toolkit/Stacking.h"

namespace kestrin {

class Timer;

// The handlers of a form's events. Arguments come by reference, as the toolkit raises them.
class FormEvents {
public:
    virtual ~FormEvents() = default;
    virtual void Form_Load() = 0;
    virtual void Form_Click() = 0;
    virtual void Form_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) = 0;
    virtual void Form_MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) = 0;
    // The system asks the window to close. Setting Cancel keeps it loaded, except when the session is
    // ending: then the window is unloaded right after, whatever the answer. Without a handler of its own
    // the window is unloaded.
    virtual void Form_QueryUnload(std::int16_t& /*Cancel*/) {}
    virtual void Form_Unload(std::int16_t& Cancel) = 0;
};

class Form {
public:
    Form(Platform& platform, FormEvents& events);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Screen screen;

    // The window itself; left and top relative to the screen, in twips.
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void Move(float left, float top, float width, float height);
    void Show();
    bool Visible() const { return visible_; }
    bool Loaded() const { return loaded_; }

    // The persistent picture alone: never the child windows.
    DeviceContext hDC() { return DeviceContext{&picture_}; }

    // Puts the form's picture with every visible child window on screen in one step. Delivers no event.
    void Refresh();
    // Delivers pending input to the handlers and due timer ticks. Mouse input over a child window that
    // was on screen when the input came ends there.
    void DoEvents();
    // How many times pending events have been delivered.
    int EventDeliveries() const { return eventDeliveries_; }
    // Raises Unload; unless cancelled the window and its controls are gone afterwards.
    void Unload();

    // Raises Load, then delivers events and timer ticks until the window is unloaded.
    void Run();

    // For the form's controls.
    Platform& platform() { return platform_; }
    Stacking& Children() { return children_; }
    void AddTimer(Timer* timer) { timers_.push_back(timer); }
    void RemoveTimer(Timer* timer);

private:
    // Input taken from the platform, with what it landed on when it came.
    struct PendingInput {
        InputEvent event;
        int formX = 0;
        int formY = 0;
        bool overChild = false;
    };

    PixelRect PixelBounds() const { return screen.Scale().WindowBounds(left_, top_, width_, height_); }
    void TakeInput();
    void Dispatch(const PendingInput& input);
    // A close from the system: raises QueryUnload and unloads unless cancelled.
    void QueryUnload();
    // The session's end: the unload cannot wait for the next delivery of events.
    void EndSession();

    Platform& platform_;
    FormEvents& events_;
    Picture picture_;
    Stacking children_;
    std::vector<Timer*> timers_;
    Compositor compositor_;
    float left_ = 0;
    float top_ = 0;
    float width_ = 0;
    float height_ = 0;
    bool visible_ = false;
    bool loaded_ = true;
    bool mouseDownOnForm_ = false;
    std::vector<PendingInput> pendingInput_;
    int eventDeliveries_ = 0;
};

}  // namespace kestrin
