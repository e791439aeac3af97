/*
 * Lets the user edit the key strokes of the commands in several profiles. Edits go into one
 * working copy, m_editProfile, while the stored profiles hang as client data on the entries of the
 * profile box and receive the edits only through ApplyChanges. m_profileIndex names the stored
 * profile the working copy was loaded from, and m_profileDirty records that it was edited since.
 * The command control, a tree or a category box with a list, yields a menu id that is looked up in
 * the working copy, and a new selection refreshes the shortcut list, then the buttons, then the
 * description. In tree mode a snapshot of the full tree lets the filter refill it.
 */
#include "bindings/wxKeyConfigPanel.h"

#include "bindings/wxCmd.h"
#include "bindings/wxExComboItemData.h"
#include "bindings/wxExTreeItemData.h"
#include "bindings/wxKeyBind.h"
#include "bindings/wxKeyMonitorTextCtrl.h"
#include "bindings/wxKeyProfileArray.h"
#include "bindings/wxMenuComboListWalker.h"
#include "bindings/wxMenuTreeWalker.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/treectrl.h>

namespace {

// A list-mode command entry keeps its menu id as its untyped client data.
void* IdAsClientData(long id)
{
    // Goes through intptr_t because long and a pointer can differ in width; an id of -1 comes back
    // from ClientDataAsId as -1.
    return reinterpret_cast<void*>(static_cast<intptr_t>(id));
}

int ClientDataAsId(void* data)
{
    return static_cast<int>(reinterpret_cast<intptr_t>(data));
}

// The parent window destroys the controls made by these helpers; the sizers only place them.
wxStaticText* MakeLabel(wxWindow* parent, const wxString& label)
{
    return new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                            wxStaticTextNameStr);
}

wxStaticLine* MakeLine(wxWindow* parent)
{
    return new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxLI_HORIZONTAL, wxStaticLineNameStr);
}

wxButton* MakeButton(wxWindow* parent, wxWindowID id, const wxString& label)
{
    return new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, 0,
                        wxDefaultValidator, wxButtonNameStr);
}

} // namespace

wxIMPLEMENT_CLASS(wxKeyConfigPanel, wxPanel);

// kIdCommands names the tree in tree mode and the list box otherwise; only one of them is created,
// so the two entries for it do not meet. Cancel has no entry, so its click travels on to the
// panel's parents.
wxBEGIN_EVENT_TABLE(wxKeyConfigPanel, wxPanel)
    EVT_TEXT(wxKeyConfigPanel::kIdKeyField, wxKeyConfigPanel::OnKeyFieldChanged)
    EVT_TEXT(wxKeyConfigPanel::kIdProfiles, wxKeyConfigPanel::OnProfileTextChanged)
    EVT_COMBOBOX(wxKeyConfigPanel::kIdProfiles, wxKeyConfigPanel::OnProfileSelected)
    EVT_LISTBOX(wxKeyConfigPanel::kIdShortcuts, wxKeyConfigPanel::OnBindingSelected)
    EVT_TREE_SEL_CHANGED(wxKeyConfigPanel::kIdCommands, wxKeyConfigPanel::OnTreeCommandSelected)
    EVT_COMBOBOX(wxKeyConfigPanel::kIdCategories, wxKeyConfigPanel::OnCategorySelected)
    EVT_LISTBOX(wxKeyConfigPanel::kIdCommands, wxKeyConfigPanel::OnListCommandSelected)
    EVT_BUTTON(wxID_APPLY, wxKeyConfigPanel::OnApplyButton)
    EVT_BUTTON(wxKeyConfigPanel::kIdAddKey, wxKeyConfigPanel::OnAddKeyButton)
    EVT_BUTTON(wxKeyConfigPanel::kIdRemoveKey, wxKeyConfigPanel::OnRemoveKeyButton)
    EVT_BUTTON(wxKeyConfigPanel::kIdRemoveAllKeys, wxKeyConfigPanel::OnRemoveAllKeysButton)
    EVT_BUTTON(wxKeyConfigPanel::kIdNewProfile, wxKeyConfigPanel::OnNewProfileButton)
    EVT_BUTTON(wxKeyConfigPanel::kIdDeleteProfile, wxKeyConfigPanel::OnDeleteProfileButton)
    EVT_TEXT(wxKeyConfigPanel::kIdFilter, wxKeyConfigPanel::OnFilterChanged)
    EVT_CHAR_HOOK(wxKeyConfigPanel::OnCharHook)
    EVT_CHILD_FOCUS(wxKeyConfigPanel::OnChildFocus)
wxEND_EVENT_TABLE()

wxKeyConfigPanel::wxKeyConfigPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style, const wxString& name)
    : m_profileRowVisible(false), m_ownerCmd(nullptr), m_profileIndex(-1),
      m_profileDirty(false), m_keyField(nullptr), m_addKeyButton(nullptr),
      m_removeKeyButton(nullptr), m_removeAllKeysButton(nullptr), m_menuTree(nullptr),
      m_categoryChoice(nullptr), m_commandList(nullptr), m_shortcutList(nullptr),
      m_profileChoice(nullptr), m_profileRow(nullptr), m_descriptionText(nullptr),
      m_ownerText(nullptr), m_filterField(nullptr), m_hiddenSelection(CommandTreeSnapshot::kNoEntry),
      m_fillingTree(false)
{
    // On failure every control pointer stays null, which is why the destructor tests
    // m_profileChoice first.
    if (!wxPanel::Create(parent, id, pos, size, style, name))
        return;
    CreateControls();
    wxSizer* commandColumn = LayoutCommandColumn();
    wxSizer* keyColumn = LayoutKeyColumn();
    wxSizer* main = LayoutPanel(commandColumn, keyColumn, HasFlag(kShowApplyRow));
    SetSizer(main);
    main->SetSizeHints(this);
    // Comes before UpdateButtons, which moves the focus to the key field when it finds no focused
    // window.
    GetCommandControl()->SetFocus();
    UpdateButtons();
}

