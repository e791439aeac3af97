#include "platform/Desktop.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace standin {
namespace detail {

namespace {
const std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();
thread_local DWORD t_lastError = 0;
}  // namespace

uint64_t nowMs()
{
    return (uint64_t)std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now() - g_start)
        .count();
}

void fail(DWORD error) { t_lastError = error; }
DWORD lastError() { return t_lastError; }

int copyTruncated(const std::string& text, char* buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    int n = std::min((int)text.size(), size - 1);
    std::memcpy(buffer, text.data(), (size_t)n);
    buffer[n] = 0;
    return n;
}

std::string lowerCase(std::string text)
{
    for (char& c : text) c = (char)std::tolower((unsigned char)c);
    return text;
}

Desktop& Desktop::get()
{
    static Desktop* desktop = new Desktop();  // never destroyed: windows may be used at exit
    return *desktop;
}

Desktop::Desktop()
{
    processId = (DWORD)getpid();
    threadId = (DWORD)syscall(SYS_gettid);
    foreignProcessId = processId ^ 0x40000000u;
    foreignThreadId = threadId ^ 0x40000000u;
    auto w = std::make_unique<Window>();
    w->handle = (HWND)newHandle();
    w->className = "#32769";
    w->desktop = true;
    w->style = WS_VISIBLE;
    w->width = kScreenWidth;
    w->height = kScreenHeight;
    w->processId = processId;
    w->threadId = threadId;
    desktopWindow = w->handle;
    windows[(uintptr_t)w->handle] = std::move(w);
}

uintptr_t Desktop::newHandle()
{
    m_nextHandle += 4;
    return m_nextHandle;
}

Window* Desktop::window(HWND handle) const
{
    auto it = windows.find((uintptr_t)handle);
    return it == windows.end() ? nullptr : it->second.get();
}

Window* Desktop::windowOrFail(HWND handle)
{
    Window* w = window(handle);
    if (!w) fail(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

Menu* Desktop::menu(HMENU handle) const
{
    auto it = menus.find((uintptr_t)handle);
    return it == menus.end() ? nullptr : it->second.get();
}

Menu* Desktop::menuOrFail(HMENU handle)
{
    Menu* m = menu(handle);
    if (!m) fail(ERROR_INVALID_MENU_HANDLE);
    return m;
}

void Desktop::reset()
{
    std::unique_ptr<Window> desk = std::move(windows[(uintptr_t)desktopWindow]);
    windows.clear();
    windows[(uintptr_t)desktopWindow] = std::move(desk);
    classes.clear();
    zOrder.clear();
    focus = active = foreground = nullptr;
    f10Down = false;
    menus.clear();
    accelerators.clear();
    hooks.clear();
    queue.clear();
    input.clear();
    menuLoop.abandon();
    cursor = POINT{0, 0};
    waitHook = nullptr;
    for (int& f : failNextHook) f = 0;
    help = PendingHelp{};
    journal.clear();
    unattended = true;
    realSleep = true;
    sleepObserver = nullptr;
    beeps = 0;
    attachedThreads.clear();
    wake.lower();
    t_lastError = 0;
}

}  // namespace detail

void reset() { detail::Desktop::get().reset(); }
DWORD now_ms() { return (DWORD)detail::nowMs(); }
DWORD foreign_process_id() { return detail::Desktop::get().foreignProcessId; }
DWORD foreign_thread_id() { return detail::Desktop::get().foreignThreadId; }

}  // namespace standin

using standin::detail::Desktop;

extern "C" {

DWORD WINAPI GetCurrentProcessId(void) { return Desktop::get().processId; }

// The pseudo handle that Win32 documents, (HANDLE)-1; it names the calling process only.
HANDLE WINAPI GetCurrentProcess(void) { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)); }

// Ends the process and all its threads at once: no exit handlers, destructors or library
// detach run. The stand-in knows only its own process.
BOOL WINAPI TerminateProcess(HANDLE process, UINT exitCode)
{
    if (process != GetCurrentProcess()) {
        standin::detail::fail(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::_Exit(static_cast<int>(exitCode));
}
DWORD WINAPI GetCurrentThreadId(void) { return Desktop::get().threadId; }
DWORD WINAPI GetLastError(void) { return standin::detail::lastError(); }
void WINAPI SetLastError(DWORD error) { standin::detail::fail(error); }
DWORD WINAPI GetTickCount(void) { return (DWORD)standin::detail::nowMs(); }

// Only the program's own file (a null module) is known here; a name too long for the buffer is
// cut to fit with its terminator.
DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size)
{
    std::error_code error;
    const std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (module || error || size == 0) {
        standin::detail::fail(module ? ERROR_MOD_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return 0;
    }
    const DWORD length = static_cast<DWORD>(path.size());
    const DWORD copied = length < size ? length : size - 1;
    std::memcpy(fileName, path.data(), copied);
    fileName[copied] = '\0';
    if (length < size)
        return length;
    standin::detail::fail(ERROR_INSUFFICIENT_BUFFER);
    return size;
}

int WINAPI GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN: return standin::detail::kScreenWidth;
    case SM_CYSCREEN: return standin::detail::kScreenHeight;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return 0;
    }
}

}  // extern "C"
