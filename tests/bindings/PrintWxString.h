// Lets test failures show toolkit strings as text rather than as arrays of characters.
#pragma once

#include <wx/string.h>

#include <ostream>

inline void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_str().data() << '"';
}
