// The cost of menu path lookups (what TWGetMenuID does: a refresh of the mirror and the lookup)
// and of running a menu command by path (what TWSendMenuAction does) against merely reading
// every host entry once with GetMenuItemInfoA, measured in this run for host trees of 40 menus
// of 50 commands, 200 menus of 50 and one menu of 2,000: on an unchanged host, after one host
// entry changed, and for the first lookup, which builds the mirror.
#include "bench/BenchToolkit.h"
#include "host/ExtensionState.h"
#include "host/ToolkitBridge.h"
#include "menu/MenuCommandDispatch.h"
#include "menu/MenuMirror.h"
#include "platform/standin.h"

#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// No key macro is played here: every path sent must verify.
HWND ToolkitBridge::WindowHandle(const wxWindow*)
{
    return nullptr;
}

namespace {

const int kRuns = 21;
const int kFirstLookupRuns = 5;
const UINT kFirstHostId = 1000;

struct Layout {
    const char* name;
    int menus;
    int commandsPerMenu;
    // The ratio goal after one host entry changed, or null.
    const char* changedGoal;
};

const Layout kLayouts[] = {
    {"40x50", 40, 50, "<= 4"},
    {"200x50", 200, 50, "<= 4"},
    {"1x2000", 1, 2000, "<= 6"},
};

int g_commandsSent = 0;

LRESULT CALLBACK HostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        ++g_commandsSent;
    return DefWindowProcA(window, message, wParam, lParam);
}

// Texts shaped like the host's: a mnemonic, words, and an accelerator text on some entries.
std::string CommandText(int menu, int command, const char* accelerator = nullptr)
{
    std::string text = "&Command " + std::to_string(command) + " of Menu " + std::to_string(menu);
    if (accelerator)
        text += accelerator;
    else if (command % 5 == 0)
        text += "\tCtrl+Shift+F" + std::to_string(1 + command % 12);
    return text;
}

