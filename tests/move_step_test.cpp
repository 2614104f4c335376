// The move step: the ghost's chance, its box placed behind the tiles and composed over Form1's picture,
// the pause and the drift, and the order of slide and board update around them.

#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "BoardSetup.h"
#include "assets/Pictures.h"

namespace kestrin {
namespace {

using testing::JumpMoves;
using testing::StartSolved;
using testing::World;

constexpr int kBoxWidthPixels = 164, kBoxHeightPixels = 124;
constexpr int kPictureWidth = 160, kPictureHeight = 120;
constexpr int kDriftPixels = 151;
constexpr double kGhostDraw = 0.99;
constexpr double kNoGhostDraw = 0.5;

// A ghost that is white outside an oval figure and holds white, black and colours inside it; the mask is
// black exactly on the oval.
EmbeddedPictures OvalGhostPictures() {
    EmbeddedPictures pictures = testing::SimplePictures();
    pictures.ghost = Image(kPictureWidth, kPictureHeight, kWhite);
    pictures.ghostMask = Image(kPictureWidth, kPictureHeight, kWhite);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) {
            const double dx = (x - 80) / 50.0, dy = (y - 60) / 40.0;
            if (dx * dx + dy * dy > 1) continue;
            pictures.ghostMask.At(x, y) = kBlack;
            const int kind = (x + y) % 5;
            pictures.ghost.At(x, y) = kind == 0   ? kWhite
                                      : kind == 1 ? kBlack
                                                  : static_cast<Colour>((x * 37 & 0xFF) << 16 | (y * 53 & 0xFF) << 8 | 0x40);
        }
    return pictures;
}

enum class Background { Black, White, Colour, Gradient };

Colour BackgroundAt(Background background, int x, int y) {
    switch (background) {
        case Background::Black: return kBlack;
        case Background::White: return kWhite;
        case Background::Colour: return 0x3366CC;
        case Background::Gradient: return static_cast<Colour>((x * 5 & 0x7F) << 16 | (y * 3 & 0x7F) << 8 | ((x + y) & 0x7F));
    }
    return kBlack;
}

// The solved board at the hand-over, every tile but 15 shown with a picture of its own colour, and a
// desktop picture on Form1.
struct GhostStage {
    explicit GhostStage(int width = 800, int height = 600, Background background = Background::Gradient,
                        EmbeddedPictures pictures = OvalGhostPictures())
        : world(width, height, 15, std::move(pictures)) {
        Image& desktop = form.hDC().picture->Modify();
        for (int y = 0; y < desktop.height; ++y)
            for (int x = 0; x < desktop.width; ++x) desktop.At(x, y) = BackgroundAt(background, x, y);
        world.CreateTiles();
        for (std::int16_t t = 0; t < 15; ++t) {
            form.pPlate(t).hDC().picture->Fill(TileColour(t));
            form.pPlate(t).Show();
        }
        StartSolved(engine);
        engine.AnimateSlides = kTrue;
        // A millisecond per reading, kept here so a test can see the time, and a pause that never ends
        // fails instead of hanging.
        platform.clock = [this] {
            if (++clockReadings > 100'000) throw std::runtime_error("the ghost's pause never ended");
            return static_cast<float>(now += 0.001);
        };
    }

    static Colour TileColour(int tile) { return 0xE0A000 + static_cast<Colour>(tile) * 0x000101; }

    // The box's place in pixels, as the composition takes its background.
    int BoxX() const { return static_cast<int>(form.pChrBase.Left()) / 15; }
    int BoxY() const { return static_cast<int>(form.pChrBase.Top()) / 15; }

    // What a ghost box composed over Form1's picture at (backgroundX, backgroundY) must hold: the
    // ghost's pixel on the figure, elsewhere the background, or the cleared colour beyond the screen.
    Colour ExpectedBoxPixel(int x, int y, int backgroundX, int backgroundY) {
        const Image& desktop = form.hDC().picture->image();
        const int sx = backgroundX + x, sy = backgroundY + y;
        const Colour background = desktop.Contains(sx, sy) ? desktop.At(sx, sy) : form.pChrBase.settings().backColour;
        const bool inPicture = x < kPictureWidth && y < kPictureHeight;
        if (inPicture && form.pChrMsk(0).picture().image().At(x, y) == kBlack) return form.pChr(0).picture().image().At(x, y);
        return background;
    }

    // Every pixel of the box, or where it first differs.
    ::testing::AssertionResult BoxComposedFrom(int backgroundX, int backgroundY) {
        const Image& box = form.pChrBase.picture().image();
        if (box.width < kBoxWidthPixels || box.height < kBoxHeightPixels)
            return ::testing::AssertionFailure() << "box picture " << box.width << " x " << box.height;
        for (int y = 0; y < kBoxHeightPixels; ++y)
            for (int x = 0; x < kBoxWidthPixels; ++x)
                if (box.At(x, y) != ExpectedBoxPixel(x, y, backgroundX, backgroundY))
                    return ::testing::AssertionFailure() << "box pixel (" << x << ", " << y << ") is " << std::hex
                                                         << box.At(x, y) << ", expected "
                                                         << ExpectedBoxPixel(x, y, backgroundX, backgroundY);
        return ::testing::AssertionSuccess();
    }

    // Every visible tile that overlaps the ghost box shows its own colour there on `screen`.
    ::testing::AssertionResult TilesCoverTheBox(const Image& screen) {
        const PixelRect box = form.pChrBase.PixelBounds();
        for (std::int16_t t = 0; t < 16; ++t) {
            const PictureBox& tile = form.pPlate(t);
            if (!tile.Visible()) continue;
            const PixelRect bounds = tile.PixelBounds();
            for (int y = std::max({box.top, bounds.top, 0}); y < std::min({box.bottom, bounds.bottom, screen.height}); ++y)
                for (int x = std::max({box.left, bounds.left, 0}); x < std::min({box.right, bounds.right, screen.width}); ++x)
                    if (screen.At(x, y) != TileColour(t))
                        return ::testing::AssertionFailure() << "the box shows over tile " << t << " at (" << x << ", " << y << ")";
        }
        return ::testing::AssertionSuccess();
    }

    World world;
    Form1& form = world.form;
    Module1& engine = world.engine;
    HeadlessPlatform& platform = world.platform;
    double now = 36000.25;
    int clockReadings = 0;
};

struct ChanceCase {
    double draw;
    bool ghost;
};
std::ostream& operator<<(std::ostream& out, const ChanceCase& c) { return out << "draw " << std::setprecision(17) << c.draw; }

class GhostChance : public ::testing::TestWithParam<ChanceCase> {};

// The product is compared in single precision: 98.00000001 becomes 98 and shows no ghost.
TEST_P(GhostChance, OneDrawPerMoveAndAGhostOnlyAboveNinetyEight) {
    GhostStage stage;
    stage.form.pChrBase.Show();  // left over from an earlier ghost
    stage.platform.scriptedRandom = {GetParam().draw};

    stage.engine.PlayMove(DirUp);

    EXPECT_EQ(stage.platform.randomDraws, 1);
    EXPECT_EQ(stage.form.pChrBase.Visible(), GetParam().ghost);
    constexpr int kVerticalGlide = 108, kApplyMove = 1;
    EXPECT_EQ(stage.platform.redrawCount, kVerticalGlide + kApplyMove + (GetParam().ghost ? kDriftPixels : 0));
    if (!GetParam().ghost) {
        EXPECT_EQ(stage.platform.clockReadings, 0) << "no pause without a ghost";
    }
    EXPECT_EQ(stage.engine.Cell(4, 4), 11);
    EXPECT_EQ(stage.engine.EmptyRow, 3);
    EXPECT_EQ(stage.form.pPlate(11).Top(), static_cast<float>(3 * stage.engine.CellHeight()));
}

INSTANTIATE_TEST_SUITE_P(Draws, GhostChance,
                         ::testing::Values(ChanceCase{0.0, false}, ChanceCase{kNoGhostDraw, false}, ChanceCase{0.98, false},
                                           ChanceCase{0.9800000001, false}, ChanceCase{0.98001, true},
                                           ChanceCase{kGhostDraw, true}, ChanceCase{1.0 - 1.0 / 16777216.0, true}));

struct CompositionCase {
    int width, height;
    Background background;
};
std::ostream& operator<<(std::ostream& out, const CompositionCase& c) {
    return out << c.width << " x " << c.height << ", background " << static_cast<int>(c.background);
}

class Composition : public ::testing::TestWithParam<CompositionCase> {};

TEST_P(Composition, ShowsTheFigureOpaqueAndTheBackgroundElsewhere) {
    const CompositionCase& c = GetParam();
    GhostStage stage(c.width, c.height, c.background);
    std::int32_t show = -1, index = 0;

    stage.engine.PlaceGhost(DirUp, show, index);

    EXPECT_EQ(index, 0);
    EXPECT_TRUE(stage.form.pChrBase.Visible());
    EXPECT_EQ(stage.form.pChrBase.Width(), 2460);
    EXPECT_EQ(stage.form.pChrBase.Height(), 1860);
    EXPECT_EQ(stage.platform.redrawCount, 0);
    EXPECT_TRUE(stage.BoxComposedFrom(stage.BoxX(), stage.BoxY()));
}

// 640 × 480 puts the box 2 pixels past the right edge of the screen; 1920 × 1080 makes the mask's
// extent, a whole cell, larger than the box.
INSTANTIATE_TEST_SUITE_P(
    Backgrounds, Composition,
    ::testing::Values(CompositionCase{800, 600, Background::Black}, CompositionCase{800, 600, Background::White},
                      CompositionCase{800, 600, Background::Colour}, CompositionCase{800, 600, Background::Gradient},
                      CompositionCase{640, 480, Background::Black}, CompositionCase{640, 480, Background::Gradient},
                      CompositionCase{1920, 1080, Background::White}, CompositionCase{1920, 1080, Background::Gradient}));

struct PlacementCase {
    int width, height;
    bool fromInnerCell;  // empty cell at (3, 3) instead of (4, 4)
    std::int32_t direction;
    float left, top;     // twips
};
std::ostream& operator<<(std::ostream& out, const PlacementCase& c) {
    return out << c.width << " x " << c.height << (c.fromInnerCell ? ", from (3, 3)" : "") << ", direction "
               << c.direction;
}

class GhostPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(GhostPlacement, CentresTheBoxInTheMovingTilesCell) {
    const PlacementCase& c = GetParam();
    GhostStage stage(c.width, c.height);
    if (c.fromInnerCell) JumpMoves(stage.engine, {DirUp, DirLeft});
    std::int32_t show = -1, index = 0;

