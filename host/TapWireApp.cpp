#include "host/TapWireApp.h"

#include "host/ExtensionState.h"

#include <wx/log.h>

#include <ruby.h>
#include <ruby/vm.h>

#include <cstdio>

// The host has its own main loop; wxEntryStart creates this application through the factory.
wxIMPLEMENT_APP_NO_MAIN(TapWireApp);

wxBEGIN_EVENT_TABLE(TapWireApp, wxApp)
wxEND_EVENT_TABLE()

namespace {

// From the start of the toolkit, inside the interpreter's require, until the interpreter ends.
bool s_rubyRunning = false;

void EndOfRuby(ruby_vm_t*)
{
    s_rubyRunning = false;
}

VALUE WriteToRubyStderr(VALUE line)
{
    const wxScopedCharBuffer& utf8 = *reinterpret_cast<const wxScopedCharBuffer*>(line);
    return rb_io_write(rb_stderr, rb_utf8_str_new(utf8.data(), static_cast<long>(utf8.length())));
}

// Where the interpreter cannot be called (after it ended, or on a thread of its own), or when
// $stderr cannot be written, the line goes to the process's standard error.
void WriteLine(const wxString& line)
{
    const wxScopedCharBuffer utf8 = line.utf8_str();
    if (s_rubyRunning && ruby_native_thread_p()) {
        const VALUE previousError = rb_errinfo();
        int state = 0;
        rb_protect(WriteToRubyStderr, reinterpret_cast<VALUE>(&utf8), &state);
        if (state == 0)
            return;
        rb_set_errinfo(previousError);
    }
    std::fputs(utf8.data(), stderr);
    std::fflush(stderr);
}

}  // namespace

TapWireApp::TapWireApp()
{
    g_extensionState.app = this;
    s_rubyRunning = true;
    ruby_vm_at_exit(EndOfRuby);
    wxSetAssertHandler(ReportAssertion);
}

// A failed wxEntryStart deletes the application again; the state must not keep a stale pointer.
TapWireApp::~TapWireApp()
{
    if (g_extensionState.app == this)
        g_extensionState.app = nullptr;
}

bool TapWireApp::OnInit()
{
    g_extensionState.app = this;
    return true;
}

void TapWireApp::ReportAssertion(const wxString& file, int line, const wxString& function,
                                 const wxString& condition, const wxString& message)
{
    const wxString text = wxString::Format("TapWire: toolkit assertion \"%s\" failed in %s() at %s(%d): %s",
                                           condition, function, file, line, message);
    wxLogDebug("%s", text);
    WriteLine(text + "\n");
}
