// The keys a user types to reach a menu entry through the system's menu loop: at each level
// the entry's mnemonic when no other entry there shares it (Alt held for the bar's), else the
// arrows (after a tap of Alt on the bar) and Enter, or Right into a submenu.
#pragma once

#include "platform/win32.h"

#include <vector>

struct KeyEvent {
    BYTE vk;
    bool up;
};

class MenuKeyRoute {
public:
    // route: positions from the bar down.
    static void Build(HMENU bar, const std::vector<int>& route, std::vector<KeyEvent>* keys);

private:
    static void EnterBar(HMENU bar, int position, std::vector<KeyEvent>* keys);
    static void ReachEntry(HMENU menu, int position, std::vector<KeyEvent>* keys);
    // Arrow presses from the menu's first entry to the one at position.
    static int StepsTo(HMENU menu, int position);
    // The virtual key of the entry's mnemonic when it is the only entry with it, else 0.
    static BYTE UniqueMnemonicKey(HMENU menu, int position);
    static void Tap(BYTE vk, int times, std::vector<KeyEvent>* keys);
};
