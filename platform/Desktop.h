// The one desktop of the stand-in: every window, menu, hook, timer, queue and setting, and the
// helpers that the API files share. Everything runs on the user-interface thread.
#pragma once

#include "platform/HookChain.h"
#include "platform/InputQueue.h"
#include "platform/Menu.h"
#include "platform/MenuLoop.h"
#include "platform/MessageQueue.h"
#include "platform/WakeSignal.h"
#include "platform/Window.h"
#include "platform/standin.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace standin {
namespace detail {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

class Desktop {
public:
    static Desktop& get();

    uintptr_t newHandle();

    Window* window(HWND handle) const;
    Window* windowOrFail(HWND handle);  // sets ERROR_INVALID_WINDOW_HANDLE when invalid
    Menu* menu(HMENU handle) const;
    Menu* menuOrFail(HMENU handle);
    bool ownThread(const Window* w) const { return w && !w->foreign; }

    void reset();

    // ---- windows
    std::map<std::string, WindowClass> classes;  // key: lower-case name
    std::unordered_map<uintptr_t, std::unique_ptr<Window>> windows;
    std::vector<HWND> zOrder;  // top-level windows, top first
    HWND desktopWindow = nullptr;
    HWND focus = nullptr;
    HWND active = nullptr;      // this thread's active window
    HWND foreground = nullptr;  // may be a foreign window
    bool f10Down = false;

    // ---- menus and accelerators
    std::unordered_map<uintptr_t, std::unique_ptr<Menu>> menus;
    std::unordered_map<uintptr_t, std::vector<ACCEL>> accelerators;

    // ---- messages, input, hooks
    HookChain hooks;
    MessageQueue queue;
    InputQueue input;
    WakeSignal wake;
    MenuLoop menuLoop;
    POINT cursor{0, 0};
    WaitHook waitHook = nullptr;
    int failNextHook[16] = {0};

    struct PendingHelp {
        bool pending = false;
        HWND target = nullptr;  // the focus window of the F1 press, or the active window
    } help;

    // ---- journal and settings
    std::vector<JournalEntry> journal;
    bool unattended = true;
    bool realSleep = true;
    SleepObserver sleepObserver = nullptr;
    int beeps = 0;
    std::vector<DWORD> attachedThreads;

    // ---- identities
    DWORD processId = 0;
    DWORD threadId = 0;
    DWORD foreignProcessId = 0;
    DWORD foreignThreadId = 0;

private:
    Desktop();
    uintptr_t m_nextHandle = 0x10000;
};

// ---- clock and errors
uint64_t nowMs();
void fail(DWORD error);
DWORD lastError();

// ---- text
// Copies text and its terminator into a buffer of size characters, cut to fit; the result is the
// number of characters copied (0 without a buffer).
int copyTruncated(const std::string& text, char* buffer, int size);
std::string lowerCase(std::string text);  // ASCII: class names and answers are compared without case

// ---- window helpers (windows.cpp)
LRESULT callProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
HWND rootOf(HWND window);
POINT screenOrigin(const Window* w);
bool enabledChain(HWND window);  // the window and all its ancestors are enabled
bool visibleChain(HWND window);
HWND windowAt(POINT screen);     // WindowFromPoint
void bringToTop(HWND topLevel);

// ---- focus helpers (focus.cpp)
void activate(HWND topLevel, WORD how = WA_ACTIVE);  // foreground and active, WM_ACTIVATE messages
void activateNext(HWND except);  // after the active window went away or was hidden
void forgetFocus(HWND window);   // the window (or an ancestor) went away or was disabled

// ---- message helpers (messages.cpp)
void updateWake();
void deliverPendingHelp();
bool retrieve(MSG* msg, HWND filter, UINT filterMin, UINT filterMax, bool remove);
void postInternal(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// ---- menu helpers (menus.cpp)
// Finds the item with that command in menu or its submenus: the menu that holds it and its position.
bool findCommand(HMENU menu, UINT id, HMENU* holder, int* position);
void destroyMenuTree(HMENU menu);

// ---- journal (journal.cpp)
void beep();

}  // namespace detail
}  // namespace standin
