// What reached the host: the commands it ran, the messages its windows received and what its
// own hooks were called with. Tests read it through the TestHost module.
#pragma once

#include "platform/win32.h"

#include <string>
#include <vector>

struct HostLog {
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    struct Button {
        UINT message;
        int x;
        int y;   // client coordinates of the window that received it
    };
    struct KeyboardHookCall {
        int code;
        WPARAM vk;
        LPARAM flags;
    };
    struct MouseHookCall {
        int code;
        WPARAM message;
        POINT point;   // screen coordinates
    };

    void Clear() { *this = HostLog(); }

    std::vector<UINT> m_commandIds;            // the host commands run, in order
    std::vector<std::string> m_commandPaths;   // their menu paths when they ran
    std::vector<Message> m_commandMessages;    // every WM_COMMAND at the main window
    std::vector<Message> m_menuMessages;       // the menu loop's messages at the main window
    int m_helpShown = 0;
    std::vector<Message> m_keys;               // key messages at any of the host's windows
    std::vector<Message> m_chars;              // character messages at any of its windows
    std::string m_viewText;                    // WM_CHAR at the view, in the host's code page
    std::vector<Button> m_buttons;
    std::vector<KeyboardHookCall> m_keyboardHook;
    std::vector<MouseHookCall> m_mouseHook;
};
