/*
 * Runs a main window whose child picture boxes are composed in software into one frame buffer.
 * Refresh compares the visible children with those of the last frame, repaints one rectangle that
 * holds every difference and presents it. Input is queued with what it landed on in that last
 * frame, and DoEvents later hands it to the handlers, followed by the timer. Refresh and DoEvents
 * both take input, so the hit test has to run before painted_ is replaced. Run repeats waiting and
 * delivering until an unload clears loaded_.
 */
#include "toolkit/Form1.h"

#include <algorithm>
#include <unordered_map>

#include "toolkit/Rounding.h"

namespace kestrin {

namespace {

constexpr int kSunkenFramePixels = 2;
constexpr Colour kFrameColour = 0x808080;
constexpr int kIdleWaitMilliseconds = 100;

// The lower bound of 1 keeps the result usable as a divisor, as CellPixels needs.
int TwipsPerPixel(float reported) { return std::max(1, RoundHalfEven(reported)); }

PictureBoxSettings Frameless(int pictureWidth, int pictureHeight) {
    return PictureBoxSettings{0, kWhite, kBlack, pictureWidth, pictureHeight};
}

// A cell in pixels, as the host cuts it: the screen in whole twips, a quarter of it, then pixels.
int CellPixels(float screenTwips, float twipsPerPixel) {
    // Both integer divisions drop their remainder, so the order matters: 20490 twips at 15 per
    // pixel give 5122, then 341.
    return RoundHalfEven(screenTwips) / 4 / TwipsPerPixel(twipsPerPixel);
}

PictureBoxSettings Sunken(int pictureWidth = 0, int pictureHeight = 0) {
    return PictureBoxSettings{kSunkenFramePixels, kWhite, kBlack, pictureWidth, pictureHeight};
}

// The result is the bounding box, including pixels that neither rectangle covers. Empty inputs are
// skipped because ChangedArea starts from an empty rectangle, whose corner at 0, 0 would otherwise
// stretch the result to the window's origin.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Rectangles that do not meet would give crossed edges, so that case is turned into the plain
// empty rectangle.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    PixelRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    return r.Empty() ? PixelRect{} : r;
}

}  // namespace

Form1::Form1(Platform& platform, Form1Events& events, Form1Pictures pictures)
    : screen(platform),
      pChrBase(stacking_, TwipsPerPixel(platform.TwipsPerPixelX()), TwipsPerPixel(platform.TwipsPerPixelY()),
               Frameless(0, 0)),
      pChrMsk(stacking_, TwipsPerPixel(platform.TwipsPerPixelX()), TwipsPerPixel(platform.TwipsPerPixelY()),
              Sunken(), std::move(pictures.ghostMask)),
      pChr(stacking_, TwipsPerPixel(platform.TwipsPerPixelX()), TwipsPerPixel(platform.TwipsPerPixelY()), Sunken(),
           std::move(pictures.ghost)),
      pscrMask(stacking_, TwipsPerPixel(platform.TwipsPerPixelX()), TwipsPerPixel(platform.TwipsPerPixelY()),
               Sunken(), std::move(pictures.checker)),
      // A tile's picture holds a whole cell from the start: it is drawn before the tile is sized.
      pPlate(stacking_, TwipsPerPixel(platform.TwipsPerPixelX()), TwipsPerPixel(platform.TwipsPerPixelY()),
             Frameless(CellPixels(screen.Width(), platform.TwipsPerPixelX()),
                       CellPixels(screen.Height(), platform.TwipsPerPixelY()))),
      pWk(stacking_, TwipsPerPixel(platform.TwipsPerPixelX()), TwipsPerPixel(platform.TwipsPerPixelY()),
          Sunken(platform.ScreenWidthPixels(), platform.ScreenHeightPixels())),
      tmrExitNotify(platform, 1),
      platform_(platform),
      events_(events),
      twipsPerPixelX_(TwipsPerPixel(platform.TwipsPerPixelX())),
      twipsPerPixelY_(TwipsPerPixel(platform.TwipsPerPixelY())),
      picture_(platform.ScreenWidthPixels(), platform.ScreenHeightPixels(), kBlack),
      width_(screen.Width()),
      height_(screen.Height()) {
    // The handler holds a bare pointer to this form, which is why the destructor must replace it
    // with an empty one.
    platform_.SetSessionEndHandler([this] { EndSession(); });
}