wxKeyConfigPanel::~wxKeyConfigPanel()
{
    if (!m_profileChoice)
        return;
    // The box does not free untyped client data, so the profiles are deleted here. The entries can
    // still be read, since the child windows are destroyed only by the base class, after this
    // body.
    for (unsigned int n = 0; n < m_profileChoice->GetCount(); ++n)
        delete GetStoredProfile(n);
}

// ---- lookups --------------------------------------------------------------------------------

wxTreeItemId wxKeyConfigPanel::GetSelectedTreeItem() const
{
    if (!m_menuTree)
        return wxTreeItemId();
    const wxTreeItemId item = m_menuTree->GetSelection();
    // A node counts as a command only when it carries item data. The root is added without any, so
    // a selected root gives an invalid item here.
    if (!item.IsOk() || !m_menuTree->GetItemData(item))
        return wxTreeItemId();
    return item;
}

// The result belongs to the working copy, so changes made through it do not touch the stored
// profile. It is null when nothing is selected and also when the working copy has no command with
// the selected id.
wxCmd* wxKeyConfigPanel::GetSelectedCommand() const
{
    int id;
    if (IsTreeMode()) {
        const wxTreeItemId item = GetSelectedTreeItem();
        if (!item.IsOk())
            return nullptr;
        id = static_cast<wxExTreeItemData*>(m_menuTree->GetItemData(item))->GetMenuId();
    } else {
        const int selection = m_commandList->GetSelection();
        if (selection < 0)
            return nullptr;
        id = ClientDataAsId(m_commandList->GetClientData(selection));
    }
    return m_editProfile.FindCommandById(id);
}

// Asks only whether a command is selected in the control. GetSelectedCommand can still return null
// then, so the handlers test its result as well.
bool wxKeyConfigPanel::HasCommandSelection() const
{
    if (IsTreeMode())
        return GetSelectedTreeItem().IsOk();
    return m_commandList->GetSelection() >= 0;
}

wxKeyProfile* wxKeyConfigPanel::GetStoredProfile(int index) const
{
    // Also covers m_profileIndex being -1, when no profile is loaded.
    if (index < 0 || index >= static_cast<int>(m_profileChoice->GetCount()))
        return nullptr;
    return static_cast<wxKeyProfile*>(m_profileChoice->GetClientData(index));
}

wxKeyProfile* wxKeyConfigPanel::GetCurrentProfile() const
{
    return GetStoredProfile(m_profileIndex);
}

wxWindow* wxKeyConfigPanel::GetCommandControl() const
{
    if (IsTreeMode())
        return m_menuTree;
    return m_commandList;
}

// The caller receives a new array of copies of the stored profiles. Changes in the working copy
// are included only if ApplyChanges ran before.
wxKeyProfileArray* wxKeyConfigPanel::CopyProfiles() const
{
    wxKeyProfileArray* profiles = new wxKeyProfileArray;
    for (unsigned int n = 0; n < m_profileChoice->GetCount(); ++n) {
        wxKeyProfile* copy = new wxKeyProfile;
        copy->CopyFrom(*GetStoredProfile(n));
        profiles->Add(copy);
    }
    profiles->SetSelected(m_profileIndex);
    return profiles;
}

// Compares exactly with the stored names, so "Work" and "work" are two names. A new name typed
// into the profile box does not count until it is applied.
bool wxKeyConfigPanel::IsProfileNameTaken(const wxString& name) const
{
    for (unsigned int n = 0; n < m_profileChoice->GetCount(); ++n) {
        if (GetStoredProfile(n)->GetName() == name)
            return true;
    }
    return false;
}

// ---- controls and layout ----------------------------------------------------------------

void wxKeyConfigPanel::CreateControls()
{
    CreateCommandControls();
    CreateKeyControls();
    m_profileRowVisible = true;
    CreateProfileRow();
}

void wxKeyConfigPanel::CreateCommandControls()
{
    if (IsTreeMode()) {
        // Before the tree, which it stands above, in the order Tab moves through.
        m_filterField = new wxTextCtrl(this, kIdFilter, wxString(), wxDefaultPosition,
                                       wxDefaultSize, 0, wxDefaultValidator, wxTextCtrlNameStr);
        m_menuTree = new wxTreeCtrl(this, kIdCommands, wxDefaultPosition, wxDefaultSize,
                                    wxTR_HAS_BUTTONS | wxSUNKEN_BORDER, wxDefaultValidator,
                                    wxTreeCtrlNameStr);
        return;
    }
    // In list mode m_menuTree and m_filterField stay null; the handlers shared by both modes test
    // for that.
    m_commandList = new wxListBox(this, kIdCommands, wxDefaultPosition, wxDefaultSize, 0,
                                  nullptr, 0, wxDefaultValidator, wxListBoxNameStr);
    m_categoryChoice = new wxComboBox(this, kIdCategories, wxString(), wxDefaultPosition,
                                      wxDefaultSize, 0, nullptr, wxCB_READONLY,
                                      wxDefaultValidator, wxComboBoxNameStr);
}

