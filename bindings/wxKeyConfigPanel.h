// The panel in which the user binds key texts to menu commands. It shows the commands of a
// menu bar (as a tree of menus, or as a category box over a command list), the shortcuts of
// the selected command, a key monitor field for a new key text, the command that already holds
// that text, the command's description, a profile row and optionally an Apply/Cancel row.
// It edits a working copy of one profile; nothing reaches the stored profile copies before
// ApplyChanges, and nothing leaves the panel before its owner takes CopyProfiles.
#pragma once

#include "bindings/CommandTreeSnapshot.h"
#include "bindings/wxKeyProfile.h"

#include <wx/panel.h>
#include <wx/treebase.h>

class wxButton;
class wxCmd;
class wxComboBox;
class wxKeyBind;
class wxKeyMonitorTextCtrl;
class wxKeyProfileArray;
class wxListBox;
class wxMenuBar;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxTreeCtrl;

class wxKeyConfigPanel : public wxPanel {
public:
    // Build flags, passed in the window style together with wxTAB_TRAVERSAL.
    enum {
        kUseTree = 1,
        kShowApplyRow = 4,
        kShowProfileButtons = 8,
        kEditableProfiles = 16
    };

    enum {
        kIdCommands = 30001,
        kIdShortcuts = 30002,
        kIdKeyField = 30003,
        kIdAddKey = 30004,
        kIdRemoveKey = 30005,
        kIdRemoveAllKeys = 30006,
        kIdProfiles = 30007,
        kIdCategories = 30008,
        kIdNewProfile = 30009,
        kIdDeleteProfile = 30010,
        kIdFilter = 30011
    };

    wxKeyConfigPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = kUseTree | wxTAB_TRAVERSAL,
                     const wxString& name = "wxKeyConfigPanel");
    ~wxKeyConfigPanel() override;

    virtual void LoadMenuBar(wxMenuBar* menuBar, const wxString& rootLabel);
    virtual void LoadProfileCommands(const wxKeyProfile& profile, const wxString& rootLabel);
    virtual void AppendProfile(const wxKeyProfile& profile);
    virtual void AppendProfiles(const wxKeyProfileArray& profiles);
    virtual void SelectProfile(int index);
    virtual void ApplyChanges();

    // The command of the working copy that the selected tree node or list entry stands for.
    wxCmd* GetSelectedCommand() const;
    wxTreeItemId GetSelectedTreeItem() const;
    bool HasCommandSelection() const;
    // A new array, owned by the caller, of copies of the stored profiles.
    wxKeyProfileArray* CopyProfiles() const;
    int GetProfileIndex() const { return m_profileIndex; }
    wxKeyProfile* GetCurrentProfile() const;
    wxWindow* GetCommandControl() const;
    void ShowProfileRow(bool show);

protected:
    virtual void CreateControls();
    virtual wxSizer* LayoutCommandColumn();
    virtual wxSizer* LayoutKeyColumn();
    virtual wxSizer* LayoutPanel(wxSizer* commandColumn, wxSizer* keyColumn,
                                 bool withApplyRow);
    virtual void UpdateButtons();
    virtual void UpdateDesc();
    virtual void FillShortcutList();
    virtual void ClearControls();
    virtual void EnsureTreeRoot(const wxString& rootLabel);
    virtual void ShowRow(wxSizer* row, bool show);

    bool IsTreeMode() const { return HasFlag(kUseTree); }
    wxKeyProfile* GetStoredProfile(int index) const;
    bool IsProfileNameTaken(const wxString& name) const;
    void StoreProfileCopy(const wxKeyProfile& profile);
    void LoadIntoWorkingCopy(const wxKeyProfile& profile);
    void AskToApplyChanges();
    void RemoveFirstShortcut(wxCmd* cmd, const wxKeyBind& key);
    // Shortcuts, buttons and description of the command now selected.
    void ShowSelectedCommand();
    // Shows in the tree only what the filter field's text lets through, keeping the selected
    // node selected while it is shown.
    void FilterTree();
    void TakeCommandTree();
    void FocusFilter();
    // Down and Escape in the filter field; false for a key the field does not take.
    bool HandleFilterKey(int keyCode);
    void EnterTreeFromFilter();
    void SelectTreeRootIfNone();
    // Shows the tree's selection in the selection's colours while the tree has no focus.
    void MarkTreeSelection();
    void CreateCommandControls();
    void CreateKeyControls();
    void CreateProfileRow();
    wxSizer* CreateApplyRow();

    void OnKeyFieldChanged(wxCommandEvent& event);
    void OnProfileTextChanged(wxCommandEvent& event);
    void OnProfileSelected(wxCommandEvent& event);
    void OnBindingSelected(wxCommandEvent& event);
    void OnTreeCommandSelected(wxTreeEvent& event);
    void OnCategorySelected(wxCommandEvent& event);
    void OnListCommandSelected(wxCommandEvent& event);
    void OnApplyButton(wxCommandEvent& event);
    void OnAddKeyButton(wxCommandEvent& event);
    void OnRemoveKeyButton(wxCommandEvent& event);
    void OnRemoveAllKeysButton(wxCommandEvent& event);
    void OnNewProfileButton(wxCommandEvent& event);
    void OnDeleteProfileButton(wxCommandEvent& event);
    void OnFilterChanged(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);

    bool m_profileRowVisible;
    wxCmd* m_ownerCmd;             // in m_editProfile; meaningful while the key text is valid
    wxKeyProfile m_editProfile;    // the working copy
    int m_profileIndex;            // entry of m_profileChoice loaded into m_editProfile
    bool m_profileDirty;
    wxKeyMonitorTextCtrl* m_keyField;
    wxButton* m_addKeyButton;
    wxButton* m_removeKeyButton;
    wxButton* m_removeAllKeysButton;
    wxTreeCtrl* m_menuTree;        // tree mode only
    wxComboBox* m_categoryChoice;  // list mode only
    wxListBox* m_commandList;      // list mode only
    wxListBox* m_shortcutList;
    wxComboBox* m_profileChoice;   // each entry's client data is a wxKeyProfile copy it owns
    wxSizer* m_profileRow;
    wxStaticText* m_descriptionText;
    wxStaticText* m_ownerText;
    wxTextCtrl* m_filterField;     // tree mode only
    CommandTreeSnapshot m_commandTree;   // the tree as filled, before any filter
    int m_hiddenSelection;         // entry of the selected node while the filter hides it
    wxTreeItemId m_markedNode;     // the node MarkTreeSelection coloured
    bool m_fillingTree;            // selection changes are the filter's, not the user's

private:
    wxDECLARE_CLASS(wxKeyConfigPanel);
    wxDECLARE_EVENT_TABLE();
};
