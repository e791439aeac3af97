// The user command file at 1,000 and 10,000 bindings: writing it and reading it back, each
// against raw file I/O of the same bytes in this run (writing them with fsync, reading them);
// and the keyboard configuration flow until its dialog is on the screen, over a menu bar of
// 10,000 commands and a file of 1,000 bindings. The toolkit needs the display.
#include "bench/BenchToolkit.h"
#include "bindings/KeyConfigurationFlow.h"
#include "bindings/UserCommandFile.h"
#include "bindings/wxCmd.h"
#include "bindings/wxKeyProfile.h"
#include "bindings/wxKeyProfileArray.h"
#include "bindings/wxMenuCmd.h"
#include "platform/standin.h"
#include "platform/win32.h"

#include <wx/dialog.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/modalhook.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const int kCommandsPerMenu = 50;
const int kDialogCommands = 10000;
const int kRuns = 7;
const int kDialogRuns = 5;

typedef std::chrono::steady_clock Clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Milliseconds(const std::function<void()>& work)
{
    const Clock::time_point start = Clock::now();
    work();
    return MillisecondsSince(start);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double MedianOf(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(Milliseconds(work));
    return Median(times);
}

// Labels shaped like the mirror's: a mnemonic, words, and an accelerator text on some entries.
wxMenuBar* MakeMenuBar(int commands)
{
    wxMenuBar* bar = new wxMenuBar;
    int id = 1000;
    for (int m = 0; m < commands / kCommandsPerMenu; ++m) {
        wxMenu* menu = new wxMenu;
        for (int c = 0; c < kCommandsPerMenu; ++c) {
            wxString text = wxString::Format("&Command %d of Menu %d", c, m);
            if (c % 5 == 0)
                text << "\tCtrl+Shift+F" << 1 + c % 12;
            menu->Append(id++, text);
        }
        bar->Append(menu, wxString::Format("Menu &%d", m));
    }
    return bar;
}

// One profile binding the first `bindings` commands of the bar, a key text each.
void BindCommands(wxKeyProfileArray& profiles, wxMenuBar* bar, int bindings)
{
    profiles.Clear();
    wxKeyProfile* profile = new wxKeyProfile("Primary", "Primary Keyprofile");
    profile->ImportMenuCommands(bar);
    for (int n = 0; n < bindings; ++n)
        profile->GetCommand(n)->AddShortcut(wxString::Format("k%d", n));
    profiles.Add(profile);
}

std::string FileBytes(const wxString& path)
{
    wxFile file(path);
    std::string bytes(file.Length(), '\0');
    file.Read(&bytes[0], bytes.size());
    return bytes;
}

void RawWrite(const wxString& path, const std::string& bytes)
{
    wxFile file(path, wxFile::write);
    file.Write(bytes.data(), bytes.size());
    file.Flush();
}

size_t RawRead(const wxString& path)
{
    wxFile file(path);
    std::string bytes(file.Length(), '\0');
    return file.Read(&bytes[0], bytes.size());
}

void PrintRatio(const char* what, double ratio, const char* goal)
{
    std::printf("RATIO\t%s\t%.2f\t%s\n", what, ratio, goal);
}

struct FileTimes {
    double write, read, rawWrite, rawRead;
};

// Over a menu bar of as many commands as there are bindings, each bound once.
FileTimes MeasureFile(const wxString& folder, int bindings)
{
    wxMenuBar* bar = MakeMenuBar(bindings);
    wxMenuCmd::s_commandMenuBar = bar;
    wxKeyProfileArray profiles;
    BindCommands(profiles, bar, bindings);
    const wxString path = folder + "/UserKBCommands.rb";
    const wxString rawPath = folder + "/raw.rb";
    WriteUserCommandFile(profiles, path);
    const std::string bytes = FileBytes(path);
    FileTimes times;
    times.write = MedianOf(kRuns, [&] { WriteUserCommandFile(profiles, path); });
    times.rawWrite = MedianOf(kRuns, [&] { RawWrite(rawPath, bytes); });
    int read = 0;
    times.read = MedianOf(kRuns, [&] {
        wxKeyProfileArray back;
        ReadUserCommandFile(back, path);
        read = back.GetCount() == 1 ? back.Item(0)->GetCommandCount() : 0;
    });
    times.rawRead = MedianOf(kRuns, [&] { RawRead(rawPath); });
    std::printf("%d bindings, %zu bytes: write %.2f ms (raw write+fsync %.2f ms), "
                "read %.2f ms (raw read %.3f ms), %d commands read back\n",
                bindings, bytes.size(), times.write, times.rawWrite, times.read, times.rawRead,
                read);
    wxMenuCmd::s_commandMenuBar = nullptr;
    delete bar;
    return times;
}

// Once the dialog's modal loop runs: the time it took to be on the screen, then Cancel.
class DialogWatch : public wxModalDialogHook {
public:
    explicit DialogWatch(Clock::time_point* start) : m_start(start) { Register(); }

    std::vector<double> built, shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        built.push_back(MillisecondsSince(*m_start));
        dialog->Bind(wxEVT_IDLE, [this, dialog](wxIdleEvent& event) {
            event.Skip();
            if (!dialog->IsModal() || !dialog->IsShownOnScreen())
                return;
            shown.push_back(MillisecondsSince(*m_start));
            dialog->EndModal(wxID_CANCEL);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    Clock::time_point* m_start;
};

HWND CreateHostWindow()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = "FileBenchHost";
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, "FileBenchHost", "Untitled - SketchUp",
                           WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr,
                           nullptr, nullptr);
}

double MeasureDialog(const wxString& folder)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "HiddenFrame");
    frame->SetMenuBar(MakeMenuBar(kDialogCommands));
    wxKeyProfileArray profiles;
    BindCommands(profiles, frame->GetMenuBar(), 1000);
    WriteUserCommandFile(profiles, folder + "/TapWire/UserKBCommands.rb");
    const HWND host = CreateHostWindow();
    KeyConfigurationFlow flow;
    Clock::time_point start;
    DialogWatch watch(&start);
    for (int run = 0; run < kDialogRuns; ++run) {
        start = Clock::now();
        flow.RunKeyConfiguration(frame, host, folder + "/TapWire.so");
    }
    frame->Destroy();
    if (watch.shown.size() != static_cast<size_t>(kDialogRuns)) {
        std::fprintf(stderr, "the dialog was not shown every time\n");
        return -1;
    }
    std::printf("TWCmdKeyConfig until the dialog is shown, %d commands, 1,000 bindings: "
                "%.1f ms (median of %d; first %.1f ms), of which built %.1f ms\n",
                kDialogCommands, Median(watch.shown), kDialogRuns, watch.shown[0],
                Median(watch.built));
    return Median(watch.shown);
}

} // namespace

