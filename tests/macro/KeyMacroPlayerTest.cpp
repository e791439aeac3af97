// Plays macros against the Win32 stand-in and compares its journal of synthetic input and sleeps
// with the expected sequence, written in a compact notation:
//   A+ / A-     key press / release of a virtual key, "*" behind it when sent extended
//   w5          Sleep(5)
//   LD RU ...   mouse button records (left/right/middle, down/up)
//   [A]         a character typed without modifiers: w1 A+ w1 A- w5 w5
//   [+A]        a character typed with Shift: SHIFT+ w1 A+ w1 A- w5 SHIFT- w5
//   <0233>      Alt held around keypad taps of the digits: ALT+ w1 NUM0+ w1 NUM0- w5 ... ALT- w5
// A key record whose scan code is not the layout's for that key shows "@scan".
#include "host/ExtensionState.h"
#include "host/ToolkitBridge.h"
#include "macro/KeyMacroPlayer.h"
#include "platform/standin.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The window whose thread the player attaches to; the toolkit is not running in these tests.
HWND g_attachHandle = nullptr;

}  // namespace

HWND ToolkitBridge::WindowHandle(const wxWindow*)
{
    return g_attachHandle;
}

namespace {

std::string KeyName(int vk)
{
    static const std::map<int, std::string> names = {
        {VK_SHIFT, "SHIFT"},   {VK_CONTROL, "CTRL"},     {VK_MENU, "ALT"},
        {VK_RETURN, "ENTER"},  {VK_TAB, "TAB"},          {VK_SPACE, "SPACE"},
        {VK_END, "END"},       {VK_DELETE, "DEL"},       {VK_CAPITAL, "CAPS"},
        {VK_APPS, "APPS"},     {VK_RCONTROL, "RCTRL"},   {VK_OEM_2, "OEM2"},
        {VK_OEM_3, "OEM3"},    {VK_OEM_4, "OEM4"},       {VK_OEM_6, "OEM6"},
        {VK_OEM_PLUS, "OEMPLUS"},
    };
    auto it = names.find(vk);
    if (it != names.end())
        return it->second;
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return std::string(1, static_cast<char>(vk));
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return "NUM" + std::to_string(vk - VK_NUMPAD0);
    if (vk >= VK_F1 && vk <= VK_F12)
        return "F" + std::to_string(vk - VK_F1 + 1);
    return "vk" + std::to_string(vk);
}

std::string MouseName(DWORD flags)
{
    switch (flags) {
    case MOUSEEVENTF_LEFTDOWN: return "LD";
    case MOUSEEVENTF_LEFTUP: return "LU";
    case MOUSEEVENTF_RIGHTDOWN: return "RD";
    case MOUSEEVENTF_RIGHTUP: return "RU";
    case MOUSEEVENTF_MIDDLEDOWN: return "MD";
    case MOUSEEVENTF_MIDDLEUP: return "MU";
    default: return "mouse" + std::to_string(flags);
    }
}

std::string RenderKey(const standin::JournalEntry& e)
{
    std::string text = KeyName(e.vk) + ((e.flags & KEYEVENTF_KEYUP) ? "-" : "+");
    if (e.flags & KEYEVENTF_EXTENDEDKEY)
        text += "*";
    if (e.flags & ~DWORD(KEYEVENTF_KEYUP | KEYEVENTF_EXTENDEDKEY))
        text += "!" + std::to_string(e.flags);
    if (e.scan != (MapVirtualKeyA(e.vk, MAPVK_VK_TO_VSC) & 0xFF))
        text += "@" + std::to_string(e.scan);
    return text;
}

std::string Render(const std::vector<standin::JournalEntry>& journal)
{
    std::vector<std::string> words;
    for (const standin::JournalEntry& e : journal) {
        switch (e.kind) {
        case standin::JournalKind::Key: words.push_back(RenderKey(e)); break;
        case standin::JournalKind::Sleep: words.push_back("w" + std::to_string(e.sleepMs)); break;
        case standin::JournalKind::Mouse:
            words.push_back(MouseName(e.flags));
            if (e.dx || e.dy)
                words.back() += "@" + std::to_string(e.dx) + "," + std::to_string(e.dy);
            break;
        case standin::JournalKind::MessageBox: words.push_back("box:" + e.text); break;
        }
    }
    std::string text;
    for (const std::string& w : words)
        text += (text.empty() ? "" : " ") + w;
    return text;
}

std::string ExpandWord(const std::string& word)
{
    if (word.size() > 2 && word.front() == '[' && word.back() == ']') {
        bool shifted = word[1] == '+';
        std::string key = word.substr(shifted ? 2 : 1, word.size() - (shifted ? 3 : 2));
        std::string tap = key + "+ w1 " + key + "- w5";
        return shifted ? "SHIFT+ w1 " + tap + " SHIFT- w5" : "w1 " + tap + " w5";
    }
    if (word.size() >= 2 && word.front() == '<' && word.back() == '>') {
        std::string text = "ALT+ w1";
        for (char d : word.substr(1, word.size() - 2))
            text += std::string(" NUM") + d + "+ w1 NUM" + d + "- w5";
        return text + " ALT- w5";
    }
    return word;
}

std::string Expand(const std::string& expected)
{
    std::istringstream in(expected);
    std::string word;
    std::string text;
    while (in >> word)
        text += (text.empty() ? "" : " ") + ExpandWord(word);
    return text;
}

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        standin::reset();
        standin::set_real_sleep(false);
        standin::set_sleep_observer(nullptr);
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.lpszClassName = "MacroTestHost";
        RegisterClassA(&windowClass);
        m_host = CreateWindowExA(0, "MacroTestHost", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr);
        g_extensionState.hostWindow = m_host;
        // Like the hidden frame, the attach window belongs to the player's own thread.
        g_attachHandle = m_host;
        m_player = new KeyMacroPlayer;
    }

    void TearDown() override
    {
        delete m_player;
        standin::set_sleep_observer(nullptr);
        standin::reset();
    }

    // Plays the macro (UTF-8, as it comes from Ruby) and returns what it sent.
    std::string Play(const std::string& macro)
    {
        standin::clear_journal();
        m_player->Play(wxString::FromUTF8(macro.data(), macro.size()), nullptr);
        return Render(standin::journal());
    }

    // Sets toggle bits and pressed keys in the thread's key state.
    static void SetKeys(std::initializer_list<std::pair<int, BYTE>> keys)
    {
        BYTE state[256] = {};
        for (const auto& key : keys)
            state[key.first] = key.second;
        SetKeyboardState(state);
    }

    HWND m_host = nullptr;
    KeyMacroPlayer* m_player = nullptr;
};

