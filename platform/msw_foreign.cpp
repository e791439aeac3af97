// On Windows: a window of another process is one, made by a small program started for it that
// ends with the process that started it.
#include "platform/standin.h"

#include <string>

namespace standin {

namespace {

const char kProgram[] = "tw_foreign_window.exe";
const DWORD kWaitMs = 10000;

DWORD s_process = 0;
DWORD s_thread = 0;

// The helper sits beside the program that uses it.
std::string ProgramBeside()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of("\\/") + 1) + kProgram;
}

struct Search {
    DWORD process;
    const char* title;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM lParam)
{
    Search* search = reinterpret_cast<Search*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char title[256] = {};
    GetWindowTextA(window, title, sizeof(title));
    if (process != search->process || lstrcmpA(title, search->title) != 0)
        return TRUE;
    search->found = window;
    return FALSE;
}

HWND WaitForWindow(DWORD process, const char* title)
{
    Search search = {process, title, nullptr};
    for (DWORD waited = 0; !search.found && waited < kWaitMs; waited += 20) {
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(20);
    }
    return search.found;
}

}  // namespace

HWND create_foreign_window(const char* title, int x, int y, int width, int height)
{
    std::string command = "\"" + ProgramBeside() + "\" " + std::to_string(GetCurrentProcessId()) +
                          " " + std::to_string(x) + " " + std::to_string(y) + " " +
                          std::to_string(width) + " " + std::to_string(height) + " " + title;
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started))
        return nullptr;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    HWND window = WaitForWindow(started.dwProcessId, title);
    if (window) {
        s_process = started.dwProcessId;
        s_thread = GetWindowThreadProcessId(window, nullptr);
    }
    return window;
}

DWORD foreign_process_id() { return s_process; }
DWORD foreign_thread_id() { return s_thread; }

}  // namespace standin
