#pragma once
// Waits until a frame just blitted is on screen. Every animation is paced by its redraws alone, so this
// sets the show's speed: the desktop compositor's next frame where there is one, else the display's
// refresh rate measured on the performance counter, waited for without spinning.

#include "platform/win32/WindowsApi.h"

namespace kestrin {

class FramePacer {
public:
    FramePacer();
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    void WaitForFrame();

private:
    bool CompositorFlushed();
    void SleepUntil(double milliseconds);

    using DwmFlushFunction = HRESULT(WINAPI*)();
    using DwmIsCompositionEnabledFunction = HRESULT(WINAPI*)(BOOL*);

    HMODULE dwmapi_ = nullptr;
    DwmFlushFunction dwmFlush_ = nullptr;
    DwmIsCompositionEnabledFunction dwmIsCompositionEnabled_ = nullptr;
    // A high-resolution waitable timer where Windows has one; else Sleep, at a millisecond's resolution.
    HANDLE timer_ = nullptr;
    double framePeriodMilliseconds_;
    double nextFrameMilliseconds_ = 0;
};

}  // namespace kestrin
