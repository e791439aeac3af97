// Menus: creation, editing and queries.
#include "platform/Desktop.h"

#include <algorithm>
#include <cstddef>

namespace standin {
namespace detail {

namespace {

// Finds an item by command (searching submenus, depth first) or by position.
MenuItem* locate(HMENU handle, UINT item, bool byPosition, Menu** holder = nullptr, int* position = nullptr)
{
    Desktop& d = Desktop::get();
    Menu* m = d.menu(handle);
    if (!m) return nullptr;
    if (byPosition) {
        // A position counts only within the given menu; submenus are not searched.
        if (item >= m->items.size()) return nullptr;
        if (holder) *holder = m;
        if (position) *position = (int)item;
        return &m->items[item];
    }
    // An item that opens a submenu can match by its own id too, but it is used only if the search
    // of this menu, submenus included, gives nothing else. The first such item is kept.
    MenuItem* fallback = nullptr;
    Menu* fallbackHolder = nullptr;
    int fallbackPos = -1;
    for (size_t i = 0; i < m->items.size(); ++i) {
        MenuItem& it = m->items[i];
        if (it.subMenu) {
            // The recursive call fills holder and position, so they describe the submenu that
            // really contains the item and not the menu the search began in.
            if (MenuItem* found = locate(it.subMenu, item, false, holder, position)) return found;
            if (it.id == item && !fallback) {
                fallback = &it;
                fallbackHolder = m;
                fallbackPos = (int)i;
            }
        } else if (it.id == item) {
            if (holder) *holder = m;
            if (position) *position = (int)i;
            return &it;
        }
    }
    if (fallback) {
        if (holder) *holder = fallbackHolder;
        if (position) *position = fallbackPos;
    }
    return fallback;
}

// Tells a bad menu handle apart from a missing item in the error code. The returned pointer points
// into the holder's item vector, so inserting or erasing items there makes it invalid; callers
// that edit use holder and position for that.
MenuItem* locateOrFail(HMENU handle, UINT item, UINT flags, Menu** holder = nullptr, int* position = nullptr)
{
    Desktop& d = Desktop::get();
    if (!d.menuOrFail(handle)) return nullptr;
    MenuItem* it = locate(handle, item, (flags & MF_BYPOSITION) != 0, holder, position);
    if (!it) fail(ERROR_MENU_ITEM_NOT_FOUND);
    return it;
}

// An item described by the flags of AppendMenuA / InsertMenuA / ModifyMenuA.
bool itemFromFlags(UINT flags, UINT_PTR idNewItem, LPCSTR newItem, MenuItem* out)
{
    Desktop& d = Desktop::get();
    MenuItem it;
    it.type = flags & (MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK | MF_BITMAP);
    it.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT);
    if (flags & MF_POPUP) {
        HMENU sub = (HMENU)idNewItem;
        // Checked before the output is written, so a bad submenu handle leaves the caller's menu
        // as it was.
        if (!d.menu(sub)) {
            fail(ERROR_INVALID_MENU_HANDLE);
            return false;
        }
        it.subMenu = sub;
        // An item with a submenu has no command of its own; the low 32 bits of the submenu's
        // handle serve as its id.
        it.id = (UINT)(uintptr_t)sub;
    } else {
        it.id = (UINT)idNewItem;
    }
    // For separators, bitmaps and owner-drawn items newItem is not a string and must not be read
    // as one. The owner-drawn case keeps the pointer as item data instead.
    if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && newItem) it.text = newItem;
    if (flags & MF_OWNERDRAW) {
        it.type |= MFT_OWNERDRAW;
        it.data = (ULONG_PTR)newItem;
    }
    *out = it;
    return true;
}

bool validSize(UINT cbSize)
{
    // Callers may also pass the older, shorter structure that ends before hbmpItem.
    return cbSize == sizeof(MENUITEMINFOA) || cbSize == 48 || cbSize == 44 ||
           cbSize == offsetof(MENUITEMINFOA, hbmpItem);
}

// Changes only the members that fMask names, so the same function fills a new item and edits an
// existing one. MIIM_TYPE is applied first; where the newer MIIM_FTYPE or MIIM_STRING is set as
// well, it overrides that result.
void applyInfo(MenuItem& it, LPCMENUITEMINFOA info)
{
    UINT mask = info->fMask;
    if (mask & MIIM_TYPE) {
        // MF_POPUP is not stored in the type, because subMenu alone says whether an item opens a
        // submenu; stateFlags adds the flag back.
        it.type = info->fType & ~(UINT)MF_POPUP;
        if (!(it.type & (MFT_SEPARATOR | MF_BITMAP | MFT_OWNERDRAW)))
            it.text = info->dwTypeData ? info->dwTypeData : "";
        else
            it.text.clear();
    }
    if (mask & MIIM_FTYPE) it.type = info->fType & ~(UINT)MF_POPUP;
    if (mask & MIIM_STRING) it.text = info->dwTypeData ? info->dwTypeData : "";
    // MFS_GRAYED covers both the MF_GRAYED and the MF_DISABLED bit.
    if (mask & MIIM_STATE) it.state = info->fState & (MFS_GRAYED | MFS_CHECKED | MFS_HILITE | MFS_DEFAULT);
    if (mask & MIIM_ID) it.id = info->wID;
    // A submenu replaced here is not destroyed, unlike in ModifyMenuA.
    if (mask & MIIM_SUBMENU) it.subMenu = info->hSubMenu;
    if (mask & MIIM_DATA) it.data = info->dwItemData;
}

void copyString(const MenuItem& it, LPMENUITEMINFOA info)
{
    if (it.separator()) {
        if (info->dwTypeData && info->cch > 0) info->dwTypeData[0] = 0;
        info->cch = 0;
        return;
    }
    // Without a buffer only the length is reported: the first of the two calls that read a text.
    if (!info->dwTypeData || info->cch == 0) {
        info->cch = (UINT)it.text.size();
        return;
    }
    // On entry cch is the size of the buffer, on return the length of the text delivered. The
    // limit keeps a size above INT32_MAX from turning negative in the conversion to int.
    info->cch = (UINT)copyTruncated(it.text, info->dwTypeData, (int)std::min<UINT>(info->cch, INT32_MAX));
}

UINT stateFlags(const MenuItem& it)
{
    UINT r = it.state | (it.type & (MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK | MF_BITMAP | MF_OWNERDRAW));
    if (it.subMenu) {
        Menu* sub = Desktop::get().menu(it.subMenu);
        r |= MF_POPUP;
        // For a submenu the low byte holds the flags and the next byte the number of items: three
        // items give 0x310, which is MF_POPUP plus 3 << 8. Flags above the low byte, such as
        // MF_OWNERDRAW, are dropped because they would mix with the count, and the count stops at
        // 255 to stay within its byte.
        r = (r & 0xFF) | ((sub ? (UINT)std::min<size_t>(sub->items.size(), 0xFF) : 0) << 8);
    }
    return r;
}

}  // namespace

