// The commands of one category of the category selector: their labels and menu ids, in walk
// order.
#pragma once

#include <wx/arrstr.h>
#include <wx/clntdata.h>
#include <wx/dynarray.h>

class wxExComboItemData : public wxClientData {
public:
    void Append(const wxString& name, long id)
    {
        m_names.Add(name);
        m_ids.Add(id);
    }

    const wxArrayString& GetNames() const { return m_names; }
    const wxArrayLong& GetIds() const { return m_ids; }

private:
    wxArrayString m_names;
    wxArrayLong m_ids;
};
