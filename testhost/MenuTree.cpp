/*
 * Supplies the menu as a flat list in which each entry carries its depth, and an entry's children
 * are the deeper ones that follow it. The list is either copied from the built-in table or read
 * from a text file. Load hands every line to ParseLine, which checks its depth against the entry
 * stored last, takes off the markers and then resolves the escapes. The first bad line ends the
 * reading through Fail, which leaves the message in m_error.
 */
#include "testhost/MenuTree.h"

#include <fstream>
#include <iterator>

namespace {

using F = MenuTree::Flags;
// A menu file has no marker for this flag or for kExit, so only rows of the built-in table carry
// them.
constexpr unsigned kUndo = MenuTree::kUndoable;

// A menu bar shaped like the modelling application's: mnemonics, accelerator texts, recent
// files, a changing Undo entry, a last Edit entry that opens the selection's submenu, labels
// holding "/" and "[Page Up]", nested submenus, grayed, disabled and checked entries, and a few
// mnemonics used twice in one menu (the menu loop then needs the arrows).
const MenuEntry kDefaultMenu[] = {
    {0, "&File", F::kNone},
    {1, "&New\tCtrl+N", F::kNone},
    {1, "&Open...\tCtrl+O", F::kNone},
    {1, "&Save\tCtrl+S", F::kNone},
    {1, "Save &As...", F::kNone},
    {1, "-", F::kSeparator},
    {1, "&Import...", F::kNone},
    {1, "&Export", F::kNone},
    {2, "&3D Model...", F::kNone},
    {2, "&2D Graphic...", F::kNone},
    {1, "-", F::kSeparator},
    {1, "&Print...\tCtrl+P", F::kNone},
    {1, "-", F::kSeparator},
    {1, "&1 C:\\Models\\house.skp", F::kNone},
    {1, "&2 C:\\Models\\garden.skp", F::kNone},
    {1, "-", F::kSeparator},
    {1, "E&xit", F::kExit},
    {0, "&Edit", F::kNone},
    {1, "&Undo Move\tCtrl+Z", F::kNone},
    {1, "&Redo\tCtrl+Y", F::kGrayed},
    {1, "-", F::kSeparator},
    {1, "Cu&t\tCtrl+X", kUndo},
    {1, "&Copy\tCtrl+C", F::kNone},
    {1, "&Paste\tCtrl+V", kUndo},
    {1, "Paste &In Place", kUndo},
    {1, "&Delete\tDelete", kUndo},
    {1, "-", F::kSeparator},
    {1, "Select &All\tCtrl+A", F::kNone},
    {1, "Select &None\tCtrl+T", F::kNone},
    {1, "-", F::kSeparator},
    {1, "&Hide", kUndo},
    {1, "U&nhide", F::kNone},
    {2, "&Selected", kUndo},
    {2, "&Last", kUndo},
    {2, "&All", kUndo},
    {1, "-", F::kSeparator},
    {1, "Component (1 in model)", F::kNone},
    {2, "&Edit Component", F::kNone},
    {2, "&Explode", kUndo},
    {2, "&Make Unique", kUndo},
    {0, "&View", F::kNone},
    {1, "&Toolbars...", F::kNone},
    {1, "-", F::kSeparator},
    {1, "&Hidden Geometry", F::kNone},
    {1, "Section &Planes", F::kChecked},
    {1, "&Axes", F::kChecked},
    {1, "-", F::kSeparator},
    {1, "&Face Style", F::kNone},
    {2, "&X-ray", F::kNone},
    {2, "&Wireframe", F::kNone},
    {2, "&Shaded", F::kChecked},
    {1, "A&nimation", F::kNone},
    {2, "&Add Scene", F::kNone},
    {2, "-", F::kSeparator},
    {2, "&Previous Scene [Page Up]", F::kNone},
    {2, "&Next Scene [Page Down]", F::kNone},
    {2, "P&lay", F::kNone},
    {0, "&Camera", F::kNone},
    {1, "&Previous", F::kNone},
    {1, "&Next", F::kNone},
    {1, "&Standard Views", F::kNone},
    {2, "&Top", F::kNone},
    {2, "&Bottom", F::kNone},
    {2, "&Front", F::kNone},
    {2, "B&ack", F::kNone},
    {2, "&Left", F::kNone},
    {2, "&Right", F::kNone},
    {2, "&Iso", F::kNone},
    {1, "-", F::kSeparator},
    {1, "Parallel P&rojection", F::kNone},
    {1, "&Perspective", F::kChecked},
    {1, "-", F::kSeparator},
    {1, "&Orbit", F::kNone},
    {1, "P&an", F::kNone},
    {1, "&Zoom", F::kNone},
    {1, "Zoom &Window", F::kNone},
    {1, "Zoom E&xtents", F::kNone},
    {0, "&Draw", F::kNone},
    {1, "&Line", kUndo},
    {1, "&Arc", kUndo},
    {1, "&Freehand", kUndo},
    {1, "&Rectangle", kUndo},
    {1, "&Circle", kUndo},
    {1, "&Polygon", kUndo},
    {0, "&Tools", F::kNone},
    {1, "&Select", F::kNone},
    {1, "&Eraser", kUndo},
    {1, "&Paint Bucket", kUndo},
    {1, "-", F::kSeparator},
    {1, "&Move", kUndo},
    {1, "&Rotate", kUndo},
    {1, "&Scale", kUndo},
    {1, "&Push/Pull", kUndo},
    {1, "&Follow Me", kUndo},
    {1, "&Offset", kUndo},
    {1, "-", F::kSeparator},
    {1, "Tape &Measure", F::kNone},
    {1, "&Protractor", F::kNone},
    {1, "-", F::kSeparator},
    {1, "San&dbox", F::kNone},
    {2, "From &Contours", kUndo},
    {2, "From &Scratch", F::kGrayed},
    {0, "&Window", F::kNone},
    {1, "&Model Info", F::kNone},
    {1, "&Entity Info", F::kNone},
    {1, "&Materials", F::kNone},
    {1, "&Components", F::kNone},
    {1, "&Styles", F::kNone},
    {1, "&Layers", F::kNone},
    {1, "-", F::kSeparator},
    {1, "&Preferences", F::kNone},
    {1, "&Ruby Console", F::kNone},
    {0, "&Plugins", F::kNone},
    {1, "&Extension Manager...", F::kNone},
    {0, "&Help", F::kNone},
    {1, "&Welcome to SketchUp", F::kNone},
    {1, "&Help Center", F::kNone},
    {1, "-", F::kSeparator},
    {1, "&Check for Update", F::kDisabled},
    {1, "&About SketchUp", F::kNone},
};

struct Marker {
    const char* text;
    unsigned flag;
};
// The leading space belongs to the marker: "Save [grayed]" becomes "Save", while "Save[grayed]"
// stays a label as written.
const Marker kMarkers[] = {
    {" [grayed]", MenuTree::kGrayed},
    {" [disabled]", MenuTree::kDisabled},
    {" [checked]", MenuTree::kChecked},
};

bool EndsWith(const std::string& text, const std::string& tail)
{
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

MenuTree MenuTree::Default()
{
    MenuTree tree;
    tree.m_entries.assign(std::begin(kDefaultMenu), std::end(kDefaultMenu));
    return tree;
}

// In the built-in table "&Export" (depth 1) is followed by "&3D Model..." (depth 2) and so has
// children; the last entry of the list never has any.
bool MenuTree::HasChildren(size_t i) const
{
    return i + 1 < m_entries.size() && m_entries[i + 1].depth > m_entries[i].depth;
}

bool MenuTree::Load(const std::string& path)
{
    m_path = path;
    // Entries of an earlier load go first. After a failure the list still holds those read before
    // the bad line, so it is complete only when Load returns true.
    m_entries.clear();
    std::ifstream in(path);
    if (!in)
        return Fail(0, "cannot be read");
    std::string line;
    // Blank lines are counted too, so that the number in a message is the line's place in the
    // file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!ParseLine(line, number))
            return false;
    }
    // Reached by an empty file and by one that holds only blank lines.
    if (m_entries.empty())
        return Fail(0, "holds no menu entry");
    return true;
}

bool MenuTree::ParseLine(std::string line, int lineNumber)
{
    // A file with CRLF line ends may leave the CR on the line, where it would hide a marker or the
    // "-" of a separator.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // Only spaces count as indent; a leading TAB becomes part of the label. A line of nothing but
    // spaces is skipped.
    size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos)
        return true;
    if (indent % 2 != 0)
        return Fail(lineNumber, "indent by two spaces a level");
    int depth = static_cast<int>(indent / 2);
    // An entry may go one level down from the one before it or back up to any level; the first
    // must be at depth 0. After an entry at depth 1, four spaces (depth 2) pass and six (depth 3)
    // fail.
    int deepest = m_entries.empty() ? 0 : m_entries.back().depth + 1;
    if (depth > deepest)
        return Fail(lineNumber, "entry is more than one level deeper than the one before");
    // The depth limit above would let an entry sit below a separator, which opens no submenu.
    if (!m_entries.empty() && (m_entries.back().flags & kSeparator) && depth > m_entries.back().depth)
        return Fail(lineNumber, "a separator cannot hold entries");
    std::string text = line.substr(indent);
    // Markers come off before the comparison with "-", so "- [grayed]" is still a separator.
    unsigned flags = TakeMarkers(&text);
    if (text == "-")
        flags |= kSeparator;
    m_entries.push_back({depth, Unescape(text), flags});
    return true;
}

