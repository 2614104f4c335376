#pragma once
// A 32-bit top-down device-independent bitmap selected into a memory device context: GDI draws into it,
// and its pixels read as 0x00RRGGBB words, the same layout as Image.

#include <cstdint>

#include "platform/Image.h"
#include "platform/win32/WindowsApi.h"

namespace kestrin {

class DibSection {
public:
    // Throws when the device context or the bitmap cannot be made.
    DibSection(int width, int height);
    ~DibSection();
    DibSection(const DibSection&) = delete;
    DibSection& operator=(const DibSection&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    HDC Dc() const { return dc_; }

    // The whole bitmap as an Image, the unused top byte cleared.
    Image ToImage() const;

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

}  // namespace kestrin
