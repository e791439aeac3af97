// Finding the host's main window and drawing view, and the subclass of the main window that
// reports menu commands to the script and tracks the host's open menu.
#pragma once

#include <wx/string.h>

#include "platform/win32.h"

// Finds the windows and installs the subclass; false (after telling the user) when the host's
// main window is not there.
bool SubclassHostWindow();

BOOL CALLBACK EnumHostWindowsProc(HWND window, LPARAM);
BOOL CALLBACK EnumHostChildrenProc(HWND window, LPARAM);

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// True when the script handled the menu command.
bool RelayMenuCommand(WPARAM wParam);

// The raw text of a host menu item, with its mnemonic markers and accelerator text.
wxString GetHostMenuLabel(unsigned int commandId);
