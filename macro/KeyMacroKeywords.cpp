#include "macro/KeyMacroKeywords.h"

#include "platform/win32.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

namespace {

constexpr KeywordRow Key(const char* name, int vk) { return {name, KeywordKind::Key, vk}; }
constexpr KeywordRow Act(const char* name, MacroAction action)
{
    return {name, KeywordKind::Action, static_cast<int>(action)};
}
constexpr KeywordRow Button(const char* name, MacroButton button)
{
    return {name, KeywordKind::MouseButton, static_cast<int>(button)};
}

// Row order decides both lookups: the first of two synonyms names a code, and the name "MENU"
// finds VK_APPS while VK_MENU is reached only by value. Action and button codes share the value
// column with key codes, so small codes name actions.
constexpr KeywordRow kRows[] = {
    Act("ALT", MacroAction::Alt),
    Key("BACKSPACE", VK_BACK),
    Key("BS", VK_BACK),
    Key("DEL", VK_DELETE),
    Key("DELETE", VK_DELETE),
    Key("DOWN", VK_DOWN),
    Key("END", VK_END),
    Key("ENTER", VK_RETURN),
    Key("ESC", VK_ESCAPE),
    Key("ESCAPE", VK_ESCAPE),
    Key("F1", VK_F1),
    Key("F2", VK_F2),
    Key("F3", VK_F3),
    Key("F4", VK_F4),
    Key("F5", VK_F5),
    Key("F6", VK_F6),
    Key("F7", VK_F7),
    Key("F8", VK_F8),
    Key("F9", VK_F9),
    Key("F10", VK_F10),
    Key("F11", VK_F11),
    Key("F12", VK_F12),
    Key("HOME", VK_HOME),
    Key("INS", VK_INSERT),
    Key("INSERT", VK_INSERT),
    Key("LEFT", VK_LEFT),
    Key("PGDN", VK_NEXT),
    Key("PGUP", VK_PRIOR),
    Key("RIGHT", VK_RIGHT),
    Key("SPACE", VK_SPACE),
    Key("TAB", VK_TAB),
    Key("UP", VK_UP),
    Key("PRINTSCREEN", VK_SNAPSHOT),
    Key("LWIN", VK_LWIN),
    Key("RWIN", VK_RWIN),
    Key("SCROLLLOCK", VK_SCROLL),
    Key("NUMLOCK", VK_NUMLOCK),
    Key("CTRLBREAK", VK_CANCEL),
    Key("PAUSE", VK_PAUSE),
    Key("CAPSLOCK", VK_CAPITAL),
    Key("NUMPAD0", VK_NUMPAD0),
    Key("NUMPAD1", VK_NUMPAD1),
    Key("NUMPAD2", VK_NUMPAD2),
    Key("NUMPAD3", VK_NUMPAD3),
    Key("NUMPAD4", VK_NUMPAD4),
    Key("NUMPAD5", VK_NUMPAD5),
    Key("NUMPAD6", VK_NUMPAD6),
    Key("NUMPAD7", VK_NUMPAD7),
    Key("NUMPAD8", VK_NUMPAD8),
    Key("NUMPAD9", VK_NUMPAD9),
    Key("NUMPADMULT", VK_MULTIPLY),
    Key("NUMPADADD", VK_ADD),
    Key("NUMPADSUB", VK_SUBTRACT),
    Key("NUMPADDOT", VK_DECIMAL),
    Key("NUMPADDIV", VK_DIVIDE),
    Key("MENU", VK_APPS),
    Key("LCTRL", VK_LCONTROL),
    Key("RCTRL", VK_RCONTROL),
    Key("LALT", VK_LMENU),
    Key("RALT", VK_RMENU),
    Key("LSHIFT", VK_LSHIFT),
    Key("RSHIFT", VK_RSHIFT),
    Key("SLEEP", VK_SLEEP),
    Act("NUMPADENTER", MacroAction::NumpadEnter),
    Act("CTRLDOWN", MacroAction::CtrlDown),
    Act("CTRLUP", MacroAction::CtrlUp),
    Act("ALTDOWN", MacroAction::AltDown),
    Act("ALTUP", MacroAction::AltUp),
    Act("SHIFTDOWN", MacroAction::ShiftDown),
    Act("SHIFTUP", MacroAction::ShiftUp),
    Act("ASC", MacroAction::Asc),
    Act("WAIT", MacroAction::Wait),
    Button("LBUTTON", MacroButton::Left),
    Button("MBUTTON", MacroButton::Middle),
    Button("RBUTTON", MacroButton::Right),
    Key("SHIFT", VK_SHIFT),
    Key("MENU", VK_MENU),
    Key("CONTROL", VK_CONTROL),
};

constexpr int kExtendedKeys[] = {
    VK_PRIOR, VK_NEXT, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN,
    VK_INSERT, VK_DELETE, VK_APPS, VK_DIVIDE, VK_RCONTROL, VK_RMENU,
};

constexpr int kRowCount = static_cast<int>(std::size(kRows));

// The row numbers ordered by name, and among equal names by row, so that a binary search finds
// the first of them: a macro looks up every brace token it plays.
std::array<int, kRowCount> NameIndex()
{
    std::array<int, kRowCount> index;
    for (int i = 0; i < kRowCount; ++i)
        index[i] = i;
    std::stable_sort(index.begin(), index.end(), [](int a, int b) {
        return std::string_view(kRows[a].name) < std::string_view(kRows[b].name);
    });
    return index;
}

const std::array<int, kRowCount> kNameIndex = NameIndex();

}  // namespace

int KeyMacroKeywords::Count()
{
    return static_cast<int>(std::size(kRows));
}

const KeywordRow& KeyMacroKeywords::Row(int index)
{
    return kRows[index];
}

int KeyMacroKeywords::FindKeyword(const char* bytes, size_t length)
{
    const std::string_view name(bytes, length);
    const auto found = std::lower_bound(kNameIndex.begin(), kNameIndex.end(), name,
                                        [](int row, std::string_view key) { return kRows[row].name < key; });
    if (found == kNameIndex.end() || kRows[*found].name != name)
        return -1;
    return *found;
}

// A name with a character outside ASCII has bytes outside it in UTF-8, so it matches no row.
int KeyMacroKeywords::FindKeyword(const wxString& name)
{
    const std::string bytes = name.utf8_string();
    return FindKeyword(bytes.data(), bytes.size());
}

wxString KeyMacroKeywords::KeywordForCode(int code)
{
    for (const KeywordRow& row : kRows) {
        if (row.value == code)
            return row.name;
    }
    return wxString();
}

bool KeyMacroKeywords::IsExtendedKey(int code)
{
    return std::find(std::begin(kExtendedKeys), std::end(kExtendedKeys), code) !=
           std::end(kExtendedKeys);
}
