// How the host's windows look where a real Win32 shows them (under Wine): the toolbar's
// buttons with the state of the menu commands they stand for, the view's plain background
// with a grid and the red and green axes, and the status bar's text. The stand-in shows no
// window, so there the painting only runs when a test sends WM_PAINT.
#pragma once

#include "platform/win32.h"
#include "testhost/HostMenu.h"

#include <string>

class HostPainter {
public:
    static const int kButtonTop = 4;
    static const int kButtonLeft = 8;   // clear of the toolbar's own corner, where tests click
    static const int kButtonWidth = 84;
    static const int kButtonHeight = 28;
    static const int kButtonGap = 4;

    static void PaintToolbar(HWND toolbar, const HostMenu& menu);
    static void PaintView(HWND view);
    // text: in the host's code page
    static void PaintStatusBar(HWND statusBar, const std::string& text);

private:
    static void PaintButton(HDC dc, RECT* place, const char* label, UINT state);
    static void PaintGrid(HDC dc, const RECT& client);
};
