#include "host/Extension.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "host/ExtensionState.h"
#include "host/HiddenFrame.h"
#include "host/HostWindow.h"
#include "host/InputHooks.h"
#include "host/SecondCopyGuard.h"
#include "host/TapWireApp.h"
#include "host/ToolkitBridge.h"
#include "host/VersionInfo.h"
#include "ruby/RubyClassHandler.h"

#include <ruby/vm.h>

namespace {

// What made the start fail first, for the LoadError of Init_TapWire: every failed start shows
// at least the closing message, so it is set whenever the attach count stays below 2.
const char* s_startFailure = nullptr;

void NoteStartFailure(const char* text)
{
    if (!s_startFailure)
        s_startFailure = text;
}

void ShowStartFailure(const char* text)
{
    NoteStartFailure(text);
    MessageBoxA(nullptr, text, "TapWire", MB_OK);
}

void ShowHookFailure(const char* text)
{
    NoteStartFailure(text);
    wxMessageBox(text, "Message", wxOK | wxCENTRE);
}

// A removed hook's handle is cleared, so that the detach never removes a handle the system may
// since have given to another hook.
void RemoveHook(HHOOK* hook)
{
    if (*hook)
        UnhookWindowsHookEx(*hook);
    *hook = nullptr;
}

bool InstallHooks()
{
    ExtensionState& state = g_extensionState;
    state.keyboardHook = SetWindowsHookExA(WH_KEYBOARD, KeyboardHookProc, nullptr, GetCurrentThreadId());
    state.mouseHook = SetWindowsHookExA(WH_MOUSE, MouseHookProc, nullptr, GetCurrentThreadId());
    if (state.keyboardHook && state.mouseHook)
        return true;
    if (!state.keyboardHook)
        ShowHookFailure("TapWire DLL Keyboard hook failed");
    if (!state.mouseHook)
        ShowHookFailure("TapWire DLL Mouse hook failed");
    RemoveHook(&state.keyboardHook);
    RemoveHook(&state.mouseHook);
    return false;
}

// A second copy of the library starts nothing; its Init_TapWire refuses it.
BOOL AttachProcess(HINSTANCE instance)
{
    if (SecondCopyGuard::OtherCopyFolder() || ++g_extensionState.attachCount != 1)
        return TRUE;
    ToolkitBridge::SetInstance(instance);
    int argc = 0;
    if (!wxEntryStart(argc, static_cast<char**>(nullptr))) {
        ShowStartFailure("TapWire:wxEntryStart did not initialize");
        return FALSE;
    }
    if (!wxTheApp || !wxTheApp->CallOnInit()) {
        ShowStartFailure("TapWire:wxTheApp did not initialize");
        return FALSE;
    }
    if (g_extensionState.app && StartExtension(g_extensionState.app))
        ++g_extensionState.attachCount;
    else
        ShowStartFailure("TapWire:DLL_PROCESS_ATTACH did not initialize");
    return TRUE;
}

// Copes with a failed attach: there may be no application, no frame and no hooks.
void DetachProcess()
{
    ExtensionState& state = g_extensionState;
    RemoveHook(&state.keyboardHook);
    RemoveHook(&state.mouseHook);
    if (state.hostWindow && state.previousWndProc)
        SetWindowLongPtrA(state.hostWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(state.previousWndProc));
    if (state.hiddenFrame) {
        if (wxTheApp)
            wxTheApp->SetTopWindow(nullptr);
        state.hiddenFrame->Destroy();
    }
    if (wxTheApp)
        wxTheApp->OnExit();
}

// The host may still deliver input after the interpreter has shut down (while it destroys its
// windows); from then on every event passes on unrelayed, as before Init_TapWire.
void UnlinkAtInterpreterEnd(ruby_vm_t*)
{
    g_extensionState.handler = nullptr;
    if (g_extensionState.hiddenFrame)
        g_extensionState.hiddenFrame->SetHandler(nullptr);
}

}  // namespace

BOOL APIENTRY DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        return AttachProcess(instance);
    case DLL_PROCESS_DETACH:
        DetachProcess();
        return TRUE;
    default:
        return TRUE;
    }
}

bool StartExtension(TapWireApp* app)
{
    ExtensionState& state = g_extensionState;
    state.handler = nullptr;
    state.hiddenFrame = new HiddenFrame(nullptr, wxID_ANY, "HiddenFrame");
    app->SetTopWindow(state.hiddenFrame);
    if (!state.hiddenFrame->GetHWND()) {
        ShowStartFailure("TapWire: failed to create internal window");
        return false;
    }
    state.versionInfo = new VersionInfo;
    if (!SubclassHostWindow()) {
        ShowStartFailure("TapWire:Creation of SubClassing failed");
        return false;
    }
    return InstallHooks();
}

bool PrepareLibrary()
{
    if (SecondCopyGuard::OtherCopyFolder())
        return false;
#ifdef NDEBUG
    // The toolkit logs debug messages by default; the release build must show none.
    wxLog::SetLogLevel(wxLOG_Info);
#endif
    ToolkitBridge::Install();
    return true;
}

void RefuseSecondCopy()
{
    const char* folder = SecondCopyGuard::OtherCopyFolder();
    if (!folder)
        return;
    VALUE message = rb_utf8_str_new_cstr("TapWire: another copy of the library is already "
                                         "loaded from ");
    rb_str_cat_cstr(message, folder);
    rb_exc_raise(rb_exc_new_str(rb_eLoadError, message));
}

// A library that stayed loaded after a failed start fails the require, so that the script
// learns it at once and not from the first use of an undefined class.
void InitExtension()
{
    ExtensionState& state = g_extensionState;
    if (state.attachCount <= 1)
        rb_raise(rb_eLoadError, "%s", s_startFailure);
    state.handler = new RubyClassHandler;
    state.handler->m_frame = state.hiddenFrame;
    state.hiddenFrame->SetHandler(state.handler);
    ruby_vm_at_exit(UnlinkAtInterpreterEnd);
}
