// The library entry on Windows. The loader calls the extension's DllMain (host/Extension.h),
// which the compiler gives the C name the C runtime calls, after the C runtime has run every
// static initialiser of the library, this file's last of them (its object is linked last).
// A FALSE at attach fails LoadLibrary, so require fails with LoadError by itself; the detach
// runs before the static destructors, this file's among them.

#include "host/Extension.h"
#include "host/ToolkitBridge.h"

namespace {

class LibraryEntry {
public:
    LibraryEntry()
        : m_prepared(PrepareLibrary())
    {
    }

    ~LibraryEntry()
    {
        if (m_prepared)
            ToolkitBridge::Uninstall();
    }

private:
    bool m_prepared;
};

LibraryEntry s_libraryEntry;

}  // namespace

extern "C" __declspec(dllexport) void Init_TapWire()
{
    RefuseSecondCopy();
    InitExtension();
}
