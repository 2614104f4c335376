#pragma once
// Form1's event handlers and the values that belong to the window object: the start-up and its modes,
// the input and the system's close that end a run, the exit timer and the unload.

#include <cstdint>

#include "engine/Module1.h"
#include "platform/Platform.h"
#include "host/Form1.h"

namespace kestrin {

class Form1Handlers : public Form1Events {
public:
    explicit Form1Handlers(Platform& platform) : platform_(platform) {}

    // Form1 needs its handlers before it exists, and the engine needs Form1, so both come in afterwards.
    void Attach(Form1& form, Module1& engine) {
        form_ = &form;
        engine_ = &engine;
    }

    void Form_Load() override;
    void Form_Click() override;
    void Form_KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) override;
    void Form_MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override;
    void Form_QueryUnload(std::int16_t& Cancel) override;
    void Form_Unload(std::int16_t& Cancel) override;
    void tmrExitNotify_Timer() override;

    // Set by the input handlers, never cleared; read at the end of every pass of the run loop.
    std::int16_t QuitRequested = kFalse;
    // The first pointer position reported; (0, 0) counts as none yet.
    float RememberedX = 0;
    float RememberedY = 0;

private:
    void DispatchCommandLine();
    void ShowSettings();
    void RunScreenSaver();

    Platform& platform_;
    Form1* form_ = nullptr;
    Module1* engine_ = nullptr;
};

}  // namespace kestrin
