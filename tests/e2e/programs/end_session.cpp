// Ends the session for Kestrin's window as Windows does: asks it with WM_QUERYENDSESSION, then tells it
// with WM_ENDSESSION(TRUE), and reads the screen-saver-active setting the moment the window has answered,
// when Windows may end the process. Prints "<answer to the query> <setting after the end>", e.g. "1 1".
#include <windows.h>

#include <cstdio>

namespace {
constexpr UINT kTimeoutMilliseconds = 10000;
}

int main() {
    const HWND window = FindWindowA("KestrinForm1", "Form1");
    if (window == nullptr) {
        std::fprintf(stderr, "no Kestrin window\n");
        return 1;
    }
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, kTimeoutMilliseconds,
                             &answer)) {
        std::fprintf(stderr, "WM_QUERYENDSESSION went unanswered, error %lu\n", GetLastError());
        return 1;
    }
    DWORD_PTR ignored = 0;
    if (!SendMessageTimeoutA(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, kTimeoutMilliseconds,
                             &ignored)) {
        std::fprintf(stderr, "WM_ENDSESSION went unanswered, error %lu\n", GetLastError());
        return 1;
    }
    BOOL active = FALSE;
    SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
    std::printf("%d %d\n", answer ? 1 : 0, active ? 1 : 0);
    return 0;
}
