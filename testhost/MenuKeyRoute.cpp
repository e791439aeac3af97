#include "testhost/MenuKeyRoute.h"

#include "testhost/HostMenu.h"

#include <cctype>

void MenuKeyRoute::Build(HMENU bar, const std::vector<int>& route, std::vector<KeyEvent>* keys)
{
    if (route.empty())
        return;
    EnterBar(bar, route[0], keys);
    HMENU menu = GetSubMenu(bar, route[0]);
    for (size_t level = 1; level < route.size() && menu; ++level) {
        ReachEntry(menu, route[level], keys);
        menu = GetSubMenu(menu, route[level]);
    }
}

// Alt+mnemonic opens a top-level menu. Without a mnemonic of its own, a tap of Alt highlights
// the bar's first entry with no menu open, so that the arrows walk along the bar (with a menu
// open they would open its submenus instead); Enter then opens the menu or runs the command.
void MenuKeyRoute::EnterBar(HMENU bar, int position, std::vector<KeyEvent>* keys)
{
    BYTE letter = UniqueMnemonicKey(bar, position);
    if (letter) {
        keys->push_back({VK_MENU, false});
        Tap(letter, 1, keys);
        keys->push_back({VK_MENU, true});
        return;
    }
    Tap(VK_MENU, 1, keys);
    Tap(VK_RIGHT, StepsTo(bar, position), keys);
    Tap(VK_RETURN, 1, keys);
}

// A popup opened by keyboard highlights its first entry.
void MenuKeyRoute::ReachEntry(HMENU menu, int position, std::vector<KeyEvent>* keys)
{
    BYTE letter = UniqueMnemonicKey(menu, position);
    if (letter) {
        Tap(letter, 1, keys);
        return;
    }
    Tap(VK_DOWN, StepsTo(menu, position), keys);
    Tap(GetSubMenu(menu, position) ? VK_RIGHT : VK_RETURN, 1, keys);
}

// The arrows skip separators.
int MenuKeyRoute::StepsTo(HMENU menu, int position)
{
    int steps = 0;
    for (int i = 0; i < position; ++i)
        steps += HostMenu::Read(menu, i).separator ? 0 : 1;
    return steps;
}

BYTE MenuKeyRoute::UniqueMnemonicKey(HMENU menu, int position)
{
    int mnemonic = std::toupper(static_cast<unsigned char>(HostMenu::Mnemonic(HostMenu::Read(menu, position).text)));
    if (!std::isalnum(mnemonic))
        return 0;
    for (int i = 0, count = HostMenu::Count(menu); i < count; ++i) {
        HostMenu::Item item = HostMenu::Read(menu, i);
        if (i != position && !item.separator &&
            std::toupper(static_cast<unsigned char>(HostMenu::Mnemonic(item.text))) == mnemonic)
            return 0;
    }
    return static_cast<BYTE>(mnemonic);
}

void MenuKeyRoute::Tap(BYTE vk, int times, std::vector<KeyEvent>* keys)
{
    for (int i = 0; i < times; ++i) {
        keys->push_back({vk, false});
        keys->push_back({vk, true});
    }
}
