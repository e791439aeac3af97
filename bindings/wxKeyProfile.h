// A key binder with a name and a description, so that the user can keep alternative sets.
#pragma once

#include "bindings/wxKeyBinder.h"

#include <wx/string.h>

class wxKeyProfile : public wxKeyBinder {
public:
    explicit wxKeyProfile(const wxString& name = wxString(),
                          const wxString& description = wxString());

    // Afterwards the two profiles share no command.
    void CopyFrom(const wxKeyProfile& other);

    const wxString& GetName() const { return m_name; }
    const wxString& GetDescription() const { return m_description; }
    void SetName(const wxString& name) { m_name = name; }
    void SetDescription(const wxString& description) { m_description = description; }

protected:
    wxString m_name;
    wxString m_description;

private:
    wxDECLARE_CLASS(wxKeyProfile);
};