void wxKeyConfigPanel::CreateKeyControls()
{
    m_keyField = new wxKeyMonitorTextCtrl(this, kIdKeyField, wxString(), wxDefaultPosition,
                                          wxDefaultSize, wxTE_PROCESS_ENTER,
                                          wxDefaultValidator, wxTextCtrlNameStr);
    m_shortcutList = new wxListBox(this, kIdShortcuts, wxDefaultPosition, wxDefaultSize, 0,
                                   nullptr, 0, wxDefaultValidator, wxListBoxNameStr);
    m_addKeyButton = MakeButton(this, kIdAddKey, "&Add");
    m_removeKeyButton = MakeButton(this, kIdRemoveKey, "&Remove");
    m_removeAllKeysButton = MakeButton(this, kIdRemoveAllKeys, "Remove all");
    // wxST_NO_AUTORESIZE keeps the bordered box at its size when UpdateButtons sets a longer or
    // shorter owner name.
    m_ownerText = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition,
                                   wxSize(-1, 20),
                                   wxSIMPLE_BORDER | wxALIGN_CENTRE | wxST_NO_AUTORESIZE,
                                   wxStaticTextNameStr);
    m_ownerText->SetBackgroundColour(wxColour(200, 200, 200));
    m_descriptionText = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition,
                                         wxSize(-1, 40), wxSIMPLE_BORDER | wxST_NO_AUTORESIZE,
                                         wxStaticTextNameStr);
    m_descriptionText->SetBackgroundColour(wxColour(255, 255, 255));
}

void wxKeyConfigPanel::CreateProfileRow()
{
    // An editable box doubles as the rename field: what is typed there reaches the working copy
    // through OnProfileTextChanged.
    const long comboStyle = HasFlag(kEditableProfiles) ? 0 : wxCB_READONLY;
    m_profileChoice = new wxComboBox(this, kIdProfiles, wxString(), wxDefaultPosition,
                                     wxDefaultSize, 0, nullptr, comboStyle, wxDefaultValidator,
                                     wxComboBoxNameStr);
    wxBoxSizer* line = new wxBoxSizer(wxHORIZONTAL);
    // The buttons have proportion 0 and keep their own width, so the box gets all the rest of the
    // line.
    line->Add(m_profileChoice, 6, wxGROW, 0);
    if (HasFlag(kShowProfileButtons)) {
        const int flags = wxGROW | wxLEFT | wxRIGHT | wxBOTTOM;
        line->Add(MakeButton(this, kIdNewProfile, "Add new"), 0, flags, 5);
        line->Add(MakeButton(this, kIdDeleteProfile, "Remove"), 0, flags, 5);
    }
    // Only built here and placed by LayoutPanel, so CreateControls has to run before the layout.
    m_profileRow = new wxBoxSizer(wxVERTICAL);
    m_profileRow->Add(MakeLabel(this, "Key profile:"), 0, wxGROW | wxALL, 5);
    m_profileRow->Add(line, 0, wxGROW | wxLEFT | wxRIGHT, 5);
    m_profileRow->Add(MakeLine(this), 0, wxGROW | wxALL, 5);
}

