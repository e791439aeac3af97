// A user at the keyboard and the mouse: every event goes in as hardware input, and each call
// dispatches until the host is idle again before the next event, as a person is slower than the
// host.
#pragma once

#include "platform/win32.h"
#include "testhost/MenuKeyRoute.h"
#include "testhost/MessagePump.h"

#include <string>
#include <vector>

class UserInput {
public:
    enum Button { kLeft = 0, kRight = 1, kMiddle = 2 };

    explicit UserInput(MessagePump* pump) : m_pump(pump) {}

    void Key(BYTE vk, bool up);
    // Down, that many auto-repeats, up.
    void Press(BYTE vk, int repeats);
    // Text in the host's code page, typed on the US layout with Shift as needed. False, with
    // nothing typed, when a character has no key; *missing is then that character.
    bool Type(const std::string& text, char* missing);
    void MoveMouse(int x, int y);
    void MouseButton(Button button, bool up);
    void Click(int x, int y, Button button, int times);
    void Play(const std::vector<KeyEvent>& keys);
    // Every key goes in before any is dispatched, as from a person typing faster than menus
    // open: a menu loop that the keys open runs modally on Windows, and must find the keys
    // that end it already waiting.
    void TypeAhead(const std::vector<KeyEvent>& keys);

private:
    static bool KeysFor(char character, std::vector<KeyEvent>* keys);
    static bool MayOpenMenuLoop(BYTE vk);

    MessagePump* m_pump;
};
