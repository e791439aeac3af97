// The commands of a key binder, in insertion order. The array owns them.
#pragma once

#include <wx/dynarray.h>

class wxCmd;

class wxCmdArray {
public:
    wxCmdArray() = default;
    wxCmdArray(const wxCmdArray&) = delete;
    wxCmdArray& operator=(const wxCmdArray&) = delete;
    virtual ~wxCmdArray();

    void Add(wxCmd* cmd);
    // An index outside the array is ignored.
    void Remove(int index);
    void Clear();

    int GetCount() const { return static_cast<int>(m_commands.GetCount()); }
    wxCmd* Item(int index) const;

private:
    wxArrayPtrVoid m_commands;
};
