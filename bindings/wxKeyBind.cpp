#include "bindings/wxKeyBind.h"

#include <wx/log.h>

#include <cstring>

namespace {

// How KeyCodeToString treats a code that no later rule names.
enum KeyClass {
    kSilent,   // a key without a name that is expected (modifiers, editing and function keys)
    kIgnored   // a key without a name that is worth a trace line
};

struct KeyCodeRange {
    int first;
    int last;
    KeyClass keyClass;
};

// Decided before the letter, digit and keypad rules, so these codes never get a name.
const KeyCodeRange kUnnamedKeys[] = {
    {WXK_SHIFT, WXK_SHIFT, kSilent},
    {WXK_CONTROL, WXK_CONTROL, kSilent},
    {WXK_START, WXK_RBUTTON, kIgnored},
    {WXK_MBUTTON, WXK_CLEAR, kIgnored},
    {WXK_PAUSE, WXK_PAUSE, kIgnored},
    {WXK_NUMLOCK, WXK_SCROLL, kIgnored},
    {WXK_BACK, WXK_TAB, kSilent},
    {WXK_RETURN, WXK_RETURN, kSilent},
    {WXK_ESCAPE, WXK_ESCAPE, kSilent},
    {WXK_SPACE, WXK_SPACE, kSilent},
    {WXK_DELETE, WXK_DELETE, kSilent},
    {WXK_CANCEL, WXK_CANCEL, kSilent},
    {WXK_MENU, WXK_MENU, kSilent},
    {WXK_CAPITAL, WXK_HELP, kSilent},
    {WXK_MULTIPLY, WXK_DIVIDE, kSilent},
    {WXK_F1, WXK_F24, kSilent},
    {WXK_PAGEUP, WXK_PAGEDOWN, kSilent},
};

struct NumpadName {
    int keyCode;
    const char* name;
};

const NumpadName kNumpadNames[] = {
    {WXK_NUMPAD0, "0"}, {WXK_NUMPAD1, "1"}, {WXK_NUMPAD2, "2"}, {WXK_NUMPAD3, "3"},
    {WXK_NUMPAD4, "4"}, {WXK_NUMPAD5, "5"}, {WXK_NUMPAD6, "6"}, {WXK_NUMPAD7, "7"},
    {WXK_NUMPAD8, "8"}, {WXK_NUMPAD9, "9"},
    {WXK_NUMPAD_SPACE, "SPACE"}, {WXK_NUMPAD_TAB, "TAB"}, {WXK_NUMPAD_ENTER, "ENTER"},
    {WXK_NUMPAD_F1, "F1"}, {WXK_NUMPAD_F2, "F2"}, {WXK_NUMPAD_F3, "F3"}, {WXK_NUMPAD_F4, "F4"},
    {WXK_NUMPAD_HOME, "HOME"}, {WXK_NUMPAD_LEFT, "LEFT"}, {WXK_NUMPAD_UP, "UP"},
    {WXK_NUMPAD_RIGHT, "RIGHT"}, {WXK_NUMPAD_DOWN, "DOWN"}, {WXK_NUMPAD_PAGEUP, "PAGEUP"},
    {WXK_NUMPAD_PAGEDOWN, "PAGEDOWN"}, {WXK_NUMPAD_END, "END"}, {WXK_NUMPAD_BEGIN, "BEGIN"},
    {WXK_NUMPAD_INSERT, "INSERT"}, {WXK_NUMPAD_DELETE, "DELETE"}, {WXK_NUMPAD_EQUAL, "="},
    {WXK_NUMPAD_MULTIPLY, "*"}, {WXK_NUMPAD_ADD, "+"}, {WXK_NUMPAD_SEPARATOR, "SEPARATOR"},
    {WXK_NUMPAD_SUBTRACT, "-"}, {WXK_NUMPAD_DECIMAL, "."}, {WXK_NUMPAD_DIVIDE, "/"},
};

// The 'C' locale's letters and digits. The toolkit sets the process locale from the
// environment, so the C runtime's own classification would vary between machines.
bool IsLetterOrDigit(int code)
{
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
           (code >= '0' && code <= '9');
}

// Upper case of the 'C' locale, for the same reason: in a Turkish locale "shift" would not
// contain "SHIFT" after a locale-aware conversion.
wxUint32 AsciiUpper(wxUint32 c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

// Whether the text holds the upper-case word in any case of the 'C' locale, without a
// converted copy of its own: every key stroke read from the user command file is looked at.
bool ContainsAnyCase(const wxString& text, const char* upperWord)
{
    const wchar_t* const chars = text.wx_str();
    const size_t length = text.length();
    const size_t wordLength = std::strlen(upperWord);
    for (size_t start = 0; start + wordLength <= length; ++start) {
        size_t n = 0;
        while (n < wordLength && AsciiUpper(chars[start + n]) == wxUint32(upperWord[n]))
            ++n;
        if (n == wordLength)
            return true;
    }
    return false;
}

const KeyCodeRange* FindUnnamedKey(int keyCode)
{
    for (const KeyCodeRange& range : kUnnamedKeys) {
        if (keyCode >= range.first && keyCode <= range.last)
            return &range;
    }
    return nullptr;
}

} // namespace

wxKeyBind::wxKeyBind()
    : m_flags(-1)
{
}

wxKeyBind::wxKeyBind(const wxString& keyText)
    : m_flags(ModifiersFromText(keyText)), m_keyText(keyText)
{
}

wxKeyBind::~wxKeyBind() = default;

void wxKeyBind::CopyFrom(const wxKeyBind& other)
{
    m_flags = other.m_flags;
    m_keyText = other.m_keyText;
}

void wxKeyBind::SetKeyText(const wxString& keyText)
{
    m_flags = ModifiersFromText(keyText);
    m_keyText = keyText;
}

bool wxKeyBind::Equals(const wxKeyBind& other) const
{
    return m_flags == other.m_flags && m_keyText == other.m_keyText;
}

wxString wxKeyBind::KeyCodeToString(int keyCode)
{
    if (const KeyCodeRange* range = FindUnnamedKey(keyCode)) {
        if (range->keyClass == kIgnored)
            wxLogDebug("wxKeyBind::KeyCodeToString - ignored key: [%d]", keyCode);
        return wxString();
    }
    if (IsLetterOrDigit(keyCode))
        return wxString(wxUniChar(keyCode));
    const wxString numpad = NumpadKeyName(keyCode);
    if (!numpad.empty())
        return numpad + " (numpad)";
    wxLogDebug("wxKeyBind::KeyCodeToString - unknown key: [%d]", keyCode);
    return wxString();
}

wxString wxKeyBind::NumpadKeyName(int keyCode)
{
    for (const NumpadName& entry : kNumpadNames) {
        if (entry.keyCode == keyCode)
            return entry.name;
    }
    return wxString();
}

int wxKeyBind::ModifiersFromText(const wxString& text)
{
    int flags = 0;
    if (ContainsAnyCase(text, "ALT"))
        flags += kAlt;
    if (ContainsAnyCase(text, "CTRL"))
        flags += kCtrl;
    if (ContainsAnyCase(text, "SHIFT"))
        flags += kShift;
    return flags;
}

wxString wxKeyBind::KeyEventToString(const wxKeyEvent& event)
{
    return KeyCodeToString(event.GetKeyCode());
}
