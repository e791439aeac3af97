// The menu mirror on any host menu tree. A refresh of an unchanged host changes nothing in the
// mirror, and every command that one path names and no other entry shares is found by that
// path, as the host's own command, by the lookups the reader of the user command file makes,
// and by an index of the mirror's bar wherever that finds one. After one host
// entry changed (which one and how the input decides), a refresh that mirrors only the entries
// that differ gives what a walk of every entry gives.
//
// The input is a menu tree, one entry a line: two spaces of indent per level, "-" a separator,
// an entry with deeper lines below it a submenu, " [g]" at the end a grayed command.
#include "host/ExtensionState.h"
#include "bindings/MenuPathIndex.h"
#include "host/HostCodePage.h"
#include "menu/MenuMirror.h"
#include "platform/standin.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

const size_t kMostEntries = 200;

wxFrame* g_frame = nullptr;
wxFrame* g_walkingFrame = nullptr;

// A host entry and what a path to it names.
struct Entry {
    int depth;
    std::string text;  // host bytes
    bool separator;
    bool grayed;
};

// A host command as a user names it, with the host's identifier.
struct Command {
    std::vector<wxString> tokens;
    int hostId;
};

[[noreturn]] void Fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "fuzz_menu_mirror: %s: %s\n", what, detail.c_str());
    std::abort();
}

void FailOnAssert(const wxString& file, int line, const wxString&, const wxString& cond,
                  const wxString& message)
{
    std::fprintf(stderr, "toolkit assertion at %s:%d: %s %s\n", file.utf8_string().c_str(), line,
                 cond.utf8_string().c_str(), message.utf8_string().c_str());
    std::abort();
}

std::vector<Entry> ParseEntries(const std::string& bytes)
{
    std::vector<Entry> entries;
    size_t start = 0;
    int previousDepth = -1;
    while (start < bytes.size() && entries.size() < kMostEntries) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        size_t indent = 0;
        while (indent < line.size() && line[indent] == ' ')
            ++indent;
        // A level deeper than one below the entry above has no entry to belong to.
        const int depth = std::min(static_cast<int>(indent / 2), previousDepth + 1);
        std::string text = line.substr(std::min(line.size(), static_cast<size_t>(depth) * 2));
        // A host text ends at its first NUL.
        text = text.substr(0, text.find('\0'));
        const bool grayed = text.size() > 4 && text.compare(text.size() - 4, 4, " [g]") == 0;
        if (grayed)
            text.resize(text.size() - 4);
        entries.push_back({depth, text, text == "-", grayed});
        previousDepth = depth;
    }
    return entries;
}

// The user's name of a label: without the accelerator text after a TAB and without "&" mnemonics.
wxString Token(const wxString& label)
{
    return wxStripMenuCodes(label.BeforeFirst('\t'), wxStrip_Mnemonics);
}

// The name a path gives an entry; false when the mirror does not hold the entry at all. The
// bar's titles are mirrored as they are, the entries below under their normalised label.
bool NameOf(const wxString& text, int depth, wxString* token)
{
    wxString label = text;
    const bool mirrored = depth == 0 ? !text.empty() : MenuMirror::NormaliseMenuLabel(text, &label);
    *token = Token(label);
    return mirrored;
}

// How a path names a literal "&" ("&&" in the label), or a label whose "&" marks the TAB itself,
// is not settled; such entries, and those a path cannot name at all, are left out.
bool Nameable(const wxString& text, const wxString& token)
{
    return !token.empty() && token.Find('/') == wxNOT_FOUND && text.Find("&&") == wxNOT_FOUND &&
           text.Find("&\t") == wxNOT_FOUND;
}

