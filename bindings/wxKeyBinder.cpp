#include "bindings/wxKeyBinder.h"

#include "bindings/SuConfigFile.h"
#include "bindings/UserCommandFormat.h"
#include "bindings/wxMenuCmd.h"
#include "bindings/wxMenuShortcutWalker.h"

wxIMPLEMENT_CLASS(wxKeyBinder, wxObject);

namespace {

// The reader's way through the file: each search starts below the line the last successful
// one found.
class LineCursor {
public:
    explicit LineCursor(const wxTextFile& file)
        : m_file(file), m_current(0), m_next(0)
    {
    }

    bool Find(const char* text)
    {
        for (size_t n = m_next; n < m_file.GetLineCount(); ++n) {
            if (m_file.GetLine(n).Contains(text)) {
                m_current = n;
                m_next = n + 1;
                return true;
            }
        }
        return false;
    }

    const wxString& Current() const { return m_file.GetLine(m_current); }

private:
    const wxTextFile& m_file;
    size_t m_current;
    size_t m_next;
};

} // namespace

wxCmd* wxKeyBinder::FindCommandById(int id) const
{
    for (int n = 0; n < m_commands.GetCount(); ++n) {
        if (m_commands.Item(n)->GetId() == id)
            return m_commands.Item(n);
    }
    return nullptr;
}

wxCmd* wxKeyBinder::FindCommandByKey(const wxKeyBind& key) const
{
    for (int n = 0; n < m_commands.GetCount(); ++n) {
        wxCmd* cmd = m_commands.Item(n);
        for (int k = 0; k < cmd->GetShortcutCount(); ++k) {
            if (cmd->GetShortcut(k)->Equals(key))
                return cmd;
        }
    }
    return nullptr;
}

void wxKeyBinder::ImportMenuCommands(wxMenuBar* menuBar)
{
    wxMenuShortcutWalker walker(&m_commands);
    walker.Walk(menuBar, nullptr);
}

bool wxKeyBinder::WriteUserCommands(SuConfigFile& file) const
{
    bool written = true;
    for (int n = 0; n < m_commands.GetCount(); ++n)
        written = m_commands.Item(n)->WriteUserCommand(file) && written;
    return written;
}

bool wxKeyBinder::ReadUserCommands(SuConfigFile& file)
{
    m_commands.Clear();
    LineCursor cursor(file);
    int added = 0;
    bool found = cursor.Find(UserCommandFormat::kDefinitionMarker);
    while (found && !cursor.Current().Contains(UserCommandFormat::kInitializeMarker)) {
        if (!cursor.Find(UserCommandFormat::kActionMarker))
            break;
        const wxString path = UserCommandFormat::QuotedText(cursor.Current());
        cursor.Find(UserCommandFormat::kRegistrationMarker);
        const wxString& registration = cursor.Current();
        const int id = wxMenuCmd::FindIdByMenuPath(path);
        if (id != -1 && id != 0 && !UserCommandFormat::QuotedText(registration).empty()) {
            wxCmd* cmd = FindCommandById(id);
            const bool created = cmd == nullptr;
            if (created)
                cmd = wxCmd::MakeCommand(path, kMenuCmdType, id);
            if (!cmd)
                break;
            cmd->ReadUserCommand(registration, path, path);
            if (created) {
                m_commands.Add(cmd);
                ++added;
            }
        }
        found = cursor.Find(UserCommandFormat::kDefinitionMarker);
    }
    return added > 0;
}
