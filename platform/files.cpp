// MoveFileExW: a rename on the file system, its names UTF-16 as on Windows and UTF-8 here.
#include "platform/Desktop.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>

namespace {

// Renames a file for callers that pass UTF-16 names: both names become UTF-8 byte strings, one
// renameat2 call does the move, and a failure is translated from errno to a Windows error code,
// recorded before FALSE is returned.
std::string Utf8(LPCWSTR name)
{
    std::string bytes;
    for (const WCHAR* unit = name; *unit; ++unit) {
        uint32_t code = *unit;
        // A surrogate pair joins into one code point, and the increment below consumes its second
        // half: 0xD83D 0xDE00 gives 0x1F600. Reading unit[1] stays inside the string, since at
        // worst it is the terminator. A lone surrogate takes the three-byte branch.
        if (code >= 0xD800 && code < 0xDC00 && unit[1] >= 0xDC00 && unit[1] < 0xE000)
            code = 0x10000 + ((code - 0xD800) << 10) + (*++unit - 0xDC00);
        if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (code < 0x800) {
            bytes += static_cast<char>(0xC0 | (code >> 6));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes += static_cast<char>(0xE0 | (code >> 12));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (code >> 18));
            bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return bytes;
}

DWORD ErrorOf(int error)
{
    switch (error) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    default: return ERROR_ACCESS_DENIED;
    }
}

}  // namespace

// Without MOVEFILE_REPLACE_EXISTING an existing new name fails the move; across file systems a
// move fails, as on Windows without MOVEFILE_COPY_ALLOWED.
BOOL WINAPI MoveFileExW(LPCWSTR existingFileName, LPCWSTR newFileName, DWORD flags)
{
    if (!existingFileName || !newFileName) {
        standin::detail::fail(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string from = Utf8(existingFileName), to = Utf8(newFileName);
    // The kernel itself refuses an existing target, so no other process can create one between a
    // check and the rename.
    const unsigned int mode = (flags & MOVEFILE_REPLACE_EXISTING) ? 0 : RENAME_NOREPLACE;
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), mode) == 0)
        return TRUE;
    standin::detail::fail(ErrorOf(errno));
    return FALSE;
}
