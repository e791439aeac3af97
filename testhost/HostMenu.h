// The host's menu bar: a real Win32 menu built from a MenuTree, with the accelerator table that
// its accelerator texts announce, and the lookups by menu path that the TestHost module offers.
#pragma once

#include "platform/win32.h"
#include "testhost/MenuTree.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class HostMenu {
public:
    // Labels from the top-level menu down, UTF-8, without "&" and accelerator text.
    typedef std::vector<std::string> Path;

    struct Item {
        std::string text;   // raw, in the host's code page
        UINT id = 0;        // (UINT)-1 for an entry that opens a submenu
        HMENU submenu = nullptr;
        UINT state = 0;     // MFS_* flags
        bool separator = false;
    };

    HostMenu();
    ~HostMenu();
    void Build(const MenuTree& tree);
    HMENU Bar() const { return m_bar; }
    HACCEL Accelerators() const { return m_accelerators; }

    static int Count(HMENU menu);
    static Item Read(HMENU menu, int position);
    static void SetText(HMENU menu, int position, const std::string& rawText);
    // What a path calls an entry: "&Copy\tCtrl+C" is "Copy", "Fish && Chips" is "Fish & Chips".
    static std::string Label(const std::string& rawText);
    // The letter after the single "&", or 0.
    static char Mnemonic(const std::string& rawText);

    // The menu a path names: the bar for an empty path, else the submenu of its last entry.
    HMENU FindMenu(const Path& path) const;
    // The entry a path names, as the positions from the bar down; empty when there is none.
    std::vector<int> FindRoute(const Path& path) const;
    // The menu holding the entry at the end of a route.
    HMENU MenuOf(const std::vector<int>& route) const;
    static std::string Joined(const Path& path);   // labels joined by "/"
    // The labels down to the first entry with that command identifier; empty when none.
    Path PathOf(UINT id) const;

    bool IsCommand(UINT id) const { return m_commandFlags.count(id) != 0; }
    unsigned FlagsOf(UINT id) const;
    UINT NewCommand(unsigned flags);
    // What a command added by a script does when it runs, besides being recorded.
    void SetAction(UINT id, std::function<void()> action) { m_actions[id] = std::move(action); }
    void RunAction(UINT id) const;
    // Renames the Edit menu's leading "&Undo ..." entry after the command just run.
    void RecordUndo(const std::string& commandLabel);

private:
    void AddEntry(const MenuTree& tree, size_t index, std::vector<HMENU>* parents,
                  std::vector<ACCEL>* accelerators);
    static int FindLabel(HMENU menu, const std::string& label);
    static bool FindId(HMENU menu, UINT id, Path* labels);

    HMENU m_bar = nullptr;
    HACCEL m_accelerators = nullptr;
    UINT m_nextId;
    std::map<UINT, unsigned> m_commandFlags;   // every command the host made, MenuTree flags
    std::map<UINT, std::function<void()>> m_actions;
};
