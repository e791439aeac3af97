/*
 * Keeps profiles as untyped pointers, which the array type does not delete itself, so Clear and
 * the destructor free them; a profile handed to Add must not be deleted elsewhere.
 */
#include "bindings/wxKeyProfileArray.h"

#include "bindings/wxKeyProfile.h"

wxKeyProfileArray::wxKeyProfileArray()
    : m_selected(-1)
{
}

wxKeyProfileArray::~wxKeyProfileArray()
{
    Clear();
}

void wxKeyProfileArray::Add(wxKeyProfile* profile)
{
    m_profiles.Add(profile);
}

wxKeyProfile* wxKeyProfileArray::Item(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return static_cast<wxKeyProfile*>(m_profiles.Item(index));
}

void wxKeyProfileArray::Clear()
{
    for (int n = 0; n < GetCount(); ++n)
        delete Item(n);
    m_profiles.Clear();
}

void wxKeyProfileArray::CopyFrom(const wxKeyProfileArray& other)
{
    // Without this return, Clear would delete the profiles before they could be copied.
    if (&other == this)
        return;
    Clear();
    for (int n = 0; n < other.GetCount(); ++n) {
        wxKeyProfile* copy = new wxKeyProfile;
        copy->CopyFrom(*other.Item(n));
        Add(copy);
    }
    m_selected = other.m_selected;
}
