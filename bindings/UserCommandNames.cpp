#include "bindings/UserCommandNames.h"

#include "bindings/UserCommandFormat.h"

wxString UserCommandNames::NameFor(const wxString& menuPath)
{
    const auto known = m_byPath.find(menuPath);
    if (known != m_byPath.end())
        return known->second;
    const wxString plain = UserCommandFormat::MethodName(menuPath);
    wxString name = plain;
    for (unsigned long n = 2; m_taken.count(name) != 0; ++n)
        name = wxString::Format("%s_%lu", plain, n);
    m_taken.insert(name);
    m_byPath.emplace(menuPath, name);
    return name;
}