HWND CreateHost(const Layout& layout)
{
    standin::reset();
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = HostProcedure;
    windowClass.lpszClassName = "MenuBenchHost";
    RegisterClassA(&windowClass);
    HMENU bar = CreateMenu();
    UINT nextId = kFirstHostId;
    for (int m = 0; m < layout.menus; ++m) {
        HMENU menu = CreatePopupMenu();
        for (int c = 0; c < layout.commandsPerMenu; ++c)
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

void PrintRatio(const std::string& what, double ratio, const char* goal)
{
    std::printf("RATIO\t%s\t%.2f\t%s\n", what.c_str(), ratio, goal ? goal : "-");
}

// One layout's host, mirror and dispatch, the path of its last command and that command's
// host identifier.
class Bench {
public:
    explicit Bench(const Layout& layout)
        : m_layout(layout),
          m_host(CreateHost(layout)),
          m_frame(new wxFrame(nullptr, wxID_ANY, "HiddenFrame")),
          m_mirror(new MenuMirror(m_frame)),
          m_dispatch(new MenuCommandDispatch(m_mirror)),
          m_path(wxString::Format("Menu %d/Command %d of Menu %d", layout.menus - 1,
                                  layout.commandsPerMenu - 1, layout.menus - 1))
    {
        g_extensionState.hostWindow = m_host;
    }

    ~Bench()
    {
        delete m_dispatch;
        delete m_mirror;
        // Without an event loop a destroyed frame would never go, and the toolkit's work would
        // grow with the frames left over.
        delete m_frame;
        g_extensionState.hostWindow = nullptr;
    }

    double Lookup(bool* ok)
    {
        int id = 0;
        const double ms = Milliseconds([&] { id = m_mirror->LookupMenuId(m_path); });
        *ok = *ok && id > 0;
        return ms;
    }

    double Send(bool* ok)
    {
        const int sent = g_commandsSent;
        const double ms = Milliseconds([&] { m_dispatch->SendMenuAction(m_path); });
        *ok = *ok && g_commandsSent == sent + 1;
        return ms;
    }

    double Read()
    {
        return Milliseconds([&] { m_bytes = ReadEveryEntry(GetMenu(m_host)); });
    }

    // An entry in the middle of the tree changes its state or its accelerator text.
    void ChangeOneEntry(int run, bool text)
    {
        HMENU menu = GetSubMenu(GetMenu(m_host), m_layout.menus / 2);
        const UINT position = static_cast<UINT>(m_layout.commandsPerMenu / 2);
        if (text) {
            std::string label = CommandText(m_layout.menus / 2, static_cast<int>(position),
                                            run % 2 ? "\tCtrl+1" : "\tCtrl+2");
            MENUITEMINFOA info = {};
            info.cbSize = sizeof info;
            info.fMask = MIIM_STRING;
            info.dwTypeData = &label[0];
            SetMenuItemInfoA(menu, position, TRUE, &info);
        } else {
            const bool grayed = GetMenuState(menu, position, MF_BYPOSITION) & MF_GRAYED;
            EnableMenuItem(menu, position, MF_BYPOSITION | (grayed ? MF_ENABLED : MF_GRAYED));
        }
    }

    size_t m_bytes = 0;

private:
    const Layout& m_layout;
    HWND m_host;
    wxFrame* m_frame;
    MenuMirror* m_mirror;
    MenuCommandDispatch* m_dispatch;
    wxString m_path;
};

struct Figures {
    double first;
    double lookup;
    double send;
    double afterState;
    double afterText;
    double read;
    size_t bytes;
};

double FirstLookup(const Layout& layout, bool* ok)
{
    Bench bench(layout);
    return bench.Lookup(ok);
}

// The first lookups of all layouts take turns, so that a change in the machine's load between
// them does not pass for growth.
std::vector<double> FirstLookups(bool* ok)
{
    std::vector<std::vector<double>> runs(sizeof kLayouts / sizeof kLayouts[0]);
    for (int run = 0; run < kFirstLookupRuns; ++run) {
        for (size_t i = 0; i < runs.size(); ++i)
            runs[i].push_back(FirstLookup(kLayouts[i], ok));
    }
    std::vector<double> medians;
    for (const std::vector<double>& layoutRuns : runs)
        medians.push_back(Median(layoutRuns));
    return medians;
}

Figures Measure(const Layout& layout, bool* ok)
{
    Figures figures = {};
    Bench bench(layout);
    bench.Lookup(ok);
    std::vector<double> reads, lookups, sends, afterState, afterText;
    for (int run = 0; run < kRuns; ++run) {
        reads.push_back(bench.Read());
        lookups.push_back(bench.Lookup(ok));
        sends.push_back(bench.Send(ok));
        bench.ChangeOneEntry(run, false);
        afterState.push_back(bench.Lookup(ok));
        bench.ChangeOneEntry(run, true);
        afterText.push_back(bench.Lookup(ok));
    }
    figures.read = Median(reads);
    figures.lookup = Median(lookups);
    figures.send = Median(sends);
    figures.afterState = Median(afterState);
    figures.afterText = Median(afterText);
    figures.bytes = bench.m_bytes;
    return figures;
}

void Report(const Layout& layout, const Figures& f)
{
    std::printf("host menu tree %s: %d commands in %d menus (%zu bytes of text)\n", layout.name,
                layout.menus * layout.commandsPerMenu, layout.menus, f.bytes);
    std::printf("  reading every host entry once (median):   %9.3f ms\n", f.read);
    std::printf("  first lookup, building the mirror:        %9.3f ms\n", f.first);
    std::printf("  lookup, host unchanged (median):          %9.3f ms\n", f.lookup);
    std::printf("  send, host unchanged (median):            %9.3f ms\n", f.send);
    std::printf("  lookup after one state changed (median):  %9.3f ms\n", f.afterState);
    std::printf("  lookup after one text changed (median):   %9.3f ms\n", f.afterText);
    const std::string prefix = std::string(layout.name) + ": ";
    PrintRatio(prefix + "lookup, host unchanged / bare read", f.lookup / f.read, "<= 3");
    PrintRatio(prefix + "send, host unchanged / bare read", f.send / f.read, "<= 3");
    PrintRatio(prefix + "lookup after a state change / bare read", f.afterState / f.read,
               layout.changedGoal);
    PrintRatio(prefix + "lookup after a text change / bare read", f.afterText / f.read,
               layout.changedGoal);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!BenchToolkit::Start(argc, argv))
        return 1;
    bool ok = true;
    std::vector<Figures> figures;
    const std::vector<double> firstLookups = FirstLookups(&ok);
    for (size_t i = 0; i < firstLookups.size(); ++i) {
        figures.push_back(Measure(kLayouts[i], &ok));
        figures.back().first = firstLookups[i];
    }
    for (size_t i = 0; i < figures.size(); ++i)
        Report(kLayouts[i], figures[i]);
    // 40x50 and 200x50: 2,000 and 10,000 commands.
    PrintRatio("first lookup, 10,000 / 2,000 commands", figures[1].first / figures[0].first,
               "<= 6");
    wxEntryCleanup();
    if (!ok) {
        std::fprintf(stderr, "a lookup found nothing, or a path was not sent as a host command\n");
        return 1;
    }
    return 0;
}
