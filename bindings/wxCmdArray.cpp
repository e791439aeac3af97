/*
 * Owns the commands through an array of untyped pointers, so each command is deleted before its
 * pointer is dropped.
 */
#include "bindings/wxCmdArray.h"

#include "bindings/wxCmd.h"

wxCmdArray::~wxCmdArray()
{
    Clear();
}

void wxCmdArray::Add(wxCmd* cmd)
{
    m_commands.Add(cmd);
}

void wxCmdArray::Remove(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    delete Item(index);
    m_commands.RemoveAt(index);
}

void wxCmdArray::Clear()
{
    for (int n = 0; n < GetCount(); ++n)
        delete Item(n);
    m_commands.Clear();
}

wxCmd* wxCmdArray::Item(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    // The cast holds because Add takes only wxCmd pointers.
    return static_cast<wxCmd*>(m_commands.Item(index));
}
