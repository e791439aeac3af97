// The key macro player on any macro: it must not crash, what one macro sends and sleeps stays
// within what its tokens can ask for and within a minute, and a macro that holds nothing leaves
// no key down.
#include "host/ExtensionState.h"
#include "host/HostCodePage.h"
#include "host/ToolkitBridge.h"
#include "macro/KeyMacroPlayer.h"
#include "platform/standin.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What one brace token may cost at most: a repeated tap of a key between its modifiers, or a
// wait; a repeat count is capped at kRepeatCap, as a wait is at KeyMacroPlayer::kLongestWait.
const size_t kRepeatCap = 10000;
const size_t kEntriesPerToken = 8 + 4 * kRepeatCap;
const unsigned long kSleepPerToken = KeyMacroPlayer::kLongestWait + 1000;
// What one character may cost: typed by its Alt+keypad code, "0" and up to five digits.
const size_t kEntriesPerByte = 32;
const unsigned long kSleepPerByte = 64;
// The Caps Lock normalisation around the macro.
const size_t kEntriesAround = 16;
const unsigned long kSleepAround = 32;

struct Budget {
    size_t entries;
    unsigned long sleepMs;
};

Budget g_budget;
unsigned long g_slept = 0;
std::string g_macro;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_key_macro: %s (%zu journal entries, %lu ms slept)\n", what,
                 standin::journal().size(), g_slept);
    std::abort();
}

// Past its minute a macro still finishes the tap or code under way, lets its modifiers go and
// sets Caps Lock back.
const unsigned long kLongestMacroSleep = KeyMacroPlayer::kLongestPlayMs + kSleepAround + kSleepPerByte;

// Called on every Sleep of the player, so that a macro that would run away is caught while it
// runs, not after it has filled the memory.
void CheckBudget(DWORD milliseconds)
{
    g_slept += milliseconds;
    if (standin::journal().size() > g_budget.entries)
        Fail("more input sent than the macro's tokens can ask for");
    if (g_slept > g_budget.sleepMs)
        Fail("longer sleeps than the macro's tokens can ask for");
    if (g_slept > kLongestMacroSleep)
        Fail("a macro slept for longer than its minute");
}

Budget BudgetOf(const std::string& macro)
{
    size_t braces = 0;
    for (char c : macro)
        braces += c == '{';
    return {kEntriesAround + kEntriesPerByte * macro.size() + kEntriesPerToken * braces,
            kSleepAround + kSleepPerByte * macro.size() + kSleepPerToken * braces};
}

// The macro as Ruby hands it over: every byte a character of the host code page, NUL included.
wxString MacroText(const std::string& bytes)
{
    wxString text;
    size_t start = 0;
    while (start <= bytes.size()) {
        const size_t nul = bytes.find('\0', start);
        const size_t end = nul == std::string::npos ? bytes.size() : nul;
        text += HostCodePage::ToText(bytes.substr(start, end - start).c_str());
        if (nul == std::string::npos)
            break;
        text += wxUniChar(0);
        start = nul + 1;
    }
    return text;
}

// Only a "DOWN"/"DN" mode or a ...DOWN action holds a key or button beyond its token.
bool HoldsNothing(const std::string& macro)
{
    std::string upper = macro;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper.find("DOWN") == std::string::npos && upper.find("DN") == std::string::npos;
}

void CheckNothingHeld()
{
    for (int vk = 1; vk < 256; ++vk) {
        if (GetAsyncKeyState(vk) & 0x8000) {
            std::fprintf(stderr, "fuzz_key_macro: key %d still down\n", vk);
            Fail("a macro that holds nothing left a key down");
        }
    }
}

HWND MakeHost()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = "FuzzHost";
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, "FuzzHost", "Untitled - SketchUp", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                           0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

// The player attaches to the thread of the hidden frame, which is its own.
HWND ToolkitBridge::WindowHandle(const wxWindow*)
{
    return g_extensionState.hostWindow;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    standin::reset();
    standin::set_real_sleep(false);
    g_extensionState.hostWindow = MakeHost();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The player works on host bytes; a character outside the code page becomes one "?".
    const wxString macro = MacroText(bytes);
    g_macro = HostCodePage::ToBytes(macro);
    g_budget = BudgetOf(g_macro);
    g_slept = 0;
    standin::set_sleep_observer(CheckBudget);
    {
        KeyMacroPlayer player;
        player.Play(macro, nullptr);
    }
    standin::set_sleep_observer(nullptr);
    CheckBudget(0);
    if (HoldsNothing(g_macro))
        CheckNothingHeld();
    return 0;
}