wxSizer* wxKeyConfigPanel::LayoutCommandColumn()
{
    const int belowLabel = wxGROW | wxLEFT | wxRIGHT | wxBOTTOM;
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    if (IsTreeMode()) {
        wxBoxSizer* filterRow = new wxBoxSizer(wxHORIZONTAL);
        filterRow->Add(MakeLabel(this, "Filter:"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 5);
        filterRow->Add(m_filterField, 1, wxALIGN_CENTRE_VERTICAL, 0);
        column->Add(MakeLabel(this, "Menu Bar:"), 0, wxGROW | wxALL, 5);
        column->Add(filterRow, 0, belowLabel, 5);
        column->Add(m_menuTree, 1, belowLabel, 5);
        return column;
    }
    column->Add(MakeLabel(this, "Categories:"), 0, wxGROW | wxALL, 5);
    // Shares the free height with the command list one to five: of 600 pixels the box gets 100 and
    // the list 500, as far as their minimum sizes allow.
    column->Add(m_categoryChoice, 1, belowLabel, 5);
    column->Add(MakeLabel(this, "Commands:"), 0, belowLabel, 5);
    column->Add(m_commandList, 5, belowLabel, 5);
    return column;
}

wxSizer* wxKeyConfigPanel::LayoutKeyColumn()
{
    wxBoxSizer* removeButtons = new wxBoxSizer(wxHORIZONTAL);
    removeButtons->Add(m_removeKeyButton, 1, wxGROW | wxALL, 5);
    removeButtons->Add(m_removeAllKeysButton, 1, wxGROW | wxALL, 5);

    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(MakeLabel(this, "Current commands:"), 0, wxGROW | wxALL, 5);
    // The only item of this column with a proportion, so it takes all the spare height.
    column->Add(m_shortcutList, 2, wxGROW | wxLEFT | wxRIGHT, 5);
    column->Add(removeButtons, 0, wxGROW, 0);
    column->Add(MakeLabel(this, "New command:"), 0, wxGROW | wxALL, 5);
    column->Add(m_keyField, 0, wxGROW | wxLEFT | wxRIGHT, 5);
    column->Add(MakeLabel(this, "Currently assigned to:"), 0, wxGROW | wxALL, 5);
    column->Add(m_ownerText, 0, wxGROW | wxLEFT | wxRIGHT, 5);
    column->Add(m_addKeyButton, 0, wxGROW | wxALL, 5);
    return column;
}

wxSizer* wxKeyConfigPanel::LayoutPanel(wxSizer* commandColumn, wxSizer* keyColumn,
                                       bool withApplyRow)
{
    wxBoxSizer* columns = new wxBoxSizer(wxHORIZONTAL);
    // Equal proportions here and for the key column keep the two columns equally wide, with a
    // fixed one-pixel spacer between them.
    columns->Add(commandColumn, 4, wxGROW, 0);
    columns->Add(1, 1, 0, wxGROW, 0);
    columns->Add(keyColumn, 4, wxGROW, 0);

    wxBoxSizer* main = new wxBoxSizer(wxVERTICAL);
    main->Add(m_profileRow, 0, wxGROW, 0);
    // The columns and the description share the spare height five to one; the other rows keep
    // their own height.
    main->Add(columns, 5, wxGROW, 0);
    main->Add(MakeLine(this), 0, wxGROW | wxALL, 5);
    main->Add(MakeLabel(this, "Description:"), 0, wxGROW | wxALL, 5);
    main->Add(m_descriptionText, 1, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    // The Apply row takes no share of the height: a share of it would stretch the buttons,
    // which fill their row's height, past the toolkit's usual button height.
    if (withApplyRow) {
        main->Add(1, 1, 0, wxGROW, 0);
        main->Add(CreateApplyRow(), 0, wxGROW | wxALL, 5);
    }
    return main;
}

// The spacers centre the two buttons, each four times as wide as each gap.
wxSizer* wxKeyConfigPanel::CreateApplyRow()
{
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(1, 1, 1, wxGROW, 0);
    row->Add(MakeButton(this, wxID_APPLY, "A&pply"), 4, wxGROW | wxALL, 5);
    row->Add(1, 1, 1, wxGROW, 0);
    row->Add(MakeButton(this, wxID_CANCEL, "C&ancel"), 4, wxGROW | wxALL, 5);
    row->Add(1, 1, 1, wxGROW, 0);
    return row;
}

void wxKeyConfigPanel::ShowProfileRow(bool show)
{
    m_profileRowVisible = show;
    ShowRow(m_profileRow, show);
}

// The row stays in the main sizer; box sizers give hidden items no space at the next layout.
void wxKeyConfigPanel::ShowRow(wxSizer* row, bool show)
{
    row->ShowItems(show);
}

// ---- state of the controls ----------------------------------------------------------------

void wxKeyConfigPanel::UpdateButtons()
{
    // Reads the shortcut list's selection and count, so a caller that changes the list must refill
    // it before calling this.
    m_removeKeyButton->Enable(m_shortcutList->GetSelection() != wxNOT_FOUND);
    m_removeAllKeysButton->Enable(m_shortcutList->GetCount() > 0);
    const bool validKey = m_keyField->HasValidCombination();
    m_addKeyButton->Enable(HasCommandSelection() && validKey);

    wxString owner;
    // Points into the working copy and is looked up afresh at each call. OnAddKeyButton takes the
    // key away from this command, so UpdateButtons has to run after every change of the key field
    // or of the strokes.
    m_ownerCmd = nullptr;
    if (validKey) {
        // Strokes match by their exact text as well as their modifiers: "Ctrl+S" and "CTRL+S" have
        // the same flags but count as different keys.
        m_ownerCmd = m_editProfile.FindCommandByKey(wxKeyBind(m_keyField->GetValue()));
        owner = m_ownerCmd ? m_ownerCmd->GetName() : wxString("None");
    }
    m_ownerText->SetLabel(owner);

    // Disabling the button that had the focus can leave no window with it; the key field then
    // takes it, so that the next key press arrives somewhere.
    if (!wxWindow::FindFocus()) {
        if (wxWindow* field = FindWindow(kIdKeyField))
            field->SetFocus();
    }
}

void wxKeyConfigPanel::UpdateDesc()
{
    wxString description;
    if (const wxCmd* cmd = GetSelectedCommand()) {
        description = cmd->GetDescription();
        // A command without a description is shown by its id alone, for example " (5003)".
        if (description.empty())
            description += wxString::Format(" (%d)", cmd->GetId());
    }
    m_descriptionText->SetLabel(description);
}

void wxKeyConfigPanel::FillShortcutList()
{
    // The strokes are appended in the command's own order, so a position in the list is also the
    // stroke's position in the command; OnRemoveKeyButton depends on that.
    m_shortcutList->Clear();
    const wxCmd* cmd = GetSelectedCommand();
    if (!cmd)
        return;
    for (int n = 0; n < cmd->GetShortcutCount(); ++n)
        m_shortcutList->Append(cmd->GetShortcut(n)->GetKeyText());
    // Setting the selection from code sends no event, so callers run UpdateButtons afterwards to
    // enable the remove buttons.
    if (m_shortcutList->GetCount() > 0)
        m_shortcutList->SetSelection(0);
}

void wxKeyConfigPanel::ClearControls()
{
    if (IsTreeMode()) {
        // Forgotten before the nodes go, since MarkTreeSelection would otherwise try to take the
        // highlight off a node that no longer exists.
        m_markedNode = wxTreeItemId();
        m_menuTree->DeleteAllItems();
    } else {
        m_commandList->Clear();
        m_categoryChoice->Clear();
    }
    m_shortcutList->Clear();
    m_descriptionText->SetLabel(wxString());
    m_keyField->Clear();
}

// Gives the nodes added next a parent. The root gets no item data, which keeps it from being taken
// for a command.
void wxKeyConfigPanel::EnsureTreeRoot(const wxString& rootLabel)
{
    if (m_menuTree->GetRootItem().IsOk())
        return;
    m_menuTree->DeleteAllItems();
    m_menuTree->AddRoot(rootLabel);
}

// ---- filling the command control ----------------------------------------------------------

void wxKeyConfigPanel::LoadMenuBar(wxMenuBar* menuBar, const wxString& rootLabel)
{
    ClearControls();
    if (IsTreeMode()) {
        EnsureTreeRoot(rootLabel);
        const wxTreeItemId root = m_menuTree->GetRootItem();
        wxMenuTreeWalker().FillTree(menuBar, m_menuTree, root);
        m_menuTree->Expand(root);
        // Has to follow the complete fill: the filter refills the tree from this snapshot, so a
        // node added later would vanish at the next filter change.
        TakeCommandTree();
        return;
    }
    wxMenuComboListWalker().FillCategories(menuBar, m_categoryChoice);
    if (m_categoryChoice->GetCount() > 0)
        m_categoryChoice->SetSelection(0);
    wxCommandEvent none;
    // Selecting the first category from code sends no event, so the handler is called directly; it
    // does not look at the event it is given.
    OnCategorySelected(none);
}

void wxKeyConfigPanel::LoadProfileCommands(const wxKeyProfile& profile,
                                           const wxString& rootLabel)
{
    ClearControls();
    if (IsTreeMode()) {
        EnsureTreeRoot(rootLabel);
        const wxTreeItemId root = m_menuTree->GetRootItem();
        for (int n = 0; n < profile.GetCommandCount(); ++n) {
            const wxCmd* cmd = profile.GetCommand(n);
            // The commands become a flat list under the root, in the profile's order, without the
            // menu levels. The tree owns the item data and deletes it with the node.
            m_menuTree->AppendItem(root, cmd->GetName(), -1, -1,
                                   new wxExTreeItemData(cmd->GetId()));
        }
        m_menuTree->Expand(root);
        TakeCommandTree();
        return;
    }
    for (int n = 0; n < profile.GetCommandCount(); ++n) {
        const wxCmd* cmd = profile.GetCommand(n);
        m_commandList->Append(cmd->GetName(), IdAsClientData(cmd->GetId()));
    }
    // The entry has no client object, so choosing it leaves the command list as filled above:
    // OnCategorySelected returns before it clears anything.
    m_categoryChoice->Append("Generic");
}

// ---- profiles -----------------------------------------------------------------------------

void wxKeyConfigPanel::AppendProfile(const wxKeyProfile& profile)
{
    StoreProfileCopy(profile);
    // Only the first profile is loaded at once; adding a later one leaves the working copy and the
    // selection alone.
    if (m_profileChoice->GetCount() == 1)
        SelectProfile(0);
}

void wxKeyConfigPanel::AppendProfiles(const wxKeyProfileArray& profiles)
{
    for (int n = 0; n < profiles.GetCount(); ++n)
        StoreProfileCopy(*profiles.Item(n));
    // A negative index means that no profile was selected, and the first one is taken. The index
    // counts from the start of the given array, so it fits the box when the box was empty before.
    SelectProfile(profiles.GetSelected() < 0 ? 0 : profiles.GetSelected());
}

// The entry owns the copy, which the panel deletes with the entry or in its destructor.
void wxKeyConfigPanel::StoreProfileCopy(const wxKeyProfile& profile)
{
    wxKeyProfile* copy = new wxKeyProfile;
    copy->CopyFrom(profile);
    m_profileChoice->Append(copy->GetName(), copy);
}

// m_profileIndex still names the profile loaded into the working copy while the selection
// handler decides whether that profile's changes are to be kept.
void wxKeyConfigPanel::SelectProfile(int index)
{
    m_profileChoice->SetSelection(index);
    // SetSelection sends no event, so the handler that loads the profile is called by hand.
    wxCommandEvent none;
    OnProfileSelected(none);
}

// Writes the working copy back over the profile it was loaded from; without a loaded profile it
// does nothing.
void wxKeyConfigPanel::ApplyChanges()
{
    wxKeyProfile* current = GetCurrentProfile();
    if (!current)
        return;
    current->CopyFrom(m_editProfile);
    // The name may have been edited too, and the box keeps its own copy of the text.
    m_profileChoice->SetString(m_profileIndex, m_editProfile.GetName());
}

void wxKeyConfigPanel::LoadIntoWorkingCopy(const wxKeyProfile& profile)
{
    // The flag is cleared together with the copy, because from here on the working copy and the
    // stored profile agree.
    m_editProfile.CopyFrom(profile);
    m_profileDirty = false;
}

void wxKeyConfigPanel::AskToApplyChanges()
{
    // Needs a loaded profile, which OnProfileSelected checks before calling. m_profileIndex still
    // names the profile being left, although the box already shows the new choice.
    const wxKeyProfile* previous = GetCurrentProfile();
    const wxString text = wxString::Format(
        "The previous profile (named \"%s\") has been modified.\n"
        "Do you want to save the changes to that profile ?",
        previous->GetName());
    // On No the stored profile stays as it was and its entry gets the stored name again; the edits
    // disappear when the caller loads the next profile over the working copy.
    if (wxMessageBox(text, "Warning", wxYES_NO | wxICON_QUESTION) == wxYES)
        ApplyChanges();
    else
        m_profileChoice->SetString(m_profileIndex, previous->GetName());
}

// ---- handlers -----------------------------------------------------------------------------

void wxKeyConfigPanel::OnKeyFieldChanged(wxCommandEvent&)
{
    UpdateButtons();
}

// Typing clears the box's selection. wxGTK also reports a text change when the user picks
// another entry, before it reports the choice; that text is the other profile's name, not a
// new name for the loaded one.
void wxKeyConfigPanel::OnProfileTextChanged(wxCommandEvent&)
{
    const int selection = m_profileChoice->GetSelection();
    if (selection != wxNOT_FOUND && selection != m_profileIndex)
        return;
    const wxString text = m_profileChoice->GetValue();
    // With "Work" loaded, typing "Work2" renames the working copy and marks it changed, while a
    // text event that still carries "Work" changes nothing.
    if (text == m_editProfile.GetName())
        return;
    m_profileDirty = true;
    m_editProfile.SetName(text);
}

void wxKeyConfigPanel::OnProfileSelected(wxCommandEvent&)
{
    const int selection = m_profileChoice->GetSelection();
    if (selection != wxNOT_FOUND) {
        // At the first selection, and after a deletion, m_profileIndex is -1, so there is no
        // previous profile and no question.
        if (m_profileDirty && GetCurrentProfile())
            AskToApplyChanges();
        // Moved only after the question, since ApplyChanges writes to the profile that
        // m_profileIndex names.
        m_profileIndex = selection;
    }
    const wxKeyProfile* profile = GetCurrentProfile();
    if (!profile)
        return;
    LoadIntoWorkingCopy(*profile);
    // The selected command stays the same but its strokes now come from another profile, so the
    // controls are refreshed as if it had just been selected.
    if (IsTreeMode()) {
        wxTreeEvent none;
        OnTreeCommandSelected(none);
    } else {
        wxCommandEvent none;
        OnListCommandSelected(none);
    }
}

void wxKeyConfigPanel::OnBindingSelected(wxCommandEvent&)
{
    UpdateButtons();
}

void wxKeyConfigPanel::OnTreeCommandSelected(wxTreeEvent&)
{
    // While FilterTree rebuilds the tree, selection events come from nodes being removed and
    // added. Acting on them would refill the shortcut list and lose the stroke chosen in it;
    // FilterTree refreshes what is needed at its end.
    if (!m_fillingTree)
        ShowSelectedCommand();
}

void wxKeyConfigPanel::OnListCommandSelected(wxCommandEvent&)
{
    ShowSelectedCommand();
}

void wxKeyConfigPanel::ShowSelectedCommand()
{
    // Filled first, because UpdateButtons decides from the list's count and selection which remove
    // buttons are enabled.
    FillShortcutList();
    UpdateButtons();
    UpdateDesc();
    if (m_menuTree)
        MarkTreeSelection();
}

void wxKeyConfigPanel::OnCategorySelected(wxCommandEvent&)
{
    const int selection = m_categoryChoice->GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    const wxExComboItemData* category =
        static_cast<wxExComboItemData*>(m_categoryChoice->GetClientObject(selection));
    if (!category)
        return;
    m_commandList->Clear();
    // Names and ids are parallel arrays, filled pairwise by wxExComboItemData::Append, so position
    // n means the same command in both.
    for (size_t n = 0; n < category->GetNames().GetCount(); ++n)
        m_commandList->Append(category->GetNames()[n], IdAsClientData(category->GetIds()[n]));
    if (m_commandList->GetCount() > 0)
        m_commandList->SetSelection(0);
    wxCommandEvent none;
    OnListCommandSelected(none);
}

// The click goes on to the panel's owner, which ends the dialog on it.
void wxKeyConfigPanel::OnApplyButton(wxCommandEvent& event)
{
    ApplyChanges();
    event.Skip();
}

void wxKeyConfigPanel::OnAddKeyButton(wxCommandEvent&)
{
    if (!m_keyField->HasValidCombination())
        return;
    wxCmd* cmd = GetSelectedCommand();
    if (!cmd)
        return;
    // AddShortcut would drop a fourth stroke silently, and the code below would still take the key
    // from its present owner, leaving it bound to neither command.
    if (cmd->GetShortcutCount() >= wxCmd::kMaxShortcuts) {
        wxMessageBox(wxString::Format("Cannot add more than %d shortcuts to a single command...",
                                      static_cast<int>(wxCmd::kMaxShortcuts)),
                     "Cannot add another shortcut", wxOK | wxCENTRE);
        return;
    }
    const wxKeyBind key(m_keyField->GetValue());
    cmd->AddShortcut(key.GetKeyText());
    m_profileDirty = true;
    // A key moves rather than being shared: if Save holds it and it is added to Open, Save loses
    // it. The owner is the one found by the last UpdateButtons, so it has to be used before the
    // key field is cleared below.
    if (m_ownerCmd)
        RemoveFirstShortcut(m_ownerCmd, key);
    FillShortcutList();
    m_keyField->Clear();
    UpdateButtons();
}

// When the owner is the selected command itself, its earlier copy of the key goes and the one
// just added, now last, stays.
void wxKeyConfigPanel::RemoveFirstShortcut(wxCmd* cmd, const wxKeyBind& key)
{
    for (int n = 0; n < cmd->GetShortcutCount(); ++n) {
        if (cmd->GetShortcut(n)->Equals(key)) {
            // For strokes K, L with K added again, the list K, L, K becomes L, K. The loop ends
            // here because the later strokes have moved down and n no longer names the one just
            // compared.
            cmd->RemoveShortcut(n);
            return;
        }
    }
}

void wxKeyConfigPanel::OnRemoveKeyButton(wxCommandEvent&)
{
    m_profileDirty = true;
    wxCmd* cmd = GetSelectedCommand();
    const int selection = m_shortcutList->GetSelection();
    // The list position can be used directly, as FillShortcutList appended the strokes in the
    // command's order.
    if (cmd && selection != wxNOT_FOUND)
        cmd->RemoveShortcut(selection);
    FillShortcutList();
    UpdateButtons();
}

void wxKeyConfigPanel::OnRemoveAllKeysButton(wxCommandEvent&)
{
    m_profileDirty = true;
    if (wxCmd* cmd = GetSelectedCommand())
        cmd->RemoveAllShortcuts();
    FillShortcutList();
    UpdateButtons();
}

void wxKeyConfigPanel::OnNewProfileButton(wxCommandEvent&)
{
    const wxKeyProfile* current = GetCurrentProfile();
    if (!current)
        return;
    wxTextEntryDialog dialog(this,
                             "Input the name of the new profile.\n"
                             "The new profile will be initially set to a copy of the last "
                             "selected profile.",
                             "Add new profile", wxString(), wxOK | wxCANCEL | wxCENTRE);
    // The proposed name is already in use, so confirming it unchanged brings up the message and
    // the dialog again. Only a free name or Cancel ends the loop.
    dialog.SetValue(current->GetName());
    for (;;) {
        if (dialog.ShowModal() == wxID_CANCEL)
            return;
        if (!IsProfileNameTaken(dialog.GetValue()))
            break;
        wxMessageBox("The given profile name is already in use.\nEnter another name.",
                     "Message", wxOK | wxCENTRE);
    }
    wxKeyProfile copy;
    // Copies the stored profile and not the working copy, so unapplied changes stay out of the new
    // profile. SelectProfile below then asks whether to keep them in the old one.
    copy.CopyFrom(*current);
    copy.SetName(dialog.GetValue());
    AppendProfile(copy);
    SelectProfile(m_profileChoice->GetCount() - 1);
}

// The deleted profile's unapplied changes have nowhere to go, so they are dropped without a
// question before the neighbour is loaded.
void wxKeyConfigPanel::OnDeleteProfileButton(wxCommandEvent&)
{
    // The last profile has to stay, so that there is a neighbour to load after a deletion.
    if (m_profileChoice->GetCount() == 1) {
        wxMessageBox("Cannot delete this profile. It's the only available profile.", "Warning",
                     wxOK | wxCENTRE);
        return;
    }
    const int index = m_profileIndex;
    if (!GetStoredProfile(index))
        return;
    // The profile goes before its entry, because Delete drops the untyped pointer without freeing
    // what it points to.
    delete GetStoredProfile(index);
    m_profileChoice->Delete(index);
    // The old index would now name a different profile or none. With -1, OnProfileSelected finds
    // no previous profile and does not ask about changes.
    m_profileIndex = -1;
    // Deleting entry 2 selects entry 1; deleting entry 0 selects the one that moved up into its
    // place.
    SelectProfile(index > 0 ? index - 1 : 0);
}

// ---- the filter ---------------------------------------------------------------------------

// A filter typed before the tree was filled holds for the new tree too.
void wxKeyConfigPanel::TakeCommandTree()
{
    m_commandTree.Take(m_menuTree);
    // The number of a hidden entry refers to the snapshot it came from and means nothing in the
    // new one.
    m_hiddenSelection = CommandTreeSnapshot::kNoEntry;
    SelectTreeRootIfNone();
    if (!m_filterField->IsEmpty())
        FilterTree();
}

// A selected node that the filter hides is no longer selected, since Add must bind only what
// is shown selected; it is selected again once a filter shows it, unless the user chose
// another node meanwhile. The root does not count as a choice: the toolkit's own tree selects
// it by itself when nothing is selected. The shortcut list is refilled only when the selected
// command changed, so that a keystroke in the filter leaves the shortcut chosen in it alone.
void wxKeyConfigPanel::FilterTree()
{
    // If entry 7 is selected and a filter hides it, 7 goes into m_hiddenSelection and the root is
    // selected. At the next filter the root counts as no entry, so 7 is tried again; had the user
    // picked entry 3 meanwhile, 3 would be used and 7 forgotten.
    int selected = m_commandTree.EntryOf(m_menuTree->GetSelection());
    if (selected < 0 && m_hiddenSelection != CommandTreeSnapshot::kNoEntry)
        selected = m_hiddenSelection;
    // Filtering leaves the working copy alone, so this pointer can be compared with the command
    // selected after the fill.
    const wxCmd* before = GetSelectedCommand();
    // Set before the fill and cleared only after the new selection is made, so that
    // OnTreeCommandSelected ignores every selection event in between.
    m_fillingTree = true;
    m_menuTree->Freeze();
    // The fill replaces the nodes, so the remembered one must not be touched again.
    m_markedNode = wxTreeItemId();
    m_commandTree.Fill(m_menuTree, CommandFilter(m_filterField->GetValue()));
    const wxTreeItemId node = m_commandTree.NodeOf(selected);
    if (node.IsOk())
        m_menuTree->SelectItem(node);
    SelectTreeRootIfNone();
    m_menuTree->Thaw();
    m_fillingTree = false;
    // An entry is remembered only while it is wanted but not shown; once its node is back, or if
    // nothing was selected, there is nothing to restore.
    m_hiddenSelection = node.IsOk() || selected < 0 ? CommandTreeSnapshot::kNoEntry : selected;
    if (node.IsOk())
        m_menuTree->EnsureVisible(node);
    // Even when the command is the same, its node is new and carries no highlight yet, so the mark
    // has to be set again.
    if (GetSelectedCommand() != before)
        ShowSelectedCommand();
    else
        MarkTreeSelection();
}

// The native tree of Windows, given the focus while no node is selected, marks its first node
// as selected without making it the selection, and that mark stays beside every node the
// user then selects. A tree that always has a selection, as the toolkit's own tree has on
// GTK, never gets that far.
void wxKeyConfigPanel::SelectTreeRootIfNone()
{
    const wxTreeItemId root = m_menuTree->GetRootItem();
    if (root.IsOk() && !m_menuTree->GetSelection().IsOk())
        m_menuTree->SelectItem(root);
}

// While another control has the focus, a native tree draws its selection in a colour close to
// its background (Windows' button face), and the user could no longer tell which command Add
// binds. The selected node is then given the colours of a selection explicitly.
void wxKeyConfigPanel::MarkTreeSelection()
{
    const wxTreeItemId selected = m_menuTree->GetSelection();
    // At most one node carries the highlight, and m_markedNode names it. With the focus in the
    // tree no mark is wanted, since the tree then shows its own selection clearly.
    const bool mark = selected.IsOk() && wxWindow::FindFocus() != m_menuTree;
    // If A is marked and the selection moves to B, A loses the highlight here and B gets it below.
    // If A is still selected and the focus is elsewhere, nothing changes.
    if (m_markedNode.IsOk() && (m_markedNode != selected || !mark)) {
        m_menuTree->SetItemDropHighlight(m_markedNode, false);
        m_markedNode = wxTreeItemId();
    }
    if (!mark || m_markedNode.IsOk())
        return;
    m_markedNode = selected;
    m_menuTree->SetItemDropHighlight(selected, true);
}

// The panel remembers the focused child from this event, so it goes on.
void wxKeyConfigPanel::OnChildFocus(wxChildFocusEvent& event)
{
    if (m_menuTree)
        MarkTreeSelection();
    event.Skip();
}

void wxKeyConfigPanel::OnFilterChanged(wxCommandEvent&)
{
    FilterTree();
}

// The char hook reaches the panel from whichever of its controls has the focus, before that
// control sees the key, so Ctrl+F works even in the key field, which takes every other key.
void wxKeyConfigPanel::OnCharHook(wxKeyEvent& event)
{
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+F goes on to the focused control.
    // Returning without Skip keeps the key from that control.
    if (m_filterField && event.GetKeyCode() == 'F' && event.GetModifiers() == wxMOD_CONTROL) {
        FocusFilter();
        return;
    }
    // Only while the filter field has the focus; in other controls Escape and Down keep their
    // usual meaning.
    if (m_filterField && wxWindow::FindFocus() == m_filterField &&
        HandleFilterKey(event.GetKeyCode()))
        return;
    event.Skip();
}

void wxKeyConfigPanel::FocusFilter()
{
    m_filterField->SetFocus();
    // With the old filter selected, the next typed character replaces it.
    m_filterField->SelectAll();
}

// Escape in an empty field goes on to the dialog, which closes on it as on Cancel.
bool wxKeyConfigPanel::HandleFilterKey(int keyCode)
{
    switch (keyCode) {
    case WXK_ESCAPE:
        if (m_filterField->IsEmpty())
            return false;
        // Clearing the field sends a text event, and OnFilterChanged then refills the tree for the
        // empty filter.
        m_filterField->Clear();
        return true;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        EnterTreeFromFilter();
        return true;
    default:
        return false;
    }
}

// Selected before it takes the focus: a native tree that gets the focus without a selection
// may select a node of its own.
void wxKeyConfigPanel::EnterTreeFromFilter()
{
    const wxTreeItemId first = m_commandTree.FirstMatch();
    // Without a match the focus stays in the field, and the Down key still counts as handled.
    if (!first.IsOk())
        return;
    // The selection event shows the command's strokes at once. When the focus follows,
    // OnChildFocus lets MarkTreeSelection take off the extra highlight.
    m_menuTree->SelectItem(first);
    m_menuTree->EnsureVisible(first);
    m_menuTree->SetFocus();
}
