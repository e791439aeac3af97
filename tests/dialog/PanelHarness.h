// A key configuration panel in a real, shown frame, over a small menu bar and a profile with a
// few shortcuts, with the means a user has to drive it: selecting commands, pressing keys in
// the key field and clicking buttons.
#pragma once

#include "bindings/wxKeyConfigPanel.h"

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/treebase.h>

#include <ostream>
#include <vector>

class wxFrame;
class wxKeyProfileArray;
class wxMenuBar;
class wxTreeCtrl;

// Menu ids of the test menu bar:
//   &File: &Open, &Recent > One, &Save        &Edit: &Copy<TAB>Ctrl+C, &Paste, Select &All
enum TestMenuId {
    kMenuOpen = 101,
    kMenuRecent = 102,
    kMenuOne = 103,
    kMenuSave = 104,
    kMenuCopy = 201,
    kMenuPaste = 202,
    kMenuSelectAll = 203
};

// Exposes the two static texts, which have no identifier of their own.
class PanelProbe : public wxKeyConfigPanel {
public:
    using wxKeyConfigPanel::wxKeyConfigPanel;

    wxWindow* OwnerField() const;
    wxWindow* DescriptionField() const;
    wxString OwnerText() const;
    wxString DescriptionText() const;
    const wxKeyProfile& WorkingCopy() const { return m_editProfile; }
    // Where Down in the filter field moves.
    wxTreeItemId FirstMatch() const { return m_commandTree.FirstMatch(); }
};

class PanelHarness {
public:
    // The full set of build flags, as the keyboard configuration dialog uses them.
    static const long kAllFlags = wxKeyConfigPanel::kUseTree | wxKeyConfigPanel::kShowApplyRow |
                                  wxKeyConfigPanel::kShowProfileButtons |
                                  wxKeyConfigPanel::kEditableProfiles;

    // The frame is shown; the panel gets the profiles (or the standard profile) and the bar.
    explicit PanelHarness(long flags = kAllFlags, const wxKeyProfileArray* profiles = nullptr);
    ~PanelHarness();

    // The standard profile "Primary": one command per menu item, Copy holding 'a' and 'b',
    // Paste 'c' and 'x', Save 'd', 'e' and 'f'.
    static wxKeyProfile* MakeStandardProfile(wxMenuBar* bar);
    static wxMenuBar* MakeMenuBar();

    PanelProbe* Panel() const { return m_panel; }
    wxFrame* Frame() const { return m_frame; }
    wxMenuBar* MenuBar() const { return m_bar; }
    template <class T> T* Control(int id) const { return wxDynamicCast(m_panel->FindWindow(id), T); }

    // Tree mode: the node reached from the root by labels ("Edit/Copy"); "" is the root.
    wxTreeItemId Node(const wxString& path) const;
    void SelectNode(const wxString& path);
    // List mode: as a user picks a category and a command.
    void SelectCategory(const wxString& category);
    void SelectListCommand(const wxString& label);
    void SelectShortcut(int index);
    void SelectProfileEntry(int index);
    void TypeProfileName(const wxString& name);

    // Synthetic key events sent to the key field, as the toolkit would deliver them.
    void KeyDown(int keyCode);
    void KeyUp(int keyCode);
    void Press(int keyCode);
    void Type(const wxString& letters);

    // Clicks an enabled button; fails the test when it is disabled or missing.
    void Click(int id);
    bool IsEnabled(int id) const;
    wxString KeyText() const;
    wxArrayString Shortcuts() const;
    int SelectedShortcut() const;
    wxArrayString ProfileLabels() const;
    // Shortcut texts of the command with that menu id in the panel's working copy.
    wxArrayString ShortcutsOf(int menuId) const;

private:
    void SendKey(wxEventType type, int keyCode);

    wxFrame* m_frame;
    wxMenuBar* m_bar;   // owned by the frame
    PanelProbe* m_panel;
};

// The node reached from the tree's root by labels ("Edit/Copy"); "" is the root. Invalid when
// there is none.
wxTreeItemId FindTreeNode(wxTreeCtrl* tree, const wxString& path);
// Clicks the button with that identifier among the window's descendants; fails the test when
// it is disabled or missing.
void ClickButton(wxWindow* parent, int id);

// Lets test failures show strings and string arrays as texts.
void PrintTo(const wxString& text, std::ostream* out);
void PrintTo(const wxArrayString& texts, std::ostream* out);

// The shortcut texts of a command, in order.
wxArrayString ShortcutTexts(const wxCmd* cmd);
wxArrayString Texts(const std::vector<const char*>& texts);
