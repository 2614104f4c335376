// Renders frames of the show for the README's pictures: the real host, engine and pictures on the
// headless platform, over a desktop read from a bitmap file.
//   kestrin_show_frames DESKTOP.bmp OUT_DIR
// writes OUT_DIR/pause.bmp (the dimmed desktop before the first tile), ghost.bmp (a ghost peeking out from
// under a tile mid-solve), and fall.bmp, cascade.bmp and scatter.bmp (the three finales under way).

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "assets/Pictures.h"
#include "engine/Module1.h"
#include "host/Form1.h"
#include "host/Form1Handlers.h"
#include "host/RunSolveLoop.h"
#include "host/ScreenPreparation.h"
#include "platform/BitmapFile.h"
#include "platform/headless/HeadlessPlatform.h"

namespace kestrin {
namespace {

constexpr double kGhostDraw = 0.995;  // above 98 in a hundred: the ghost shows
constexpr int kSolvingPassesFirst = 80;

std::optional<Image> ReadBitmap(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    return DecodeBitmap(bytes.data(), bytes.size());
}

class Show {
public:
    Show(const Image& desktop, std::string outDir)
        : platform_(desktop.width, desktop.height), handlers_(platform_),
          form_(platform_, handlers_, LoadEmbeddedPictures()), engine_(form_.EngineWindow(), platform_),
          outDir_(std::move(outDir)) {
        platform_.desktop = desktop;
        handlers_.Attach(form_, engine_);
        platform_.onPresent = [this](int redraw, const Image& screen) {
            if (redraw != saveAt_) return;
            if (!WriteBitmapFile(outDir_ + "/" + saveAs_ + ".bmp", screen)) failed_ = true;
            saved_ = true;
        };
    }

    bool Render() {
        // The preparation's one redraw shows the dimmed desktop.
        SaveRedraw(1, "pause");
        engine_.TwipsPerPixelX = form_.screen.Scale().TwipsPerPixelX();
        engine_.TwipsPerPixelY = form_.screen.Scale().TwipsPerPixelY();
        PrepareScreen(form_, engine_, platform_);
        HandOver(engine_);

        std::int32_t next = engine_.MoveCount - 1;
        for (int pass = 0; pass < kSolvingPassesFirst; ++pass) PlayRecord(next--);
        // Some forty glide steps in, the tile has uncovered most of the ghost.
        platform_.scriptedRandom = {kGhostDraw};
        SaveRedraw(platform_.redrawCount + 40, "ghost");
        PlayRecord(next--);
        while (next >= 0) PlayRecord(next--);

        FinaleAtThird("fall", [this] { engine_.FinaleFall(); });
        FinaleAtThird("cascade", [this] { engine_.FinaleCascade(); });
        FinaleAtThird("scatter", [this] { engine_.FinaleScatter(); });
        return saved_ && !failed_;
    }

private:
    void SaveRedraw(int redraw, const char* name) {
        saveAt_ = redraw;
        saveAs_ = name;
        saved_ = false;
    }

    void PlayRecord(std::int32_t index) {
        engine_.PlayMove(ReverseDirection(engine_.MoveHistory.at(static_cast<std::size_t>(index)).Direction));
    }

    // A finale plays once to count its redraws and again to be caught a third of the way through; the
    // reveal lays out the completed picture before each.
    template <typename Finale>
    void FinaleAtThird(const char* name, Finale finale) {
        const int before = platform_.redrawCount;
        finale();
        const int redraws = platform_.redrawCount - before;
        engine_.RevealTiles();
        SaveRedraw(platform_.redrawCount + redraws / 3, name);
        finale();
        engine_.RevealTiles();
        if (!saved_) failed_ = true;
    }

    HeadlessPlatform platform_;
    Form1Handlers handlers_;
    Form1 form_;
    Module1 engine_;
    std::string outDir_;
    int saveAt_ = 0;
    std::string saveAs_;
    bool saved_ = false;
    bool failed_ = false;
};

}  // namespace
}  // namespace kestrin

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DESKTOP.bmp OUT_DIR\n", argv[0]);
        return 2;
    }
    const std::optional<kestrin::Image> desktop = kestrin::ReadBitmap(argv[1]);
    if (!desktop) {
        std::fprintf(stderr, "%s is not a 24-bit bitmap\n", argv[1]);
        return 1;
    }
    kestrin::Show show(*desktop, argv[2]);
    if (!show.Render()) {
        std::fprintf(stderr, "could not write every frame into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