struct MacroCase {
    const char* name;
    const char* before;  // played first on the same player; its input is not compared
    const char* macro;
    const char* expected;
    int toggledKey = 0;  // a key whose toggle the key state reports on when the macro starts
};

const MacroCase kMacroCases[] = {
    {"Empty", "", "", ""},
    {"LowerCase", "", "abc", "[A] [B] [C]"},
    {"UpperCaseShiftsEachLetter", "", "ABC", "[+A] [+B] [+C]"},
    {"OrdinaryPunctuationAndBlank", "", "}~( ", "[+OEM6] [+OEM3] [+9] [SPACE]"},
    {"CtrlPrefix", "", "^c", "CTRL+ w1 C+ w1 C- w5 CTRL- w5"},
    {"AltPrefix", "", "!e", "ALT+ w1 E+ w1 E- w5 ALT- w5"},
    {"PrefixesAccumulate", "", "^+a", "SHIFT+ CTRL+ w1 A+ w1 A- w5 CTRL- SHIFT- w5"},
    {"AllThreePrefixes", "", "!^+a", "SHIFT+ CTRL+ ALT+ w1 A+ w1 A- w5 ALT- CTRL- SHIFT- w5"},
    {"CharacterNeedingCtrl", "", "a\nb", "[A] CTRL+ w1 ENTER+ w1 ENTER- w5 CTRL- w5 [B]"},
    {"HeldCtrlNotPressedForCharacter", "{CTRLDOWN}", "\n", "[ENTER]"},
    {"PrefixesOnKeyword", "", "^+{F5}", "SHIFT+ CTRL+ w1 F5+ w1 F5- w5 CTRL- SHIFT- w5"},
    {"PrefixAppliesToNextKeyOnly", "", "^ab", "CTRL+ w1 A+ w1 A- w5 CTRL- w5 [B]"},
    {"KeywordLowerCase", "", "{enter}", "[ENTER]"},
    {"KeywordMixedCase", "", "{Enter}", "[ENTER]"},
    {"RepeatCount", "", "{ENTER 3}", "w1 ENTER+ w1 ENTER- w5 ENTER+ w1 ENTER- w5 ENTER+ w1 ENTER- w5 w5"},
    {"RepeatZeroTapsOnce", "", "{ENTER 0}", "[ENTER]"},
    {"RepeatNegativeTapsOnce", "", "{ENTER -2}", "[ENTER]"},
    {"RepeatUnreadableTapsOnce", "", "{ENTER x}", "[ENTER]"},
    {"RepeatReadUpToNonDigit", "", "{ENTER 2x}", "w1 ENTER+ w1 ENTER- w5 ENTER+ w1 ENTER- w5 w5"},
    {"WordsAfterTheSecondIgnored", "", "{ENTER   2 extra words}",
     "w1 ENTER+ w1 ENTER- w5 ENTER+ w1 ENTER- w5 w5"},
    {"LeadingBlanksSkipped", "", "{  TAB}", "[TAB]"},
    {"TabDown", "", "{TAB DOWN}", "TAB+"},
    {"TabUp", "", "{TAB UP}", "TAB-"},
    {"TabDn", "", "{TAB DN}", "TAB+"},
    {"ModeLowerCase", "", "{tab down}", "TAB+"},
    {"ExtendedKeyDown", "", "{DEL DOWN}", "DEL+*"},
    {"ExtendedKeyUp", "", "{DEL UP}", "DEL-*"},
    {"OnlyTapPressesPrefixes", "", "+{TAB DOWN}a", "TAB+ [A]"},
    {"ActionsIgnorePrefixes", "", "^{ALT}", "ALT+ w1 ALT- w5"},
    {"EndIsExtended", "", "{END}", "w1 END+* w1 END-* w5 w5"},
    {"EndOnTapsWithoutExtended", "", "{END ON}", "END+ w1 END- w5"},
    {"MenuIsTheAppsKey", "", "{MENU}", "w1 APPS+* w1 APPS-* w5 w5"},
    {"RightCtrlIsExtended", "", "{RCTRL}", "w1 RCTRL+* w1 RCTRL-* w5 w5"},
    {"CapsLockOnUntilTheMacroEnds", "", "{CAPSLOCK ON}a", "CAPS+ w1 CAPS- w5 [A] CAPS+ w1 CAPS- w5"},
    {"CapsLockOffWhenOff", "", "{CAPSLOCK OFF}", ""},
    {"NotAKeywordTypedAsWritten", "", "{hello world}",
     "[H] [E] [L] [L] [O] [SPACE] [W] [O] [R] [L] [D]"},
    {"PrefixAppliesToWholeText", "", "+{hi}", "[+H] [+I]"},
    {"CharacterShiftAppliesToItselfOnly", "", "{Hi}", "[+H] [I]"},
    {"EmptyToken", "", "{}", ""},
    {"BlankToken", "", "{ }", "[SPACE]"},
    {"UnterminatedBraceTyped", "", "{abc", "[+OEM4] [A] [B] [C]"},
    {"PrefixOnUnterminatedBraceOnly", "", "^{ab", "SHIFT+ CTRL+ w1 OEM4+ w1 OEM4- w5 CTRL- SHIFT- w5 [A] [B]"},
    {"BracesDoNotNest", "", "{a{b}", "[A] [+OEM4] [B]"},
    {"BraceAfterTheLastTokenTyped", "", "{a}{b", "[A] [+OEM4] [B]"},
    {"LiteralBrace", "", "{{}", "[+OEM4]"},
    {"LiteralPlus", "", "{+}", "[+OEMPLUS]"},
    {"LiteralBang", "", "{!}", "[+1]"},
    {"LiteralCaret", "", "{^}", "[+6]"},
    {"CtrlDown", "", "{CTRLDOWN}", "CTRL+"},
    {"CtrlHeldIntoLaterMacro", "{CTRLDOWN}", "a{CTRLUP}", "[A] CTRL-"},
    {"CtrlUpWithoutDown", "", "{CTRLUP}", ""},
    {"CtrlDownTwice", "", "{CTRLDOWN}{CTRLDOWN}", "CTRL+"},
    {"HeldShiftNotPressedForCapital", "{SHIFTDOWN}", "A", "[A]"},
    {"PrefixStillPressesHeldShift", "{SHIFTDOWN}", "+a", "[+A]"},
    {"ShiftUp", "{SHIFTDOWN}", "{SHIFTUP}", "SHIFT-"},
    {"AltTap", "", "{ALT}", "ALT+ w1 ALT- w5"},
    {"AltDown", "", "{ALT DOWN}", "ALT+"},
    {"AltUp", "", "{ALT UP}", "ALT-"},
    {"AltNothingUnderHeldAlt", "{ALTDOWN}", "{ALT}", ""},
    {"AltHeldAndReleased", "", "{ALTDOWN}{ALTUP}", "ALT+ ALT-"},
    {"AltIgnoresRepeatCount", "", "{ALT 3}", "ALT+ w1 ALT- w5"},
    {"AltOnTaps", "", "{ALT ON}", "ALT+ w1 ALT- w5"},
    {"BareButtonNothing", "", "{LBUTTON}", ""},
    {"ButtonOnlyDownAndUp", "", "{LBUTTON ON}{MBUTTON OFF}{RBUTTON 2}", ""},
    {"LeftDown", "", "{LBUTTON DOWN}", "LD"},
    {"RightClick", "", "{RBUTTON DOWN}{RBUTTON UP}", "RD RU"},
    {"MiddleClick", "", "{MBUTTON DOWN}{MBUTTON UP}", "MD MU"},
    {"NumpadEnterIsExtended", "", "{NUMPADENTER}", "ENTER+* w1 ENTER-* w5"},
    {"NumpadEnterDownNotExtended", "", "{NUMPADENTER DOWN}", "ENTER+"},
    {"NumpadEnterUpNotExtended", "", "{NUMPADENTER UP}", "ENTER-"},
    {"NumpadEnterIgnoresRepeatCount", "", "{NUMPADENTER 3}", "ENTER+* w1 ENTER-* w5"},
    {"AscDigits", "", "{ASC 0233}", "<0233>"},
    {"AscAlone", "", "{ASC}", "<>"},
    // Another character than a digit would be tapped under Alt as its code plus 48: "C" is F4.
    {"AscLetterTypesNothing", "", "{ASC C}", ""},
    {"AscDigitsAndLetterTypeNothing", "", "{ASC 1C}", ""},
    {"AscSignTypesNothing", "", "{ASC -5}", ""},
    {"AscNothingUnderHeldAltEither", "{ALTDOWN}", "{ASC 6a}", ""},
    {"MacroPlaysOnAfterAscLetter", "", "{ASC 1a}b", "[B]"},
    {"AscUnderHeldAlt", "{ALTDOWN}", "{ASC 65}", "NUM6+ w1 NUM6- w5 NUM5+ w1 NUM5- w5"},
    {"AscHighByteTypesNothing", "", "{ASC \xc3\xb1}", ""},
    {"Wait", "", "{WAIT 250}", "w250"},
    {"WaitWithoutArgument", "", "{WAIT}", "w0"},
    {"WaitNonNumeric", "", "{WAIT soon}", "w0"},
    {"WaitNegativeIsZero", "", "{WAIT -5}", "w0"},
    {"TrailingPrefixAppliesToNextMacro", "!", "ef", "ALT+ w1 E+ w1 E- w5 ALT- w5 [F]"},
    {"AccentTypedByCode", "", "\xc3\xa9", "<065513>"},
    {"ByteBelow128WithoutKeyTypedByItsCode", "", "\x01", "<01>"},
    {"CodePageNotLatin1", "", "\xe2\x82\xac", "<065408>"},
    {"NotInCodePageBecomesQuestionMark", "", "\xcf\x89", "[+OEM2]"},
    {"PrefixNotPressedForCodedCharacter", "", "!\xc3\xa9" "a", "<065513> [A]"},
    {"CodedCharacterEndsPrefixInText", "", "+{a\xc3\xa9" "b}", "[+A] <065513> [B]"},
    // Nothing retrieves the input while the macro plays, so the key state still reports Caps
    // Lock on at the end; the player counts its own tap, and taps it on again.
    {"CapsLockSwitchedOffFirstAndOnAgain", "", "a", "CAPS+ w1 CAPS- w5 [A] CAPS+ w1 CAPS- w5", VK_CAPITAL},
    {"CapsLockOffBeforeOnToken", "", "{CAPSLOCK ON}", "CAPS+ w1 CAPS- w5 CAPS+ w1 CAPS- w5", VK_CAPITAL},
    {"EndOnWhenOn", "", "{END ON}", "", VK_END},
    {"EndOffWhenOn", "", "{END OFF}", "END+ w1 END- w5", VK_END},
    {"NumLockOffWhenOn", "", "{NUMLOCK OFF}", "vk144+ w1 vk144- w5", VK_NUMLOCK},
};