bool findCommand(HMENU menu, UINT id, HMENU* holder, int* position)
{
    Menu* m = nullptr;
    int pos = -1;
    MenuItem* it = locate(menu, id, false, &m, &pos);
    // An id that matches only an item with a submenu is not a command, so it counts as not found.
    if (!it || it->subMenu) return false;
    if (holder) *holder = m->handle;
    if (position) *position = pos;
    return true;
}

void destroyMenuTree(HMENU handle)
{
    Desktop& d = Desktop::get();
    Menu* m = d.menu(handle);
    if (!m) return;
    // The handles are copied out first, because erasing the menu below frees the items they are
    // read from.
    std::vector<HMENU> subs;
    for (auto& it : m->items)
        if (it.subMenu) subs.push_back(it.subMenu);
    // Windows using this menu lose it, so that they do not keep a dead handle. Child windows are
    // left alone; GetMenu reports no menu for them either.
    for (auto& kv : d.windows)
        if (kv.second->menu == handle && !kv.second->isChild()) kv.second->menu = nullptr;
    // Erased before the submenus are visited: should a submenu lead back to this menu, the lookup
    // at the top finds nothing and the recursion ends.
    d.menus.erase((uintptr_t)handle);
    for (HMENU s : subs) destroyMenuTree(s);
}

}  // namespace detail
}  // namespace standin

using namespace standin::detail;

namespace {
HMENU newMenu(bool popup)
{
    Desktop& d = Desktop::get();
    auto m = std::make_unique<Menu>();
    m->handle = (HMENU)d.newHandle();
    m->popup = popup;
    // Read before the move below, which leaves m empty.
    HMENU h = m->handle;
    d.menus[(uintptr_t)h] = std::move(m);
    return h;
}
}  // namespace

extern "C" {

HMENU WINAPI CreateMenu(void) { return newMenu(false); }
HMENU WINAPI CreatePopupMenu(void) { return newMenu(true); }

BOOL WINAPI DestroyMenu(HMENU menu)
{
    if (!Desktop::get().menuOrFail(menu)) return FALSE;
    destroyMenuTree(menu);
    return TRUE;
}

BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR newItem)
{
    Menu* m = Desktop::get().menuOrFail(menu);
    if (!m) return FALSE;
    MenuItem it;
    if (!itemFromFlags(flags, idNewItem, newItem, &it)) return FALSE;
    m->items.push_back(it);
    return TRUE;
}

