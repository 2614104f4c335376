// Raster copies, their clipping rule and the one-pixel drawing.

#include <gtest/gtest.h>

#include "toolkit/DeviceContext.h"
#include "toolkit/Lines.h"

namespace kestrin {
namespace {

// Checks BitBlt pixel by pixel on small pictures, then the line and box drawing on plain images. A
// parameterised case combines one source pixel with one destination pixel under each raster code;
// the other copy tests push the rectangles past the edges, overlap source and destination, or
// leave nothing to copy. Expected pixels are worked out from the coordinates in each test, so no
// stored picture is needed.
struct RopCase {
    std::uint32_t rop;
    Colour source;
    Colour dest;
    Colour expected;
};

class RasterTruth : public ::testing::TestWithParam<RopCase> {};

TEST_P(RasterTruth, WorksBitwiseOnTheColour) {
    const RopCase c = GetParam();
    Picture source(1, 1, c.source), dest(1, 1, c.dest);
    BitBlt({&dest}, 0, 0, 1, 1, {&source}, 0, 0, c.rop);
    EXPECT_EQ(dest.image().At(0, 0), c.expected);
}

// In the mixed erase case each byte is 0xF0 AND NOT 0x3C, that is 0xF0 AND 0xC3 = 0xC0.
INSTANTIATE_TEST_SUITE_P(
    AllThree, RasterTruth,
    ::testing::Values(RopCase{SRCCOPY, 0x123456, 0xABCDEF, 0x123456},
                      RopCase{SRCERASE, 0xFFFFFF, 0x000000, 0xFFFFFF},  // source AND NOT dest
                      RopCase{SRCERASE, 0xFFFFFF, 0xFFFFFF, 0x000000},
                      RopCase{SRCERASE, 0xF0F0F0, 0x3C3C3C, 0xC0C0C0},
                      RopCase{SRCERASE, 0x000000, 0x123456, 0x000000},
                      RopCase{SRCINVERT, 0xFF00FF, 0x0F0F0F, 0xF00FF0},  // source XOR dest
                      RopCase{SRCINVERT, 0xFFFFFF, 0xFFFFFF, 0x000000},
                      RopCase{0x00EE0086, 0x123456, 0xABCDEF, 0xABCDEF}));  // not supported: nothing changes

TEST(BitBlt, ChangesOnlyPixelsInsideBothPictures) {
    Picture source(4, 4, 0x0000FF);
    Picture dest(6, 6, 0xFFFFFF);
    // Extent reaches past the destination's left/top edges and past the source's right/bottom edges.
    BitBlt({&dest}, -1, -2, 8, 8, {&source}, 1, 0, SRCCOPY);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // The rectangle starts at column -1 and the source at column 1, hence x + 2; rows
            // start at -2, hence y + 2. Pixel (0, 0) reads source (2, 2), so just the four pixels
            // with x and y below 2 are copied.
            const int sx = x + 1 + 1, sy = y + 2;  // source pixel for destination (x, y)
            const bool copied = sx < 4 && sy < 4;
            EXPECT_EQ(dest.image().At(x, y), copied ? 0x0000FFu : 0xFFFFFFu) << x << "," << y;
        }
}

TEST(BitBlt, ReadsNothingBeyondTheSourceWhenItStartsOutside) {
    Picture source(4, 4, 0x00FF00);
    Picture dest(4, 4, 0x111111);
    // Destination (3, 3) falls on source (0, 0), and the extent ends there, so a single pixel
    // changes.
    BitBlt({&dest}, 0, 0, 4, 4, {&source}, -3, -3, SRCCOPY);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dest.image().At(x, y), x >= 3 && y >= 3 ? 0x00FF00u : 0x111111u) << x << "," << y;
}

TEST(BitBlt, CopiesWithinOnePictureAsIfReadFirst) {
    Picture picture(4, 1, 0);
    // Distinct values expose the copy order: going left to right without reading first would smear
    // the first pixel into 1, 1, 1, 1.
    for (int x = 0; x < 4; ++x) picture.Modify().At(x, 0) = static_cast<Colour>(x + 1);
    BitBlt({&picture}, 1, 0, 3, 1, {&picture}, 0, 0, SRCCOPY);
    EXPECT_EQ(picture.image().pixels, (std::vector<Colour>{1, 1, 2, 3}));
}

TEST(BitBlt, EmptyOrNegativeExtentsChangeNothing) {
    Picture source(2, 2, 0x00FF00), dest(2, 2, 0x111111);
    // The generation must stay equal as well, so a copy that covers no pixel may not count as a
    // change.
    const auto before = dest.Generation();
    BitBlt({&dest}, 0, 0, 0, 2, {&source}, 0, 0, SRCCOPY);
    BitBlt({&dest}, 0, 0, -2, -2, {&source}, 0, 0, SRCCOPY);
    BitBlt({&dest}, 5, 5, 2, 2, {&source}, 0, 0, SRCCOPY);
    EXPECT_EQ(dest.Generation(), before);
    EXPECT_EQ(dest.image().At(0, 0), 0x111111u);
}

TEST(Drawing, LineStopsBeforeItsEndPoint) {
    Image image(5, 3, kWhite);
    DrawLine(image, 0, 1, 4, 1, kBlack);
    for (int x = 0; x < 5; ++x) EXPECT_EQ(image.At(x, 1), x < 4 ? kBlack : kWhite) << x;
    DrawLine(image, 2, 0, 2, 0, kBlack);  // no length, no pixel
    EXPECT_EQ(image.At(2, 0), kWhite);
}

TEST(Drawing, BoxOutlineCoversFourSidesAndCornersAndClips) {
    Image image(4, 4, kWhite);
    DrawBoxOutline(image, 1, 1, 4, 4, kBlack);  // right and bottom sides lie beyond the picture
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Within the image this leaves column 1 and row 1 from index 1 to 3, five pixels.
            const bool onBox = (x >= 1 && y >= 1) && (x == 1 || y == 1);
            EXPECT_EQ(image.At(x, y), onBox ? kBlack : kWhite) << x << "," << y;
        }
}

}  // namespace
}  // namespace kestrin
