// Plays a 200-character key macro with real sleeps against the Win32 stand-in and prints its wall
// time against the waits the player must make: per character that has a key, the press delay
// after the modifier press and inside the tap, and the release delay inside the tap and after the
// modifier release. The difference is the player's own cost plus the sleeps' overshoot.
// Then it plays a long macro of empty brace tokens, which wait for nothing and send nothing, so
// that all its time is the interpreter's own: its cost per token.
#include "host/ExtensionState.h"
#include "host/ToolkitBridge.h"
#include "macro/KeyMacroPlayer.h"
#include "platform/standin.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// No toolkit runs here, so the player has no window to attach to and skips the modifier wait.
HWND ToolkitBridge::WindowHandle(const wxWindow*)
{
    return nullptr;
}

namespace {

const int kPressDelayMs = 1;
const int kReleaseDelayMs = 5;
const int kRuns = 5;
const int kEmptyTokens = 1000000;
const double kTokenGoalUs = 1.0;

// Text without prefix or brace characters, upper and lower case, digits and punctuation.
std::string BenchMacro()
{
    const std::string sentence = "The quick brown fox jumps over the lazy dog, 0123456789. ";
    std::string macro;
    while (macro.size() < 200)
        macro += sentence;
    macro.resize(200);
    return macro;
}

long RequiredWaitMs(const std::string& macro)
{
    long total = 0;
    for (char c : macro) {
        if (VkKeyScanA(c) != -1)
            total += 2 * kPressDelayMs + 2 * kReleaseDelayMs;
    }
    return total;
}

long JournalSleepMs()
{
    long total = 0;
    for (const standin::JournalEntry& e : standin::journal()) {
        if (e.kind == standin::JournalKind::Sleep)
            total += e.sleepMs;
    }
    return total;
}

// Nobody runs a message loop here; take the injected input so that the queue starts empty.
void DrainInput()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
}

HWND CreateHost()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = "MacroBenchHost";
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, "MacroBenchHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480,
                           nullptr, nullptr, nullptr, nullptr);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Wall time of a macro of empty brace tokens, in microseconds per token, the median of the runs.
double EmptyTokenCostUs(KeyMacroPlayer& player)
{
    std::string macro;
    macro.reserve(2 * kEmptyTokens);
    for (int i = 0; i < kEmptyTokens; ++i)
        macro += "{}";
    const wxString text = wxString::FromUTF8(macro.c_str());
    std::vector<double> costs;
    for (int run = 1; run <= kRuns; ++run) {
        standin::clear_journal();
        auto start = std::chrono::steady_clock::now();
        player.Play(text, nullptr);
        auto end = std::chrono::steady_clock::now();
        const double us = std::chrono::duration<double, std::micro>(end - start).count() / kEmptyTokens;
        std::printf("run %d: %d empty tokens, %.3f us per token, %zu journal entries\n", run, kEmptyTokens, us,
                    standin::journal().size());
        costs.push_back(us);
    }
    return Median(costs);
}

// Each figure once more as "RATIO<TAB>what<TAB>ratio<TAB>goal", for the table of all benchmarks.
void PrintRatio(const char* what, double ratio, const char* goal)
{
    std::printf("RATIO\t%s\t%.3f\t%s\n", what, ratio, goal);
}

}  // namespace

int main()
{
    standin::reset();
    standin::set_real_sleep(true);
    g_extensionState.hostWindow = CreateHost();
    const std::string macro = BenchMacro();
    const long required = RequiredWaitMs(macro);
    KeyMacroPlayer player;
    std::vector<double> ratios;
    for (int run = 1; run <= kRuns; ++run) {
        DrainInput();
        standin::clear_journal();
        auto start = std::chrono::steady_clock::now();
        player.Play(wxString::FromUTF8(macro.c_str()), nullptr);
        auto end = std::chrono::steady_clock::now();
        double wallMs = std::chrono::duration<double, std::milli>(end - start).count();
        long slept = JournalSleepMs();
        std::printf("run %d: %zu characters, wall %.1f ms, required waits %ld ms, slept %ld ms, ratio %.3f\n",
                    run, macro.size(), wallMs, required, slept, wallMs / required);
        if (slept != required) {
            std::printf("the player slept %ld ms where %ld ms are required\n", slept, required);
            return 1;
        }
        ratios.push_back(wallMs / required);
    }
    const double pacing = Median(ratios);
    std::printf("median ratio of wall time to required waits: %.3f\n", pacing);
    const double tokenUs = EmptyTokenCostUs(player);
    std::printf("median cost of an empty token: %.3f us (goal: at most %.1f us)\n", tokenUs, kTokenGoalUs);
    PrintRatio("key macro: wall time / required waits, 200 characters", pacing, "-");
    PrintRatio("key macro: us per empty {} token / 1 us", tokenUs / kTokenGoalUs, "<= 1");
    return 0;
}
