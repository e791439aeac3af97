#include "bench/BenchToolkit.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/menu.h>

#include <cstdio>

bool BenchToolkit::Start(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (wxEntryStart(argc, argv))
        return true;
    std::fprintf(stderr, "the toolkit needs a display\n");
    return false;
}

wxString BenchToolkit::CommandText(int menu, int command)
{
    wxString text = wxString::Format("&Command %d of Menu %d", command, menu);
    if (command % 5 == 0)
        text << "\tCtrl+Shift+F" << 1 + command % 12;
    return text;
}

wxString BenchToolkit::MenuTitle(int menu)
{
    return wxString::Format("Menu &%d", menu);
}

wxMenuBar* BenchToolkit::MakeMenuBar(int menus, int commandsPerMenu)
{
    wxMenuBar* bar = new wxMenuBar;
    int id = 1000;
    for (int m = 0; m < menus; ++m) {
        wxMenu* menu = new wxMenu;
        for (int c = 0; c < commandsPerMenu; ++c)
            menu->Append(id++, CommandText(m, c));
        bar->Append(menu, MenuTitle(m));
    }
    return bar;
}
