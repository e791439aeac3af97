#include "StandinTest.h"

#include <string>

namespace {

// US-layout facts: a virtual key, its base scan code, and its names with bit 24 clear and set.
struct KeyFact {
    UINT vk;
    UINT scan;
    const char* name;
    const char* extendedName;
};

const KeyFact kFacts[] = {
    {'A', 0x1E, "A", "A"},
    {'Z', 0x2C, "Z", "Z"},
    {'Q', 0x10, "Q", "Q"},
    {'M', 0x32, "M", "M"},
    {'1', 0x02, "1", "1"},
    {'0', 0x0B, "0", "0"},
    {VK_RETURN, 0x1C, "Enter", "Num Enter"},
    {VK_CONTROL, 0x1D, "Ctrl", "Right Ctrl"},
    {VK_LCONTROL, 0x1D, "Ctrl", "Right Ctrl"},
    {VK_RCONTROL, 0x1D, "Ctrl", "Right Ctrl"},
    {VK_MENU, 0x38, "Alt", "Right Alt"},
    {VK_SHIFT, 0x2A, "Shift", "Shift"},
    {VK_RSHIFT, 0x36, "Right Shift", "Right Shift"},
    {VK_HOME, 0x47, "Num 7", "Home"},
    {VK_NUMPAD7, 0x47, "Num 7", "Home"},
    {VK_UP, 0x48, "Num 8", "Up"},
    {VK_PRIOR, 0x49, "Num 9", "Page Up"},
    {VK_LEFT, 0x4B, "Num 4", "Left"},
    {VK_RIGHT, 0x4D, "Num 6", "Right"},
    {VK_END, 0x4F, "Num 1", "End"},
    {VK_DOWN, 0x50, "Num 2", "Down"},
    {VK_NEXT, 0x51, "Num 3", "Page Down"},
    {VK_INSERT, 0x52, "Num 0", "Insert"},
    {VK_NUMPAD0, 0x52, "Num 0", "Insert"},
    {VK_DELETE, 0x53, "Num Del", "Delete"},
    {VK_DECIMAL, 0x53, "Num Del", "Delete"},
    {VK_DIVIDE, 0x35, "/", "Num /"},
    {VK_OEM_2, 0x35, "/", "Num /"},
    {VK_NUMLOCK, 0x45, "Pause", "Num Lock"},
    {VK_MULTIPLY, 0x37, "Num *", "Prnt Scrn"},
    {VK_SUBTRACT, 0x4A, "Num -", "Num -"},
    {VK_ADD, 0x4E, "Num +", "Num +"},
    {VK_NUMPAD5, 0x4C, "Num 5", "Num 5"},
    {VK_ESCAPE, 0x01, "Esc", "Esc"},
    {VK_BACK, 0x0E, "Backspace", "Backspace"},
    {VK_TAB, 0x0F, "Tab", "Tab"},
    {VK_SPACE, 0x39, "Space", "Space"},
    {VK_CAPITAL, 0x3A, "Caps Lock", "Caps Lock"},
    {VK_SCROLL, 0x46, "Scroll Lock", "Break"},
    {VK_F1, 0x3B, "F1", "F1"},
    {VK_F10, 0x44, "F10", "F10"},
    {VK_F11, 0x57, "F11", "F11"},
    {VK_F12, 0x58, "F12", "F12"},
    {VK_OEM_1, 0x27, ";", ";"},
    {VK_OEM_PLUS, 0x0D, "=", "="},
    {VK_OEM_COMMA, 0x33, ",", ","},
    {VK_OEM_MINUS, 0x0C, "-", "-"},
    {VK_OEM_PERIOD, 0x34, ".", "."},
    {VK_OEM_3, 0x29, "`", "`"},
    {VK_OEM_4, 0x1A, "[", "["},
    {VK_OEM_5, 0x2B, "\\", "\\"},
    {VK_OEM_6, 0x1B, "]", "]"},
    {VK_OEM_7, 0x28, "'", "'"},
    {VK_APPS, 0x5D, nullptr, "Application"},
    {VK_LWIN, 0x5B, nullptr, "Left Windows"},
};

std::string name(LONG lParam)
{
    char buf[128] = "junk";
    int n = GetKeyNameTextA(lParam, buf, sizeof buf);
    EXPECT_EQ(n, (int)std::string(buf).size());
    return n ? std::string(buf) : std::string();
}

}  // namespace

TEST(Layout, ScanCodesAndKeyNamesOfTheUsLayout)
{
    for (const KeyFact& f : kFacts) {
        SCOPED_TRACE(f.vk);
        EXPECT_EQ(MapVirtualKeyA(f.vk, MAPVK_VK_TO_VSC), f.scan);
        EXPECT_EQ(name((LONG)(f.scan << 16)), f.name ? f.name : "");
        EXPECT_EQ(name((LONG)((f.scan << 16) | 0x01000000)), f.extendedName);
    }
}

