// All key profiles, owned, with the index of the selected one.
#pragma once

#include <wx/dynarray.h>

class wxKeyProfile;

class wxKeyProfileArray {
public:
    wxKeyProfileArray();
    wxKeyProfileArray(const wxKeyProfileArray&) = delete;
    wxKeyProfileArray& operator=(const wxKeyProfileArray&) = delete;
    virtual ~wxKeyProfileArray();

    void Add(wxKeyProfile* profile);
    wxKeyProfile* Item(int index) const;
    int GetCount() const { return static_cast<int>(m_profiles.GetCount()); }
    // Leaves the selected index as it was.
    void Clear();

    int GetSelected() const { return m_selected; }
    void SetSelected(int index) { m_selected = index; }

    // Replaces the profiles by copies of the other array's and takes its selection.
    void CopyFrom(const wxKeyProfileArray& other);

private:
    wxArrayPtrVoid m_profiles;
    int m_selected;   // -1 when no profile is selected
};
