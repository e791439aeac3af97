// A thing a key combination can be bound to: up to three key strokes with a name, a
// description and an id. Commands are created by type through a small class-wide registry,
// which is how the reader of the user command file makes them.
#pragma once

#include "bindings/wxKeyBind.h"

#include <wx/string.h>

class SuConfigFile;
class UserCommandNames;
class wxCmd;

typedef wxCmd* (*wxCmdCreationFnc)(const wxString& name, int id);

struct wxCmdType {
    int type;
    wxCmdCreationFnc cmdCreateFnc;
};

// The one command type: a command standing for an item of the menu mirror.
const int kMenuCmdType = 0x1234;

class wxCmd {
public:
    enum { kMaxShortcuts = 3, kMaxCmdTypes = 16 };

    wxCmd();
    wxCmd(const wxCmd&) = delete;
    wxCmd& operator=(const wxCmd&) = delete;

    virtual void CopyFrom(const wxCmd& other);
    virtual wxCmd* Duplicate() const = 0;
    virtual ~wxCmd();

    int GetShortcutCount() const { return m_shortcutCount; }
    // Null for a position at or beyond the shortcut count.
    const wxKeyBind* GetShortcut(int n) const;
    const wxString& GetName() const { return m_name; }
    const wxString& GetDescription() const { return m_description; }
    int GetId() const { return m_id; }

    void AddShortcut(const wxString& keyText);
    void RemoveShortcut(int n);
    void RemoveAllShortcuts() { m_shortcutCount = 0; }

    // The method name of each block comes from names, which knows every path of the file.
    bool WriteUserCommand(SuConfigFile& file, UserCommandNames& names) const;
    bool ReadUserCommand(const wxString& registerLine, const wxString& name,
                         const wxString& description);
    // What ReadUserCommand does with the key text taken from the line already: the reader of
    // the file takes it from the file's bytes.
    void ReadKeyText(const wxString& keyText, const wxString& name, const wxString& description);

    // False only when the registry is full; a type declared before is left as it was.
    static bool DeclareCommandType(int type, wxCmdCreationFnc create);
    static const wxCmdType* LookupCommandType(int type);
    static int GetCommandTypeCount() { return s_cmdTypeCount; }
    static wxCmd* MakeCommand(const wxString& name, int type, int id);

protected:
    wxKeyBind m_shortcuts[kMaxShortcuts];
    int m_shortcutCount;
    wxString m_name;
    wxString m_description;   // the menu path, as written into the user command file
    int m_id;

    static wxCmdType s_cmdTypes[kMaxCmdTypes];
    static int s_cmdTypeCount;
};
