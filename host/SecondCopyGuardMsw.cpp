// Part of the library entry on Windows. Each copy of the library brings its own toolkit, so a
// second copy's static initialisers harm nothing; but its attach would subclass the host window
// and hook its input a second time. The check runs once, under the loader lock at attach, and
// uses only KERNEL32 calls that load no library.

#define PSAPI_VERSION 2
#include <windows.h>
#include <psapi.h>

#include <string.h>

#include "host/SecondCopyGuard.h"

namespace {

char s_otherFolder[MAX_PATH];

HMODULE OwnModule()
{
    HMODULE own = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&OwnModule), &own);
    return own;
}

// Another copy is any other loaded module with the extension's entry point.
bool FindOtherCopy()
{
    HMODULE modules[1024];
    DWORD bytes = 0;
    if (!EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &bytes))
        return false;
    const HMODULE own = OwnModule();
    const DWORD count = bytes / sizeof(HMODULE);
    for (DWORD i = 0; i < count && i < 1024; ++i) {
        if (modules[i] == own || !GetProcAddress(modules[i], "Init_TapWire"))
            continue;
        const DWORD length = GetModuleFileNameA(modules[i], s_otherFolder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH)
            continue;
        if (char* slash = strrchr(s_otherFolder, '\\'))
            *slash = '\0';
        return true;
    }
    return false;
}

}  // namespace

const char* SecondCopyGuard::OtherCopyFolder()
{
    static const bool otherCopy = FindOtherCopy();
    return otherCopy ? s_otherFolder : nullptr;
}