// Shortens the text in place and returns the flags of the markers it removed.
unsigned MenuTree::TakeMarkers(std::string* text)
{
    unsigned flags = 0;
    // Passes repeat until one finds nothing, so the markers may stand in any order. With "Grid
    // [grayed] [checked]" the first pass removes only " [checked]", as " [grayed]" was not yet at
    // the end; the second removes that, and the third ends the loop.
    for (bool found = true; found;) {
        found = false;
        for (const Marker& marker : kMarkers) {
            if (EndsWith(*text, marker.text)) {
                text->resize(text->size() - std::char_traits<char>::length(marker.text));
                flags |= marker.flag;
                found = true;
            }
        }
    }
    return flags;
}

// "\t" is the TAB before an accelerator text and "\\" a backslash; any other backslash stays,
// so that "C:\Models\house.skp" can be written as it reads.
std::string MenuTree::Unescape(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The NUL stands in after the last character, so a backslash at the very end is kept.
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // A single backslash before a "t" gives a TAB even inside a path, so a folder name
        // starting with "t" needs the backslash doubled.
        if (text[i] == '\\' && (next == 't' || next == '\\')) {
            out += next == 't' ? '\t' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool MenuTree::Fail(int lineNumber, const std::string& what)
{
    m_error = m_path + (lineNumber > 0 ? ":" + std::to_string(lineNumber) : "") + ": " + what;
    return false;
}
