// The keys a user types to reach a menu entry through the system's menu loop: Alt and the
// top-level mnemonic, then in each popup the entry's mnemonic when no other entry shares it,
// else the arrows and Right or Enter.
#pragma once

#include "platform/win32.h"

#include <vector>

struct KeyEvent {
    BYTE vk;
    bool up;
};

class MenuKeyRoute {
public:
    // route: positions from the bar down. False when no top-level entry has a mnemonic to
    // enter the loop with.
    static bool Build(HMENU bar, const std::vector<int>& route, std::vector<KeyEvent>* keys);

private:
    static bool EnterBar(HMENU bar, int position, std::vector<KeyEvent>* keys);
    static void ReachEntry(HMENU menu, int position, std::vector<KeyEvent>* keys);
    // The virtual key of the entry's mnemonic when it is the only entry with it, else 0.
    static BYTE UniqueMnemonicKey(HMENU menu, int position);
    static void Tap(BYTE vk, int times, std::vector<KeyEvent>* keys);
};
