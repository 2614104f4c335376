#include "host/Kestrin.h"

#include "assets/Pictures.h"
#include "engine/Module1.h"
#include "host/Form1.h"
#include "host/Form1Handlers.h"

namespace kestrin {

int RunKestrin(Platform& platform) {
    Form1Handlers handlers(platform);
    Form1 form(platform, handlers, LoadEmbeddedPictures());
    Module1 engine(form.EngineWindow(), platform);
    handlers.Attach(form, engine);
    form.Run();
    return 0;
}

}  // namespace kestrin
