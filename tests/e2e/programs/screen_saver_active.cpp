// Prints the screen-saver-active setting as Windows programs see it: 1 or 0.
#include <windows.h>

#include <cstdio>

int main() {
    BOOL active = FALSE;
    if (!SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0)) {
        std::fprintf(stderr, "SystemParametersInfoA failed, error %lu\n", GetLastError());
        return 1;
    }
    std::printf("%d\n", active ? 1 : 0);
    return 0;
}
