// The program's entry point: Form1 on the real platform.

#include "host/Kestrin.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/WindowsApi.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    kestrin::Win32Platform platform;
    return kestrin::RunKestrin(platform);
}
