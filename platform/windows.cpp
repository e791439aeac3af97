// Window classes, window creation and destruction, properties, geometry and enumeration.
#include "platform/Desktop.h"

#include <algorithm>
#include <cstring>

namespace standin {
namespace detail {

namespace {

// A class name may be an atom (MAKEINTATOM) instead of a string.
const WindowClass* findClass(LPCSTR name)
{
    Desktop& d = Desktop::get();
    if ((uintptr_t)name < 0x10000) {
        for (auto& kv : d.classes)
            if (kv.second.atom == (ATOM)(uintptr_t)name) return &kv.second;
        return nullptr;
    }
    auto it = d.classes.find(lowerCase(name));
    return it == d.classes.end() ? nullptr : &it->second;
}

LRESULT CALLBACK foreignProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

void unlink(Window* w)
{
    Desktop& d = Desktop::get();
    if (w->isChild()) {
        if (Window* p = d.window(w->parent)) {
            auto& c = p->children;
            c.erase(std::remove(c.begin(), c.end(), w->handle), c.end());
        }
    } else {
        d.zOrder.erase(std::remove(d.zOrder.begin(), d.zOrder.end(), w->handle), d.zOrder.end());
    }
}

void destroyTree(HWND handle)
{
    Desktop& d = Desktop::get();
    Window* w = d.window(handle);
    if (!w || w->destroying) return;
    w->destroying = true;
    // Owned top-level windows go first.
    if (!w->isChild()) {
        std::vector<HWND> owned;
        for (HWND t : d.zOrder)
            if (Window* o = d.window(t))
                if (o->owner == handle) owned.push_back(t);
        for (HWND o : owned) destroyTree(o);
    }
    callProc(handle, WM_DESTROY, 0, 0);
    if ((w = d.window(handle)) == nullptr) return;
    std::vector<HWND> kids = w->children;
    for (HWND k : kids) destroyTree(k);
    callProc(handle, WM_NCDESTROY, 0, 0);
    if ((w = d.window(handle)) == nullptr) return;
    if (w->menu && !w->isChild()) destroyMenuTree(w->menu);
    d.queue.killTimersOf(handle);
    d.queue.removeFor(handle);
    unlink(w);
    if (d.focus == handle) d.focus = nullptr;
    if (d.active == handle) d.active = nullptr;
    if (d.foreground == handle) d.foreground = nullptr;
    if (d.menuLoop.active() && d.menuLoop.owner() == handle) d.menuLoop.abandon();
    d.windows.erase((uintptr_t)handle);
}

struct Geometry {
    int x, y, width, height;
};

// A new window of class c, hidden, on top of its siblings or of the Z order; a child's menu
// handle is its identifier.
HWND insertWindow(const WindowClass& c, LPCSTR title, DWORD style, DWORD exStyle, Geometry g, Window* parent,
                  HMENU menu, HINSTANCE instance)
{
    Desktop& d = Desktop::get();
    auto w = std::make_unique<Window>();
    w->handle = (HWND)d.newHandle();
    w->className = c.name;
    w->classStyle = c.style;
    w->title = title ? title : "";
    w->style = style & ~(DWORD)WS_VISIBLE;
    w->exStyle = exStyle;
    w->x = g.x;
    w->y = g.y;
    w->width = std::max(0, g.width);
    w->height = std::max(0, g.height);
    w->processId = d.processId;
    w->threadId = d.threadId;
    w->proc = c.proc;
    w->instance = instance;
    w->extra.assign((size_t)c.cbWndExtra, 0);
    const HWND h = w->handle;
    if (style & WS_CHILD) {
        w->parent = parent->handle;
        w->id = (LONG_PTR)(uintptr_t)menu;
        parent->children.insert(parent->children.begin(), h);
    } else {
        w->owner = parent ? rootOf(parent->handle) : nullptr;
        w->menu = menu;
        d.zOrder.insert(d.zOrder.begin(), h);
    }
    d.windows[(uintptr_t)h] = std::move(w);
    return h;
}

}  // namespace

LRESULT callProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* w = Desktop::get().window(window);
    if (!w || !w->proc) return 0;
    return w->proc(window, message, wParam, lParam);
}

HWND rootOf(HWND window)
{
    Desktop& d = Desktop::get();
    Window* w = d.window(window);
    while (w && w->isChild()) w = d.window(w->parent);
    return w ? w->handle : nullptr;
}

POINT screenOrigin(const Window* w)
{
    Desktop& d = Desktop::get();
    POINT p{0, 0};
    while (w && !w->desktop) {
        p.x += w->x;
        p.y += w->y;
        w = w->isChild() ? d.window(w->parent) : nullptr;
    }
    return p;
}

bool enabledChain(HWND window)
{
    Desktop& d = Desktop::get();
    for (Window* w = d.window(window); w; w = w->isChild() ? d.window(w->parent) : nullptr)
        if (!w->enabled()) return false;
    return d.window(window) != nullptr;
}

bool visibleChain(HWND window)
{
    Desktop& d = Desktop::get();
    for (Window* w = d.window(window); w; w = w->isChild() ? d.window(w->parent) : nullptr)
        if (!w->visible()) return false;
    return d.window(window) != nullptr;
}

namespace {
bool contains(const Window* w, POINT screen)
{
    POINT o = screenOrigin(w);
    return screen.x >= o.x && screen.y >= o.y && screen.x < o.x + w->width && screen.y < o.y + w->height;
}
}  // namespace

HWND windowAt(POINT screen)
{
    Desktop& d = Desktop::get();
    for (HWND t : d.zOrder) {
        Window* w = d.window(t);
        if (!w || !w->visible() || !contains(w, screen)) continue;
        // Descend into the visible, enabled child under the point, top of the sibling order first.
        for (;;) {
            Window* next = nullptr;
            for (HWND c : w->children) {
                Window* cw = d.window(c);
                if (cw && cw->visible() && cw->enabled() && contains(cw, screen)) {
                    next = cw;
                    break;
                }
            }
            if (!next) break;
            w = next;
        }
        return w->handle;
    }
    return nullptr;
}

void bringToTop(HWND topLevel)
{
    Desktop& d = Desktop::get();
    auto it = std::find(d.zOrder.begin(), d.zOrder.end(), topLevel);
    if (it == d.zOrder.end()) return;
    d.zOrder.erase(it);
    d.zOrder.insert(d.zOrder.begin(), topLevel);
}

}  // namespace detail

