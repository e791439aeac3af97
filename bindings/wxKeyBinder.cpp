#include "bindings/wxKeyBinder.h"

#include "bindings/MenuPathIndex.h"
#include "bindings/SuConfigFile.h"
#include "bindings/UserCommandFormat.h"
#include "bindings/wxMenuCmd.h"
#include "bindings/wxMenuShortcutWalker.h"

#include <map>
#include <unordered_map>

wxIMPLEMENT_CLASS(wxKeyBinder, wxObject);

namespace {

// The reader's way through the file: each search starts below the line the last successful
// one found. A search remembers where it ended, so that no part of the file is searched twice
// for the same text: the position only moves down, and reading stays linear in the file's size
// whatever the file holds.
class LineCursor {
public:
    explicit LineCursor(const UserCommandText& text)
        : m_text(text), m_current{0, 0, 0}
    {
    }

    bool Find(const char* marker)
    {
        Search& search = m_searches[marker];
        // A result stands while it is not above the position: nothing between where its search
        // started and where it found the text holds the text.
        const bool above = search.found != UserCommandText::npos && search.found < m_current.next;
        if (!search.done || above) {
            search.found = m_text.Find(marker, m_current.next);
            search.done = true;
        }
        if (search.found == UserCommandText::npos)
            return false;
        m_current = m_text.LineAt(search.found);
        return true;
    }

    const UserCommandText::Line& Current() const { return m_current; }

private:
    struct Search {
        bool done = false;
        size_t found = UserCommandText::npos;
    };

    const UserCommandText& m_text;
    UserCommandText::Line m_current;
    std::map<const char*, Search> m_searches;
};

// While the file is read, every path resolves through one index of the menu bar.
class SharedMenuIndex {
public:
    explicit SharedMenuIndex(const MenuPathIndex& index) { wxMenuCmd::s_commandIndex = &index; }
    ~SharedMenuIndex() { wxMenuCmd::s_commandIndex = nullptr; }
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

bool wxKeyBinder::WriteUserCommands(SuConfigFile& file, UserCommandNames& names) const
{
    bool written = true;
    for (int n = 0; n < m_commands.GetCount(); ++n)
        written = m_commands.Item(n)->WriteUserCommand(file, names) && written;
    return written;
}

bool wxKeyBinder::ReadUserCommands(SuConfigFile& file)
{
    m_commands.Clear();
    const MenuPathIndex index(wxMenuCmd::s_commandMenuBar);
    const SharedMenuIndex shared(index);
    // The commands read so far by id: the first command of the binder with that id.
    std::unordered_map<int, wxCmd*> byId;
    const UserCommandText& text = file.Text();
    LineCursor cursor(text);
    int added = 0;
    bool found = cursor.Find(UserCommandFormat::kDefinitionMarker);
    while (found && !text.Contains(cursor.Current(), UserCommandFormat::kInitializeMarker)) {
        if (!cursor.Find(UserCommandFormat::kActionMarker))
            break;
        const wxString path = text.QuotedText(cursor.Current());
        cursor.Find(UserCommandFormat::kRegistrationMarker);
        const UserCommandText::Line registration = cursor.Current();
        const int id = wxMenuCmd::FindIdByMenuPath(path);
        if (id != -1 && id != 0 && !text.QuotedTextIsEmpty(registration)) {
            const auto known = byId.find(id);
            wxCmd* cmd = known == byId.end() ? nullptr : known->second;
            const bool created = cmd == nullptr;
            if (created)
                cmd = wxCmd::MakeCommand(path, kMenuCmdType, id);
            if (!cmd)
                break;
            // Only the part that holds the key text is decoded.
            cmd->ReadUserCommand(text.QuotedPart(registration), path, path);
            if (created) {
                m_commands.Add(cmd);
                byId.emplace(cmd->GetId(), cmd);
                ++added;
            }
        }
        found = cursor.Find(UserCommandFormat::kDefinitionMarker);
    }
    return added > 0;
}