// Builds the host menus of the entries from index on at the given depth into menu, and gathers
// the mirrored commands below the path. Returns the index after the last entry taken. A
// sibling name seen more than once is ambiguous, and nothing below it is gathered.
size_t BuildMenu(const std::vector<Entry>& entries, size_t index, int depth, HMENU menu,
                 const std::vector<wxString>& path, bool nameable, int* nextId,
                 std::vector<Command>* commands)
{
    std::map<wxString, int> siblings;
    std::vector<std::pair<wxString, Command>> found;
    while (index < entries.size() && entries[index].depth == depth) {
        const Entry& entry = entries[index++];
        const bool opens = index < entries.size() && entries[index].depth > depth;
        if (entry.separator && !opens) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const wxString text = HostCodePage::ToText(entry.text.c_str());
        wxString token;
        const bool mirrored = NameOf(text, depth, &token);
        siblings[token] += mirrored;
        std::vector<wxString> tokens = path;
        tokens.push_back(token);
        const bool named = nameable && mirrored && Nameable(text, token);
        if (opens) {
            HMENU sub = CreatePopupMenu();
            AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), entry.text.c_str());
            std::vector<Command> below;
            index = BuildMenu(entries, index, depth + 1, sub, tokens, named, nextId, &below);
            for (Command& command : below)
                found.push_back({token, command});
            continue;
        }
        const int id = (*nextId)++;
        AppendMenuA(menu, MF_STRING | (entry.grayed ? MF_GRAYED : 0), static_cast<UINT_PTR>(id),
                    entry.text.c_str());
        // The bar's own commands are not mirrored.
        if (named && depth > 0)
            found.push_back({token, {tokens, id}});
    }
    for (const auto& command : found) {
        if (siblings[command.first] == 1)
            commands->push_back(command.second);
    }
    return index;
}

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

std::string Identity(const void* object, bool identity)
{
    return identity ? std::to_string(reinterpret_cast<uintptr_t>(object)) + " " : std::string();
}

void DumpMenu(const MenuMirror& mirror, wxMenu* menu, const std::string& indent, bool identity,
              std::string* dump)
{
    for (wxMenuItem* item : menu->GetMenuItems()) {
        *dump += indent + Identity(item, identity) + std::to_string(item->GetId()) + " [" +
                 Utf8(mirror.ItemText(item)) + "] [" + Utf8(item->GetItemLabel()) + "] " +
                 (item->IsEnabled() ? "on" : "off") + "\n";
        if (item->GetSubMenu())
            DumpMenu(mirror, item->GetSubMenu(), indent + "  ", identity, dump);
    }
}

// Everything about the mirror that a refresh could change, items by identity too unless two
// mirrors are compared.
std::string Dump(const MenuMirror& mirror, bool identity = true)
{
    std::string dump;
    wxMenuBar* bar = mirror.m_mirrorMenuBar;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        dump += Identity(bar->GetMenu(i), identity) + Utf8(bar->GetMenuLabel(i)) + "\n";
        DumpMenu(mirror, bar->GetMenu(i), "  ", identity, &dump);
    }
    const std::map<int, int> ids(mirror.m_hostCommandIds.begin(), mirror.m_hostCommandIds.end());
    for (const auto& entry : ids)
        dump += std::to_string(entry.first) + "->" + std::to_string(entry.second) + "\n";
    return dump;
}

std::string PathOf(const Command& command)
{
    std::string path;
    for (const wxString& token : command.tokens)
        path += (path.empty() ? "" : "/") + Utf8(token);
    return path;
}

void CheckFoundByPath(MenuMirror& mirror, const Command& command)
{
    wxString path;
    for (const wxString& token : command.tokens)
        path += (path.empty() ? "" : "/") + token;
    const int id = mirror.LookupMenuId(path);
    if (id == 0)
        Fail("a command its path does not find", PathOf(command));
    const auto host = mirror.m_hostCommandIds.find(id);
    if (host == mirror.m_hostCommandIds.end() || host->second != command.hostId)
        Fail("a path that finds another command", PathOf(command));
    // The reader's lookups lead to the same item. An index of the bar finds the titles as the
    // toolkit gives them back, which is not always as they were given ("&_" on GTK): where it
    // finds an item, it is that one.
    // The reader cuts trailing white space from each piece, which a path then names no more.
    const wxMenuItem* item = mirror.FindMirrorItem(id, nullptr);
    const bool trimmed = std::any_of(command.tokens.begin(), command.tokens.end(),
                                     [](const wxString& token) { return token != wxString(token).Trim(); });
    const wxMenuItem* found = mirror.FindByPath(path);
    if (!trimmed && (found != item || mirror.FindIdByPath(path) != id))
        Fail("the mirror's lookups for the reader find another item", PathOf(command));
    if (mirror.FindById(id) != item)
        Fail("the mirror finds another item by identifier", PathOf(command));
    const MenuPathIndex index(mirror.m_mirrorMenuBar);
    const wxMenuItem* indexed = index.FindByPath(path);
    if ((indexed && indexed != found) || index.FindById(id) != item)
        Fail("the mirror and an index of its bar find different items", PathOf(command));
}

