// The library entry on Windows. The loader calls the extension's DllMain (host/Extension.h),
// which the compiler gives the C name the C runtime calls, after the C runtime has run every
// static initialiser of the library, this file's last of them (its object is linked last).
// A FALSE at attach fails LoadLibrary, so require fails with LoadError by itself; the detach
// runs before the static destructors, this file's among them.

#include <ruby.h>

#include <wx/log.h>

#include "host/Extension.h"
#include "host/SecondCopyGuard.h"
#include "host/ToolkitBridge.h"

namespace {

class LibraryEntry {
public:
    LibraryEntry()
    {
        if (SecondCopyGuard::OtherCopyFolder())
            return;
#ifdef NDEBUG
        // The toolkit logs debug messages by default; the release build must show none.
        wxLog::SetLogLevel(wxLOG_Info);
#endif
        ToolkitBridge::Install();
    }

    ~LibraryEntry()
    {
        if (!SecondCopyGuard::OtherCopyFolder())
            ToolkitBridge::Uninstall();
    }
};

LibraryEntry s_libraryEntry;

}  // namespace

extern "C" __declspec(dllexport) void Init_TapWire()
{
    if (const char* folder = SecondCopyGuard::OtherCopyFolder())
        rb_raise(rb_eLoadError, "TapWire: another copy of the library is already loaded from %s", folder);
    InitExtension();
}
