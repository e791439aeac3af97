// Part of the library entry on Windows. Each copy of the library brings its own toolkit, so a
// second copy's static initialisers harm nothing; but its attach would subclass the host window
// and hook its input a second time. The check runs once, under the loader lock at attach, and
// uses only KERNEL32 calls that load no library.

#define PSAPI_VERSION 2
#include <windows.h>
#include <psapi.h>

#include <wchar.h>

#include "host/SecondCopyGuard.h"

namespace {

// The longest path the wide functions take, with its terminating null.
const DWORD kLongestPath = 32768;
wchar_t s_otherPath[kLongestPath];
// The folder in UTF-8, at most three bytes for each unit of UTF-16.
char s_otherFolder[3 * kLongestPath];

HMODULE OwnModule()
{
    HMODULE own = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&OwnModule), &own);
    return own;
}

// The wide form: the folder may hold characters outside the ANSI code page, and be longer than
// MAX_PATH. A copy whose name the system cannot give is still another copy.
void KeepFolder(HMODULE module)
{
    const DWORD length = GetModuleFileNameW(module, s_otherPath, kLongestPath);
    if (length == 0 || length >= kLongestPath)
        return;
    if (wchar_t* slash = wcsrchr(s_otherPath, L'\\'))
        *slash = L'\0';
    const int room = static_cast<int>(sizeof s_otherFolder);
    if (WideCharToMultiByte(CP_UTF8, 0, s_otherPath, -1, s_otherFolder, room, nullptr, nullptr) == 0)
        s_otherFolder[0] = '\0';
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
        KeepFolder(modules[i]);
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
