#include "macro/KeyMacroPlayer.h"

#include "host/ExtensionState.h"
#include "host/HostCodePage.h"
#include "host/ToolkitBridge.h"
#include "macro/KeyMacroKeywords.h"
#include "platform/win32.h"

#include <cctype>
#include <cstdlib>


namespace {

// How often the player looks again whether the user has let go of Shift, Ctrl and Alt.
const DWORD kModifierPollMs = 128;

std::string UpperCase(std::string word)
{
    for (char& c : word)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The first two blank-separated words of a brace token, upper-cased; the rest is ignored.
void SplitWords(const std::string& token, std::string& first, std::string& second)
{
    std::string* words[] = {&first, &second};
    size_t pos = 0;
    for (std::string* word : words) {
        while (pos < token.size() && IsBlank(token[pos]))
            ++pos;
        size_t start = pos;
        while (pos < token.size() && !IsBlank(token[pos]))
            ++pos;
        *word = UpperCase(token.substr(start, pos - start));
    }
}

// A decimal number from the start of the word: an optional sign, then digits up to the first
// non-digit.
bool ReadNumber(const std::string& word, long& number)
{
    const char* start = word.c_str();
    char* end = nullptr;
    number = std::strtol(start, &end, 10);
    return end != start;
}

KeyMode ReadMode(const std::string& word, int& count)
{
    count = 1;
    if (word.empty())
        return KeyMode::Tap;
    if (word == "UP")
        return KeyMode::Up;
    if (word == "DOWN" || word == "DN")
        return KeyMode::Down;
    if (word == "ON")
        return KeyMode::On;
    if (word == "OFF")
        return KeyMode::Off;
    long number = 0;
    if (ReadNumber(word, number) && number > 1)
        count = number > KeyMacroPlayer::kMostRepeats ? KeyMacroPlayer::kMostRepeats : static_cast<int>(number);
    return KeyMode::Tap;
}

// Sleep takes an unsigned count, so a negative pause would never end; a huge one would freeze
// the host's user-interface thread for as long, since the player does not pump messages.
unsigned int ReadWait(const std::string& word)
{
    long ms = 0;
    if (!ReadNumber(word, ms) || ms < 0)
        return 0;
    return ms > KeyMacroPlayer::kLongestWait ? KeyMacroPlayer::kLongestWait : static_cast<unsigned int>(ms);
}

unsigned int PrefixBit(char c)
{
    switch (c) {
    case '!': return KeyMacroPlayer::kOneShotAlt;
    case '^': return KeyMacroPlayer::kOneShotCtrl;
    case '+': return KeyMacroPlayer::kOneShotShift;
    default: return 0;
    }
}

DWORD KeyFlags(int vk, bool forceExtended)
{
    return forceExtended || KeyMacroKeywords::IsExtendedKey(vk) ? KEYEVENTF_EXTENDEDKEY : 0;
}

BYTE ScanCode(int vk)
{
    return static_cast<BYTE>(MapVirtualKeyA(static_cast<UINT>(vk), MAPVK_VK_TO_VSC));
}

bool ModifierDown(const BYTE* keys)
{
    return ((keys[VK_SHIFT] | keys[VK_CONTROL] | keys[VK_MENU]) & 0x80) != 0;
}

bool AllDigits(const std::string& text)
{
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

}  // namespace

KeyMacroPlayer::KeyMacroPlayer()
    : m_releaseDelay(5),
      m_pressDelay(1),
      m_normaliseCapsLock(true),
      m_modifierState(0),
      m_shiftScan(static_cast<int>(MapVirtualKeyA(VK_SHIFT, MAPVK_VK_TO_VSC))),
      m_controlScan(static_cast<int>(MapVirtualKeyA(VK_CONTROL, MAPVK_VK_TO_VSC))),
      m_altScan(static_cast<int>(MapVirtualKeyA(VK_MENU, MAPVK_VK_TO_VSC))),
      m_keys(),
      m_playStart(0),
      m_waited(0),
      m_cutShort(false)
{
}

// Held modifiers stay down on purpose: the script that held them lets them go.
KeyMacroPlayer::~KeyMacroPlayer() = default;

// The key state read here already holds what earlier macros sent: each leaves every toggle as
// it found it, and their input is retrieved in order.
bool KeyMacroPlayer::Play(const wxString& macro, wxWindow* attachWindow)
{
    HWND host = g_extensionState.hostWindow;
    SetFocus(host);
    SetForegroundWindow(host);
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    for (int vk = 0; vk < 256; ++vk)
        m_keys[vk] = keys[vk] & 0x81;
    int previousCaps = m_normaliseCapsLock ? SetToggle(VK_CAPITAL, 0) : 0;
    WaitForUserModifiers(attachWindow);
    StartClock();
    // The macro language works on the host's 8-bit code page.
    Interpret(HostCodePage::ToBytes(macro));
    if (m_normaliseCapsLock)
        SetToggle(VK_CAPITAL, previousCaps);
    return !m_cutShort;
}

wxString KeyMacroPlayer::KeywordForCode(int code) const
{
    return KeyMacroKeywords::KeywordForCode(code);
}

// Keys the user still holds would combine with the synthetic ones. The key state is only
// meaningful for the window's thread while attached to its input; when the attach fails (as it
// does for the calling thread itself) the wait is skipped.
void KeyMacroPlayer::WaitForUserModifiers(wxWindow* attachWindow)
{
    DWORD current = GetCurrentThreadId();
    DWORD target = GetWindowThreadProcessId(ToolkitBridge::WindowHandle(attachWindow), nullptr);
    BOOL attached = AttachThreadInput(current, target, TRUE);
    BYTE keys[256] = {};
    BOOL read = GetKeyboardState(keys);
    while (attached && read && ModifierDown(keys)) {
        Sleep(kModifierPollMs);
        read = GetKeyboardState(keys);
    }
    AttachThreadInput(current, target, FALSE);
}

// The time a macro has taken is what it asked to wait, or the time that has passed when that is
// longer: Sleep may sleep longer than asked, and sending input takes time of its own.
void KeyMacroPlayer::StartClock()
{
    m_playStart = GetTickCount();
    m_waited = 0;
    m_cutShort = false;
}

unsigned int KeyMacroPlayer::Spent() const
{
    const unsigned int elapsed = GetTickCount() - m_playStart;
    return elapsed > m_waited ? elapsed : m_waited;
}

// Once out of time, everything that is left is cut.
bool KeyMacroPlayer::OutOfTime()
{
    if (Spent() < kLongestPlayMs)
        return false;
    m_cutShort = true;
    return true;
}

void KeyMacroPlayer::Wait(int delay)
{
    const unsigned int ms = delay < 1 ? 1 : static_cast<unsigned int>(delay);
    Sleep(ms);
    m_waited += ms;
}

// A pause lasts at most what is left of the macro's time.
void KeyMacroPlayer::Pause(unsigned int ms)
{
    const unsigned int spent = Spent();
    const unsigned int left = spent < kLongestPlayMs ? kLongestPlayMs - spent : 0;
    if (ms > left) {
        ms = left;
        m_cutShort = true;
    }
    Sleep(ms);
    m_waited += ms;
}

// A "{" after the last "}" has no token to end; knowing where that is keeps a long run of them
// from searching the rest of the macro once each. Prefixes left pending when time runs out
// belong to the part that is not played.
void KeyMacroPlayer::Interpret(const std::string& macro)
{
    const size_t lastClose = macro.rfind('}');
    size_t pos = 0;
    while (pos < macro.size()) {
        if (OutOfTime()) {
            ClearOneShot();
            return;
        }
        char c = macro[pos];
        if (unsigned int bit = PrefixBit(c)) {
            m_modifierState |= bit;
            ++pos;
            continue;
        }
        const bool opens = c == '{' && lastClose != std::string::npos && lastClose > pos;
        size_t close = opens ? macro.find('}', pos + 1) : std::string::npos;
        if (close != std::string::npos) {
            RunToken(macro.substr(pos + 1, close - pos - 1));
            pos = close + 1;
        } else {
            TypeCharacter(c);
            ++pos;
        }
        ClearOneShot();
    }
}

void KeyMacroPlayer::TypeCharacter(char c)
{
    SHORT scan = VkKeyScanA(c);
    if (scan == -1) {
        TypeByCode(c);
        return;
    }
    // The modifiers the character itself needs apply to it alone.
    unsigned int before = m_modifierState;
    PressModifiers(static_cast<unsigned int>(scan) & (kNeedShift | kNeedCtrl | kNeedAlt));
    TapKey(scan & 0xFF, false);
    ReleaseModifiers();
    m_modifierState = before;
}

// Alt+keypad entry takes the code modulo 256, and the leading 0 selects the ANSI code page, so the
// sign-extended code of a high byte still yields that byte.
void KeyMacroPlayer::TypeByCode(char c)
{
    unsigned short code = static_cast<unsigned short>(static_cast<signed char>(c));
    RunToken("ASC 0" + std::to_string(code));
    ClearOneShot();
}

void KeyMacroPlayer::RunToken(const std::string& token)
{
    std::string first;
    std::string second;
    SplitWords(token, first, second);
    int index = KeyMacroKeywords::FindKeyword(first.data(), first.size());
    if (index < 0) {
        for (size_t i = 0; i < token.size() && !OutOfTime(); ++i)
            TypeCharacter(token[i]);
        return;
    }
    int count = 1;
    KeyMode mode = ReadMode(second, count);
    const KeywordRow& row = KeyMacroKeywords::Row(index);
    switch (row.kind) {
    case KeywordKind::Key: RunKey(row.value, mode, count); break;
    case KeywordKind::MouseButton: RunMouseButton(row.value, mode); break;
    case KeywordKind::Action: RunAction(row.value, mode, second); break;
    }
}

void KeyMacroPlayer::RunKey(int vk, KeyMode mode, int count)
{
    switch (mode) {
    case KeyMode::Down: PressKey(vk, false); break;
    case KeyMode::Up: ReleaseKey(vk, false); break;
    case KeyMode::On: SetToggle(vk, 1); break;
    case KeyMode::Off: SetToggle(vk, 0); break;
    case KeyMode::Tap:
        PressModifiers(0);
        for (int i = 0; i < count && !OutOfTime(); ++i)
            TapKey(vk, false);
        ReleaseModifiers();
        break;
    }
}

// A click is written as a press and a release; a bare button name does nothing.
void KeyMacroPlayer::RunMouseButton(int button, KeyMode mode)
{
    if (mode == KeyMode::Down)
        MouseButtonDown(button);
    else if (mode == KeyMode::Up)
        MouseButtonUp(button);
}

void KeyMacroPlayer::RunAction(int action, KeyMode mode, const std::string& argument)
{
    switch (static_cast<MacroAction>(action)) {
    case MacroAction::Alt: TapAltAlone(mode); break;
    case MacroAction::CtrlDown: SetHeld(kHeldCtrl, VK_CONTROL, true); break;
    case MacroAction::CtrlUp: SetHeld(kHeldCtrl, VK_CONTROL, false); break;
    case MacroAction::AltDown: SetHeld(kHeldAlt, VK_MENU, true); break;
    case MacroAction::AltUp: SetHeld(kHeldAlt, VK_MENU, false); break;
    case MacroAction::ShiftDown: SetHeld(kHeldShift, VK_SHIFT, true); break;
    case MacroAction::ShiftUp: SetHeld(kHeldShift, VK_SHIFT, false); break;
    case MacroAction::NumpadEnter: TapNumpadEnter(mode); break;
    case MacroAction::Asc: EnterAltCode(argument); break;
    case MacroAction::Wait: Pause(ReadWait(argument)); break;
    }
}

// Under a held Alt another Alt press or release would undo the hold.
void KeyMacroPlayer::TapAltAlone(KeyMode mode)
{
    if (!(m_modifierState & kHeldAlt))
        SendOnce(VK_MENU, mode, false);
}

// The keypad's Enter is the main Enter with the extended flag; only the tap sends it so.
void KeyMacroPlayer::TapNumpadEnter(KeyMode mode)
{
    SendOnce(VK_RETURN, mode, true);
}

// An action's key: pressed, released, or else tapped once whatever the repeat count.
void KeyMacroPlayer::SendOnce(int vk, KeyMode mode, bool tapExtended)
{
    if (mode == KeyMode::Up)
        ReleaseKey(vk, false);
    else if (mode == KeyMode::Down)
        PressKey(vk, false);
    else
        TapKey(vk, tapExtended);
}

void KeyMacroPlayer::SetHeld(unsigned int heldBit, int vk, bool down)
{
    bool held = (m_modifierState & heldBit) != 0;
    if (down == held)
        return;
    if (down) {
        m_modifierState |= heldBit;
        PressKey(vk, false);
    } else {
        m_modifierState &= ~heldBit;
        ReleaseKey(vk, false);
    }
}

// The digits are typed on the numeric keypad (VK_NUMPAD0 is '0' + 48) while Alt is down;
// the system composes the character when Alt goes up. Any other character would give the key
// of its number plus 48, a letter an F-key under Alt ("C" is Alt+F4, which closes the host), so
// a code that is not all digits types nothing. A code is typed whole, whatever the time.
void KeyMacroPlayer::EnterAltCode(const std::string& digits)
{
    if (!AllDigits(digits))
        return;
    bool pressAlt = (m_modifierState & kHeldAlt) == 0;
    if (pressAlt) {
        SendKey(VK_MENU, m_altScan, 0);
        Wait(m_pressDelay);
    }
    for (char d : digits)
        TapKey(VK_NUMPAD0 + (d - '0'), false);
    if (pressAlt) {
        SendKey(VK_MENU, m_altScan, KEYEVENTF_KEYUP);
        Wait(m_releaseDelay);
    }
}

void KeyMacroPlayer::ClearOneShot()
{
    m_modifierState &= kHeldMask;
}

// A press of a key that is up flips the low bit of its state once processed, a toggle key's
// light with it; a press of a key already down repeats it.
void KeyMacroPlayer::SendKey(int vk, int scan, unsigned int flags)
{
    keybd_event(static_cast<BYTE>(vk), static_cast<BYTE>(scan), flags, 0);
    unsigned char& key = m_keys[vk & 0xFF];
    if (flags & KEYEVENTF_KEYUP)
        key &= ~0x80;
    else
        key = static_cast<unsigned char>(((key & 0x80) ? key : key ^ 0x01) | 0x80);
}

void KeyMacroPlayer::PressKey(int vk, bool forceExtended)
{
    SendKey(vk, ScanCode(vk), KeyFlags(vk, forceExtended));
}

void KeyMacroPlayer::ReleaseKey(int vk, bool forceExtended)
{
    SendKey(vk, ScanCode(vk), KeyFlags(vk, forceExtended) | KEYEVENTF_KEYUP);
}

void KeyMacroPlayer::TapKey(int vk, bool forceExtended)
{
    PressKey(vk, forceExtended);
    Wait(m_pressDelay);
    ReleaseKey(vk, forceExtended);
    Wait(m_releaseDelay);
}

// Toggle keys are never sent extended, whatever the key. The state is the one the key will
// have once this macro's own earlier input has been processed, not the thread's, which does
// not see that input before the macro ends.
int KeyMacroPlayer::SetToggle(int vk, int wanted)
{
    int state = m_keys[vk & 0xFF] & 1;
    if (state != (wanted ? 1 : 0)) {
        BYTE scan = ScanCode(vk);
        SendKey(vk, scan, 0);
        Wait(m_pressDelay);
        SendKey(vk, scan, KEYEVENTF_KEYUP);
        Wait(m_releaseDelay);
    }
    return state;
}

// A modifier that is already held is down in the system and is not pressed again for a need; a
// prefix still presses it.
void KeyMacroPlayer::PressModifiers(unsigned int needs)
{
    if ((needs & kNeedCtrl) && !(m_modifierState & kHeldCtrl))
        m_modifierState |= kOneShotCtrl;
    if ((needs & kNeedAlt) && !(m_modifierState & kHeldAlt))
        m_modifierState |= kOneShotAlt;
    if ((needs & kNeedShift) && !(m_modifierState & kHeldShift))
        m_modifierState |= kOneShotShift;
    if (m_modifierState & kOneShotShift)
        SendKey(VK_SHIFT, m_shiftScan, 0);
    if (m_modifierState & kOneShotCtrl)
        SendKey(VK_CONTROL, m_controlScan, 0);
    if (m_modifierState & kOneShotAlt)
        SendKey(VK_MENU, m_altScan, 0);
    Wait(m_pressDelay);
}

void KeyMacroPlayer::ReleaseModifiers()
{
    if (m_modifierState & kOneShotAlt)
        SendKey(VK_MENU, m_altScan, KEYEVENTF_KEYUP);
    if (m_modifierState & kOneShotCtrl)
        SendKey(VK_CONTROL, m_controlScan, KEYEVENTF_KEYUP);
    if (m_modifierState & kOneShotShift)
        SendKey(VK_SHIFT, m_shiftScan, KEYEVENTF_KEYUP);
    Wait(m_releaseDelay);
}

void KeyMacroPlayer::MouseButtonDown(int button)
{
    switch (static_cast<MacroButton>(button)) {
    case MacroButton::Left: SendMouse(MOUSEEVENTF_LEFTDOWN); break;
    case MacroButton::Right: SendMouse(MOUSEEVENTF_RIGHTDOWN); break;
    case MacroButton::Middle: SendMouse(MOUSEEVENTF_MIDDLEDOWN); break;
    }
}

void KeyMacroPlayer::MouseButtonUp(int button)
{
    switch (static_cast<MacroButton>(button)) {
    case MacroButton::Left: SendMouse(MOUSEEVENTF_LEFTUP); break;
    case MacroButton::Right: SendMouse(MOUSEEVENTF_RIGHTUP); break;
    case MacroButton::Middle: SendMouse(MOUSEEVENTF_MIDDLEUP); break;
    }
}

// No move flag and no coordinates: the press happens where the cursor is.
void KeyMacroPlayer::SendMouse(unsigned int flags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}
