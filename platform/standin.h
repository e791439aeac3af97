// What the Win32 stand-in offers beyond Win32 itself: input "from the hardware", a journal of
// synthetic input, message boxes and sleeps, unattended mode, the event-loop wait hook, windows
// of other processes, and fault injection. Only the stand-in, the test host, the unit tests and
// the extension's toolkit bridge and library entry include this header.
#pragma once

#include "win32.h"

#include <string>
#include <vector>

namespace standin {

// ---- hardware input (what a user does) --------------------------------------
// Each call queues input exactly as a device would; it reaches windows, hooks and key state
// when the thread retrieves it (GetMessageA / PeekMessageA).
void inject_key(BYTE vk, bool up);
void inject_mouse_move(int screenX, int screenY);
// button: 0 left, 1 right, 2 middle
void inject_mouse_button(int button, bool up);

// ---- journal ------------------------------------------------------------------
enum class JournalKind { Key, Mouse, MessageBox, Sleep };
struct JournalEntry {
    JournalKind kind;
    DWORD ms;            // milliseconds since the stand-in started
    BYTE vk = 0;         // Key: keybd_event / SendInput keyboard record
    WORD scan = 0;       // Key
    DWORD flags = 0;     // Key: KEYEVENTF_*; Mouse: MOUSEEVENTF_*
    LONG dx = 0, dy = 0; // Mouse
    DWORD sleepMs = 0;   // Sleep
    std::string caption; // MessageBox
    std::string text;    // MessageBox
};
const std::vector<JournalEntry>& journal();
void clear_journal();
// Message boxes shown by another layer (the toolkit's) are journaled through this.
void journal_message_box(const std::string& caption, const std::string& text);

// ---- unattended mode ------------------------------------------------------------
// On (the default): MessageBoxA answers at once with its default button. Off: it prints
// the box and waits for an answer on the terminal.
void set_unattended(bool on);
bool unattended();

// ---- sleeping -------------------------------------------------------------------
// Called on every Sleep after it is journaled, before the thread sleeps; tests use it to let
// "the user" act while the thread waits. Null removes it.
typedef void (*SleepObserver)(DWORD milliseconds);
void set_sleep_observer(SleepObserver observer);
// When false, Sleep journals but does not block (unit tests of long macros).
void set_real_sleep(bool on);

// ---- event loop integration -----------------------------------------------------
// A file descriptor that becomes readable whenever a message or input is queued.
int wake_fd();
// Milliseconds until the next stand-in timer is due; -1 when none is set.
int next_timeout_ms();
// GetMessageA calls the wait hook when its queue is empty, instead of blocking on wake_fd().
// The hook must return once wake_fd() is readable or timeoutMs (-1: none) has passed; it may
// run other work (a toolkit's main loop) meanwhile. Null restores the plain wait.
typedef void (*WaitHook)(int wakeFd, int timeoutMs);
void set_wait_hook(WaitHook hook);
// True when a message, input or due timer waits to be retrieved.
bool has_pending();

// ---- windows of another process --------------------------------------------------
// Creates a top-level window owned by another (imaginary) process and thread.
HWND create_foreign_window(const char* title, int x, int y, int width, int height);
DWORD foreign_process_id();

// ---- the system menu loop ----------------------------------------------------------
bool menu_loop_active();
HMENU menu_loop_open_popup();  // innermost open popup, null when none

// ---- fault injection ----------------------------------------------------------------
// The next SetWindowsHookExA of this kind (WH_KEYBOARD, WH_MOUSE) fails.
void fail_next_hook(int idHook);

// ---- what real Win32 has no counterpart for ------------------------------------------
// False on Windows, where the counterparts of these additions run on the real system: no hook
// can be made to fail, Sleep is not journaled, and hook_count cannot count other hooks.
bool injects_hook_faults();
bool journals_sleeps();
bool counts_hooks();

// ---- reset (unit tests) -------------------------------------------------------------
// Destroys every window, menu, hook and timer and clears queues, key state and journal.
void reset();

// ---- additions for tests and the test host --------------------------------------------
// The redraw flag that WM_SETREDRAW sets (true for a new window; false for an invalid handle).
bool redraw_enabled(HWND window);
// Number of installed hooks of that kind (WH_KEYBOARD, WH_MOUSE).
int hook_count(int idHook);
// Number of MessageBeep calls, the stand-in's own beeps (menu loop) included, since reset().
int beep_count();
// Thread id of the windows made by create_foreign_window.
DWORD foreign_thread_id();
// Milliseconds since the stand-in started: the clock of the journal and of MSG.time.
DWORD now_ms();

}  // namespace standin
