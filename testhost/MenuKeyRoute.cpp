#include "testhost/MenuKeyRoute.h"

#include "testhost/HostMenu.h"

#include <cctype>

bool MenuKeyRoute::Build(HMENU bar, const std::vector<int>& route, std::vector<KeyEvent>* keys)
{
    if (route.empty() || !EnterBar(bar, route[0], keys))
        return false;
    HMENU menu = GetSubMenu(bar, route[0]);
    for (size_t level = 1; level < route.size() && menu; ++level) {
        ReachEntry(menu, route[level], keys);
        menu = GetSubMenu(menu, route[level]);
    }
    return true;
}

// Alt+mnemonic opens a top-level menu; without a mnemonic of its own, the loop is entered at
// the nearest menu that has one and the arrows walk along the bar.
bool MenuKeyRoute::EnterBar(HMENU bar, int position, std::vector<KeyEvent>* keys)
{
    int count = HostMenu::Count(bar), entry = position;
    BYTE letter = UniqueMnemonicKey(bar, position);
    for (int i = 0; i < count && !letter; ++i) {
        letter = UniqueMnemonicKey(bar, i);
        entry = i;
    }
    if (!letter)
        return false;
    keys->push_back({VK_MENU, false});
    Tap(letter, 1, keys);
    keys->push_back({VK_MENU, true});
    Tap(position > entry ? VK_RIGHT : VK_LEFT, position > entry ? position - entry : entry - position, keys);
    return true;
}

// A popup opened by keyboard highlights its first entry; Down skips separators.
void MenuKeyRoute::ReachEntry(HMENU menu, int position, std::vector<KeyEvent>* keys)
{
    BYTE letter = UniqueMnemonicKey(menu, position);
    if (letter) {
        Tap(letter, 1, keys);
        return;
    }
    int steps = 0;
    for (int i = 0; i < position; ++i)
        steps += HostMenu::Read(menu, i).separator ? 0 : 1;
    Tap(VK_DOWN, steps, keys);
    Tap(GetSubMenu(menu, position) ? VK_RIGHT : VK_RETURN, 1, keys);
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