BOOL WINAPI InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem)
{
    Menu* m = Desktop::get().menuOrFail(menu);
    if (!m) return FALSE;
    MenuItem it;
    if (!itemFromFlags(flags, idNewItem, newItem, &it)) return FALSE;
    if (flags & MF_BYPOSITION) {
        // A position past the end appends, as -1 does: 9 in a menu of three items becomes 3.
        size_t pos = position == (UINT)-1 ? m->items.size() : std::min<size_t>(position, m->items.size());
        m->items.insert(m->items.begin() + (long)pos, it);
        return TRUE;
    }
    Menu* holder = nullptr;
    int pos = -1;
    if (!locateOrFail(menu, position, flags & ~(UINT)MF_BYPOSITION, &holder, &pos)) return FALSE;
    // The new item goes in front of the one found, in the menu that holds it, which may be a
    // submenu of the menu passed in.
    holder->items.insert(holder->items.begin() + pos, it);
    return TRUE;
}

BOOL WINAPI ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem)
{
    Menu* holder = nullptr;
    int pos = -1;
    MenuItem* old = locateOrFail(menu, position, flags, &holder, &pos);
    if (!old) return FALSE;
    MenuItem it;
    if (!itemFromFlags(flags, idNewItem, newItem, &it)) return FALSE;
    // Must be saved now: old points into the slot that the next line overwrites.
    HMENU oldSub = old->subMenu;
    holder->items[(size_t)pos] = it;
    // The replaced submenu is destroyed with everything below it, unless the new item opens the
    // same one.
    if (oldSub && oldSub != it.subMenu) destroyMenuTree(oldSub);
    return TRUE;
}

BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    Menu* holder = nullptr;
    int pos = -1;
    if (!locateOrFail(menu, position, flags, &holder, &pos)) return FALSE;
    // A submenu of the removed item stays alive, and its handle can be used again; DeleteMenu
    // destroys it.
    holder->items.erase(holder->items.begin() + pos);
    return TRUE;
}

BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags)
{
    Menu* holder = nullptr;
    int pos = -1;
    MenuItem* it = locateOrFail(menu, position, flags, &holder, &pos);
    if (!it) return FALSE;
    // Read before the erase, which moves the following items down so that the pointer no longer
    // refers to this one.
    HMENU sub = it->subMenu;
    holder->items.erase(holder->items.begin() + pos);
    if (sub) destroyMenuTree(sub);
    return TRUE;
}

