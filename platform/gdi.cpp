// Painting. The stand-in has no screen: a device context checks its arguments and draws
// nowhere, and since nothing is ever shown, no window receives WM_PAINT. A window procedure's
// painting still runs wherever a test sends it WM_PAINT.
#include "platform/Desktop.h"

#include <set>

namespace standin {
namespace detail {

namespace {

// The one device context BeginPaint hands out, with the state a painter sets on it.
struct DeviceContext {
    COLORREF textColor = RGB(0, 0, 0);
    int backgroundMode = OPAQUE;
};
DeviceContext g_dc;
HDC const kDc = reinterpret_cast<HDC>(&g_dc);

// The default colours of the Windows classic scheme, by COLOR_ index.
COLORREF systemColor(int index)
{
    switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_BTNSHADOW: return RGB(160, 160, 160);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    default: return 0;
    }
}

std::set<uintptr_t>& brushes()
{
    static std::set<uintptr_t> live;
    return live;
}

uintptr_t g_nextBrush = 0x10000;

}  // namespace

}  // namespace detail
}  // namespace standin

using namespace standin::detail;

extern "C" {

HDC WINAPI BeginPaint(HWND window, LPPAINTSTRUCT paint)
{
    if (!paint || !Desktop::get().windowOrFail(window)) return nullptr;
    *paint = PAINTSTRUCT{};
    paint->hdc = kDc;
    GetClientRect(window, &paint->rcPaint);
    return kDc;
}

BOOL WINAPI EndPaint(HWND window, const PAINTSTRUCT* paint)
{
    return paint != nullptr && Desktop::get().window(window) != nullptr;
}

BOOL WINAPI InvalidateRect(HWND window, const RECT*, BOOL)
{
    return window == nullptr || Desktop::get().windowOrFail(window) != nullptr;
}

DWORD WINAPI GetSysColor(int index) { return systemColor(index); }

// System colour brushes belong to the system; their handles are the colour's index shifted
// clear of the created brushes, and DeleteObject leaves them alone.
HBRUSH WINAPI GetSysColorBrush(int index)
{
    return index >= 0 && index <= COLOR_BTNHIGHLIGHT ? reinterpret_cast<HBRUSH>(uintptr_t(index + 1) << 4) : nullptr;
}

HBRUSH WINAPI CreateSolidBrush(COLORREF)
{
    uintptr_t handle = g_nextBrush++;
    brushes().insert(handle);
    return reinterpret_cast<HBRUSH>(handle);
}

BOOL WINAPI DeleteObject(HGDIOBJ object)
{
    return brushes().erase(reinterpret_cast<uintptr_t>(object)) ? TRUE : FALSE;
}

int WINAPI FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    return dc == kDc && rect && brush ? 1 : 0;
}

BOOL WINAPI DrawEdge(HDC dc, LPRECT rect, UINT, UINT)
{
    return dc == kDc && rect ? TRUE : FALSE;
}

COLORREF WINAPI SetTextColor(HDC dc, COLORREF color)
{
    if (dc != kDc) return 0xFFFFFFFF;   // CLR_INVALID
    COLORREF previous = g_dc.textColor;
    g_dc.textColor = color;
    return previous;
}

int WINAPI SetBkMode(HDC dc, int mode)
{
    if (dc != kDc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int previous = g_dc.backgroundMode;
    g_dc.backgroundMode = mode;
    return previous;
}

// The height of the text drawn: one line of the stand-in's imaginary 16-pixel font.
int WINAPI DrawTextA(HDC dc, LPCSTR text, int, LPRECT rect, UINT)
{
    return dc == kDc && text && rect ? 16 : 0;
}

}  // extern "C"
