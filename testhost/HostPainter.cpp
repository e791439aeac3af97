#include "testhost/HostPainter.h"

#include <string>

namespace {

// The toolbar's buttons: commands of the built-in menus, as the application's toolbars show
// its tools and view toggles. A menu without the command (--menu) leaves its button out.
struct Button {
    const char* label;
    HostMenu::Path path;
};
const Button kButtons[] = {
    {"Select", {"Tools", "Select"}},       {"Line", {"Draw", "Line"}},
    {"Rectangle", {"Draw", "Rectangle"}},  {"Push/Pull", {"Tools", "Push/Pull"}},
    {"Orbit", {"Camera", "Orbit"}},        {"Pan", {"Camera", "Pan"}},
    {"Zoom", {"Camera", "Zoom"}},          {"Axes", {"View", "Axes"}},
    {"Sections", {"View", "Section Planes"}}, {"Perspective", {"Camera", "Perspective"}},
    {"Redo", {"Edit", "Redo"}},
};

const int kGridStep = 32;
const int kAxisWidth = 2;
const POINT kOrigin = {192, 544};   // where the axes cross, in the view's client area
const COLORREF kViewBackground = RGB(236, 240, 244);
const COLORREF kGridLine = RGB(210, 218, 226);
const COLORREF kRedAxis = RGB(204, 40, 40);
const COLORREF kGreenAxis = RGB(40, 160, 60);

void Fill(HDC dc, const RECT& rect, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// MF_* state of the command a path names, or -1 when the menu has no such command.
UINT CommandState(const HostMenu& menu, const HostMenu::Path& path)
{
    std::vector<int> route = menu.FindRoute(path);
    if (route.empty())
        return static_cast<UINT>(-1);
    return GetMenuState(menu.MenuOf(route), static_cast<UINT>(route.back()), MF_BYPOSITION);
}

}  // namespace

void HostPainter::PaintToolbar(HWND toolbar, const HostMenu& menu)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(toolbar, &paint);
    if (!dc)
        return;
    RECT client = {};
    GetClientRect(toolbar, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    RECT place = {kButtonLeft, kButtonTop, kButtonLeft + kButtonWidth, kButtonTop + kButtonHeight};
    for (const Button& button : kButtons) {
        UINT state = CommandState(menu, button.path);
        if (state == static_cast<UINT>(-1))
            continue;
        PaintButton(dc, &place, button.label, state);
        place.left += kButtonWidth + kButtonGap;
        place.right += kButtonWidth + kButtonGap;
    }
    EndPaint(toolbar, &paint);
}

// A checked command's button is pressed in, a grayed or disabled one's label is gray.
void HostPainter::PaintButton(HDC dc, RECT* place, const char* label, UINT state)
{
    bool checked = (state & MF_CHECKED) != 0;
    bool enabled = (state & (MF_GRAYED | MF_DISABLED)) == 0;
    RECT face = *place;
    if (checked)
        Fill(dc, face, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawEdge(dc, &face, checked ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    // A pressed button's label moves down and right by a pixel, as the system's buttons do.
    RECT text = face;
    if (checked)
        text = RECT{face.left + 1, face.top + 1, face.right + 1, face.bottom + 1};
    DrawTextA(dc, label, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void HostPainter::PaintView(HWND view)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(view, &paint);
    if (!dc)
        return;
    RECT client = {};
    GetClientRect(view, &client);
    Fill(dc, client, kViewBackground);
    PaintGrid(dc, client);
    Fill(dc, RECT{client.left, kOrigin.y, client.right, kOrigin.y + kAxisWidth}, kRedAxis);
    Fill(dc, RECT{kOrigin.x, client.top, kOrigin.x + kAxisWidth, client.bottom}, kGreenAxis);
    EndPaint(view, &paint);
}

void HostPainter::PaintGrid(HDC dc, const RECT& client)
{
    HBRUSH brush = CreateSolidBrush(kGridLine);
    for (LONG x = kOrigin.x % kGridStep; x < client.right; x += kGridStep) {
        RECT line = {x, client.top, x + 1, client.bottom};
        FillRect(dc, &line, brush);
    }
    for (LONG y = kOrigin.y % kGridStep; y < client.bottom; y += kGridStep) {
        RECT line = {client.left, y, client.right, y + 1};
        FillRect(dc, &line, brush);
    }
    DeleteObject(brush);
}

void HostPainter::PaintStatusBar(HWND statusBar, const std::string& text)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(statusBar, &paint);
    if (!dc)
        return;
    RECT client = {};
    GetClientRect(statusBar, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    RECT border = {client.left, client.top, client.right, client.top + 1};
    FillRect(dc, &border, GetSysColorBrush(COLOR_BTNSHADOW));
    RECT place = {client.left + 6, client.top + 1, client.right - 6, client.bottom};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawTextA(dc, text.c_str(), -1, &place, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    EndPaint(statusBar, &paint);
}
