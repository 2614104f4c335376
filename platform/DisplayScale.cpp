#include "platform/DisplayScale.h"

namespace kestrin {

float TwipsPerPixelFromDpi(int dotsPerInch) {
    constexpr int kStandardDpi = 96;
    const int dpi = dotsPerInch > 0 ? dotsPerInch : kStandardDpi;
    return 1440.0f / static_cast<float>(dpi);
}

}  // namespace kestrin
