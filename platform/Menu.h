// A menu (bar or popup) of the stand-in and its items.
#pragma once

#include "platform/win32.h"

#include <string>
#include <vector>

namespace standin {
namespace detail {

struct MenuItem {
    UINT type = MFT_STRING;   // MFT_SEPARATOR, MFT_MENUBREAK, MFT_MENUBARBREAK, MFT_OWNERDRAW, MF_BITMAP
    UINT state = 0;           // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_HILITE, MF_DEFAULT
    UINT id = 0;
    HMENU subMenu = nullptr;
    ULONG_PTR data = 0;
    std::string text;

    bool separator() const { return (type & MFT_SEPARATOR) != 0; }
    bool selectable() const { return !separator(); }
    bool inactive() const { return (state & (MF_GRAYED | MF_DISABLED)) != 0; }
};

class Menu {
public:
    HMENU handle = nullptr;
    bool popup = false;
    std::vector<MenuItem> items;

    // The character after the first single "&" of an item text, upper-cased; 0 when none.
    static int mnemonicOf(const std::string& text);
};

}  // namespace detail
}  // namespace standin
