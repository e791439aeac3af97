// Plays a 200-character key macro with real sleeps against the Win32 stand-in and prints its wall
// time against the waits the player must make: per character that has a key, the press delay
// after the modifier press and inside the tap, and the release delay inside the tap and after the
// modifier release. The difference is the player's own cost plus the sleeps' overshoot.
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
    std::sort(ratios.begin(), ratios.end());
    std::printf("median ratio of wall time to required waits: %.3f\n", ratios[ratios.size() / 2]);
    return 0;
}
