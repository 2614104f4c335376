#pragma once
// The program: loads Form1 on the given platform, raises its Load event and runs until no window is left.

#include "platform/Platform.h"

namespace kestrin {

// Returns the process's exit status.
int RunKestrin(Platform& platform);

}  // namespace kestrin
