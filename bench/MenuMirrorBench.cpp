// The cost of one menu path lookup (what TWGetMenuID does: a full refresh of the mirror and the
// lookup) on a host menu tree of 2,000 commands in 40 menus, against merely reading every host
// entry once with GetMenuItemInfoA, both measured in this run. The first lookup, which builds
// the mirror, is reported apart from the later ones, which find every entry in place.
#include "host/ExtensionState.h"
#include "menu/MenuMirror.h"
#include "platform/standin.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

const int kMenus = 40;
const int kCommandsPerMenu = 50;
const int kRuns = 21;

// Texts shaped like the host's: a mnemonic, words, and an accelerator text on some entries.
std::string CommandText(int menu, int command)
{
    std::string text = "&Command " + std::to_string(command) + " of Menu " + std::to_string(menu);
    if (command % 5 == 0)
        text += "\tCtrl+Shift+F" + std::to_string(1 + command % 12);
    return text;
}

HWND CreateHost()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = "MenuBenchHost";
    RegisterClassA(&windowClass);
    HMENU bar = CreateMenu();
    UINT nextId = 1000;
    for (int m = 0; m < kMenus; ++m) {
        HMENU menu = CreatePopupMenu();
        for (int c = 0; c < kCommandsPerMenu; ++c)
            AppendMenuA(menu, MF_STRING, nextId++, CommandText(m, c).c_str());
        const std::string title = "Menu &" + std::to_string(m);
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), title.c_str());
    }
    return CreateWindowExA(0, "MenuBenchHost", "Untitled - SketchUp", WS_OVERLAPPEDWINDOW, 0, 0, 800,
                           600, nullptr, bar, nullptr, nullptr);
}

// Every entry of the bar and its menus, read once by position; returns the bytes of text read.
size_t ReadEveryEntry(HMENU bar)
{
    size_t bytes = 0;
    char buffer[256];
    const int menus = GetMenuItemCount(bar);
    for (int m = 0; m < menus; ++m) {
        HMENU menu = GetSubMenu(bar, m);
        const int count = GetMenuItemCount(menu);
        for (int p = -1; p < count; ++p) {
            MENUITEMINFOA info = {};
            info.cbSize = sizeof info;
            info.fMask = MIIM_ID | MIIM_STRING;
            info.dwTypeData = buffer;
            info.cch = sizeof buffer;
            // Position -1 stands for the menu's own entry on the bar.
            GetMenuItemInfoA(p < 0 ? bar : menu, static_cast<UINT>(p < 0 ? m : p), TRUE, &info);
            bytes += info.cch;
        }
    }
    return bytes;
}

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "the toolkit needs a display\n");
        return 1;
    }
    standin::reset();
    g_extensionState.hostWindow = CreateHost();
    HMENU bar = GetMenu(g_extensionState.hostWindow);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "HiddenFrame");
    MenuMirror* mirror = new MenuMirror(frame);
    const wxString path = wxString::Format("Menu %d/Command %d of Menu %d", kMenus - 1,
                                           kCommandsPerMenu - 1, kMenus - 1);

    int id = 0;
    const double first = Milliseconds([&] { id = mirror->LookupMenuId(path); });
    std::vector<double> lookups, reads;
    size_t bytes = 0;
    for (int run = 0; run < kRuns; ++run) {
        reads.push_back(Milliseconds([&] { bytes = ReadEveryEntry(bar); }));
        lookups.push_back(Milliseconds([&] {
            if (mirror->LookupMenuId(path) != id)
                id = -1;
        }));
    }
    if (id <= 0) {
        std::fprintf(stderr, "the lookup of %s failed\n", static_cast<const char*>(path.utf8_str()));
        return 1;
    }
    const double lookup = Median(lookups);
    const double read = Median(reads);
    std::printf("host menu tree: %d commands in %d menus (%zu bytes of text)\n",
                kMenus * kCommandsPerMenu, kMenus, bytes);
    std::printf("first lookup, building the mirror:        %9.3f ms\n", first);
    std::printf("lookup with the mirror in place (median): %9.3f ms\n", lookup);
    std::printf("reading every host entry once (median):   %9.3f ms\n", read);
    std::printf("ratio, lookup to reading:                 %9.1f\n", lookup / read);
    std::printf("ratio, first lookup to reading:           %9.1f\n", first / read);
    delete mirror;
    frame->Destroy();
    wxEntryCleanup();
    return 0;
}
