// The library entry on Linux. Windows calls DllMain after the C runtime has run every static
// initialiser of the library; here a static initialiser of this file calls it, and this file's
// object is linked after every other object of the module, so its initialiser runs last.
// Process exit calls the detach. An ELF initialiser cannot fail the load the way a FALSE from
// DllMain fails LoadLibrary, so Init_TapWire raises LoadError in that case instead.

#include <dlfcn.h>

#include "host/Extension.h"
#include "host/ToolkitBridge.h"
#include "platform/standin.h"

#include <ruby.h>

namespace {

HINSTANCE LibraryInstance()
{
    Dl_info info = {};
    if (!dladdr(reinterpret_cast<void*>(&LibraryInstance), &info))
        return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}

class LibraryEntry {
public:
    LibraryEntry()
        : m_instance(LibraryInstance()),
          m_attached(false)
    {
        if (!PrepareLibrary())
            return;
        m_attached = DllMain(m_instance, DLL_PROCESS_ATTACH, nullptr) != FALSE;
        if (!m_attached) {
            // As the Windows loader does after a failed attach.
            DllMain(m_instance, DLL_PROCESS_DETACH, nullptr);
            ToolkitBridge::Uninstall();
        }
    }

    ~LibraryEntry()
    {
        if (!m_attached)
            return;
        DllMain(m_instance, DLL_PROCESS_DETACH, nullptr);
        ToolkitBridge::Uninstall();
    }

    bool Attached() const { return m_attached; }

private:
    HINSTANCE m_instance;
    bool m_attached;
};

LibraryEntry s_libraryEntry;

}  // namespace

extern "C" __attribute__((visibility("default"))) void Init_TapWire()
{
    RefuseSecondCopy();
    if (!s_libraryEntry.Attached())
        rb_raise(rb_eLoadError, "TapWire: the library's initialization routine failed");
    InitExtension();
}
