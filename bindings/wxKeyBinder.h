// One complete set of commands with their key strokes. A binder is a container only: it is
// never attached to a window, and bound keys act through the user command file.
#pragma once

#include "bindings/wxCmdArray.h"

#include <wx/object.h>

class SuConfigFile;
class UserCommandNames;
class wxCmd;
class wxKeyBind;
class wxMenuBar;

class wxKeyBinder : public wxObject {
public:
    wxKeyBinder() = default;
    wxKeyBinder(const wxKeyBinder&) = delete;
    wxKeyBinder& operator=(const wxKeyBinder&) = delete;

    int GetCommandCount() const { return m_commands.GetCount(); }
    wxCmd* GetCommand(int index) const { return m_commands.Item(index); }
    void AddCommand(wxCmd* cmd) { m_commands.Add(cmd); }
    void RemoveCommand(int index) { m_commands.Remove(index); }
    void ClearCommands() { m_commands.Clear(); }
    wxCmdArray* GetArray() { return &m_commands; }

    wxCmd* FindCommandById(int id) const;
    wxCmd* FindCommandByKey(const wxKeyBind& key) const;

    // Appends one command without key strokes per menu item, after the existing ones.
    void ImportMenuCommands(wxMenuBar* menuBar);

    bool WriteUserCommands(SuConfigFile& file, UserCommandNames& names) const;
    bool ReadUserCommands(SuConfigFile& file);

protected:
    wxCmdArray m_commands;

private:
    wxDECLARE_CLASS(wxKeyBinder);
};