int main(int argc, char** argv)
{
    if (!BenchToolkit::Start(argc, argv))
        return 1;
    wxLog::EnableLogging(false);
    standin::reset();
    char pattern[] = "/tmp/tw-file-bench-XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const wxString folder = pattern;
    wxCmd::DeclareCommandType(kMenuCmdType, wxMenuCmd::CreateNew);

    const FileTimes small = MeasureFile(folder, 1000);
    const FileTimes large = MeasureFile(folder, 10000);
    const double dialog = MeasureDialog(folder);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);

    PrintRatio("user command file write, 1,000 bindings / raw write+fsync",
               small.write / small.rawWrite, "<= 20");
    PrintRatio("user command file read, 1,000 bindings / raw read", small.read / small.rawRead,
               "<= 20");
    PrintRatio("user command file write, 10,000 bindings / raw write+fsync",
               large.write / large.rawWrite, "<= 20");
    PrintRatio("user command file read, 10,000 bindings / raw read", large.read / large.rawRead,
               "<= 20");
    PrintRatio("user command file write, 10,000 / 1,000 bindings", large.write / small.write,
               "<= 12");
    PrintRatio("user command file read, 10,000 / 1,000 bindings", large.read / small.read,
               "<= 12");
    PrintRatio("TWCmdKeyConfig until shown (10,000 commands, 1,000 bindings) / 300 ms",
               dialog / 300.0, "<= 1");
    wxEntryCleanup();
    return dialog < 0 ? 1 : 0;
}
