// Writing key profiles to the user command file and reading them back.
#pragma once

#include <wx/string.h>

class wxKeyProfileArray;

// True when the whole new content replaced the file; otherwise the old file is untouched.
bool WriteUserCommandFile(const wxKeyProfileArray& profiles, const wxString& path);
// Appends one profile holding every binding read; false, with the array unchanged, when the
// file holds no readable binding.
bool ReadUserCommandFile(wxKeyProfileArray& profiles, const wxString& path);
