#include "platform/win32/FramePacer.h"

#include <mmsystem.h>

#include <cmath>

#include "platform/win32/HighResolutionClock.h"

namespace kestrin {

namespace {

constexpr int kDefaultRefreshHertz = 60;
// Windows 10 from version 1803 on; older ones refuse the flag.
constexpr DWORD kHighResolutionTimer = 0x00000002;  // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
constexpr double kTimerUnitsPerMillisecond = 10000;  // a waitable timer counts in 100 ns

int DisplayRefreshHertz() {
    DEVMODEA mode{};
    mode.dmSize = sizeof(mode);
    // 0 and 1 stand for the hardware's default rate.
    if (EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode) && mode.dmDisplayFrequency > 1)
        return static_cast<int>(mode.dmDisplayFrequency);
    return kDefaultRefreshHertz;
}

}  // namespace

FramePacer::FramePacer() : framePeriodMilliseconds_(1000.0 / DisplayRefreshHertz()) {
    dwmapi_ = LoadLibraryA("dwmapi.dll");
    if (dwmapi_ != nullptr) {
        dwmFlush_ = reinterpret_cast<DwmFlushFunction>(reinterpret_cast<void*>(GetProcAddress(dwmapi_, "DwmFlush")));
        dwmIsCompositionEnabled_ = reinterpret_cast<DwmIsCompositionEnabledFunction>(
            reinterpret_cast<void*>(GetProcAddress(dwmapi_, "DwmIsCompositionEnabled")));
    }
    timer_ = CreateWaitableTimerExW(nullptr, nullptr, kHighResolutionTimer, TIMER_ALL_ACCESS);
    if (timer_ == nullptr) timeBeginPeriod(1);  // Sleep to the millisecond while pacing
}

FramePacer::~FramePacer() {
    if (timer_ != nullptr)
        CloseHandle(timer_);
    else
        timeEndPeriod(1);
    if (dwmapi_ != nullptr) FreeLibrary(dwmapi_);
}

void FramePacer::WaitForFrame() {
    if (CompositorFlushed()) return;
    const double now = HighResolutionMilliseconds();
    // After a pause longer than a frame, pace from now instead of rushing to catch up.
    if (nextFrameMilliseconds_ < now - framePeriodMilliseconds_) nextFrameMilliseconds_ = now;
    nextFrameMilliseconds_ += framePeriodMilliseconds_;
    SleepUntil(nextFrameMilliseconds_);
}

bool FramePacer::CompositorFlushed() {
    // A compositor that is switched off (or only pretends to be there) returns at once, so ask first.
    BOOL composing = FALSE;
    if (dwmFlush_ == nullptr || dwmIsCompositionEnabled_ == nullptr) return false;
    if (dwmIsCompositionEnabled_(&composing) != S_OK || !composing) return false;
    return dwmFlush_() == S_OK;
}

// Frames are due at fixed times, so a wait that ends a little late or early is made up by the next one
// and the pace stays the display's.
void FramePacer::SleepUntil(double milliseconds) {
    const double remaining = milliseconds - HighResolutionMilliseconds();
    if (remaining <= 0) return;
    if (timer_ != nullptr) {
        LARGE_INTEGER due;
        due.QuadPart = -std::llround(remaining * kTimerUnitsPerMillisecond);  // negative: from now
        if (SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE)) {
            WaitForSingleObject(timer_, INFINITE);
            return;
        }
    }
    Sleep(static_cast<DWORD>(remaining));
}

}  // namespace kestrin
