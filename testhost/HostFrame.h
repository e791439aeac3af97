// The host's windows: the main frame with its menu bar, the toolbar, the drawing view and the
// status bar, and the extra windows of the start-up variants. Their procedures run commands and record input.
#pragma once

#include "platform/win32.h"
#include "testhost/HostLog.h"
#include "testhost/HostMenu.h"
#include "testhost/HostOptions.h"

#include <string>

class HostFrame {
public:
    // Fixed geometry, in screen coordinates, so that tests can compute where to click.
    static const int kMainX = 100;
    static const int kMainY = 80;
    static const int kMainWidth = 1024;
    static const int kMainHeight = 768;
    static const int kToolbarHeight = 36;   // the view fills the client area below it
    static const int kStatusBarHeight = 24; // below the main height, which the view ends at

    HostFrame(const HostOptions& options, HostMenu* menu, HostLog* log);
    ~HostFrame();
    bool Create();

    HWND Main() const { return m_main; }
    HWND Toolbar() const { return m_toolbar; }
    HWND View() const { return m_view; }
    HWND StatusBar() const { return m_statusBar; }
    // The status bar's text, in the host's code page.
    void SetStatusText(const std::string& text);
    std::string StatusText() const;
    // The toolbar's buttons show the state of their commands, which the menus may have changed.
    void RefreshToolbar();
    HWND Second() const { return m_second; }
    HWND Foreign() const { return m_foreign; }
    // A window of another application, made on first use. It and the foreign host window lie
    // right of the main window, so that they never take a click meant for the host.
    HWND OtherApplication();

private:
    static LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    bool RegisterClasses();
    void CreateSecondWindow();
    void CreateChildren();
    void OnSetFocus();
    LRESULT OnPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnHelp();
    void OnDestroy();
    void RunCommand(UINT id);
    void RecordMenuMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void RecordInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    static HostFrame* s_frame;
    const HostOptions& m_options;
    HostMenu* m_menu;
    HostLog* m_log;
    HWND m_main = nullptr;
    HWND m_toolbar = nullptr;
    HWND m_view = nullptr;
    HWND m_statusBar = nullptr;
    HWND m_second = nullptr;
    HWND m_foreign = nullptr;
    HWND m_otherApplication = nullptr;
};
