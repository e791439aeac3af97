// The toolkit as the benchmarks start it: without a main loop of its own, as the extension
// runs inside the host.
#pragma once

#include <wx/string.h>

class wxMenuBar;

class BenchToolkit {
public:
    // False, with the reason on stderr, when the toolkit cannot start (it needs a display).
    static bool Start(int argc, char** argv);
    // The text of one command of the benchmarks' menus: every fifth shows a shortcut, as a
    // host's menus do, so that the accelerator texts' cost is part of every figure.
    static wxString CommandText(int menu, int command);
    static wxString MenuTitle(int menu);
    // menus × commandsPerMenu commands, numbered from 1000, with the texts above.
    static wxMenuBar* MakeMenuBar(int menus, int commandsPerMenu);
};
