// A menu bar like the host's, shared by the menu tests.
#pragma once

#include "platform/win32.h"

struct HostMenu {
    HMENU bar, file, edit, component, view;
    HostMenu()
    {
        bar = CreateMenu();
        file = CreatePopupMenu();
        AppendMenuA(file, MF_STRING, 100, "&New");
        AppendMenuA(file, MF_STRING, 101, "&Open...");
        AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(file, MF_STRING, 102, "E&xit");
        edit = CreatePopupMenu();
        AppendMenuA(edit, MF_STRING | MF_GRAYED, 200, "&Undo Step");
        AppendMenuA(edit, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(edit, MF_STRING, 201, "&Copy\tCtrl+C");
        AppendMenuA(edit, MF_STRING | MF_CHECKED, 202, "&Paste");
        AppendMenuA(edit, MF_STRING | MF_DISABLED, 203, "Dis&abled");
        component = CreatePopupMenu();
        AppendMenuA(component, MF_STRING, 210, "&Item");
        AppendMenuA(component, MF_STRING, 211, "&Other");
        AppendMenuA(edit, MF_POPUP, (UINT_PTR)component, "Co&mponent");
        view = CreatePopupMenu();
        AppendMenuA(view, MF_STRING, 300, "&Toolbar");
        AppendMenuA(bar, MF_POPUP, (UINT_PTR)file, "&File");
        AppendMenuA(bar, MF_POPUP, (UINT_PTR)edit, "&Edit");
        AppendMenuA(bar, MF_POPUP, (UINT_PTR)view, "&View");
    }
};
