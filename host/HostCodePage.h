// The host's ANSI code page, the system's (CP_ACP, the one its A functions use; Windows-1252 on
// the stand-in): host menu texts arrive as its bytes, menu path identifiers are computed from
// them, and key macros are typed in them. The one conversion between host bytes and text.
#pragma once

#include <string>

#include <wx/string.h>

class HostCodePage {
public:
    static wxString ToText(const char* bytes);
    // Every byte of the count, a NUL included.
    static wxString ToText(const char* bytes, size_t length);
    // A character the code page cannot hold becomes "?", as the host's own conversion makes it.
    static std::string ToBytes(const wxString& text);
};
