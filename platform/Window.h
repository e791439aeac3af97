// A window of the stand-in desktop and the class it was made from.
#pragma once

#include "platform/win32.h"

#include <string>
#include <vector>

namespace standin {
namespace detail {

struct WindowClass {
    std::string name;  // as registered; looked up without regard to case
    UINT style = 0;
    WNDPROC proc = nullptr;
    int cbWndExtra = 0;
    HINSTANCE instance = nullptr;
    ATOM atom = 0;
    WNDCLASSA info{};  // what GetClassInfoA returns (lpszClassName points at name)
};

class Window {
public:
    HWND handle = nullptr;
    std::string className;
    UINT classStyle = 0;
    std::string title;
    DWORD style = 0;    // WS_VISIBLE and WS_DISABLED hold the visible and enabled state
    DWORD exStyle = 0;
    HWND parent = nullptr;  // child windows only
    HWND owner = nullptr;   // top-level windows made with a parent handle
    std::vector<HWND> children;  // sibling Z order, top first
    int x = 0, y = 0, width = 0, height = 0;  // relative to the parent's client area (children) or the screen
    DWORD processId = 0;
    DWORD threadId = 0;
    bool foreign = false;
    bool desktop = false;
    WNDPROC proc = nullptr;
    LONG_PTR userData = 0;
    LONG_PTR id = 0;
    HINSTANCE instance = nullptr;
    HMENU menu = nullptr;  // menu bar of a top-level window
    bool redraw = true;
    bool destroying = false;
    std::vector<unsigned char> extra;  // cbWndExtra bytes

    bool isChild() const { return (style & WS_CHILD) != 0 && parent != nullptr; }
    bool visible() const { return (style & WS_VISIBLE) != 0; }
    bool enabled() const { return (style & WS_DISABLED) == 0; }
};

}  // namespace detail
}  // namespace standin
