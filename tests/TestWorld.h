#pragma once
// A headless world for tests: a platform of a given screen, Form1 with its controls and a fresh engine.

#include <cstdint>
#include <memory>

#include "engine/Module1.h"
#include "host/Form1.h"
#include "platform/headless/HeadlessPlatform.h"

namespace kestrin::testing {

// Handlers that do nothing but count.
struct CountingEvents : Form1Events {
    int loads = 0, clicks = 0, keys = 0, moves = 0, queryUnloads = 0, unloads = 0, ticks = 0;
    void Form_Load() override { ++loads; }
    void Form_Click() override { ++clicks; }
    void Form_KeyDown(std::int16_t&, std::int16_t&) override { ++keys; }
    void Form_MouseMove(std::int16_t&, std::int16_t&, float&, float&) override { ++moves; }
    void Form_QueryUnload(std::int16_t&) override { ++queryUnloads; }
    void Form_Unload(std::int16_t&) override { ++unloads; }
    void tmrExitNotify_Timer() override { ++ticks; }
};

// Pictures that follow the rules of the real ones: a ghost that is white outside a filled square figure,
// a mask black exactly on it, and the checker.
inline EmbeddedPictures SimplePictures() {
    EmbeddedPictures pictures{Image(160, 120, kWhite), Image(160, 120, kWhite), Image(64, 64, kWhite)};
    for (int y = 40; y < 80; ++y)
        for (int x = 60; x < 100; ++x) {
            pictures.ghost.At(x, y) = (x + y) % 3 == 0 ? kWhite : 0x00FF0000;
            pictures.ghostMask.At(x, y) = kBlack;
        }
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) pictures.checker.At(x, y) = (x + y) % 2 == 0 ? kBlack : kWhite;
    return pictures;
}

struct World {
    explicit World(int widthPixels = 800, int heightPixels = 600, std::int32_t twipsPerPixel = 15,
                   EmbeddedPictures pictures = SimplePictures())
        : platform(widthPixels, heightPixels, twipsPerPixel, twipsPerPixel),
          form(platform, events, std::move(pictures)),
          engine(form.EngineWindow(), platform) {
        engine.TwipsPerPixelX = platform.Scale().TwipsPerPixelX();
        engine.TwipsPerPixelY = platform.Scale().TwipsPerPixelY();
    }

    // The sixteen tiles in their grid cells at full size, tile 15 hidden, the rest hidden too.
    void CreateTiles() {
        for (std::int16_t t = 1; t <= 15; ++t) form.pPlate.Load(t);
        const std::int32_t cw = engine.CellWidth(), ch = engine.CellHeight();
        for (std::int16_t t = 0; t <= 15; ++t)
            form.pPlate(t).Move(static_cast<float>(t % 4 * cw), static_cast<float>(t / 4 * ch),
                                static_cast<float>(cw), static_cast<float>(ch));
    }

    // The picture a solve completes: every tile in its home cell at full size, tiles 0 to 14 shown.
    void CompletePicture() {
        CreateTiles();
        for (std::int16_t tile = 0; tile <= 14; ++tile) form.pPlate(tile).Show();
    }

    HeadlessPlatform platform;
    CountingEvents events;
    Form1 form;
    Module1 engine;
};

}  // namespace kestrin::testing