struct Place {
    HMENU menu;
    UINT position;
};

void CollectPlaces(HMENU menu, std::vector<Place>* places)
{
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position) {
        places->push_back({menu, static_cast<UINT>(position)});
        if (HMENU sub = GetSubMenu(menu, position))
            CollectPlaces(sub, places);
    }
}

std::string EntryText(const Place& place)
{
    char text[300] = {};
    GetMenuStringA(place.menu, place.position, text, sizeof text - 1, MF_BYPOSITION);
    return text;
}

void SetText(const Place& place, std::string text)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = &text[0];
    SetMenuItemInfoA(place.menu, place.position, TRUE, &info);
}

// One change to one entry below the bar, both chosen by the input.
void ChangeOneEntry(HMENU bar, const uint8_t* data, size_t size, int* nextId)
{
    std::vector<Place> places;
    for (int position = 0; position < GetMenuItemCount(bar); ++position) {
        if (HMENU sub = GetSubMenu(bar, position))
            CollectPlaces(sub, &places);
    }
    if (places.empty())
        return;
    unsigned sum = 0;
    for (size_t n = 0; n < size; ++n)
        sum = sum * 31 + data[n];
    const Place place = places[sum % places.size()];
    const Place other = places[(sum / 7) % places.size()];
    switch ((sum / 101) % 6) {
    case 0:
        EnableMenuItem(place.menu, place.position,
                       MF_BYPOSITION | (GetMenuState(place.menu, place.position, MF_BYPOSITION) & MF_GRAYED
                                            ? MF_ENABLED
                                            : MF_GRAYED));
        break;
    case 1:
        SetText(place, EntryText(place) + "\tCtrl+" + std::to_string(sum % 10));
        break;
    case 2:
        SetText(place, EntryText(other));
        break;
    case 3:
        DeleteMenu(place.menu, place.position, MF_BYPOSITION);
        break;
    case 4:
        InsertMenuA(place.menu, place.position, MF_BYPOSITION | MF_STRING,
                    static_cast<UINT_PTR>((*nextId)++), EntryText(other).c_str());
        break;
    default: {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID;
        info.wID = GetMenuItemID(other.menu, other.position);
        SetMenuItemInfoA(place.menu, place.position, TRUE, &info);
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(*argc, *argv))
        Fail("the toolkit needs a display", "");
    wxSetAssertHandler(FailOnAssert);
    // The toolkit's debug messages on menu strings it cannot parse, for nearly every input.
    wxLog::SetLogLevel(wxLOG_Info);
    g_frame = new wxFrame(nullptr, wxID_ANY, "mirror");
    g_walkingFrame = new wxFrame(nullptr, wxID_ANY, "walking mirror");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    standin::reset();
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = "FuzzHost";
    RegisterClassA(&windowClass);
    HMENU bar = CreateMenu();
    int nextId = 100;
    std::vector<Command> commands;
    BuildMenu(ParseEntries(std::string(reinterpret_cast<const char*>(data), size)), 0, 0, bar, {},
              true, &nextId, &commands);
    g_extensionState.hostWindow = CreateWindowExA(0, "FuzzHost", "Untitled - SketchUp",
                                                  WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr,
                                                  bar, nullptr, nullptr);
    MenuMirror* mirror = new MenuMirror(g_frame);
    mirror->RefreshMenuMirror();
    const std::string first = Dump(*mirror);
    mirror->RefreshMenuMirror();
    const std::string second = Dump(*mirror);
    if (second != first)
        Fail("a refresh of an unchanged host changed the mirror", first + "then:\n" + second);
    for (const Command& command : commands)
        CheckFoundByPath(*mirror, command);
    MenuMirror* walking = new MenuMirror(g_walkingFrame);
    walking->RefreshMenuMirror();
    ChangeOneEntry(bar, data, size, &nextId);
    mirror->RefreshMenuMirror();
    walking->ForgetHostMenus();
    walking->RefreshMenuMirror();
    if (Dump(*mirror, false) != Dump(*walking, false))
        Fail("a refresh of the changed entries gave another mirror than a walk of every entry",
             Dump(*mirror, false) + "a walk gave:\n" + Dump(*walking, false));
    g_frame->SetMenuBar(nullptr);
    g_walkingFrame->SetMenuBar(nullptr);
    delete mirror;
    delete walking;
    return 0;
}
