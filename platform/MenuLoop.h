// The system's menu loop for a window with a menu bar, kept as a state: while it is active the
// retrieved keys (after the keyboard hook) and clicks are given to it instead of the windows.
#pragma once

#include "platform/win32.h"

#include <vector>

namespace standin {
namespace detail {

class MenuLoop {
public:
    bool active() const { return m_active; }
    HWND owner() const { return m_owner; }
    HMENU openPopup() const { return m_popups.empty() ? nullptr : m_popups.back().menu; }

    // SC_KEYMENU: ch is the mnemonic character, 0 for the menu bar selection (Alt tap, F10).
    void enter(HWND owner, HMENU bar, int ch);
    void key(UINT vk, bool up, bool repeat);
    void click();
    // The owner or a menu went away: end without messages.
    void abandon();

private:
    struct Level {
        HMENU menu;
        int selection;
    };
    bool alive();
    LRESULT send(UINT message, WPARAM wParam, LPARAM lParam);
    void select(HMENU menu, int position);
    void selectBar(int position);
    void openSelection();  // the submenu of the selected entry of the innermost menu
    void closeInnermost();
    void moveBar(int direction);
    void moveSelection(int direction);
    void choose();  // Enter on the selection
    void mnemonic(int ch);
    void menuChar(int ch, HMENU menu, bool popup, bool atEntry);
    void execute(UINT id);
    void leave();
    HMENU currentMenu() const;
    int& currentSelection();

    bool m_active = false;
    HWND m_owner = nullptr;
    HMENU m_bar = nullptr;
    int m_barSelection = -1;
    std::vector<Level> m_popups;
    bool m_altTap = false;
};

}  // namespace detail
}  // namespace standin
