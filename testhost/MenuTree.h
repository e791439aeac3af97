// The host's menu tree as data: one entry a line, as the built-in table and --menu files give it.
#pragma once

#include <string>
#include <vector>

struct MenuEntry {
    int depth;             // 0 for a top-level entry
    std::string text;      // raw text as the host shows it, "&" mnemonics and "\t" accelerator
    unsigned flags;        // MenuTree::k... flags
};

class MenuTree {
public:
    enum Flags : unsigned {
        kNone = 0,
        kSeparator = 1u << 0,
        kGrayed = 1u << 1,
        kDisabled = 1u << 2,
        kChecked = 1u << 3,
        kUndoable = 1u << 4,   // running it renames the Edit menu's Undo entry after it
        kExit = 1u << 5,       // running it closes the main window
    };

    static MenuTree Default();
    // Reads the --menu format; false with m_error set ("FILE:LINE: what") on a malformed file.
    bool Load(const std::string& path);

    // True when entry i opens a submenu (the entry after it is one level deeper).
    bool HasChildren(size_t i) const;

    std::vector<MenuEntry> m_entries;
    std::string m_error;

private:
    bool ParseLine(std::string line, int lineNumber);
    bool Fail(int lineNumber, const std::string& what);
    static unsigned TakeMarkers(std::string* text);
    static std::string Unescape(const std::string& text);

    std::string m_path;
};
