#include "bindings/wxKeyProfile.h"

#include "bindings/wxCmd.h"

wxIMPLEMENT_CLASS(wxKeyProfile, wxKeyBinder);

wxKeyProfile::wxKeyProfile(const wxString& name, const wxString& description)
    : m_name(name), m_description(description)
{
}

void wxKeyProfile::CopyFrom(const wxKeyProfile& other)
{
    // Copying a profile into itself would delete the commands it is about to duplicate.
    if (&other == this)
        return;
    m_commands.Clear();
    for (int n = 0; n < other.GetCommandCount(); ++n)
        m_commands.Add(other.GetCommand(n)->Duplicate());
    m_name = other.m_name;
    m_description = other.m_description;
}
