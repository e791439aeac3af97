// The holder of the version text that TWGetVersion reports.
#pragma once

#include <wx/string.h>

class VersionInfo {
public:
    VersionInfo();

    const wxString& GetText() const { return m_text; }

private:
    wxString m_text;
};
