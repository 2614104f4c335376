/*
 * Makes a bitmap in memory that GDI can draw into and copies its pixels out as an Image. The
 * constructor ends holding both device context and bitmap or throws holding neither; the
 * destructor undoes the selection first, because a bitmap still selected into a device context
 * cannot be deleted.
 */
#include "platform/win32/DibSection.h"

#include <algorithm>

#include "platform/win32/FailedCall.h"

namespace kestrin {

DibSection::DibSection(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dc_ = CreateCompatibleDC(nullptr);
    if (dc_ == nullptr) ThrowFailedCall("CreateCompatibleDC");
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap_ == nullptr) {
        // Read before DeleteDC, which may overwrite the thread's last error.
        const DWORD error = GetLastError();
        DeleteDC(dc_);
        ThrowFailedCall("CreateDIBSection", error);
    }
    bits_ = static_cast<std::uint32_t*>(bits);
    previous_ = SelectObject(dc_, bitmap_);
}

DibSection::~DibSection() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

Image DibSection::ToImage() const {
    Image image(width_, height_);
    // GDI may batch drawing calls, so they are finished before the memory is read directly.
    GdiFlush();
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = bits_[i] & kColourBits;
    return image;
}

}  // namespace kestrin
