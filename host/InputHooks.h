// The two thread hooks that see the host's keyboard and mouse input before the host does, and
// relay key presses and releases and mouse button presses and releases to the script.
#pragma once

#include "platform/win32.h"

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam);

// True when Ruby handled the key.
bool RelayKeyMessage(UINT message, WPARAM virtualKey, LPARAM keyFlags);
// True when Ruby handled the button event.
bool RelayMouseMessage(UINT message, int keyState, POINT screenPoint);
