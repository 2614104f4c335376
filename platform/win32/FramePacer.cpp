#include "platform/win32/FramePacer.h"

#include <mmsystem.h>

#include "platform/win32/HighResolutionClock.h"

namespace kestrin {

namespace {

constexpr int kDefaultRefreshHertz = 60;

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
    timeBeginPeriod(1);  // Sleep to the millisecond while pacing
}

FramePacer::~FramePacer() {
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

void FramePacer::SleepUntil(double milliseconds) {
    for (;;) {
        const double remaining = milliseconds - HighResolutionMilliseconds();
        if (remaining <= 0) return;
        // Sleep while a millisecond's lateness cannot hurt, then give up the rest of the slice.
        Sleep(remaining > 2 ? static_cast<DWORD>(remaining - 1) : 0);
    }
}

}  // namespace kestrin
