/*
 * Runs the modal menu state without a message loop of its own: enter starts it, key and click feed
 * it, and leave or abandon ends it. The current level is the last entry of m_popups, or the bar
 * when there is none, and moving, choosing and mnemonics work on that level. Notifications are
 * direct calls of the owner's window procedure, which may destroy the window or the bar or end the
 * loop, so alive is asked after a call before the state is used again.
 */
#include "platform/MenuLoop.h"

#include "platform/Desktop.h"
#include "platform/UsLayout.h"

#include <cctype>

namespace standin {
namespace detail {

namespace {
const MenuItem* itemAt(HMENU menu, int position)
{
    Menu* m = Desktop::get().menu(menu);
    if (!m || position < 0 || (size_t)position >= m->items.size()) return nullptr;
    return &m->items[(size_t)position];
}

int itemCount(HMENU menu)
{
    Menu* m = Desktop::get().menu(menu);
    return m ? (int)m->items.size() : 0;
}

// The next selectable position from start in direction (wrapping); -1 when there is none.
int step(HMENU menu, int start, int direction)
{
    int n = itemCount(menu);
    if (n == 0) return -1;
    int p = start;
    for (int i = 0; i < n; ++i) {
        // Adding n keeps the result from being negative: with 5 items, going up from 0 gives (-1 +
        // 5) % 5 = 4. After n steps the search is back at start, so a sole selectable item finds
        // itself.
        p = ((p + direction) % n + n) % n;
        const MenuItem* it = itemAt(menu, p);
        if (it && it->selectable()) return p;
    }
    return -1;
}

int firstSelectable(HMENU menu) { return step(menu, -1, +1); }
}  // namespace

// On false the state has already been cleared, and the caller must return without touching it.
bool MenuLoop::alive()
{
    Desktop& d = Desktop::get();
    if (m_active && d.window(m_owner) && d.menu(m_bar)) return true;
    abandon();
    return false;
}

// Sends nothing, unlike leave, so it also works when the owner window is gone.
void MenuLoop::abandon()
{
    m_active = false;
    m_owner = nullptr;
    m_bar = nullptr;
    m_barSelection = -1;
    m_popups.clear();
    m_altTap = false;
}

LRESULT MenuLoop::send(UINT message, WPARAM wParam, LPARAM lParam)
{
    return callProc(m_owner, message, wParam, lParam);
}

// Only tells the owner; the caller stores the selection itself.
void MenuLoop::select(HMENU menu, int position)
{
    const MenuItem* it = itemAt(menu, position);
    if (!it) return;
    UINT flags = MF_HILITE | (it->state & (MF_GRAYED | MF_DISABLED | MF_CHECKED));
    UINT item = it->id;
    if (it->subMenu) {
        flags |= MF_POPUP;
        // An entry with a submenu is reported by position, not by id: the third entry sends 2 with
        // MF_POPUP.
        item = (UINT)position;
    }
    send(WM_MENUSELECT, MAKEWPARAM(item, flags), (LPARAM)menu);
}

void MenuLoop::selectBar(int position)
{
    m_barSelection = position;
    select(m_bar, position);
}

HMENU MenuLoop::currentMenu() const { return m_popups.empty() ? m_bar : m_popups.back().menu; }

int& MenuLoop::currentSelection() { return m_popups.empty() ? m_barSelection : m_popups.back().selection; }

// With ch 0 the first entry is highlighted but not opened; otherwise the bar entry with that
// mnemonic is opened or executed at once.
void MenuLoop::enter(HWND owner, HMENU bar, int ch)
{
    if (m_active) return;
    abandon();
    m_active = true;
    m_owner = owner;
    m_bar = bar;
    send(WM_ENTERMENULOOP, FALSE, 0);
    if (!alive()) return;
    send(WM_INITMENU, (WPARAM)bar, 0);
    if (!alive()) return;
    if (ch == 0) {
        int first = firstSelectable(m_bar);
        if (first < 0) {
            leave();
            return;
        }
        selectBar(first);
        return;
    }
    int up = ch < 0x80 ? std::toupper(ch) : ch;
    Menu* m = Desktop::get().menu(m_bar);
    for (size_t i = 0; m && i < m->items.size(); ++i) {
        if (Menu::mnemonicOf(m->items[i].text) == up) {
            selectBar((int)i);
            if (!alive()) return;
            // Fetched again, because the owner may have changed the items while handling
            // WM_MENUSELECT.
            const MenuItem* it = itemAt(m_bar, (int)i);
            if (it && it->subMenu)
                openSelection();
            else if (it && !it->inactive())
                execute(it->id);
            return;
        }
    }
    menuChar(ch, m_bar, false, true);
}

void MenuLoop::openSelection()
{
    HMENU menu = currentMenu();
    const int position = currentSelection();
    const MenuItem* entry = itemAt(menu, position);
    if (!entry || !entry->subMenu) return;
    HMENU sub = entry->subMenu;
    // The owner may fill or rebuild menus here, so sub is copied before the call and entry is not
    // used after it; the first item is looked up only afterwards.
    send(WM_INITMENUPOPUP, (WPARAM)sub, MAKELPARAM(position, 0));
    if (!alive()) return;
    // A popup opened by keyboard highlights its first item.
    m_popups.push_back(Level{sub, firstSelectable(sub)});
    if (m_popups.back().selection >= 0) select(sub, m_popups.back().selection);
}

void MenuLoop::closeInnermost()
{
    if (m_popups.empty()) return;
    Level top = m_popups.back();
    // Popped before the call, so that the owner's handler already finds this level closed.
    m_popups.pop_back();
    send(WM_UNINITMENUPOPUP, (WPARAM)top.menu, 0);
    if (!alive()) return;
    if (m_popups.empty())
        select(m_bar, m_barSelection);
    else
        select(m_popups.back().menu, m_popups.back().selection);
}

void MenuLoop::moveBar(int direction)
{
    // Remembered because the popups are closed first; if one was open, the neighbouring entry
    // opens its own.
    bool hadPopup = !m_popups.empty();
    while (!m_popups.empty()) {
        Level top = m_popups.back();
        m_popups.pop_back();
        send(WM_UNINITMENUPOPUP, (WPARAM)top.menu, 0);
        if (!alive()) return;
    }
    int next = step(m_bar, m_barSelection, direction);
    if (next < 0) return;
    selectBar(next);
    if (!alive()) return;
    if (hadPopup) openSelection();
}

void MenuLoop::moveSelection(int direction)
{
    // On the bar alone, Up and Down both open the selected entry.
    if (m_popups.empty()) {
        openSelection();
        return;
    }
    Level& top = m_popups.back();
    // Without a selection, Down starts from -1 and lands on 0, while Up starts from 0 and wraps to
    // the last item; starting Up from -1 would miss that one.
    int next = step(top.menu, top.selection < 0 ? (direction > 0 ? -1 : 0) : top.selection, direction);
    if (next < 0) return;
    top.selection = next;
    select(top.menu, next);
}

void MenuLoop::choose()
{
    HMENU menu = currentMenu();
    const MenuItem* it = itemAt(menu, currentSelection());
    if (!it) return;
    if (it->subMenu) {
        openSelection();
        return;
    }
    if (it->inactive()) return;
    execute(it->id);
}

void MenuLoop::mnemonic(int ch)
{
    HMENU menu = currentMenu();
    Menu* m = Desktop::get().menu(menu);
    if (!m) return;
    int up = ch < 0x80 ? std::toupper(ch) : ch;
    std::vector<int> matches;
    for (size_t i = 0; i < m->items.size(); ++i)
        if (Menu::mnemonicOf(m->items[i].text) == up) matches.push_back((int)i);
    if (matches.empty()) {
        menuChar(ch, menu, !m_popups.empty() || m->popup, false);
        return;
    }
    // Refers to m_barSelection or into m_popups, so it must not be used after a call that can
    // change the popups.
    int& sel = currentSelection();
    if (matches.size() > 1) {
        // Several items share the mnemonic: the selection moves to the next of them.
        int next = matches[0];
        // With matches at 1 and 4, selection 1 moves to 4, and selection 4 finds none further and
        // returns to 1. Nothing is executed.
        for (int p : matches)
            if (p > sel) {
                next = p;
                break;
            }
        sel = next;
        select(menu, next);
        return;
    }
    sel = matches[0];
    select(menu, sel);
    if (!alive()) return;
    choose();
}

void MenuLoop::menuChar(int ch, HMENU menu, bool popup, bool atEntry)
{
    LRESULT r = send(WM_MENUCHAR, MAKEWPARAM(ch, popup ? MF_POPUP : 0), (LPARAM)menu);
    if (!alive()) return;
    // The high word of the owner's answer is the action, the low word the item position; an answer
    // that can't be used ends in the beep.
    switch (HIWORD(r)) {
    case MNC_EXECUTE:
    case MNC_SELECT: {
        int pos = LOWORD(r);
        if (!itemAt(menu, pos)) break;
        // If a popup has opened meanwhile, currentSelection is the popup's, and a bar position
        // must not be written there.
        if (menu == m_bar && !m_popups.empty()) break;
        currentSelection() = pos;
        select(menu, pos);
        if (!alive()) return;
        if (HIWORD(r) == MNC_EXECUTE) choose();
        return;
    }
    case MNC_CLOSE: leave(); return;
    default: break;
    }
    beep();
    // An unanswered character ends a loop that it has just started, but leaves an already open
    // menu as it is.
    if (atEntry) leave();
}

void MenuLoop::execute(UINT id)
{
    // leave clears m_owner, hence the copy. The command is posted after the closing messages,
    // whose handlers may have destroyed the window.
    HWND owner = m_owner;
    leave();
    if (Desktop::get().window(owner)) postInternal(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void MenuLoop::leave()
{
    if (!m_active) return;
    HWND owner = m_owner;
    std::vector<Level> popups = m_popups;
    // Cleared before the messages go out, so a handler sees the loop as ended and a nested leave
    // returns at once. The copied popups are then reported innermost first.
    abandon();
    Desktop& d = Desktop::get();
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        if (!d.window(owner)) return;
        callProc(owner, WM_UNINITMENUPOPUP, (WPARAM)it->menu, 0);
    }
    if (!d.window(owner)) return;
    // Flags of 0xFFFF with a null menu are the standard sign that the menu has closed.
    callProc(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    if (!d.window(owner)) return;
    callProc(owner, WM_EXITMENULOOP, FALSE, 0);
}

void MenuLoop::click()
{
    if (m_active) leave();
}

void MenuLoop::key(UINT vk, bool up, bool repeat)
{
    if (!alive()) return;
    if (vk == VK_MENU) {
        if (!up) {
            if (!repeat) m_altTap = true;  // a press that is no repeat starts a tap
        } else {
            // Releasing Alt closes the menu only if it was also pressed inside the loop with no
            // other key between. After Alt+F has opened a menu, the release of that Alt changes
            // nothing, because enter cleared m_altTap.
            bool tap = m_altTap;
            m_altTap = false;
            if (tap) leave();
        }
        return;
    }
    if (up) return;
    m_altTap = false;
    switch (vk) {
    case VK_F10: leave(); return;
    case VK_ESCAPE:
        if (m_popups.empty())
            leave();
        else
            closeInnermost();
        return;
    case VK_LEFT:
        // In a nested popup Left goes back one level; in a first-level popup or on the bar it
        // moves to the previous bar entry.
        if (m_popups.size() > 1)
            closeInnermost();
        else
            moveBar(-1);
        return;
    case VK_RIGHT: {
        if (!m_popups.empty()) {
            const MenuItem* it = itemAt(m_popups.back().menu, m_popups.back().selection);
            if (it && it->subMenu) {
                openSelection();
                return;
            }
        }
        moveBar(+1);
        return;
    }
    case VK_UP: moveSelection(-1); return;
    case VK_DOWN: moveSelection(+1); return;
    case VK_RETURN: choose(); return;
    default: break;
    }
    UINT ch = UsLayout::plainChar(vk);
    // Keypad digits and operators are no mnemonics, though they have plain characters.
    if (ch > ' ' && ch < 0x7F && !(vk >= VK_NUMPAD0 && vk <= VK_DIVIDE)) mnemonic((int)ch);
}

}  // namespace detail

bool menu_loop_active() { return detail::Desktop::get().menuLoop.active(); }
HMENU menu_loop_open_popup() { return detail::Desktop::get().menuLoop.openPopup(); }

}  // namespace standin
