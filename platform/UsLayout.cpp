/*
 * Answers keyboard layout queries from four constant tables, with no state of its own. kVkScan
 * serves scanOf and extendedVk, kScanVk serves vkOfScan, kChars serves plainChar, charOf and
 * keyScan, and kNames serves keyName. The tables are searched from the top and the first match
 * wins, so row order matters where a value occurs twice. They are independent of each other, so a
 * change to one key may have to be made in several of them. Letters are missing from kChars
 * because the functions compute their characters.
 */
#include "platform/UsLayout.h"

#include <cstring>

namespace standin {
namespace detail {

namespace {

// The scan code is stored without its 0xE0 prefix; extended records that the prefix belongs to it.
// VK_RETURN and VK_DIVIDE show the use: the main Enter is 0x1C without it, the keypad slash 0x35
// with it.
struct VkScan {
    BYTE vk;
    BYTE scan;
    bool extended;
};

// Virtual key -> set-1 scan code of the US keyboard.
const VkScan kVkScan[] = {
    {VK_CANCEL, 0x46, true},   {VK_BACK, 0x0E, false},    {VK_TAB, 0x0F, false},
    {VK_CLEAR, 0x4C, false},   {VK_RETURN, 0x1C, false},  {VK_SHIFT, 0x2A, false},
    {VK_CONTROL, 0x1D, false}, {VK_MENU, 0x38, false},    {VK_PAUSE, 0x45, false},
    {VK_CAPITAL, 0x3A, false}, {VK_ESCAPE, 0x01, false},  {VK_SPACE, 0x39, false},
    {VK_PRIOR, 0x49, true},    {VK_NEXT, 0x51, true},     {VK_END, 0x4F, true},
    {VK_HOME, 0x47, true},     {VK_LEFT, 0x4B, true},     {VK_UP, 0x48, true},
    {VK_RIGHT, 0x4D, true},    {VK_DOWN, 0x50, true},     {VK_SNAPSHOT, 0x54, true},
    {VK_INSERT, 0x52, true},   {VK_DELETE, 0x53, true},
    {'0', 0x0B, false}, {'1', 0x02, false}, {'2', 0x03, false}, {'3', 0x04, false}, {'4', 0x05, false},
    {'5', 0x06, false}, {'6', 0x07, false}, {'7', 0x08, false}, {'8', 0x09, false}, {'9', 0x0A, false},
    {'A', 0x1E, false}, {'B', 0x30, false}, {'C', 0x2E, false}, {'D', 0x20, false}, {'E', 0x12, false},
    {'F', 0x21, false}, {'G', 0x22, false}, {'H', 0x23, false}, {'I', 0x17, false}, {'J', 0x24, false},
    {'K', 0x25, false}, {'L', 0x26, false}, {'M', 0x32, false}, {'N', 0x31, false}, {'O', 0x18, false},
    {'P', 0x19, false}, {'Q', 0x10, false}, {'R', 0x13, false}, {'S', 0x1F, false}, {'T', 0x14, false},
    {'U', 0x16, false}, {'V', 0x2F, false}, {'W', 0x11, false}, {'X', 0x2D, false}, {'Y', 0x15, false},
    {'Z', 0x2C, false},
    {VK_LWIN, 0x5B, true},     {VK_RWIN, 0x5C, true},     {VK_APPS, 0x5D, true},
    {VK_SLEEP, 0x5F, true},
    {VK_NUMPAD0, 0x52, false}, {VK_NUMPAD1, 0x4F, false}, {VK_NUMPAD2, 0x50, false},
    {VK_NUMPAD3, 0x51, false}, {VK_NUMPAD4, 0x4B, false}, {VK_NUMPAD5, 0x4C, false},
    {VK_NUMPAD6, 0x4D, false}, {VK_NUMPAD7, 0x47, false}, {VK_NUMPAD8, 0x48, false},
    {VK_NUMPAD9, 0x49, false}, {VK_MULTIPLY, 0x37, false}, {VK_ADD, 0x4E, false},
    {VK_SUBTRACT, 0x4A, false}, {VK_DECIMAL, 0x53, false}, {VK_DIVIDE, 0x35, true},
    {VK_F1, 0x3B, false},  {VK_F2, 0x3C, false},  {VK_F3, 0x3D, false},  {VK_F4, 0x3E, false},
    {VK_F5, 0x3F, false},  {VK_F6, 0x40, false},  {VK_F7, 0x41, false},  {VK_F8, 0x42, false},
    {VK_F9, 0x43, false},  {VK_F10, 0x44, false}, {VK_F11, 0x57, false}, {VK_F12, 0x58, false},
    {0x7C, 0x64, false}, {0x7D, 0x65, false}, {0x7E, 0x66, false}, {0x7F, 0x67, false},
    {0x80, 0x68, false}, {0x81, 0x69, false}, {0x82, 0x6A, false}, {0x83, 0x6B, false},
    {0x84, 0x6C, false}, {0x85, 0x6D, false}, {0x86, 0x6E, false}, {0x87, 0x76, false},
    {VK_NUMLOCK, 0x45, true},  {VK_SCROLL, 0x46, false},
    {VK_LSHIFT, 0x2A, false},  {VK_RSHIFT, 0x36, false},  {VK_LCONTROL, 0x1D, false},
    {VK_RCONTROL, 0x1D, true}, {VK_LMENU, 0x38, false},   {VK_RMENU, 0x38, true},
    {VK_OEM_1, 0x27, false},   {VK_OEM_PLUS, 0x0D, false}, {VK_OEM_COMMA, 0x33, false},
    {VK_OEM_MINUS, 0x0C, false}, {VK_OEM_PERIOD, 0x34, false}, {VK_OEM_2, 0x35, false},
    {VK_OEM_3, 0x29, false},   {VK_OEM_4, 0x1A, false},   {VK_OEM_5, 0x2B, false},
    {VK_OEM_6, 0x1B, false},   {VK_OEM_7, 0x28, false},   {VK_OEM_102, 0x56, false},
};

// Compares the full UINT with the stored byte, so a value above 0xFF matches nothing instead of
// being cut down to another key.
const VkScan* findVk(UINT vk)
{
    for (const VkScan& e : kVkScan)
        if (e.vk == vk) return &e;
    return nullptr;
}

// Scan code -> virtual key, without and with the extended prefix.
struct ScanVk {
    BYTE scan;
    // 0 when the code exists only with the prefix, as for the Windows keys.
    BYTE vk;
    BYTE vkExtended;  // 0: the extended variant is the same key
};

// Not the inverse of kVkScan. Keypad codes map to the navigation keys, so VK_NUMPAD7 gives 0x47
// but 0x47 gives VK_HOME; likewise VK_PAUSE gives 0x45, which comes back as VK_NUMLOCK. Modifiers
// are listed by side, and vkOfScan folds them into the generic keys when asked.
const ScanVk kScanVk[] = {
    {0x01, VK_ESCAPE, 0}, {0x02, '1', 0}, {0x03, '2', 0}, {0x04, '3', 0}, {0x05, '4', 0},
    {0x06, '5', 0}, {0x07, '6', 0}, {0x08, '7', 0}, {0x09, '8', 0}, {0x0A, '9', 0}, {0x0B, '0', 0},
    {0x0C, VK_OEM_MINUS, 0}, {0x0D, VK_OEM_PLUS, 0}, {0x0E, VK_BACK, 0}, {0x0F, VK_TAB, 0},
    {0x10, 'Q', 0}, {0x11, 'W', 0}, {0x12, 'E', 0}, {0x13, 'R', 0}, {0x14, 'T', 0}, {0x15, 'Y', 0},
    {0x16, 'U', 0}, {0x17, 'I', 0}, {0x18, 'O', 0}, {0x19, 'P', 0}, {0x1A, VK_OEM_4, 0},
    {0x1B, VK_OEM_6, 0}, {0x1C, VK_RETURN, VK_RETURN}, {0x1D, VK_LCONTROL, VK_RCONTROL},
    {0x1E, 'A', 0}, {0x1F, 'S', 0}, {0x20, 'D', 0}, {0x21, 'F', 0}, {0x22, 'G', 0}, {0x23, 'H', 0},
    {0x24, 'J', 0}, {0x25, 'K', 0}, {0x26, 'L', 0}, {0x27, VK_OEM_1, 0}, {0x28, VK_OEM_7, 0},
    {0x29, VK_OEM_3, 0}, {0x2A, VK_LSHIFT, 0}, {0x2B, VK_OEM_5, 0}, {0x2C, 'Z', 0}, {0x2D, 'X', 0},
    {0x2E, 'C', 0}, {0x2F, 'V', 0}, {0x30, 'B', 0}, {0x31, 'N', 0}, {0x32, 'M', 0},
    {0x33, VK_OEM_COMMA, 0}, {0x34, VK_OEM_PERIOD, 0}, {0x35, VK_OEM_2, VK_DIVIDE},
    {0x36, VK_RSHIFT, 0}, {0x37, VK_MULTIPLY, VK_SNAPSHOT}, {0x38, VK_LMENU, VK_RMENU},
    {0x39, VK_SPACE, 0}, {0x3A, VK_CAPITAL, 0}, {0x3B, VK_F1, 0}, {0x3C, VK_F2, 0},
    {0x3D, VK_F3, 0}, {0x3E, VK_F4, 0}, {0x3F, VK_F5, 0}, {0x40, VK_F6, 0}, {0x41, VK_F7, 0},
    {0x42, VK_F8, 0}, {0x43, VK_F9, 0}, {0x44, VK_F10, 0}, {0x45, VK_NUMLOCK, VK_NUMLOCK},
    {0x46, VK_SCROLL, VK_CANCEL}, {0x47, VK_HOME, VK_HOME}, {0x48, VK_UP, VK_UP},
    {0x49, VK_PRIOR, VK_PRIOR}, {0x4A, VK_SUBTRACT, 0}, {0x4B, VK_LEFT, VK_LEFT},
    {0x4C, VK_CLEAR, 0}, {0x4D, VK_RIGHT, VK_RIGHT}, {0x4E, VK_ADD, 0}, {0x4F, VK_END, VK_END},
    {0x50, VK_DOWN, VK_DOWN}, {0x51, VK_NEXT, VK_NEXT}, {0x52, VK_INSERT, VK_INSERT},
    {0x53, VK_DELETE, VK_DELETE}, {0x54, VK_SNAPSHOT, 0}, {0x56, VK_OEM_102, 0},
    {0x57, VK_F11, 0}, {0x58, VK_F12, 0}, {0x5B, 0, VK_LWIN}, {0x5C, 0, VK_RWIN},
    {0x5D, 0, VK_APPS}, {0x5F, 0, VK_SLEEP}, {0x64, 0x7C, 0}, {0x65, 0x7D, 0}, {0x66, 0x7E, 0},
    {0x67, 0x7F, 0}, {0x68, 0x80, 0}, {0x69, 0x81, 0}, {0x6A, 0x82, 0}, {0x6B, 0x83, 0},
    {0x6C, 0x84, 0}, {0x6D, 0x85, 0}, {0x6E, 0x86, 0}, {0x76, 0x87, 0},
};

// Characters: plain, with Shift, with Ctrl, with Ctrl+Shift (-1 none), and whether Caps Lock
// acts like Shift. Rows are searched in this order by VkKeyScanA.
struct CharRow {
    BYTE vk;
    // int rather than char, so that -1 for no character stays distinct from character 0, which
    // Ctrl+Shift+2 gives.
    int plain, shift, ctrl, ctrlShift;
    // False in every row at present; the letters, which do follow Caps Lock, are handled in code.
    bool caps;
};

// The keypad rows must stay together at the end, because keyScan stops at the first of them and
// would miss any row placed after. Order also settles duplicates: the backslash is found at
// VK_OEM_5 before VK_OEM_102.
const CharRow kChars[] = {
    {VK_TAB, '\t', '\t', -1, -1, false},
    {VK_RETURN, '\r', '\r', '\n', -1, false},
    {VK_ESCAPE, 0x1B, 0x1B, 0x1B, -1, false},
    {VK_BACK, '\b', '\b', 0x7F, -1, false},
    {VK_CANCEL, 0x03, 0x03, 0x03, -1, false},
    {VK_SPACE, ' ', ' ', ' ', -1, false},
    {'1', '1', '!', -1, -1, false}, {'2', '2', '@', -1, 0x00, false}, {'3', '3', '#', -1, -1, false},
    {'4', '4', '$', -1, -1, false}, {'5', '5', '%', -1, -1, false}, {'6', '6', '^', -1, 0x1E, false},
    {'7', '7', '&', -1, -1, false}, {'8', '8', '*', -1, -1, false}, {'9', '9', '(', -1, -1, false},
    {'0', '0', ')', -1, -1, false},
    {VK_OEM_MINUS, '-', '_', -1, 0x1F, false},
    {VK_OEM_PLUS, '=', '+', -1, -1, false},
    {VK_OEM_4, '[', '{', 0x1B, -1, false},
    {VK_OEM_6, ']', '}', 0x1D, -1, false},
    {VK_OEM_5, '\\', '|', 0x1C, -1, false},
    {VK_OEM_102, '\\', '|', 0x1C, -1, false},
    {VK_OEM_1, ';', ':', -1, -1, false},
    {VK_OEM_7, '\'', '"', -1, -1, false},
    {VK_OEM_3, '`', '~', -1, -1, false},
    {VK_OEM_COMMA, ',', '<', -1, -1, false},
    {VK_OEM_PERIOD, '.', '>', -1, -1, false},
    {VK_OEM_2, '/', '?', -1, -1, false},
    {VK_NUMPAD0, '0', '0', -1, -1, false}, {VK_NUMPAD1, '1', '1', -1, -1, false},
    {VK_NUMPAD2, '2', '2', -1, -1, false}, {VK_NUMPAD3, '3', '3', -1, -1, false},
    {VK_NUMPAD4, '4', '4', -1, -1, false}, {VK_NUMPAD5, '5', '5', -1, -1, false},
    {VK_NUMPAD6, '6', '6', -1, -1, false}, {VK_NUMPAD7, '7', '7', -1, -1, false},
    {VK_NUMPAD8, '8', '8', -1, -1, false}, {VK_NUMPAD9, '9', '9', -1, -1, false},
    {VK_MULTIPLY, '*', '*', -1, -1, false}, {VK_ADD, '+', '+', -1, -1, false},
    {VK_SUBTRACT, '-', '-', -1, -1, false}, {VK_DECIMAL, '.', '.', -1, -1, false},
    {VK_DIVIDE, '/', '/', -1, -1, false},
};

// Key names (GetKeyNameTextA): base name and the name with the extended bit, null when the
// extended variant has the same name.
struct KeyName {
    // A null base name marks a code that is named only with the extended bit, such as 0x5B.
    BYTE scan;
    const char* name;
    const char* extended;
};

const KeyName kNames[] = {
    {0x01, "Esc", nullptr}, {0x02, "1", nullptr}, {0x03, "2", nullptr}, {0x04, "3", nullptr},
    {0x05, "4", nullptr}, {0x06, "5", nullptr}, {0x07, "6", nullptr}, {0x08, "7", nullptr},
    {0x09, "8", nullptr}, {0x0A, "9", nullptr}, {0x0B, "0", nullptr}, {0x0C, "-", nullptr},
    {0x0D, "=", nullptr}, {0x0E, "Backspace", nullptr}, {0x0F, "Tab", nullptr},
    {0x10, "Q", nullptr}, {0x11, "W", nullptr}, {0x12, "E", nullptr}, {0x13, "R", nullptr},
    {0x14, "T", nullptr}, {0x15, "Y", nullptr}, {0x16, "U", nullptr}, {0x17, "I", nullptr},
    {0x18, "O", nullptr}, {0x19, "P", nullptr}, {0x1A, "[", nullptr}, {0x1B, "]", nullptr},
    {0x1C, "Enter", "Num Enter"}, {0x1D, "Ctrl", "Right Ctrl"}, {0x1E, "A", nullptr},
    {0x1F, "S", nullptr}, {0x20, "D", nullptr}, {0x21, "F", nullptr}, {0x22, "G", nullptr},
    {0x23, "H", nullptr}, {0x24, "J", nullptr}, {0x25, "K", nullptr}, {0x26, "L", nullptr},
    {0x27, ";", nullptr}, {0x28, "'", nullptr}, {0x29, "`", nullptr}, {0x2A, "Shift", nullptr},
    {0x2B, "\\", nullptr}, {0x2C, "Z", nullptr}, {0x2D, "X", nullptr}, {0x2E, "C", nullptr},
    {0x2F, "V", nullptr}, {0x30, "B", nullptr}, {0x31, "N", nullptr}, {0x32, "M", nullptr},
    {0x33, ",", nullptr}, {0x34, ".", nullptr}, {0x35, "/", "Num /"},
    {0x36, "Right Shift", nullptr}, {0x37, "Num *", "Prnt Scrn"}, {0x38, "Alt", "Right Alt"},
    {0x39, "Space", nullptr}, {0x3A, "Caps Lock", nullptr}, {0x3B, "F1", nullptr},
    {0x3C, "F2", nullptr}, {0x3D, "F3", nullptr}, {0x3E, "F4", nullptr}, {0x3F, "F5", nullptr},
    {0x40, "F6", nullptr}, {0x41, "F7", nullptr}, {0x42, "F8", nullptr}, {0x43, "F9", nullptr},
    {0x44, "F10", nullptr}, {0x45, "Pause", "Num Lock"}, {0x46, "Scroll Lock", "Break"},
    {0x47, "Num 7", "Home"}, {0x48, "Num 8", "Up"}, {0x49, "Num 9", "Page Up"},
    {0x4A, "Num -", nullptr}, {0x4B, "Num 4", "Left"}, {0x4C, "Num 5", nullptr},
    {0x4D, "Num 6", "Right"}, {0x4E, "Num +", nullptr}, {0x4F, "Num 1", "End"},
    {0x50, "Num 2", "Down"}, {0x51, "Num 3", "Page Down"}, {0x52, "Num 0", "Insert"},
    {0x53, "Num Del", "Delete"}, {0x54, "Sys Req", nullptr}, {0x57, "F11", nullptr},
    {0x58, "F12", nullptr}, {0x5B, nullptr, "Left Windows"}, {0x5C, nullptr, "Right Windows"},
    {0x5D, nullptr, "Application"}, {0x64, "F13", nullptr}, {0x65, "F14", nullptr},
    {0x66, "F15", nullptr}, {0x67, "F16", nullptr}, {0x68, "F17", nullptr}, {0x69, "F18", nullptr},
    {0x6A, "F19", nullptr}, {0x6B, "F20", nullptr}, {0x6C, "F21", nullptr}, {0x6D, "F22", nullptr},
    {0x6E, "F23", nullptr}, {0x76, "F24", nullptr},
};

}  // namespace

UINT UsLayout::scanOf(UINT vk)
{
    const VkScan* e = findVk(vk);
    return e ? e->scan : 0;
}

bool UsLayout::extendedVk(UINT vk)
{
    const VkScan* e = findVk(vk);
    // An unknown key counts as not extended.
    return e && e->extended;
}

// Keys that are not a left or right modifier come back unchanged, so vkOfScan can pass any result
// through it.
UINT UsLayout::genericOf(UINT vk)
{
    switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU: return VK_MENU;
    default: return vk;
    }
}

// scan must come without the prefix: 0x1D with extended set gives VK_RCONTROL, or VK_CONTROL when
// leftRight is false, while 0xE01D matches no row.
UINT UsLayout::vkOfScan(UINT scan, bool extended, bool leftRight)
{
    for (const ScanVk& e : kScanVk) {
        if (e.scan != scan) continue;
        // An extended code without a variant of its own falls back to the base key, so 0x1E gives
        // 'A' either way.
        UINT vk = extended && e.vkExtended ? e.vkExtended : e.vk;
        // Reached for codes such as 0x5B when the extended flag is missing.
        if (!vk) return 0;
        return leftRight ? vk : genericOf(vk);
    }
    return 0;
}

UINT UsLayout::plainChar(UINT vk)
{
    // The virtual key codes of letters equal their upper case ASCII codes, so the key is its own
    // character.
    if (vk >= 'A' && vk <= 'Z') return vk;
    for (const CharRow& r : kChars)
        if (r.vk == vk) return r.plain < 0 ? 0 : (UINT)r.plain;
    return 0;
}

int UsLayout::charOf(UINT vk, bool shift, bool ctrl, bool capsLock)
{
    if (vk >= 'A' && vk <= 'Z') {
        // Ctrl+A gives 1 and Ctrl+Z gives 26; Shift and Caps Lock make no difference here.
        if (ctrl) return (int)(vk - 'A' + 1);
        // Shift and Caps Lock cancel each other: either one alone gives 'A', both together give
        // 'a'.
        bool upper = shift != capsLock;
        return upper ? (int)vk : (int)(vk - 'A' + 'a');
    }
    for (const CharRow& r : kChars) {
        if (r.vk != vk) continue;
        // Ctrl is decided before Caps Lock is looked at. Ctrl+Shift+6 gives 0x1E, while Ctrl+6
        // gives -1.
        if (ctrl) return shift ? r.ctrlShift : r.ctrl;
        // With caps false Shift alone decides, so the 1 key still gives '1' under Caps Lock and
        // '!' only with Shift.
        return (shift != (capsLock && r.caps)) ? r.shift : r.plain;
    }
    // Keys without a row, such as the arrows and function keys, give no character.
    return -1;
}

SHORT UsLayout::keyScan(unsigned char ch)
{
    // The layout has ASCII characters only; this also keeps the upper half from reaching the
    // table.
    if (ch >= 0x80) return -1;
    if (ch >= 'a' && ch <= 'z') return (SHORT)(ch - 'a' + 'A');
    // 'A' gives 0x141, Shift plus the key, while 'a' gives plain 0x41.
    if (ch >= 'A' && ch <= 'Z') return (SHORT)(0x100 | ch);
    for (const CharRow& r : kChars) {
        // Characters that the keypad shares are found on the main keys: '*' gives 0x138, Shift+8,
        // and not VK_MULTIPLY.
        if (r.vk >= VK_NUMPAD0 && r.vk <= VK_DIVIDE) break;  // the keypad gives no character first
        // ch is never negative, so the -1 entries cannot match. Plain is tested before Shift, so
        // Tab, whose two characters are equal, comes back without a modifier.
        if (r.plain == ch) return (SHORT)r.vk;
        if (r.shift == ch) return (SHORT)(0x100 | r.vk);
        // A line feed gives 0x20D, Ctrl+Enter.
        if (r.ctrl == ch) return (SHORT)(0x200 | r.vk);
        // Character 0 gives 0x332, Ctrl+Shift+2.
        if (r.ctrlShift == ch) return (SHORT)(0x300 | r.vk);
    }
    return -1;
}

// Returns pointers to string literals, so the caller must not free them.
const char* UsLayout::keyName(UINT scan, bool extended, bool dontCareLeftRight)
{
    if (dontCareLeftRight) {
        // The right Shift has a scan code of its own rather than an extended bit, so it needs a
        // separate case.
        if (scan == 0x36) return "Shift";
        // Clearing the flag selects the base name, so right Ctrl reads "Ctrl". Other extended keys
        // keep theirs, such as "Num Enter" for 0x1C.
        if (extended && (scan == 0x1D || scan == 0x38)) extended = false;
    }
    for (const KeyName& k : kNames) {
        if (k.scan != scan) continue;
        if (extended && k.extended) return k.extended;
        // May be null: 0x5B without the extended bit has a row but no name.
        return k.name;
    }
    return nullptr;
}

}  // namespace detail
}  // namespace standin