TEST(Layout, GetKeyNameTextCutsToTheBuffer)
{
    char buf[4];
    EXPECT_EQ(GetKeyNameTextA(0x1C << 16 | 0x01000000, buf, 4), 3);
    EXPECT_STREQ(buf, "Num");
    EXPECT_EQ(GetKeyNameTextA(0x7F << 16, buf, 4), 0);
    // Bit 25: no difference between left and right.
    char big[32];
    GetKeyNameTextA(0x1D << 16 | 0x01000000 | 0x02000000, big, 32);
    EXPECT_STREQ(big, "Ctrl");
    GetKeyNameTextA(0x36 << 16 | 0x02000000, big, 32);
    EXPECT_STREQ(big, "Shift");
}

TEST(Layout, MapVirtualKeyOtherDirections)
{
    EXPECT_EQ(MapVirtualKeyA(0x1E, MAPVK_VSC_TO_VK), (UINT)'A');
    EXPECT_EQ(MapVirtualKeyA(0x2A, MAPVK_VSC_TO_VK), (UINT)VK_SHIFT);
    EXPECT_EQ(MapVirtualKeyA(0x36, MAPVK_VSC_TO_VK), (UINT)VK_SHIFT);
    EXPECT_EQ(MapVirtualKeyA(0x36, MAPVK_VSC_TO_VK_EX), (UINT)VK_RSHIFT);
    EXPECT_EQ(MapVirtualKeyA(0x1D, MAPVK_VSC_TO_VK_EX), (UINT)VK_LCONTROL);
    EXPECT_EQ(MapVirtualKeyA(0xE01D, MAPVK_VSC_TO_VK_EX), (UINT)VK_RCONTROL);
    EXPECT_EQ(MapVirtualKeyA(0xE038, MAPVK_VSC_TO_VK_EX), (UINT)VK_RMENU);
    EXPECT_EQ(MapVirtualKeyA(0x4B, MAPVK_VSC_TO_VK), (UINT)VK_LEFT);
    EXPECT_EQ(MapVirtualKeyA('A', MAPVK_VK_TO_CHAR), (UINT)'A');
    EXPECT_EQ(MapVirtualKeyA(VK_OEM_2, MAPVK_VK_TO_CHAR), (UINT)'/');
    EXPECT_EQ(MapVirtualKeyA(VK_NUMPAD3, MAPVK_VK_TO_CHAR), (UINT)'3');
    EXPECT_EQ(MapVirtualKeyA(VK_F1, MAPVK_VK_TO_CHAR), 0u);
    EXPECT_EQ(MapVirtualKeyA(VK_LEFT, MAPVK_VK_TO_VSC_EX), 0xE04Bu);
}

TEST(Layout, VkKeyScanOfTheUsLayout)
{
    struct {
        char ch;
        SHORT result;
    } cases[] = {
        {'a', 'A'},           {'A', 0x100 | 'A'},       {'z', 'Z'},
        {'1', '1'},           {'!', 0x100 | '1'},       {'@', 0x100 | '2'},
        {')', 0x100 | '0'},   {' ', VK_SPACE},          {'\t', VK_TAB},
        {'\r', VK_RETURN},    {'\n', 0x200 | VK_RETURN}, {'\b', VK_BACK},
        {0x1B, VK_ESCAPE},    {'-', VK_OEM_MINUS},      {'_', 0x100 | VK_OEM_MINUS},
        {'=', VK_OEM_PLUS},   {'+', 0x100 | VK_OEM_PLUS}, {';', VK_OEM_1},
        {':', 0x100 | VK_OEM_1}, {'/', VK_OEM_2},       {'?', 0x100 | VK_OEM_2},
        {'`', VK_OEM_3},      {'~', 0x100 | VK_OEM_3},  {'[', VK_OEM_4},
        {'{', 0x100 | VK_OEM_4}, {'\\', VK_OEM_5},      {'|', 0x100 | VK_OEM_5},
        {']', VK_OEM_6},      {'}', 0x100 | VK_OEM_6},  {'\'', VK_OEM_7},
        {'"', 0x100 | VK_OEM_7}, {',', VK_OEM_COMMA},   {'<', 0x100 | VK_OEM_COMMA},
        {'.', VK_OEM_PERIOD}, {'>', 0x100 | VK_OEM_PERIOD}, {'*', 0x100 | '8'},
        {(char)0xE9, -1},     {(char)0x80, -1},         {(char)0x01, -1},
        {(char)0x1A, -1},
    };
    for (auto& c : cases) EXPECT_EQ(VkKeyScanA(c.ch), c.result) << (int)(unsigned char)c.ch;
}
