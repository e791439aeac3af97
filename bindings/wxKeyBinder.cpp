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
// one found. A search remembers where it ended, so that no line is searched twice for the same
// text: the position only moves down, and reading stays linear in the file's size whatever
// the file holds.
class LineCursor {
public:
    explicit LineCursor(const wxTextFile& file)
        : m_file(file), m_current(0), m_next(0)
    {
    }

    bool Find(const wxChar* text)
    {
        Search& search = m_searches[text];
        // A result stands while it is not above the position: no line between where its
        // search started and the line it found holds the text.
        if (!search.done || (search.found != kNone && search.found < m_next)) {
            if (!search.done)
                search.text = text;
            search.found = FindFrom(search.text, m_next);
            search.done = true;
        }
        if (search.found == kNone)
            return false;
        m_current = search.found;
        m_next = search.found + 1;
        return true;
    }

    const wxString& Current() const { return m_file.GetLine(m_current); }

private:
    static const size_t kNone = static_cast<size_t>(-1);

    struct Search {
        wxString text;
        bool done = false;
        size_t found = kNone;
    };

    size_t FindFrom(const wxString& text, size_t start) const
    {
        for (size_t n = start; n < m_file.GetLineCount(); ++n) {
            if (m_file.GetLine(n).Contains(text))
                return n;
        }
        return kNone;
    }

    const wxTextFile& m_file;
    size_t m_current;
    size_t m_next;
    std::map<const wxChar*, Search> m_searches;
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
    const MenuPathIndex index(wxMenuCmd::s_commandMenuBar);
    const SharedMenuIndex shared(index);
    // The commands read so far by id: the first command of the binder with that id.
    std::unordered_map<int, wxCmd*> byId;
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
            const auto known = byId.find(id);
            wxCmd* cmd = known == byId.end() ? nullptr : known->second;
            const bool created = cmd == nullptr;
            if (created)
                cmd = wxCmd::MakeCommand(path, kMenuCmdType, id);
            if (!cmd)
                break;
            cmd->ReadUserCommand(registration, path, path);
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