void PrintTo(const MacroCase& c, std::ostream* os)
{
    *os << '\'' << c.macro << '\'';
}

class MacroTable : public PlayerTest, public ::testing::WithParamInterface<MacroCase> {};

TEST_P(MacroTable, SendsExpectedInput)
{
    const MacroCase& c = GetParam();
    Play(c.before);
    if (c.toggledKey)
        SetKeys({{c.toggledKey, 0x01}});
    EXPECT_EQ(Play(c.macro), Expand(c.expected)) << "macro '" << c.macro << "' after '" << c.before << "'";
}

INSTANTIATE_TEST_SUITE_P(Macros, MacroTable, ::testing::ValuesIn(kMacroCases),
                         [](const ::testing::TestParamInfo<MacroCase>& info) { return info.param.name; });

void RetrieveInput(DWORD)
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
}

TEST_F(PlayerTest, CapsLockSwitchedBackOnWhenTheKeyStateSawItGoOff)
{
    SetKeys({{VK_CAPITAL, 0x01}});
    standin::set_sleep_observer(RetrieveInput);
    EXPECT_EQ(Play("a"), Expand("CAPS+ w1 CAPS- w5 [A] CAPS+ w1 CAPS- w5"));
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
}

// Whatever a macro does with Caps Lock, short of leaving its key held, and whether or not the
// host's loop retrieves the input while it plays, the user finds Caps Lock as it was, also after
// two macros in a row.
TEST_F(PlayerTest, CapsLockEndsAsTheUserHadIt)
{
    const char* const macros[] = {"a", "{CAPSLOCK ON}a", "{CAPSLOCK OFF}", "{CAPSLOCK}", "{CAPSLOCK 3}",
                                  "{CAPSLOCK DOWN}{CAPSLOCK UP}", "{CAPSLOCK DOWN}{CAPSLOCK DOWN}{CAPSLOCK UP}"};
    for (const int caps : {0, 1}) {
        for (const bool retrieving : {false, true}) {
            for (const char* macro : macros) {
                SetKeys({{VK_CAPITAL, static_cast<BYTE>(caps)}});
                standin::set_sleep_observer(retrieving ? RetrieveInput : nullptr);
                Play(macro);
                Play("b");
                RetrieveInput(0);
                EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, caps)
                    << "'" << macro << "' with Caps Lock " << caps << (retrieving ? ", retrieved meanwhile" : "");
            }
        }
    }
}

