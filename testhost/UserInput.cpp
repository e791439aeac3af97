#include "testhost/UserInput.h"

#include "platform/standin.h"

namespace {

struct ShiftKey {
    int bit;   // in the high byte of VkKeyScanA's result
    BYTE vk;
};
const ShiftKey kShiftKeys[] = {{1, VK_SHIFT}, {2, VK_CONTROL}, {4, VK_MENU}};

}  // namespace

void UserInput::Key(BYTE vk, bool up)
{
    standin::inject_key(vk, up);
    m_pump->DispatchUntilIdle(MayOpenMenuLoop(vk));
}

// Alt, F10 or a key with Alt held, whose state the previous key's dispatch has brought.
bool UserInput::MayOpenMenuLoop(BYTE vk)
{
    return vk == VK_MENU || vk == VK_F10 || (GetKeyState(VK_MENU) & 0x8000);
}

void UserInput::Press(BYTE vk, int repeats)
{
    for (int i = 0; i <= repeats; ++i)
        Key(vk, false);
    Key(vk, true);
}

bool UserInput::KeysFor(char character, std::vector<KeyEvent>* keys)
{
    // VkKeyScanA gives Ctrl+Enter for a line feed; typing a new line is pressing Enter.
    SHORT scan = character == '\n' ? VK_RETURN : VkKeyScanA(character);
    if (scan == -1)
        return false;
    for (const ShiftKey& shift : kShiftKeys) {
        if ((scan >> 8) & shift.bit)
            keys->push_back({shift.vk, false});
    }
    keys->push_back({static_cast<BYTE>(scan & 0xFF), false});
    keys->push_back({static_cast<BYTE>(scan & 0xFF), true});
    for (const ShiftKey& shift : kShiftKeys) {
        if ((scan >> 8) & shift.bit)
            keys->push_back({shift.vk, true});
    }
    return true;
}

bool UserInput::Type(const std::string& text, char* missing)
{
    std::vector<KeyEvent> keys;
    for (char character : text) {
        if (!KeysFor(character, &keys)) {
            *missing = character;
            return false;
        }
    }
    Play(keys);
    return true;
}

void UserInput::Play(const std::vector<KeyEvent>& keys)
{
    for (const KeyEvent& key : keys)
        Key(key.vk, key.up);
}

void UserInput::TypeAhead(const std::vector<KeyEvent>& keys)
{
    for (const KeyEvent& key : keys)
        standin::inject_key(key.vk, key.up);
    m_pump->DispatchUntilIdle(true);
}

void UserInput::MoveMouse(int x, int y)
{
    standin::inject_mouse_move(x, y);
    m_pump->DispatchUntilIdle();
}

void UserInput::MouseButton(Button button, bool up)
{
    standin::inject_mouse_button(button, up);
    m_pump->DispatchUntilIdle();
}

void UserInput::Click(int x, int y, Button button, int times)
{
    MoveMouse(x, y);
    for (int i = 0; i < times; ++i) {
        MouseButton(button, false);
        MouseButton(button, true);
    }
}