bool redraw_enabled(HWND window)
{
    detail::Window* w = detail::Desktop::get().window(window);
    return w && w->redraw;
}

HWND create_foreign_window(const char* title, int x, int y, int width, int height)
{
    using namespace detail;
    Desktop& d = Desktop::get();
    auto w = std::make_unique<Window>();
    w->handle = (HWND)d.newHandle();
    w->className = "ForeignWindowClass";
    w->title = title ? title : "";
    w->style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    w->x = x;
    w->y = y;
    w->width = width;
    w->height = height;
    w->processId = d.foreignProcessId;
    w->threadId = d.foreignThreadId;
    w->foreign = true;
    w->proc = foreignProc;
    HWND h = w->handle;
    d.windows[(uintptr_t)h] = std::move(w);
    d.zOrder.insert(d.zOrder.begin(), h);
    return h;
}

}  // namespace standin

using namespace standin::detail;

extern "C" {

ATOM WINAPI RegisterClassA(const WNDCLASSA* wndClass)
{
    Desktop& d = Desktop::get();
    if (!wndClass || !wndClass->lpszClassName || (uintptr_t)wndClass->lpszClassName < 0x10000 ||
        !*wndClass->lpszClassName) {
        fail(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string key = lowerCase(wndClass->lpszClassName);
    if (d.classes.count(key)) {
        fail(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    static ATOM nextAtom = 0xC000;
    WindowClass& c = d.classes[key];
    c.name = wndClass->lpszClassName;
    c.style = wndClass->style;
    c.proc = wndClass->lpfnWndProc;
    c.cbWndExtra = std::max(0, wndClass->cbWndExtra);
    c.instance = wndClass->hInstance;
    c.atom = nextAtom++;
    c.info = *wndClass;
    c.info.lpszClassName = c.name.c_str();
    c.info.lpszMenuName = nullptr;
    return c.atom;
}

BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR className, WNDCLASSA* wndClass)
{
    const WindowClass* c = findClass(className);
    if (!c || !wndClass) {
        fail(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    *wndClass = c->info;
    return TRUE;
}

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                            int x, int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE instance, LPVOID param)
{
    Desktop& d = Desktop::get();
    const WindowClass* c = findClass(className);
    if (!c) {
        fail(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    Window* p = nullptr;
    if (parent && parent != d.desktopWindow) {
        p = d.windowOrFail(parent);
        if (!p) return nullptr;
    }
    if ((style & WS_CHILD) && !p) {
        fail(ERROR_INVALID_PARAMETER);  // a child needs a parent (ERROR_TLW_WITH_WSCHILD)
        return nullptr;
    }
    if (menu && !(style & WS_CHILD) && !d.menu(menu)) {
        fail(ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) {
        width = 640;
        height = 480;
    }
    HWND h = insertWindow(*c, windowName, style, exStyle, Geometry{x, y, width, height}, p, menu, instance);
    CREATESTRUCTA cs{param, instance, menu, parent, height, width, y, x, (LONG)style, windowName, className, exStyle};
    if (!callProc(h, WM_NCCREATE, 0, (LPARAM)&cs) || callProc(h, WM_CREATE, 0, (LPARAM)&cs) == -1) {
        DestroyWindow(h);
        fail(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!d.window(h)) return nullptr;
    if (style & WS_VISIBLE) ShowWindow(h, SW_SHOW);
    return d.window(h) ? h : nullptr;
}

BOOL WINAPI DestroyWindow(HWND window)
{
    Desktop& d = Desktop::get();
    Window* w = d.windowOrFail(window);
    if (!w) return FALSE;
    if (w->foreign || w->desktop) {
        fail(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (w->destroying) return TRUE;
    // Focus and activation leave the window first. WM_KILLFOCUS may destroy it already.
    forgetFocus(window);
    if ((w = d.window(window)) == nullptr || w->destroying) return TRUE;
    if (!w->isChild() && (d.active == window || d.foreground == window)) {
        w->style &= ~(DWORD)WS_VISIBLE;
        activateNext(window);
    }
    destroyTree(window);
    return TRUE;
}

BOOL WINAPI IsWindow(HWND window) { return Desktop::get().window(window) != nullptr; }

BOOL WINAPI IsChild(HWND parent, HWND window)
{
    Desktop& d = Desktop::get();
    Window* w = d.window(window);
    while (w && w->isChild()) {
        if (w->parent == parent) return TRUE;
        w = d.window(w->parent);
    }
    return FALSE;
}

BOOL WINAPI ShowWindow(HWND window, int command)
{
    Desktop& d = Desktop::get();
    Window* w = d.windowOrFail(window);
    if (!w || w->desktop) return FALSE;
    BOOL wasVisible = w->visible();
    if (command == SW_HIDE) {
        w->style &= ~(DWORD)WS_VISIBLE;
        if (!w->isChild() && (d.active == window || d.foreground == window)) activateNext(window);
        return wasVisible;
    }
    w->style |= WS_VISIBLE;
    bool activates = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE;
    if (!w->isChild() && !w->foreign && activates) {
        Window* fg = d.window(d.foreground);
        if (!fg || fg->foreign || fg->handle == window) activate(window);
    }
    return wasVisible;
}

BOOL WINAPI IsWindowVisible(HWND window) { return visibleChain(window); }

BOOL WINAPI EnableWindow(HWND window, BOOL enable)
{
    Desktop& d = Desktop::get();
    Window* w = d.windowOrFail(window);
    if (!w) return FALSE;
    BOOL wasDisabled = !w->enabled();
    if (enable && wasDisabled) {
        w->style &= ~(DWORD)WS_DISABLED;
        callProc(window, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        w->style |= WS_DISABLED;
        forgetFocus(window);
        callProc(window, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND window)
{
    Window* w = Desktop::get().window(window);
    return w && w->enabled();
}

HWND WINAPI GetParent(HWND window)
{
    Desktop& d = Desktop::get();
    Window* w = d.windowOrFail(window);
    if (!w) return nullptr;
    return w->isChild() ? w->parent : w->owner;
}

HWND WINAPI GetAncestor(HWND window, UINT flags)
{
    Desktop& d = Desktop::get();
    Window* w = d.windowOrFail(window);
    if (!w || w->desktop) return nullptr;
    switch (flags) {
    case GA_PARENT: return w->isChild() ? w->parent : d.desktopWindow;
    case GA_ROOT: return rootOf(window);
    case GA_ROOTOWNER: {
        HWND r = rootOf(window);
        for (Window* o = d.window(r); o && o->owner; o = d.window(o->owner)) r = o->owner;
        return r;
    }
    default: fail(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

HWND WINAPI GetDesktopWindow(void) { return Desktop::get().desktopWindow; }

BOOL WINAPI MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint)
{
    Desktop& d = Desktop::get();
    Window* w = d.windowOrFail(window);
    if (!w || w->desktop) return FALSE;
    bool moved = w->x != x || w->y != y;
    bool sized = w->width != width || w->height != height;
    w->x = x;
    w->y = y;
    w->width = std::max(0, width);
    w->height = std::max(0, height);
    if (!w->foreign) {
        if (moved) callProc(window, WM_MOVE, 0, MAKELPARAM(x, y));
        if (sized && d.window(window)) callProc(window, WM_SIZE, 0, MAKELPARAM(width, height));
    }
    return TRUE;
}

BOOL WINAPI GetWindowRect(HWND window, LPRECT rect)
{
    Window* w = Desktop::get().windowOrFail(window);
    if (!w || !rect) return FALSE;
    POINT o = screenOrigin(w);
    *rect = RECT{o.x, o.y, o.x + w->width, o.y + w->height};
    return TRUE;
}

BOOL WINAPI GetClientRect(HWND window, LPRECT rect)
{
    Window* w = Desktop::get().windowOrFail(window);
    if (!w || !rect) return FALSE;
    *rect = RECT{0, 0, w->width, w->height};
    return TRUE;
}

// The window rectangle whose client area is the given one. The stand-in's windows have no
// non-client area (no frame, caption or menu bar drawn), so it is the client rectangle itself.
BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle)
{
    return rect != nullptr;
}

BOOL WINAPI ScreenToClient(HWND window, LPPOINT point)
{
    Window* w = Desktop::get().windowOrFail(window);
    if (!w || !point) return FALSE;
    POINT o = screenOrigin(w);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND window, LPPOINT point)
{
    Window* w = Desktop::get().windowOrFail(window);
    if (!w || !point) return FALSE;
    POINT o = screenOrigin(w);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

HWND WINAPI WindowFromPoint(POINT point) { return windowAt(point); }

BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lParam)
{
    Desktop& d = Desktop::get();
    if (!proc) {
        fail(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<HWND> snapshot = d.zOrder;
    for (HWND h : snapshot) {
        if (!d.window(h)) continue;
        if (!proc(h, lParam)) return FALSE;
    }
    return TRUE;
}

namespace {
bool enumChildren(HWND parent, WNDENUMPROC proc, LPARAM lParam)
{
    Desktop& d = Desktop::get();
    Window* p = d.window(parent);
    if (!p) return true;
    std::vector<HWND> snapshot = p->desktop ? d.zOrder : p->children;
    for (HWND h : snapshot) {
        if (!d.window(h)) continue;
        if (!proc(h, lParam)) return false;
        if (!enumChildren(h, proc, lParam)) return false;
    }
    return true;
}
}  // namespace

BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam)
{
    Desktop& d = Desktop::get();
    if (!proc) {
        fail(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!parent) parent = d.desktopWindow;
    if (!d.windowOrFail(parent)) return FALSE;
    return enumChildren(parent, proc, lParam) ? TRUE : FALSE;
}

int WINAPI GetClassNameA(HWND window, LPSTR buffer, int maxCount)
{
    Window* w = Desktop::get().windowOrFail(window);
    if (!w) return 0;
    if (!buffer || maxCount <= 0) {
        fail(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return copyTruncated(w->className, buffer, maxCount);
}

int WINAPI GetWindowTextA(HWND window, LPSTR buffer, int maxCount)
{
    Window* w = Desktop::get().windowOrFail(window);
    if (!w) {
        if (buffer && maxCount > 0) buffer[0] = 0;
        return 0;
    }
    return copyTruncated(w->title, buffer, maxCount);
}

int WINAPI GetWindowTextLengthA(HWND window)
{
    Window* w = Desktop::get().windowOrFail(window);
    return w ? (int)w->title.size() : 0;
}

BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text)
{
    Window* w = Desktop::get().windowOrFail(window);
    if (!w || w->desktop) return FALSE;
    w->title = text ? text : "";
    return TRUE;
}

DWORD WINAPI GetWindowThreadProcessId(HWND window, DWORD* processId)
{
    Window* w = Desktop::get().windowOrFail(window);
    if (!w) return 0;
    if (processId) *processId = w->processId;
    return w->threadId;
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND window, int index)
{
    Window* w = Desktop::get().windowOrFail(window);
    if (!w) return 0;
    if (index >= 0) {
        if ((size_t)index + sizeof(LONG_PTR) > w->extra.size()) {
            fail(ERROR_INVALID_INDEX);
            return 0;
        }
        LONG_PTR v;
        std::memcpy(&v, &w->extra[(size_t)index], sizeof v);
        return v;
    }
    switch (index) {
    case GWLP_WNDPROC: return (LONG_PTR)w->proc;
    case GWLP_HINSTANCE: return (LONG_PTR)w->instance;
    case GWLP_ID: return w->id;
    case GWL_STYLE: return (LONG_PTR)(LONG)w->style;
    case GWLP_USERDATA: return w->userData;
    default: fail(ERROR_INVALID_INDEX); return 0;
    }
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND window, int index, LONG_PTR value)
{
    Desktop& d = Desktop::get();
    Window* w = d.windowOrFail(window);
    if (!w) return 0;
    if (w->foreign || w->desktop) {
        fail(ERROR_ACCESS_DENIED);
        return 0;
    }
    LONG_PTR old = 0;
    if (index >= 0) {
        if ((size_t)index + sizeof(LONG_PTR) > w->extra.size()) {
            fail(ERROR_INVALID_INDEX);
            return 0;
        }
        std::memcpy(&old, &w->extra[(size_t)index], sizeof old);
        std::memcpy(&w->extra[(size_t)index], &value, sizeof value);
        return old;
    }
    switch (index) {
    case GWLP_WNDPROC:
        old = (LONG_PTR)w->proc;
        w->proc = (WNDPROC)value;
        break;
    case GWLP_HINSTANCE:
        old = (LONG_PTR)w->instance;
        w->instance = (HINSTANCE)value;
        break;
    case GWLP_ID:
        old = w->id;
        w->id = value;
        break;
    case GWL_STYLE:
        old = (LONG_PTR)(LONG)w->style;
        w->style = (DWORD)value;
        if (!w->enabled()) forgetFocus(window);
        break;
    case GWLP_USERDATA:
        old = w->userData;
        w->userData = value;
        break;
    default: fail(ERROR_INVALID_INDEX); return 0;
    }
    SetLastError(0);
    return old;
}

LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!proc) return 0;
    return proc(window, message, wParam, lParam);
}

}  // extern "C"
