#pragma once
// The program: loads Form1 on the given platform, raises its Load event and runs until no window is left.

#include "platform/Platform.h"

namespace kestrin {

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;

// Returns the process's exit status: kExitFailure when something escaped the program (a window that could
// not be made, any exception), which is then told in the debugger output.
int RunKestrin(Platform& platform);

}  // namespace kestrin
