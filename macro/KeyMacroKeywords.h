// The keywords of the key macro language: one constant table, searched by name when a macro is
// played and by value when a key code is to be named.
#pragma once

#include <wx/string.h>

#include <cstddef>

// The numbering is part of the table's contract; 2 is not used.
enum class KeywordKind { Key = 0, Action = 1, MouseButton = 3 };

// Values of the Action rows.
enum class MacroAction {
    Alt = 0,
    CtrlDown = 1,
    CtrlUp = 2,
    AltDown = 3,
    AltUp = 4,
    ShiftDown = 5,
    ShiftUp = 6,
    NumpadEnter = 7,
    Asc = 8,
    Wait = 9,
};

// Values of the MouseButton rows.
enum class MacroButton { Left = 1, Right = 2, Middle = 4 };

struct KeywordRow {
    const char* name;  // upper case
    KeywordKind kind;
    int value;         // a virtual-key code, a MacroAction or a MacroButton, by kind
};

class KeyMacroKeywords {
public:
    static int Count();
    static const KeywordRow& Row(int index);

    // Index of the first row with exactly this name (callers upper-case it first), or -1; the
    // second form takes the name's bytes, compared whole, a NUL included.
    static int FindKeyword(const wxString& name);
    static int FindKeyword(const char* bytes, size_t length);
    // Name of the first row whose value equals the code, whatever its kind; empty when none.
    static wxString KeywordForCode(int code);
    // Whether the key is sent with KEYEVENTF_EXTENDEDKEY.
    static bool IsExtendedKey(int code);
};
