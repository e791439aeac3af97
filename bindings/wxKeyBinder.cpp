#include "bindings/wxKeyBinder.h"

#include "bindings/MenuPathIndex.h"
#include "bindings/SuConfigFile.h"
#include "bindings/UserCommandFormat.h"
#include "bindings/wxMenuCmd.h"
#include "bindings/wxMenuShortcutWalker.h"

#include <cstdint>
#include <memory>
#include <vector>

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
        Search& search = SearchFor(marker);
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
        const char* marker;
        bool done;
        size_t found;
    };

    // The reader looks for three markers, once or more per block.
    Search& SearchFor(const char* marker)
    {
        for (Search& search : m_searches) {
            if (search.marker == marker)
                return search;
        }
        m_searches.push_back({marker, false, UserCommandText::npos});
        return m_searches.back();
    }

    const UserCommandText& m_text;
    UserCommandText::Line m_current;
    std::vector<Search> m_searches;
};

// While the file is read, every path resolves through one index of the menu bar: the one its
// owner keeps, or else one made for the read.
class SharedMenuIndex {
public:
    SharedMenuIndex() : m_kept(wxMenuCmd::s_commandIndex)
    {
        if (m_kept && m_kept->GetBar() == wxMenuCmd::s_commandMenuBar)
            return;
        m_own.reset(new MenuPathIndex(wxMenuCmd::s_commandMenuBar));
        wxMenuCmd::s_commandIndex = m_own.get();
    }
    ~SharedMenuIndex() { wxMenuCmd::s_commandIndex = m_kept; }

private:
    const MenuItemLookup* m_kept;
    std::unique_ptr<MenuPathIndex> m_own;
};

// The commands read so far by id, the binder's first with each, in one table of slots: a node
// of a map per command would be one more allocation for every binding read. A slot holds the
// id and the command's position, so that the table of a large file stays small for the cache.
class CommandsById {
public:
    wxCmd* Find(int id) const
    {
        if (m_slots.empty())
            return nullptr;
        const Slot& slot = m_slots[SlotOf(id)];
        return slot.position == 0 ? nullptr : m_commands[slot.position - 1];
    }

    void Add(int id, wxCmd* cmd)
    {
        // At most half the slots taken, so that probes stay short.
        if (2 * (m_commands.size() + 1) > m_slots.size())
            Grow();
        Slot& slot = m_slots[SlotOf(id)];
        if (slot.position != 0)
            return;
        m_commands.push_back(cmd);
        slot = {id, static_cast<uint32_t>(m_commands.size())};
    }

private:
    struct Slot {
        int id;
        uint32_t position;   // in m_commands, + 1; 0: a free slot
    };

    // The slot that holds the id, or the free one where it would go.
    size_t SlotOf(int id) const
    {
        const size_t mask = m_slots.size() - 1;
        size_t n = (static_cast<uint32_t>(id) * 0x9E3779B97F4A7C15ull) >> 32;
        for (n &= mask; m_slots[n].position != 0 && m_slots[n].id != id; n = (n + 1) & mask) {
        }
        return n;
    }

    void Grow()
    {
        std::vector<Slot> old(m_slots.empty() ? 64 : 2 * m_slots.size(), Slot{0, 0});
        old.swap(m_slots);
        for (const Slot& slot : old) {
            if (slot.position != 0)
                m_slots[SlotOf(slot.id)] = slot;
        }
    }

    std::vector<Slot> m_slots;
    std::vector<wxCmd*> m_commands;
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
    const SharedMenuIndex shared;
    CommandsById byId;
    const UserCommandText& text = file.Text();
    LineCursor cursor(text);
    // Kept from block to block, so that taking a text out of a line allocates nothing.
    wxString path, keyText;
    int added = 0;
    bool found = cursor.Find(UserCommandFormat::kDefinitionMarker);
    while (found && !text.Contains(cursor.Current(), UserCommandFormat::kInitializeMarker)) {
        if (!cursor.Find(UserCommandFormat::kActionMarker))
            break;
        text.QuotedText(cursor.Current(), path);
        cursor.Find(UserCommandFormat::kRegistrationMarker);
        const UserCommandText::Line registration = cursor.Current();
        const int id = wxMenuCmd::FindIdByMenuPath(path);
        if (id != -1 && id != 0 && !text.QuotedTextIsEmpty(registration)) {
            wxCmd* cmd = byId.Find(id);
            const bool created = cmd == nullptr;
            if (created)
                cmd = wxCmd::MakeCommand(path, kMenuCmdType, id);
            if (!cmd)
                break;
            text.QuotedText(registration, keyText);
            cmd->ReadKeyText(keyText, path, path);
            if (created) {
                m_commands.Add(cmd);
                byId.Add(cmd->GetId(), cmd);
                ++added;
            }
        }
        found = cursor.Find(UserCommandFormat::kDefinitionMarker);
    }
    return added > 0;
}
