// The filter of the keyboard configuration dialog over 10,000 commands (200 menus of 50): each
// keystroke of typing a filter and of erasing it again, from the text change until the tree is
// filled, laid out and drawn, against the 100 ms within which a user sees a keystroke answered.
// The toolkit needs the display.
#include "bench/BenchToolkit.h"
#include "bindings/wxKeyConfigPanel.h"
#include "bindings/wxKeyProfile.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

const int kMenus = 200;
const int kCommandsPerMenu = 50;
const int kRuns = 5;
const double kYardstickMs = 100.0;
// Typed one character at a time, then erased one at a time: "c" lets every command through,
// the longer texts fewer and fewer, the empty text brings back the whole collapsed tree.
const char kTyped[] = "command 4 menu 1";

typedef std::chrono::steady_clock Clock;

// The filter texts of one run, in the order the keystrokes make them.
std::vector<wxString> Keystrokes()
{
    std::vector<wxString> texts;
    const wxString typed(kTyped);
    for (size_t n = 1; n <= typed.length(); ++n)
        texts.push_back(typed.Left(n));
    for (size_t n = typed.length(); n-- > 0;)
        texts.push_back(typed.Left(n));
    return texts;
}

// The text change runs the filter; the idle time after it lets the tree lay itself out, and
// Update draws what changed.
double Keystroke(wxTextCtrl* filter, wxTreeCtrl* tree, const wxString& text)
{
    const Clock::time_point start = Clock::now();
    filter->SetValue(text);
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    tree->Update();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (!BenchToolkit::Start(argc, argv))
        return 1;
    wxLog::EnableLogging(false);
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "filter bench", wxPoint(20, 20),
                                 wxSize(640, 720));
    frame->SetMenuBar(BenchToolkit::MakeMenuBar(kMenus, kCommandsPerMenu));
    wxKeyConfigPanel* panel = new wxKeyConfigPanel(
        frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
        wxKeyConfigPanel::kUseTree | wxKeyConfigPanel::kShowApplyRow | wxTAB_TRAVERSAL);
    wxKeyProfile profile("Primary", "Primary Keyprofile");
    profile.ImportMenuCommands(frame->GetMenuBar());
    panel->AppendProfile(profile);
    panel->LoadMenuBar(frame->GetMenuBar(), "Menu bar");
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(panel, 1, wxGROW);
    frame->SetSizer(sizer);
    frame->Show();
    frame->Layout();
    wxTheApp->Yield(true);

    wxTextCtrl* filter = wxDynamicCast(panel->FindWindow(wxKeyConfigPanel::kIdFilter), wxTextCtrl);
    wxTreeCtrl* tree = wxDynamicCast(panel->FindWindow(wxKeyConfigPanel::kIdCommands), wxTreeCtrl);
    const std::vector<wxString> texts = Keystrokes();
    std::vector<std::vector<double>> times(texts.size());
    std::vector<unsigned> nodes(texts.size());
    for (int run = 0; run < kRuns; ++run) {
        for (size_t n = 0; n < texts.size(); ++n) {
            times[n].push_back(Keystroke(filter, tree, texts[n]));
            nodes[n] = static_cast<unsigned>(tree->GetCount());
        }
    }
    double slowest = 0;
    size_t slowestKey = 0;
    for (size_t n = 0; n < texts.size(); ++n) {
        std::sort(times[n].begin(), times[n].end());
        const double median = times[n][kRuns / 2];
        std::printf("filter \"%s\": %.1f ms, %u nodes in the tree\n",
                    static_cast<const char*>(texts[n].utf8_str()), median, nodes[n]);
        if (median > slowest) {
            slowest = median;
            slowestKey = n;
        }
    }
    std::printf("slowest keystroke over %d commands: \"%s\", %.1f ms (median of %d)\n",
                kMenus * kCommandsPerMenu,
                static_cast<const char*>(texts[slowestKey].utf8_str()), slowest, kRuns);
    std::printf("RATIO\tslowest filter keystroke, 10,000 commands / 100 ms\t%.2f\t<= 1\n",
                slowest / kYardstickMs);
    frame->Destroy();
    wxEntryCleanup();
    return 0;
}
