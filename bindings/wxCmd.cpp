/*
 * Keeps a command's key strokes in a fixed array whose first m_shortcutCount slots are in use, and
 * turns them into text blocks for the user command file and back. Commands are made through a
 * class-wide table that maps a type number to a creation function, so a type must be declared
 * before MakeCommand can produce it.
 */
#include "bindings/wxCmd.h"

#include "bindings/SuConfigFile.h"
#include "bindings/UserCommandFormat.h"
#include "bindings/UserCommandNames.h"

wxCmdType wxCmd::s_cmdTypes[wxCmd::kMaxCmdTypes];
int wxCmd::s_cmdTypeCount = 0;

wxCmd::wxCmd()
    : m_shortcutCount(0), m_id(-1)
{
}

wxCmd::~wxCmd() = default;

void wxCmd::CopyFrom(const wxCmd& other)
{
    m_name = other.m_name;
    m_description = other.m_description;
    m_id = other.m_id;
    m_shortcutCount = other.m_shortcutCount;
    // Slots at or above the count keep their old text, which GetShortcut does not hand out.
    for (int n = 0; n < m_shortcutCount; ++n)
        m_shortcuts[n].CopyFrom(other.m_shortcuts[n]);
}

const wxKeyBind* wxCmd::GetShortcut(int n) const
{
    if (n < 0 || n >= m_shortcutCount)
        return nullptr;
    return &m_shortcuts[n];
}

void wxCmd::AddShortcut(const wxString& keyText)
{
    // A fourth stroke or an empty text is dropped without a sign to the caller.
    if (m_shortcutCount == kMaxShortcuts || keyText.empty())
        return;
    m_shortcuts[m_shortcutCount].SetKeyText(keyText);
    ++m_shortcutCount;
}

void wxCmd::RemoveShortcut(int n)
{
    if (n < 0 || n >= m_shortcutCount)
        return;
    // Closes the gap and keeps the order: removing 0 of three strokes moves 1 and 2 to 0 and 1,
    // and the count becomes 2.
    for (int i = n; i + 1 < m_shortcutCount; ++i)
        m_shortcuts[i].CopyFrom(m_shortcuts[i + 1]);
    --m_shortcutCount;
}

bool wxCmd::WriteUserCommand(SuConfigFile& file, UserCommandNames& names) const
{
    if (m_shortcutCount == 0)
        return true;   // a path without blocks takes no name from another
    // Asked for once, so all blocks of this command carry the same method name.
    const wxString method = names.NameFor(m_description);
    for (int n = 0; n < m_shortcutCount; ++n) {
        file.AddLine(UserCommandFormat::DefinitionLine(method));
        file.AddLine(UserCommandFormat::ActionLine(m_description));
        file.AddLine(UserCommandFormat::kEndLine);
        file.AddLine(UserCommandFormat::CommentedRegistration(m_shortcuts[n].GetKeyText(), method));
        file.AddLine(UserCommandFormat::kBlankLine);
    }
    return true;
}

bool wxCmd::ReadUserCommand(const wxString& registerLine, const wxString& name,
                            const wxString& description)
{
    ReadKeyText(UserCommandFormat::QuotedText(registerLine), name, description);
    return true;
}

// Adds to the strokes already held, so several blocks of one path gather in one command.
void wxCmd::ReadKeyText(const wxString& keyText, const wxString& name,
                        const wxString& description)
{
    m_name = name;
    m_description = description;
    AddShortcut(keyText);
}

bool wxCmd::DeclareCommandType(int type, wxCmdCreationFnc create)
{
    // Looked up before the space check, so a known type succeeds even when the table is full.
    if (LookupCommandType(type))
        return true;
    if (s_cmdTypeCount == kMaxCmdTypes)
        return false;
    s_cmdTypes[s_cmdTypeCount].type = type;
    s_cmdTypes[s_cmdTypeCount].cmdCreateFnc = create;
    ++s_cmdTypeCount;
    return true;
}

const wxCmdType* wxCmd::LookupCommandType(int type)
{
    for (int n = 0; n < s_cmdTypeCount; ++n) {
        if (s_cmdTypes[n].type == type)
            return &s_cmdTypes[n];
    }
    return nullptr;
}

wxCmd* wxCmd::MakeCommand(const wxString& name, int type, int id)
{
    const wxCmdType* entry = LookupCommandType(type);
    if (!entry || !entry->cmdCreateFnc)
        return nullptr;
    return entry->cmdCreateFnc(name, id);
}
