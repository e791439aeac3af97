// The user command file at 1,000 and 10,000 bindings over a menu mirror of as many commands:
// writing it against writing the same bytes with fsync, and reading it back against a minimal
// parse of the same bytes (the lines tokenised, the quoted texts taken, a hash map filled) and
// against Ruby's load of the same file with a stub receiver, each measured in this run; and the
// keyboard configuration flow until its dialog is on the screen, over a menu bar of 10,000
// commands and a file of 1,000 bindings. The toolkit needs the display.
#include "bench/BenchToolkit.h"
#include "bindings/KeyConfigurationFlow.h"
#include "bindings/UserCommandFile.h"
#include "bindings/wxCmd.h"
#include "bindings/wxKeyProfile.h"
#include "bindings/wxKeyProfileArray.h"
#include "bindings/wxMenuCmd.h"
#include "host/ExtensionState.h"
#include "menu/MenuMirror.h"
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
#include <string_view>
#include <unistd.h>
#include <unordered_map>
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

// The host's menus of as many commands, with the benchmarks' command texts, and their mirror.
class MirroredHost {
public:
    explicit MirroredHost(int commands)
    {
        standin::reset();
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.lpszClassName = "FileBenchMirrorHost";
        RegisterClassA(&windowClass);
        HMENU bar = CreateMenu();
        UINT id = 1000;
        for (int m = 0; m < commands / kCommandsPerMenu; ++m) {
            HMENU menu = CreatePopupMenu();
            for (int c = 0; c < kCommandsPerMenu; ++c)
                AppendMenuA(menu, MF_STRING, id++, BenchToolkit::CommandText(m, c).mb_str());
            AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu),
                        BenchToolkit::MenuTitle(m).mb_str());
        }
        g_extensionState.hostWindow =
            CreateWindowExA(0, "FileBenchMirrorHost", "Untitled - SketchUp", WS_OVERLAPPEDWINDOW,
                            0, 0, 800, 600, nullptr, bar, nullptr, nullptr);
        m_frame = new wxFrame(nullptr, wxID_ANY, "HiddenFrame");
        m_mirror = new MenuMirror(m_frame);
        m_mirror->RefreshMenuMirror();
    }
    ~MirroredHost()
    {
        delete m_mirror;
        delete m_frame;
        g_extensionState.hostWindow = nullptr;
    }
    const MenuMirror& Mirror() const { return *m_mirror; }

private:
    wxFrame* m_frame;
    MenuMirror* m_mirror;
};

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

// The quoted text after the marker on the line, escapes undone.
std::string_view QuotedAfter(std::string_view line, std::string_view marker, std::string* text)
{
    const size_t at = line.find(marker);
    if (at == std::string_view::npos)
        return {};
    size_t n = line.find('"', at);
    text->clear();
    for (++n; n < line.size() && line[n] != '"'; ++n) {
        if (line[n] == '\\' && n + 1 < line.size())
            ++n;
        *text += line[n];
    }
    return *text;
}

// The least a reader of the file must do: tokenise the lines, take the quoted texts of the
// actions and registrations, and fill a hash map from menu path to key text.
size_t MinimalParse(const std::string& bytes)
{
    std::unordered_map<std::string, std::string> keys;
    std::string path, key, text;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string_view line(bytes.data() + start, end - start);
        start = end + 1;
        if (!QuotedAfter(line, "TWSendMenuAction(", &text).empty())
            path = text;
        else if (!QuotedAfter(line, "#@kbJockey.RegisterCommand(", &text).empty())
            keys[path] = text;
    }
    return keys.size();
}

// Ruby's own load of the file with a stub receiver, median milliseconds as the script prints
// them; negative when there is no Ruby to ask.
double RubyLoad(const wxString& path)
{
    const std::string command = std::string(TW_BENCH_RUBY) + " " + TW_BENCH_RUBY_LOAD + " '" +
                                path.utf8_string() + "'";
    FILE* script = popen(command.c_str(), "r");
    if (!script)
        return -1;
    double ms = -1;
    if (std::fscanf(script, "%lf", &ms) != 1)
        ms = -1;
    return pclose(script) == 0 ? ms : -1;
}

void PrintRatio(const char* what, double ratio, const char* goal)
{
    std::printf("RATIO\t%s\t%.2f\t%s\n", what, ratio, goal);
}

struct FileTimes {
    double write, read, rawWrite, rawRead, minimalParse, rubyLoad;
};

// Over a mirror of as many commands as there are bindings, each bound once; paths resolve
// through the mirror, as when the hidden frame runs the flow.
FileTimes MeasureFile(const wxString& folder, int bindings)
{
    const MirroredHost host(bindings);
    wxMenuBar* bar = host.Mirror().m_mirrorMenuBar;
    wxMenuCmd::s_commandMenuBar = bar;
    wxMenuCmd::s_commandIndex = &host.Mirror();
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
    size_t parsed = 0;
    times.minimalParse = MedianOf(kRuns, [&] { parsed = MinimalParse(FileBytes(path)); });
    times.rubyLoad = RubyLoad(path);
    std::printf("%d bindings, %zu bytes: write %.2f ms (raw write+fsync %.2f ms), "
                "read %.2f ms (raw read %.3f ms, minimal parse %.3f ms of %zu bindings, Ruby's "
                "load %.2f ms), %d commands read back\n",
                bindings, bytes.size(), times.write, times.rawWrite, times.read, times.rawRead,
                times.minimalParse, parsed, times.rubyLoad, read);
    profiles.Clear();
    wxMenuCmd::s_commandIndex = nullptr;
    wxMenuCmd::s_commandMenuBar = nullptr;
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
    frame->SetMenuBar(
        BenchToolkit::MakeMenuBar(kDialogCommands / kCommandsPerMenu, kCommandsPerMenu));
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
    PrintRatio("user command file write, 10,000 bindings / raw write+fsync",
               large.write / large.rawWrite, "<= 12");
    PrintRatio("user command file read, 1,000 bindings / minimal parse of the same bytes",
               small.read / small.minimalParse, "<= 2");
    PrintRatio("user command file read, 10,000 bindings / minimal parse of the same bytes",
               large.read / large.minimalParse, "<= 2");
    if (small.rubyLoad > 0 && large.rubyLoad > 0) {
        PrintRatio("user command file read, 1,000 bindings / Ruby's load of the file",
                   small.read / small.rubyLoad, "-");
        PrintRatio("user command file read, 10,000 bindings / Ruby's load of the file",
                   large.read / large.rubyLoad, "-");
    }
    PrintRatio("user command file write, 10,000 / 1,000 bindings", large.write / small.write,
               "<= 12");
    PrintRatio("user command file read, 10,000 / 1,000 bindings", large.read / small.read,
               "<= 11");
    PrintRatio("TWCmdKeyConfig until shown (10,000 commands, 1,000 bindings) / 300 ms",
               dialog / 300.0, "<= 1");
    wxEntryCleanup();
    return dialog < 0 ? 1 : 0;
}
