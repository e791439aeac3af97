// The method names of one user command file. Method names keep only ASCII letters, digits and
// "_", so two menu paths can give the same name; each path gets one of its own here, the same
// for all of its blocks, so that every key runs the command it was bound to.
#pragma once

#include <wx/string.h>

#include <map>
#include <set>

class UserCommandNames {
public:
    // The path's name: its plain form (UserCommandFormat::MethodName) when no other path of
    // the file has that, otherwise the plain form followed by "_2", "_3" … whichever is free.
    wxString NameFor(const wxString& menuPath);

private:
    std::map<wxString, wxString> m_byPath;
    std::set<wxString> m_taken;
};
