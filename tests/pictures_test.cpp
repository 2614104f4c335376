// The embedded pictures keep the rules the ghost composition and the dimming rely on, and bitmap files
// are read and written faithfully, with anything malformed refused.

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/Pictures.h"
#include "platform/BitmapFile.h"

namespace kestrin {
namespace {

constexpr Colour kCyan = 0x00FFFF;
constexpr Colour kRed = 0xFF0000;
constexpr Colour kDarkRed = 0x800000;
constexpr Colour kYellow = 0xFFFF00;

// The pictures are loaded once for the whole suite and lent to the tests by const reference, so no
// test can change what a later one sees. The pointer is valid only between SetUpTestSuite and
// TearDownTestSuite.
class PicturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pictures_ = new EmbeddedPictures(LoadEmbeddedPictures()); }
    static void TearDownTestSuite() {
        delete pictures_;
        // Cleared so that a repeated run of the suite starts from null and not from a dangling
        // pointer.
        pictures_ = nullptr;
    }
    static const EmbeddedPictures& pictures() { return *pictures_; }

private:
    static EmbeddedPictures* pictures_;
};
EmbeddedPictures* PicturesTest::pictures_ = nullptr;

// The composition test walks ghost and mask with one shared index, which only pairs the right
// pixels while both have the same size.
TEST_F(PicturesTest, SizesAreExact) {
    EXPECT_EQ(pictures().ghost.width, 160);
    EXPECT_EQ(pictures().ghost.height, 120);
    EXPECT_EQ(pictures().ghostMask.width, 160);
    EXPECT_EQ(pictures().ghostMask.height, 120);
    EXPECT_EQ(pictures().checker.width, 64);
    EXPECT_EQ(pictures().checker.height, 64);
}

// Checked both ways: a colour outside the palette stops the test at once, and the final set
// comparison fails if one of the six never occurs.
TEST_F(PicturesTest, GhostUsesExactlyItsSixColours) {
    const std::set<Colour> palette{kWhite, kBlack, kCyan, kRed, kDarkRed, kYellow};
    std::set<Colour> used;
    for (Colour c : pictures().ghost.pixels) {
        ASSERT_TRUE(palette.count(c)) << std::hex << c;
        used.insert(c);
    }
    EXPECT_EQ(used, palette);
}

TEST_F(PicturesTest, MaskIsPureBlackAndWhiteWithAFigureOnWhite) {
    const Image& mask = pictures().ghostMask;
    int black = 0;
    for (Colour c : mask.pixels) {
        ASSERT_TRUE(c == kBlack || c == kWhite) << std::hex << c;
        black += c == kBlack;
    }
    // Of 19200 pixels, more than 3840 and fewer than 9600 must be black, which rules out an empty
    // mask, a full one and an inverted one.
    EXPECT_GT(black, 160 * 120 / 5);
    EXPECT_LT(black, 160 * 120 / 2);
    // The figure stands on white: the corners are background.
    for (auto [x, y] : {std::pair{0, 0}, {159, 0}, {0, 119}, {159, 119}}) EXPECT_EQ(mask.At(x, y), kWhite);
}

TEST_F(PicturesTest, GhostIsPureWhiteWhereverTheMaskIsWhite) {
    const Image& ghost = pictures().ghost;
    const Image& mask = pictures().ghostMask;
    int whiteInsideFigure = 0;
    for (int y = 0; y < ghost.height; ++y)
        for (int x = 0; x < ghost.width; ++x) {
            // The assertion macro holds an if and else of its own; gtest guards it, so the else
            // below still pairs with this mask test.
            if (mask.At(x, y) == kWhite)
                ASSERT_EQ(ghost.At(x, y), kWhite) << "outside the figure at " << x << "," << y;
            else
                whiteInsideFigure += ghost.At(x, y) == kWhite;
        }
    // The figure has white areas of its own, which the mask still covers.
    EXPECT_GT(whiteInsideFigure, 0);
}

// The ghost composition: box = ghost XOR (mask AND NOT background). Over any background the figure
// shows its own colours and everything else shows the background unchanged.
TEST_F(PicturesTest, ComposedGhostShowsFigureOverAnyBackground) {
    const Image& ghost = pictures().ghost;
    const Image& mask = pictures().ghostMask;
    for (Colour background : {kBlack, kWhite, Colour{0x123456}, kCyan}) {
        for (std::size_t i = 0; i < ghost.pixels.size(); ++i) {
            // Under a black mask pixel the AND gives 0 and the ghost's colour stays. Under a white
            // one it gives the inverted background, which the ghost's white inverts back: for
            // 0x123456, 0xEDCBA9 XOR 0xFFFFFF is 0x123456 again. A ghost pixel that was not pure
            // white there would tint the background.
            const Colour composed = (ghost.pixels[i] ^ (mask.pixels[i] & ~background)) & kColourBits;
            const Colour expected = mask.pixels[i] == kBlack ? ghost.pixels[i] : background;
            ASSERT_EQ(composed, expected) << "pixel " << i << " over " << std::hex << background;
        }
    }
}

