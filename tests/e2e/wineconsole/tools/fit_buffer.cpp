// Makes the console's screen buffer as large as its window, as a console
// without scroll-back has it (wine's window then sends the wheel to the
// program instead of scrolling). Ends with 0 when the console took it.
#include <windows.h>

int main() {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(out, &info)) return 1;
    COORD size = {static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1),
                  static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1)};
    // The window first moves to the buffer's top, so that it lies inside
    // the smaller buffer.
    SMALL_RECT top = {0, 0, static_cast<SHORT>(size.X - 1), static_cast<SHORT>(size.Y - 1)};
    if (!SetConsoleWindowInfo(out, TRUE, &top) || !SetConsoleScreenBufferSize(out, size)) return 1;
    return 0;
}
