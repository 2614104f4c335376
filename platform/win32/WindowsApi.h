#pragma once
// <windows.h> for the win32 platform. Platform.h comes first: Windows defines SPI_SETSCREENSAVEACTIVE as a
// macro, which must not reach the declaration of the constant of the same name.

#include "platform/Platform.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