TEST_F(PicturesTest, CheckerIsBlackWhereColumnPlusRowIsEven) {
    const Image& checker = pictures().checker;
    for (int y = 0; y < checker.height; ++y)
        for (int x = 0; x < checker.width; ++x)
            ASSERT_EQ(checker.At(x, y), (x + y) % 2 == 0 ? kBlack : kWhite) << x << "," << y;
}

// ---- Bitmap files ----

std::uint32_t ReadU32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    // Lowest byte first. The bytes are promoted to int, so the top one is cast before its shift; a
    // value of 0x80 or more would otherwise reach the sign bit. The caller must make sure that
    // four bytes exist at the offset.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
// Overwrites in place and never grows the vector, so the field must already exist. A negative
// number arrives in two's complement: -4 is stored as FC FF FF FF.
void PutU32At(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
void PutU16At(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::optional<Image> Decode(const std::vector<std::uint8_t>& bytes) {
    return DecodeBitmap(bytes.data(), bytes.size());
}

// Neighbouring pixels get different colours, so a shifted, swapped or mirrored row shows up. For
// example (1, 0) is 0x3A1F, (0, 1) is 0x51C7 and (1, 1) is 0x94E7.
Image Pattern(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.At(x, y) = static_cast<Colour>((x * 0x3A1F + y * 0x51C7 + x * y * 0x0901) & kColourBits);
    return image;
}

void ExpectSameImage(const std::optional<Image>& actual, const Image& expected) {
    // Stops before an empty optional is dereferenced. It leaves only this helper, and the calling
    // test runs on.
    ASSERT_TRUE(actual.has_value());
    EXPECT_EQ(actual->width, expected.width);
    EXPECT_EQ(actual->height, expected.height);
    EXPECT_EQ(actual->pixels, expected.pixels);
}

// Widths 1 to 4 cover every amount of row padding.
TEST(BitmapFileTest, RoundTripKeepsEveryPixel) {
    for (int width : {1, 2, 3, 4, 5, 160})
        for (int height : {1, 2, 7}) {
            // Names the size in failures raised inside ExpectSameImage, which would otherwise not
            // tell which image was at fault.
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            const Image image = Pattern(width, height);
            const std::vector<std::uint8_t> bytes = EncodeBitmap(image);
            // Rows are rounded up to a multiple of four bytes: width 1 takes 3 bytes and becomes
            // 4, width 5 takes 15 and becomes 16, width 160 takes 480 and needs no padding.
            const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
            EXPECT_EQ(bytes.size(), 54 + stride * height);
            EXPECT_EQ(ReadU32At(bytes, 2), bytes.size());
            ExpectSameImage(Decode(bytes), image);
        }
}

// Two rows of two pixels, stored bottom row first, blue-green-red, each row padded to eight bytes.
TEST(BitmapFileTest, EncodesTheStandardLayout) {
    // Twelve different byte values, so any exchange of channels, columns or rows changes the
    // expected bytes.
    Image image(2, 2);
    image.At(0, 0) = 0x112233;
    image.At(1, 0) = 0x445566;
    image.At(0, 1) = 0x778899;
    image.At(1, 1) = 0xAABBCC;
    const std::vector<std::uint8_t> bytes = EncodeBitmap(image);
    // The file size 70 is 54 header bytes plus two rows of 8; the 16 near the end is the pixel
    // data alone.
    const std::vector<std::uint8_t> header{'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,   // file
                                           40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,  // info
                                           0, 0, 0, 0, 16, 0, 0, 0};
    ASSERT_EQ(bytes.size(), 70u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + header.size()), header);
    const std::vector<std::uint8_t> pixels{0x99, 0x88, 0x77, 0xCC, 0xBB, 0xAA, 0, 0,
                                           0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 54, bytes.end()), pixels);
}

TEST(BitmapFileTest, DecodesTopDownRows) {
    const Image image = Pattern(3, 4);
    const std::vector<std::uint8_t> bottomUp = EncodeBitmap(image);
    std::vector<std::uint8_t> topDown(bottomUp.begin(), bottomUp.begin() + 54);
    // A negative height marks rows stored from the top. The rows must then be reversed as well, or
    // the picture would decode upside down.
    PutU32At(topDown, 22, static_cast<std::uint32_t>(-4));
    const std::size_t stride = 12;
    // The encoder put image row 0 last, so walking the stored rows from 3 down to 0 appends them
    // in image order.
    for (int row = 3; row >= 0; --row)
        topDown.insert(topDown.end(), bottomUp.begin() + 54 + row * stride, bottomUp.begin() + 54 + (row + 1) * stride);
    ExpectSameImage(Decode(topDown), image);
}