TEST_F(PlayerTest, EmptyMacroStillBringsTheHostForward)
{
    HWND other = standin::create_foreign_window("Other", 0, 0, 100, 100);
    SetForegroundWindow(other);
    ASSERT_NE(GetForegroundWindow(), m_host);
    EXPECT_EQ(Play(""), "");
    EXPECT_EQ(GetForegroundWindow(), m_host);
    EXPECT_EQ(GetFocus(), m_host);
}

int g_pollsUntilRelease = 0;

void ReleaseModifiersOnSecondPoll(DWORD ms)
{
    if (ms == 128 && --g_pollsUntilRelease == 0) {
        BYTE none[256] = {};
        SetKeyboardState(none);
    }
}

TEST_F(PlayerTest, WaitsEvery128MsUntilTheUserLetsGoOfModifiers)
{
    g_attachHandle = standin::create_foreign_window("Other thread", 0, 0, 100, 100);
    standin::set_sleep_observer(ReleaseModifiersOnSecondPoll);
    for (int vk : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
        SetKeys({{vk, 0x80}});
        g_pollsUntilRelease = 2;
        EXPECT_EQ(Play("a"), Expand("w128 w128 [A]")) << "holding " << KeyName(vk);
    }
}

TEST_F(PlayerTest, NoModifierWaitWhenTheAttachFails)
{
    SetKeys({{VK_SHIFT, 0x80}});
    EXPECT_EQ(Play("a"), Expand("[A]"));
}

