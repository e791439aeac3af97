// Writing key profiles to the user command file and reading them back.
#pragma once

#include "bindings/SuConfigFile.h"

#include <wx/string.h>

class wxKeyProfileArray;

// True when the whole new content replaced the file; otherwise the old file, or no file, is
// as it was.
bool WriteUserCommandFile(const wxKeyProfileArray& profiles, const wxString& path);
// Appends one profile holding every binding read; false, with the array unchanged, when the
// file holds no readable binding. Creates nothing. The result of reading the file's text goes
// to *result when given: a file that is there but cannot be read, or whose text is not a user
// command file, is kUnreadable and must not be replaced by one that lacks its bindings.
bool ReadUserCommandFile(wxKeyProfileArray& profiles, const wxString& path,
                         SuConfigFile::ReadResult* result = nullptr);