    stage.engine.PlaceGhost(c.direction, show, index);

    EXPECT_EQ(stage.form.pChrBase.Left(), c.left);
    EXPECT_EQ(stage.form.pChrBase.Top(), c.top);
}

// 640 × 480: a cell of 2400 × 1800 twips is smaller than the box, so both offsets are -30 twips.
// 1680 × 1050: CellHeight 3937, OffsetY 1038.5 becomes 1038; at 1680 × 1057, 1051.5 becomes 1052.
INSTANTIATE_TEST_SUITE_P(
    Cells, GhostPlacement,
    ::testing::Values(PlacementCase{640, 480, false, DirUp, 7170, 3570}, PlacementCase{640, 480, false, DirLeft, 4770, 5370},
                      PlacementCase{1680, 1050, false, DirUp, 20820, 8912},
                      PlacementCase{1680, 1057, false, DirUp, 20820, 8978},
                      PlacementCase{800, 600, false, DirLeft, 6270, 6945}, PlacementCase{800, 600, true, DirRight, 9270, 4695},
                      PlacementCase{800, 600, true, DirDown, 6270, 6945}, PlacementCase{800, 600, true, DirUp, 6270, 2445}));

// Sending every tile behind its siblings leaves the ghost box in front of them all; placing the ghost
// sends it back, so through the glide and the drift each tile covers it. At 640 x 480 the box also reaches
// into the neighbouring cells, and drifts under the tile on the left.
TEST(GhostBox, LiesBehindTheTilesWhereverItStoodInTheStacking) {
    GhostStage stage(640, 480);
    for (std::int16_t t = 0; t < 16; ++t) stage.form.pPlate(t).SendBehindSiblings();
    ::testing::AssertionResult covered = ::testing::AssertionSuccess();
    stage.platform.onPresent = [&](int redraw, const Image& screen) {
        if (covered) covered = stage.TilesCoverTheBox(screen) << ", redraw " << redraw;
    };
    stage.platform.scriptedRandom = {kGhostDraw};

    stage.engine.PlayMove(DirUp);

    EXPECT_EQ(stage.form.pChrBase.Left(), 7170.0f - 15.0f * kDriftPixels) << "the drift has run";
    EXPECT_TRUE(covered);
}

TEST(GhostPause, WaitsASecondBeforeTheDrift) {
    GhostStage stage;
    std::vector<float> clockAtRedraw;  // the last reading
    stage.platform.onPresent = [&](int, const Image&) { clockAtRedraw.push_back(static_cast<float>(stage.now)); };
    stage.platform.scriptedRandom = {kGhostDraw};

    stage.engine.PlayMove(DirUp);

    ASSERT_EQ(clockAtRedraw.size(), 108u + 1u + kDriftPixels);
    EXPECT_EQ(clockAtRedraw[108], 36000.25f) << "no reading during the slide";
    EXPECT_GE(clockAtRedraw[109], 36001.0f) << "the drift starts once the rounded start plus a second is reached";
    EXPECT_LT(clockAtRedraw[109], 36001.01f);
    EXPECT_EQ(clockAtRedraw.back(), clockAtRedraw[109]) << "no reading during the drift";
}

// The ghost behind tile 11 in cell (4, 3): uncovered as the tile glides down, then drifting left.
TEST(GhostDrift, MovesOnePixelPerRedrawAndStaysWhereItStops) {
    GhostStage stage;
    const Image desktopBefore = stage.form.hDC().picture->image();
    std::vector<float> lefts, tops;
    stage.platform.onPresent = [&](int, const Image&) {
        lefts.push_back(stage.form.pChrBase.Left());
        tops.push_back(stage.form.pChrBase.Top());
    };
    stage.platform.scriptedRandom = {kGhostDraw};

    stage.engine.PlayMove(DirUp);

    constexpr float kBoxLeft = 9270, kBoxTop = 4695;  // cell (4, 3) plus offsets 270 and 195
    ASSERT_EQ(lefts.size(), 108u + 1u + kDriftPixels);
    for (std::size_t i = 0; i <= 108; ++i) EXPECT_EQ(lefts[i], kBoxLeft) << "redraw " << i + 1;
    for (int k = 1; k <= kDriftPixels; ++k) EXPECT_EQ(lefts[108 + k], kBoxLeft - 15.0f * k) << "drift step " << k;
    for (float top : tops) EXPECT_EQ(top, kBoxTop);
    EXPECT_TRUE(stage.form.pChrBase.Visible());
    EXPECT_EQ(stage.form.pChrBase.Left(), kBoxLeft - 15.0f * kDriftPixels);
    EXPECT_TRUE(stage.BoxComposedFrom(618 - kDriftPixels, 313));
    EXPECT_EQ(stage.form.hDC().picture->image().pixels, desktopBefore.pixels) << "Form1's picture is only read";
}

// Cell (1, 4) at 800 × 600: the box starts 18 pixels from the screen's left edge and ends 133 pixels
// past it. The columns beyond the edge get no background and must not be seen.
TEST(GhostDrift, PastTheLeftEdgeOfTheScreen) {
    GhostStage stage;
    JumpMoves(stage.engine, {DirLeft, DirLeft});
    const Image desktopBefore = stage.form.hDC().picture->image();
    stage.platform.scriptedRandom = {kGhostDraw};

    stage.engine.PlayMove(DirLeft);

    EXPECT_EQ(stage.engine.EmptyCol, 1);
    EXPECT_EQ(stage.form.pChrBase.Left(), 270.0f - 15.0f * kDriftPixels);
    EXPECT_EQ(stage.form.pChrBase.Top(), 6945.0f);
    EXPECT_TRUE(stage.BoxComposedFrom(18 - kDriftPixels, 463));
    EXPECT_EQ(stage.form.hDC().picture->image().pixels, desktopBefore.pixels);
    // The empty cell (1, 4) on screen: only the desktop, the box's visible strip included.
    const Image& screen = stage.platform.screen;
    for (int y = 450; y < 600; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(screen.At(x, y), desktopBefore.At(x, y)) << "screen (" << x << ", " << y << ")";
}

// At 1366 × 768 the box starts at 1331 twips, not a whole pixel, and its drift ends past the screen's
// left edge at -934 twips: the strip of it left in the empty cell still cannot be told from the desktop.
TEST(GhostDrift, PastTheLeftEdgeFromAPositionBetweenPixels) {
    GhostStage stage(1366, 768);
    JumpMoves(stage.engine, {DirLeft, DirLeft});
    const Image desktopBefore = stage.form.hDC().picture->image();
    stage.platform.scriptedRandom = {kGhostDraw};

    stage.engine.PlayMove(DirLeft);

    EXPECT_EQ(stage.form.pChrBase.Left(), 1331.0f - 15.0f * kDriftPixels);
    // The box ends at pixel -63 (88 - 151), its top at 9150 twips, pixel 610; only its figure shows.
    const Image& mask = stage.form.pChrMsk(0).picture().image();
    const Image& screen = stage.platform.screen;
    for (int y = 576; y < 768; ++y)
        for (int x = 0; x < 341; ++x) {
            const int column = x + 63, row = y - 610;
            if (mask.Contains(column, row) && mask.At(column, row) == kBlack) continue;
            ASSERT_EQ(screen.At(x, y), desktopBefore.At(x, y)) << "screen (" << x << ", " << y << ")";
        }
}

// At 640 × 480 the second ghost, in the first column, starts 2 pixels past the screen's edge: those
// columns must show the cleared colour, not what the first ghost's last step left there.
TEST(GhostDrift, TwoGhostsInARow) {
    GhostStage stage(640, 480);
    JumpMoves(stage.engine, {DirLeft, DirLeft});
    stage.platform.scriptedRandom = {kGhostDraw, kGhostDraw};
    stage.engine.PlayMove(DirUp);  // ghost in cell (2, 3)
    EXPECT_EQ(stage.form.pChrBase.Left(), 2370.0f - 15.0f * kDriftPixels);

    const int firstRedrawOfSecondMove = stage.platform.redrawCount + 1;
    ::testing::AssertionResult placedAfresh = ::testing::AssertionFailure() << "no redraw";
    float placedLeft = 0, placedTop = 0;
    stage.platform.onPresent = [&](int redraw, const Image&) {
        if (redraw != firstRedrawOfSecondMove) return;
        placedLeft = stage.form.pChrBase.Left();
        placedTop = stage.form.pChrBase.Top();
        placedAfresh = stage.BoxComposedFrom(-2, 238);
    };
    stage.engine.PlayMove(DirLeft);  // ghost in cell (1, 3)

    EXPECT_EQ(placedLeft, -30.0f);
    EXPECT_EQ(placedTop, 3570.0f);
    EXPECT_TRUE(placedAfresh);
    EXPECT_EQ(stage.form.pChrBase.Left(), -30.0f - 15.0f * kDriftPixels);
    EXPECT_TRUE(stage.BoxComposedFrom(-2 - kDriftPixels, 238));
    EXPECT_EQ(stage.platform.randomDraws, 2);
}

// With the program's own pictures: behind the gliding tile the box is covered; once the tile has left,
// the figure stands opaque in the empty cell and the box cannot be told from the desktop around it.
TEST(GhostOnScreen, FigureOpaqueAndBoxInvisible) {
    GhostStage stage(800, 600, Background::Gradient, LoadEmbeddedPictures());
    Image underTile, uncovered;
    stage.platform.onPresent = [&](int redraw, const Image& frame) {
        if (redraw == 1) underTile = frame;
        if (redraw == 108 + 2) uncovered = frame;  // the first drift step
    };
    stage.platform.scriptedRandom = {kGhostDraw};

    stage.engine.PlayMove(DirUp);

    ASSERT_EQ(stage.platform.redrawCount, 108 + 1 + kDriftPixels);
    const Image& desktop = stage.form.hDC().picture->image();
    const Image& ghost = stage.form.pChr(0).picture().image();
    const Image& mask = stage.form.pChrMsk(0).picture().image();
    int figurePixels = 0;
    for (int y = 0; y < kBoxHeightPixels; ++y)
        for (int x = 0; x < kBoxWidthPixels; ++x) {
            ASSERT_EQ(underTile.At(618 + x, 313 + y), GhostStage::TileColour(11)) << "the tile covers the box";
            const int sx = 617 + x, sy = 313 + y;  // one pixel into the drift
            const bool figure = x < kPictureWidth && y < kPictureHeight && mask.At(x, y) == kBlack;
            figurePixels += figure ? 1 : 0;
            ASSERT_EQ(uncovered.At(sx, sy), figure ? ghost.At(x, y) : desktop.At(sx, sy)) << "box pixel (" << x << ", " << y << ")";
        }
    EXPECT_GT(figurePixels, 1000);
}

}  // namespace
}  // namespace kestrin
