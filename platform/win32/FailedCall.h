#pragma once
// A call that makes something the program cannot run without (a window, a device context, a bitmap) has
// failed: the program's guard ends the run, and the message names the call and Windows' error code.

#include <stdexcept>
#include <string>

#include "platform/win32/WindowsApi.h"

namespace kestrin {

[[noreturn]] inline void ThrowFailedCall(const char* call, DWORD error = GetLastError()) {
    throw std::runtime_error(std::string(call) + " failed, error " + std::to_string(error));
}

}  // namespace kestrin