TEST_F(PlayerTest, HeldShiftStaysDownUntilShiftUpAndAfterThePlayerIsGone)
{
    Play("{SHIFTDOWN}");
    EXPECT_TRUE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
    Play("{SHIFTUP}");
    EXPECT_FALSE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
    Play("{SHIFTDOWN}");
    delete m_player;
    m_player = nullptr;
    EXPECT_TRUE(GetAsyncKeyState(VK_SHIFT) & 0x8000);
}

// The notation compares scan codes against the stand-in's own layout table; these are the US
// layout's set-1 codes, so a layout table that gave zeros everywhere would not pass unnoticed.
TEST_F(PlayerTest, SendsTheLayoutsScanCodes)
{
    Play("A{NUMPADENTER}");
    std::vector<WORD> scans;
    for (const standin::JournalEntry& e : standin::journal()) {
        if (e.kind == standin::JournalKind::Key)
            scans.push_back(e.scan);
    }
    EXPECT_EQ(scans, (std::vector<WORD>{0x2A, 0x1E, 0x1E, 0x2A, 0x1C, 0x1C}));
}

// One token may block the host's thread for about a minute at most, as one WAIT may.
TEST_F(PlayerTest, RepeatCountsStopAtTenThousandTaps)
{
    const struct {
        const char* macro;
        size_t taps;
    } cases[] = {
        {"{ENTER 9999}", 9999}, {"{ENTER 10000}", 10000}, {"{ENTER 10001}", 10000},
        {"{ENTER 2147483647}", 10000}, {"{ENTER 99999999999999999999}", 10000},
    };
    for (const auto& c : cases) {
        const std::string sent = Play(c.macro);
        size_t taps = 0;
        for (size_t at = sent.find("ENTER+"); at != std::string::npos; at = sent.find("ENTER+", at + 1))
            ++taps;
        EXPECT_EQ(taps, c.taps) << c.macro;
    }
}