BOOL WINAPI InsertMenuItemA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info)
{
    Desktop& d = Desktop::get();
    Menu* m = d.menuOrFail(menu);
    if (!m) return FALSE;
    if (!info || !validSize(info->cbSize)) {
        fail(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // A null hSubMenu is accepted and means no submenu. All checks on the info come before an item
    // is built or inserted.
    if ((info->fMask & MIIM_SUBMENU) && info->hSubMenu && !d.menu(info->hSubMenu)) {
        fail(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    MenuItem it;
    applyInfo(it, info);
    Menu* holder = m;
    size_t pos = m->items.size();
    if (byPosition) {
        pos = item == (UINT)-1 ? m->items.size() : std::min<size_t>(item, m->items.size());
    } else {
        int p = -1;
        // A command id names the item to insert before, and holder moves to the submenu containing
        // it. If there is none, the call fails and does not append.
        if (!locateOrFail(menu, item, MF_BYCOMMAND, &holder, &p)) return FALSE;
        pos = (size_t)p;
    }
    holder->items.insert(holder->items.begin() + (long)pos, it);
    return TRUE;
}

BOOL WINAPI SetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPCMENUITEMINFOA info)
{
    Desktop& d = Desktop::get();
    if (!info || !validSize(info->cbSize)) {
        fail(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    MenuItem* it = locateOrFail(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!it) return FALSE;
    // Tested before applyInfo, so a failed call leaves the item entirely unchanged and not half
    // updated.
    if ((info->fMask & MIIM_SUBMENU) && info->hSubMenu && !d.menu(info->hSubMenu)) {
        fail(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    applyInfo(*it, info);
    return TRUE;
}

BOOL WINAPI GetMenuItemInfoA(HMENU menu, UINT item, BOOL byPosition, LPMENUITEMINFOA info)
{
    if (!info || !validSize(info->cbSize)) {
        fail(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Menu* holder = nullptr;
    MenuItem* it = locateOrFail(menu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND, &holder);
    if (!it) return FALSE;
    UINT mask = info->fMask;
    if (mask & (MIIM_TYPE | MIIM_FTYPE)) info->fType = it->type;
    if (mask & MIIM_STATE) info->fState = it->state;
    if (mask & MIIM_ID) info->wID = it->id;
    if (mask & MIIM_SUBMENU) info->hSubMenu = it->subMenu;
    // Check mark and item bitmaps are not stored, so queries for them report null.
    if (mask & MIIM_CHECKMARKS) info->hbmpChecked = info->hbmpUnchecked = nullptr;
    if (mask & MIIM_DATA) info->dwItemData = it->data;
    if (mask & MIIM_BITMAP) info->hbmpItem = nullptr;
    // The older MIIM_TYPE returns text only for items that have some, whereas MIIM_STRING asks for
    // it whatever the type. For a separator copyString then reports a length of 0.
    if ((mask & MIIM_STRING) || ((mask & MIIM_TYPE) && !(it->type & (MFT_SEPARATOR | MF_BITMAP | MFT_OWNERDRAW))))
        copyString(*it, info);
    return TRUE;
}

HMENU WINAPI GetMenu(HWND window)
{
    Window* w = Desktop::get().windowOrFail(window);
    if (!w || w->isChild()) return nullptr;
    return w->menu;
}

BOOL WINAPI SetMenu(HWND window, HMENU menu)
{
    Desktop& d = Desktop::get();
    Window* w = d.windowOrFail(window);
    if (!w) return FALSE;
    if (w->isChild() || w->foreign) {
        fail(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (menu && !d.menuOrFail(menu)) return FALSE;
    // The window's previous menu is not destroyed and remains valid until DestroyMenu. A null menu
    // takes the menu bar away.
    w->menu = menu;
    return TRUE;
}

BOOL WINAPI DrawMenuBar(HWND window) { return Desktop::get().windowOrFail(window) != nullptr; }

int WINAPI GetMenuItemCount(HMENU menu)
{
    Menu* m = Desktop::get().menuOrFail(menu);
    return m ? (int)m->items.size() : -1;
}

HMENU WINAPI GetSubMenu(HMENU menu, int position)
{
    Menu* m = Desktop::get().menu(menu);
    // A bad handle, a position out of range and an item without a submenu all give null.
    if (!m || position < 0 || (size_t)position >= m->items.size()) return nullptr;
    return m->items[(size_t)position].subMenu;
}

UINT WINAPI GetMenuItemID(HMENU menu, int position)
{
    Menu* m = Desktop::get().menu(menu);
    if (!m || position < 0 || (size_t)position >= m->items.size()) return (UINT)-1;
    const MenuItem& it = m->items[(size_t)position];
    // An item with a submenu answers -1, like a missing one, so its handle-derived id is not
    // mistaken for a command.
    return it.subMenu ? (UINT)-1 : it.id;
}

int WINAPI GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int maxCount, UINT flags)
{
    MenuItem* it = locateOrFail(menu, item, flags);
    if (!it) return 0;
    if (it->separator()) {
        if (buffer && maxCount > 0) buffer[0] = 0;
        return 0;
    }
    // Without a buffer the full text length is returned, not counting the terminator, so a caller
    // can allocate that plus one.
    if (!buffer || maxCount <= 0) return (int)it->text.size();
    return copyTruncated(it->text, buffer, maxCount);
}

UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags)
{
    MenuItem* it = locateOrFail(menu, item, flags);
    // All bits set marks a missing item; 0 is a valid state, that of a plain enabled item.
    if (!it) return (UINT)-1;
    return stateFlags(*it);
}

BOOL WINAPI EnableMenuItem(HMENU menu, UINT item, UINT enable)
{
    // The one argument carries both the new state and MF_BYPOSITION, which says how item is to be
    // read.
    MenuItem* it = locateOrFail(menu, item, enable);
    if (!it) return -1;
    UINT old = it->state & (MF_GRAYED | MF_DISABLED);
    // MF_ENABLED is 0, so enabling simply clears both bits; check mark, highlight and default flag
    // are kept. The return value is the earlier pair of bits: enabling a grayed item returns
    // MF_GRAYED.
    it->state = (it->state & ~(UINT)(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return (BOOL)old;
}

DWORD WINAPI CheckMenuItem(HMENU menu, UINT item, UINT check)
{
    MenuItem* it = locateOrFail(menu, item, check);
    if (!it) return (DWORD)-1;
    DWORD old = it->state & MF_CHECKED;
    // MF_UNCHECKED is 0, so a call without MF_CHECKED removes the mark. Other items are not
    // touched, even in a group meant to have one mark.
    it->state = (it->state & ~(UINT)MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

}  // extern "C"
