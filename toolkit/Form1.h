#pragma once
// The start-up window with its seven controls, as they stand from the moment it is loaded, and what the
// toolkit does with them: redraw with the child windows, pending events, hit-testing and the timer.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "toolkit/ControlArray.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Screen.h"
#include "toolkit/Timer.h"

namespace kestrin {

// The handlers of Form1's events. Arguments come by reference, as the toolkit raises them.
class Form1Events {
public:
    virtual ~Form1Events() = default;
    virtual void Form_Load() = 0;
    virtual void Form_Click() = 0;
    virtual void Form_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) = 0;
    virtual void Form_MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) = 0;
    // The system asks the window to close. Setting Cancel keeps it loaded, except when the session is
    // ending: then the window is unloaded right after, whatever the answer. Without a handler of its own
    // the window is unloaded.
    virtual void Form_QueryUnload(std::int16_t& /*Cancel*/) {}
    virtual void Form_Unload(std::int16_t& Cancel) = 0;
    virtual void tmrExitNotify_Timer() = 0;
};

// The three pictures the controls hold from the start.
struct Form1Pictures {
    Image ghost;      // pChr(0), 160 × 120
    Image ghostMask;  // pChrMsk(0), 160 × 120
    Image checker;    // pscrMask, 64 × 64
};

class Form1 {
public:
    Form1(Platform& platform, Form1Events& events, Form1Pictures pictures);
    ~Form1();
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    const std::string Caption = "Form1";
    Screen screen;

private:
    Stacking stacking_;  // before the controls, which register in it

public:
    PictureBox pChrBase;
    ControlArray pChrMsk;
    ControlArray pChr;
    PictureBox pscrMask;
    ControlArray pPlate;
    PictureBox pWk;
    Timer tmrExitNotify;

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

    // Puts Form1's picture with every visible child window on screen in one step. Delivers no event.
    void Refresh();
    // Delivers pending input to the handlers and due ticks. Mouse input over a child window that was on
    // screen when the input came ends there.
    void DoEvents();
    // How many times pending events have been delivered.
    int EventDeliveries() const { return eventDeliveries_; }
    // Raises Unload; unless cancelled the window and its controls are gone afterwards.
    void Unload();

    // Raises Load, then delivers events and timer ticks until the window is unloaded.
    void Run();

private:
    struct PaintedChild {
        const PictureBox* box = nullptr;
        PixelRect bounds;
        std::uint64_t generation = 0;
    };

    PixelRect FormPixelBounds() const;
    PixelRect ChangedArea(const std::vector<PaintedChild>& now) const;
    void Compose(const PixelRect& area);
    void FillRows(const PixelRect& area, Colour colour);
    void PaintRows(const PixelRect& area, const Image& picture, int originX, int originY, Colour beyond);
    // Input taken from the platform, with what it landed on when it came.
    struct PendingInput {
        InputEvent event;
        int formX = 0;
        int formY = 0;
        bool overChild = false;
    };

    void TakeInput();
    void Dispatch(const PendingInput& input);
    // A close from the system: raises QueryUnload and unloads unless cancelled.
    void QueryUnload();
    // The session's end: the unload cannot wait for the next delivery of events.
    void EndSession();
    bool OverChildOnScreen(int formX, int formY) const;

    Platform& platform_;
    Form1Events& events_;
    int twipsPerPixelX_;
    int twipsPerPixelY_;
    Picture picture_;
    float left_ = 0;
    float top_ = 0;
    float width_ = 0;
    float height_ = 0;
    bool visible_ = false;
    bool loaded_ = true;
    bool mouseDownOnForm_ = false;
    std::vector<PendingInput> pendingInput_;
    int eventDeliveries_ = 0;

    // What the last redraw put on screen, so the next one repaints only what changed.
    Image frame_;
    bool framePainted_ = false;
    std::uint64_t paintedFormGeneration_ = 0;
    std::vector<PaintedChild> painted_;
};

}  // namespace kestrin