size_t PressesOf(int vk)
{
    size_t presses = 0;
    for (const standin::JournalEntry& e : standin::journal())
        presses += e.kind == standin::JournalKind::Key && e.vk == vk && !(e.flags & KEYEVENTF_KEYUP);
    return presses;
}

unsigned long Slept()
{
    unsigned long ms = 0;
    for (const standin::JournalEntry& e : standin::journal())
        ms += e.kind == standin::JournalKind::Sleep ? e.sleepMs : 0;
    return ms;
}

// One macro plays for a minute at most in all, waits and taps together (a plain character
// takes 12 ms, a tap of a keyword 6); whatever is left then is not played.
TEST_F(PlayerTest, AMacroPlaysForAMinuteAtMost)
{
    const struct {
        std::string macro;
        int vk;
        size_t presses;
        bool whole;
        unsigned long slept;
    } cases[] = {
        {std::string(10000, 'a'), 'A', 5000, false, 60000},
        {"{WAIT 999999999}{WAIT 999999999}", 'A', 0, false, 60000},
        // A time beyond the int range is a wait as long as the macro has left; the second wait
        // takes up whatever the clock spent before the first, so the sum holds on a slow machine.
        {"{WAIT 99999999999}{WAIT 99999999999}", 'A', 0, false, 60000},
        {"{WAIT 59990}{WAIT 20}a", 'A', 0, false, 60000},
        {"{ENTER 99999999}{ENTER 99999999}", VK_RETURN, 10000, false, 60006},
        {"{WAIT 59995}{ab}", 'A', 1, false, 60007},
        {"{WAIT 59995}{ab}", 'B', 0, false, 60007},
        {"{WAIT 59000}{ENTER 100}", VK_RETURN, 100, true, 59606},
        {"{WAIT 59988}a", 'A', 1, true, 60000},
    };
    for (const auto& c : cases) {
        standin::clear_journal();
        const std::string shown = c.macro.substr(0, 40);
        EXPECT_EQ(m_player->Play(wxString::FromUTF8(c.macro.c_str()), nullptr), c.whole) << shown;
        EXPECT_EQ(PressesOf(c.vk), c.presses) << shown;
        EXPECT_EQ(Slept(), c.slept) << shown;
    }
}

