// The window of another process that the test host shows on Windows:
//   tw_foreign_window <parent process id> <x> <y> <width> <height> <title...>
// It stays until the process that started it ends, and never takes the activation.
#include "platform/win32.h"

#include <cstdlib>
#include <string>

namespace {

const char kClass[] = "TapWireForeignWindow";

// WS_EX_NOACTIVATE and SW_SHOWNOACTIVATE keep the window inactive when it appears; this answer
// does the same for clicks, which DefWindowProcA could let activate it.
LRESULT CALLBACK ForeignWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

std::string Title(int argc, char** argv)
{
    std::string title;
    // The shell has split the title into arguments, so they are joined again with single spaces:
    // "My" and "Window" give "My Window".
    for (int i = 6; i < argc; ++i)
        title += (i > 6 ? " " : "") + std::string(argv[i]);
    return title;
}

HWND CreateForeignWindow(int argc, char** argv)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = ForeignWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClass;
    if (!RegisterClassA(&windowClass))
        return nullptr;
    HWND window = CreateWindowExA(WS_EX_NOACTIVATE, kClass, Title(argc, argv).c_str(),
                                  WS_OVERLAPPEDWINDOW, std::atoi(argv[2]), std::atoi(argv[3]),
                                  std::atoi(argv[4]), std::atoi(argv[5]), nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    if (window)
        ShowWindow(window, SW_SHOWNOACTIVATE);
    return window;
}

void RunUntilParentEnds(HANDLE parent)
{
    for (;;) {
        // WAIT_OBJECT_0 means that the parent process has ended; a message in the queue gives
        // WAIT_OBJECT_0 + 1 and goes on below.
        if (MsgWaitForMultipleObjects(1, &parent, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0)
            return;
        MSG message;
        // Empties the queue completely, because the wait wakes only for messages that arrived
        // since the queue was last looked at.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The program name, the process id, four numbers and at least one title word make seven.
    if (argc < 7)
        return 2;
    // Waiting needs no right but SYNCHRONIZE.
    HANDLE parent = OpenProcess(SYNCHRONIZE, FALSE, std::strtoul(argv[1], nullptr, 10));
    if (!parent || !CreateForeignWindow(argc, argv))
        return 1;
    RunUntilParentEnds(parent);
    return 0;
}