// Later header versions add fields after the first forty bytes; the pixels follow where the offset says.
TEST(BitmapFileTest, DecodesLongerInfoHeaders) {
    const Image image = Pattern(5, 3);
    const std::vector<std::uint8_t> plain = EncodeBitmap(image);
    for (std::uint32_t infoSize : {108u, 124u}) {
        std::vector<std::uint8_t> bytes(plain.begin(), plain.begin() + 54);
        bytes.resize(14 + infoSize, 0);
        bytes.insert(bytes.end(), {0xEE, 0xEE});  // a gap before the pixels
        PutU32At(bytes, 14, infoSize);
        // Must come after the gap is added and before the pixels are, because the current size is
        // then exactly where the pixels start: 124 for the 108-byte header, 140 for the 124-byte
        // one.
        PutU32At(bytes, 10, static_cast<std::uint32_t>(bytes.size()));
        bytes.insert(bytes.end(), plain.begin() + 54, plain.end());
        ExpectSameImage(Decode(bytes), image);
    }
}

TEST(BitmapFileTest, RefusesEveryTruncation) {
    const std::vector<std::uint8_t> bytes = EncodeBitmap(Pattern(3, 2));
    // The full file has 78 bytes. Sizes 75 to 77 lack only padding of the last row and are refused
    // too.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(DecodeBitmap(bytes.data(), size).has_value()) << "size " << size;
    EXPECT_FALSE(DecodeBitmap(nullptr, 0).has_value());
}

// One header field to overwrite in a valid file. A width of 2 writes two bytes, and anything else
// writes four.
struct Malformation {
    const char* name;
    std::size_t offset;
    int width;  // 2 or 4 bytes
    std::uint32_t value;
};
// gtest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const Malformation& m, std::ostream* os) { *os << m.name; }

class BitmapRejectionTest : public ::testing::TestWithParam<Malformation> {};

TEST_P(BitmapRejectionTest, IsRefused) {
    const Malformation& m = GetParam();
    std::vector<std::uint8_t> bytes = EncodeBitmap(Pattern(4, 4));
    // Proves the untouched file decodes, so the refusal below can only come from the one patched
    // field.
    ASSERT_TRUE(Decode(bytes).has_value());
    if (m.width == 2)
        PutU16At(bytes, m.offset, static_cast<std::uint16_t>(m.value));
    else
        PutU32At(bytes, m.offset, m.value);
    EXPECT_FALSE(Decode(bytes).has_value());
}

// The valid file has 102 bytes, 48 of them pixels. Height 5 would need 60, and pixels from 58
// would end at 106. The lowest int has no positive counterpart, so it cannot simply be negated.
// Offset 0xFFFFFFF0 plus 48 wraps to 32 in 32 bits and would look in range. Case names become test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Malformed, BitmapRejectionTest,
    ::testing::Values(Malformation{"Signature", 0, 2, 'M' | 'B' << 8},
                      Malformation{"EightBitsPerPixel", 28, 2, 8},
                      Malformation{"SixteenBitsPerPixel", 28, 2, 16},
                      Malformation{"ThirtyTwoBitsPerPixel", 28, 2, 32},
                      Malformation{"RunLengthCompressed", 30, 4, 1},
                      Malformation{"BitFields", 30, 4, 3},
                      Malformation{"JpegInside", 30, 4, 4},
                      Malformation{"NoPlanes", 26, 2, 0},
                      Malformation{"ZeroWidth", 18, 4, 0},
                      Malformation{"NegativeWidth", 18, 4, static_cast<std::uint32_t>(-4)},
                      Malformation{"ZeroHeight", 22, 4, 0},
                      Malformation{"LowestHeight", 22, 4, static_cast<std::uint32_t>(INT_MIN)},
                      Malformation{"HugeWidth", 18, 4, 0x7FFFFFFF},
                      Malformation{"HugeHeight", 22, 4, 0x7FFFFFFF},
                      Malformation{"HugeTopDownHeight", 22, 4, static_cast<std::uint32_t>(-0x7FFFFFFF)},
                      Malformation{"TallerThanItsData", 22, 4, 5},
                      Malformation{"CoreHeader", 14, 4, 12},
                      Malformation{"HeaderBeyondFile", 14, 4, 0xFFFFFF00},
                      Malformation{"PixelsInsideHeader", 10, 4, 20},
                      Malformation{"PixelsBeyondFile", 10, 4, 0xFFFFFFF0},
                      Malformation{"PixelsTooLate", 10, 4, 58}),
    [](const ::testing::TestParamInfo<Malformation>& info) { return std::string(info.param.name); });

TEST(BitmapFileTest, WritesTheEncodedBytes) {
    const Image image = Pattern(7, 5);
    const std::string path = ::testing::TempDir() + "kestrin_bitmap_file_test.bmp";
    ASSERT_TRUE(WriteBitmapFile(path, image));
    // Binary mode keeps the platform from translating line-end bytes that occur among the pixels.
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, EncodeBitmap(image));
    std::remove(path.c_str());
}

TEST(BitmapFileTest, ReportsAFileThatCannotBeWritten) {
    // The directory does not exist, so the file cannot be opened; the failure must come back as
    // false.
    EXPECT_FALSE(WriteBitmapFile(::testing::TempDir() + "no/such/directory/frame.bmp", Pattern(2, 2)));
}

}  // namespace
}  // namespace kestrin