Form1::~Form1() { platform_.SetSessionEndHandler({}); }

void Form1::Move(float left, float top, float width, float height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // A hidden form only stores the new place; a visible one goes through Show, which also forces
    // a full repaint.
    if (visible_) Show();
}

void Form1::Show() {
    visible_ = true;
    const PixelRect bounds = FormPixelBounds();
    platform_.ShowMainWindow(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
    // Nothing is drawn here: the next Refresh sees the flag and paints the whole window instead of
    // only the differences.
    framePainted_ = false;
}

PixelRect Form1::FormPixelBounds() const {
    return WindowPixelBounds(left_, top_, width_, height_, twipsPerPixelX_, twipsPerPixelY_);
}

void Form1::Refresh() {
    if (!loaded_) return;
    // Input that came while the last frame was on screen is hit-tested against that frame.
    TakeInput();
    const PixelRect bounds = FormPixelBounds();
    const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    // A buffer of a new size starts out black and holds nothing of the last frame, so all of it
    // has to be composed again.
    if (frame_.width != width || frame_.height != height) {
        frame_ = Image(width, height, kBlack);
        framePainted_ = false;
    }

    std::vector<PaintedChild> now;
    for (const PictureBox* box : stacking_.BackToFront())
        if (box->Visible()) now.push_back({box, box->PixelBounds(), box->picture().Generation()});

    const PixelRect whole{0, 0, width, height};
    // A generation number tells that the form's picture changed but not where, so any change there
    // repaints the whole window.
    const bool everything = !framePainted_ || picture_.Generation() != paintedFormGeneration_;
    // Children may reach past the window's edge. Clipping here keeps Compose inside frame_, since
    // the row painters do no bounds check of their own.
    const PixelRect dirty = Intersect(whole, everything ? whole : ChangedArea(now));
    // This must come after ChangedArea, which compares with the old list, and before Compose,
    // which draws from the new one.
    painted_ = std::move(now);
    paintedFormGeneration_ = picture_.Generation();
    framePainted_ = true;
    Compose(dirty);
    platform_.Present(frame_, dirty);
}

// Where the last frame and this one can differ: every child that appeared, vanished, moved, resized,
// changed its picture or its place in the stacking.
PixelRect Form1::ChangedArea(const std::vector<PaintedChild>& now) const {
    // Both maps point into painted_ and now, so neither list may change while they are in use.
    std::unordered_map<const PictureBox*, const PaintedChild*> before;
    for (const PaintedChild& child : painted_) before[child.box] = &child;
    std::unordered_map<const PictureBox*, const PaintedChild*> after;
    for (const PaintedChild& child : now) after[child.box] = &child;

    PixelRect area;
    std::vector<const PaintedChild*> keptBefore, keptAfter;
    for (const PaintedChild& child : painted_) {
        if (!after.count(child.box)) area = Union(area, child.bounds);
        else keptBefore.push_back(&child);
    }
    for (const PaintedChild& child : now) {
        const auto old = before.find(child.box);
        if (old == before.end()) {
            area = Union(area, child.bounds);
            continue;
        }
        keptAfter.push_back(&child);
        const PixelRect& was = old->second->bounds;
        const bool moved = was.left != child.bounds.left || was.top != child.bounds.top ||
                           was.right != child.bounds.right || was.bottom != child.bounds.bottom;
        // Old and new bounds both count: the old place must show what lay behind. A box going from
        // columns 0-10 to 100-110 marks 0-110, the gap included.
        if (moved || old->second->generation != child.generation)
            area = Union(area, Union(was, child.bounds));
    }
    // Both lists hold the same boxes, those in both frames, so one index serves both as long as a
    // box appears once per frame. If A, B, C becomes A, C, B, positions 1 and 2 differ and the
    // bounds of C and B are added.
    for (std::size_t i = 0; i < keptAfter.size(); ++i)
        if (keptBefore[i]->box != keptAfter[i]->box) area = Union(area, keptAfter[i]->bounds);
    return area;
}

// Paints back to front: the form's picture first, then each child over what is already there, so
// the front-most window wins where they overlap.
void Form1::Compose(const PixelRect& area) {
    if (area.Empty()) return;
    PaintRows(area, picture_.image(), 0, 0, kBlack);
    for (const PaintedChild& child : painted_) {
        const PixelRect part = Intersect(area, child.bounds);
        if (part.Empty()) continue;
        const PictureBoxSettings& settings = child.box->settings();
        const int frame = settings.framePixels;
        const PixelRect inner{child.bounds.left + frame, child.bounds.top + frame, child.bounds.right - frame,
                              child.bounds.bottom - frame};
        // The frame colour goes over the whole part and the picture then covers the inside,
        // leaving only the border. With a frame of 2, a child at 10 to 60 has its inside at 12 to
        // 58.
        if (frame > 0) FillRows(part, kFrameColour);
        PaintRows(Intersect(part, inner), child.box->picture().image(), inner.left, inner.top, settings.backColour);
    }
}

void Form1::FillRows(const PixelRect& area, Colour colour) {
    // The area must lie within frame_ and must not be inverted; each row is filled in one run from
    // its left edge.
    for (int y = area.top; y < area.bottom; ++y) std::fill_n(&frame_.At(area.left, y), area.right - area.left, colour);
}

// Paints `area` of the frame from `picture`, whose top-left pixel lies at (originX, originY); what lies
// beyond the picture gets `beyond`.
void Form1::PaintRows(const PixelRect& area, const Image& picture, int originX, int originY, Colour beyond) {
    if (area.Empty()) return;
    const PixelRect covered = Intersect(area, {originX, originY, originX + picture.width, originY + picture.height});
    // When the picture covers the whole area the fill is skipped, as each of its pixels would be
    // overwritten at once.
    const bool coversAll = covered.left == area.left && covered.top == area.top && covered.right == area.right &&
                           covered.bottom == area.bottom;
    if (!coversAll) FillRows(area, beyond);
    // Subtracting the origin turns frame positions into picture positions: with originX 12, frame
    // column 20 reads picture column 8. If nothing is covered there are no rows to copy.
    for (int y = covered.top; y < covered.bottom; ++y)
        std::copy_n(&picture.pixels[static_cast<std::size_t>(y - originY) * picture.width + (covered.left - originX)],
                    covered.right - covered.left, &frame_.At(covered.left, y));
}

// Hit-tests against the child windows as the last redraw put them on screen: that is what the input
// landed on, whatever has moved since.
bool Form1::OverChildOnScreen(int formX, int formY) const {
    // Right and bottom edges are exclusive, so a child from 10 to 60 owns columns 10 to 59.
    // Stacking order does not matter, since only a yes or no is wanted.
    for (const PaintedChild& child : painted_)
        if (formX >= child.bounds.left && formX < child.bounds.right && formY >= child.bounds.top &&
            formY < child.bounds.bottom)
            return true;
    return false;
}

// Moves what the platform has gathered into the form's own queue, deciding at once what it landed on.
// Nothing is delivered here.
void Form1::TakeInput() {
    const PixelRect bounds = FormPixelBounds();
    for (const InputEvent& event : platform_.TakeInput()) {
        if (!visible_) continue;  // a hidden window takes no input
        // Event positions become relative to the window's current place: with its left edge at
        // 100, an event at 130 lands on 30.
        const int x = event.x - bounds.left, y = event.y - bounds.top;
        pendingInput_.push_back({event, x, y, OverChildOnScreen(x, y)});
    }
}

void Form1::Dispatch(const PendingInput& input) {
    const InputEvent& event = input.event;
    switch (event.kind) {
        case InputEvent::Kind::KeyDown: {
            // The handler is given local copies, so nothing it does to them reaches the queued
            // event.
            std::int16_t keyCode = static_cast<std::int16_t>(event.keyCode);
            std::int16_t shift = static_cast<std::int16_t>(event.shift);
            events_.Form_KeyDown(keyCode, shift);
            break;
        }
        case InputEvent::Kind::MouseMove: {
            if (input.overChild) break;
            std::int16_t button = static_cast<std::int16_t>(event.button);
            std::int16_t shift = static_cast<std::int16_t>(event.shift);
            // Handlers work in twips: pixel 30 at 15 twips per pixel is reported as 450.
            float twipsX = static_cast<float>(input.formX * twipsPerPixelX_);
            float twipsY = static_cast<float>(input.formY * twipsPerPixelY_);
            events_.Form_MouseMove(button, shift, twipsX, twipsY);
            break;
        }
        case InputEvent::Kind::MouseDown:
            // A press on a child clears the flag too, so dragging from a child onto the form does
            // not count as a click.
            mouseDownOnForm_ = !input.overChild;
            break;
        case InputEvent::Kind::MouseUp:
            // A click is a press and a release that both land on the window itself.
            if (mouseDownOnForm_ && !input.overChild) events_.Form_Click();
            // Cleared after any release, so a second release without a new press raises no click.
            mouseDownOnForm_ = false;
            break;
        case InputEvent::Kind::Close:
            QueryUnload();
            break;
    }
}

void Form1::QueryUnload() {
    std::int16_t cancel = 0;
    events_.Form_QueryUnload(cancel);
    // Passing this question is not enough to unload: Form_Unload is raised next and can still
    // cancel.
    if (cancel == 0) Unload();
}

// Runs inside the system's notice, wherever the program is: what the unload gives back must be back before
// the notice is answered.
void Form1::EndSession() {
    if (!loaded_) return;
    // The handler's answer is not read here, unlike in QueryUnload. If the handler has already
    // unloaded the form, the call below returns at once.
    std::int16_t cancel = 0;
    events_.Form_QueryUnload(cancel);
    Unload();
}

void Form1::DoEvents() {
    ++eventDeliveries_;
    TakeInput();
    // The batch is moved out first because a handler may call Refresh or DoEvents, which append to
    // pendingInput_; that must not disturb the list being walked. A nested DoEvents therefore
    // delivers newer input before the rest of this batch.
    const std::vector<PendingInput> delivering = std::move(pendingInput_);
    pendingInput_.clear();
    for (const PendingInput& input : delivering) {
        // A handler may have unloaded the form, in which case the rest of the batch is dropped.
        if (!loaded_) return;
        Dispatch(input);
    }
    // The timer comes after the input and is raised at most once per call, however long the input
    // took.
    if (loaded_ && tmrExitNotify.TickDue()) events_.tmrExitNotify_Timer();
}

void Form1::Unload() {
    if (!loaded_) return;
    std::int16_t cancel = 0;
    events_.Form_Unload(cancel);
    if (cancel != 0) return;
    // The flags drop before the window is destroyed, so a session end or Refresh arriving during
    // that finds the form already unloaded and returns.
    loaded_ = false;
    visible_ = false;
    tmrExitNotify.SetEnabled(false);
    platform_.DestroyMainWindow();
}

void Form1::Run() {
    events_.Form_Load();
    while (loaded_) {
        // The wait is capped at 100 milliseconds: a tick due in 20 waits up to 20, one due in 500
        // waits up to 100 and the loop comes round again.
        const int untilTick = tmrExitNotify.MillisecondsToNextTick();
        platform_.WaitForInput(std::min(untilTick, kIdleWaitMilliseconds));
        DoEvents();
    }
}

}  // namespace kestrin
