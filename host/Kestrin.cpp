#include "host/Kestrin.h"

#include <exception>
#include <optional>
#include <string>

#include "assets/Pictures.h"
#include "engine/Module1.h"
#include "host/Form1.h"
#include "host/Form1Handlers.h"

namespace kestrin {

namespace {

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

// Unloading Form1 gives back what the run start took, as at every exit; once it is unloaded there is
// nothing left to give back. The failure is told afterwards, so that telling it cannot stand in the way.
void AfterFailure(Platform& platform, std::optional<Form1>& form, const std::exception_ptr& failure) noexcept {
    try {
        if (form) form->Unload();
    } catch (...) {
        // Nothing more can be given back; the exit status still tells.
    }
    try {
        platform.OutputDebugStringA(("Kestrin ended on a failure: " + Describe(failure) + "\n").c_str());
    } catch (...) {
        // Not even the telling works; the exit status still tells.
    }
}

}  // namespace

// The one guard around the whole program.
int RunKestrin(Platform& platform) {
    Form1Handlers handlers(platform);
    std::optional<Form1> form;
    std::optional<Module1> engine;
    try {
        form.emplace(platform, handlers, LoadEmbeddedPictures());
        engine.emplace(form->EngineWindow(), platform);
        handlers.Attach(*form, *engine);
        form->Run();
        return kExitSuccess;
    } catch (...) {
        AfterFailure(platform, form, std::current_exception());
        return kExitFailure;
    }
}

}  // namespace kestrin