// Time runs out inside a repeated tap: the keys it pressed are still let go, Caps Lock is set as
// it was, the prefix of a key that is not played is dropped, and the next macro has a minute of
// its own.
TEST_F(PlayerTest, WhatRunsOutOfTimeLeavesNothingBehind)
{
    SetKeys({{VK_CAPITAL, 0x01}});
    EXPECT_EQ(Play("{WAIT 59990}^{ENTER 10}!"),
              Expand("CAPS+ w1 CAPS- w5 w59990 CTRL+ w1 ENTER+ w1 ENTER- w5 ENTER+ w1 ENTER- w5 CTRL- w5 "
                     "CAPS+ w1 CAPS- w5"));
    SetKeys({});
    EXPECT_EQ(Play("{WAIT 59994}e"), Expand("w59994 [E]"));
}

// A Ruby string may hold a NUL; the word it ends is no keyword, and the token is typed as text.
TEST_F(PlayerTest, NulInsideAWordIsPartOfIt)
{
    EXPECT_EQ(Play(std::string("{TAB\0}", 6)),
              Expand("[+T] [+A] [+B] SHIFT+ CTRL+ w1 2+ w1 2- w5 CTRL- SHIFT- w5"));
}

TEST_F(PlayerTest, KeywordForCodeIsTheTablesReverseLookup)
{
    EXPECT_EQ(m_player->KeywordForCode(13), "ENTER");
    EXPECT_EQ(m_player->KeywordForCode(0), "ALT");
    EXPECT_EQ(m_player->KeywordForCode(65), "");
}

}  // namespace
