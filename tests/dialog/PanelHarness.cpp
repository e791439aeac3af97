/*
 * Builds a frame with a menu bar and a panel, then plays the user's part on the panel's controls
 * and reads back what they show. Controls are looked up by identifier at each use, so the harness
 * keeps no pointers to them. Keys, button clicks and list box picks are hand-made events, handled
 * before the call returns; tree and combo box choices go through the control, which reports them
 * itself. Shortcuts() reads the list on screen, while ShortcutsOf() reads the panel's working
 * copy, so a test can tell the two apart.
 */
#include "tests/dialog/PanelHarness.h"

#include "bindings/wxCmd.h"
#include "bindings/wxKeyProfileArray.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>
#include <wx/treectrl.h>

wxWindow* PanelProbe::OwnerField() const
{
    return m_ownerText;
}

wxWindow* PanelProbe::DescriptionField() const
{
    return m_descriptionText;
}

wxString PanelProbe::OwnerText() const
{
    return m_ownerText->GetLabel();
}

wxString PanelProbe::DescriptionText() const
{
    return m_descriptionText->GetLabel();
}

PanelHarness::PanelHarness(long flags, const wxKeyProfileArray* profiles)
    : m_frame(new wxFrame(nullptr, wxID_ANY, "panel test", wxPoint(20, 20), wxSize(640, 520))),
      m_bar(MakeMenuBar()), m_panel(nullptr)
{
    m_frame->SetMenuBar(m_bar);
    m_panel = new PanelProbe(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             flags | wxTAB_TRAVERSAL, "wxKeyConfigPanel");
    // Profiles from the caller replace the standard one, they are not added to it.
    if (profiles) {
        m_panel->AppendProfiles(*profiles);
    } else {
        wxKeyProfile* standard = MakeStandardProfile(m_bar);
        m_panel->AppendProfile(*standard);
        // The profile belongs to the harness and ends here, so the panel must not rely on this
        // pointer after AppendProfile.
        delete standard;
    }
    m_panel->LoadMenuBar(m_bar, "Menu bar");
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_panel, 1, wxGROW);
    m_frame->SetSizer(sizer);
    // Real input needs a window that is on the screen. Layout then sizes the panel at once,
    // without waiting for a size event.
    m_frame->Show();
    m_frame->Layout();
}

PanelHarness::~PanelHarness()
{
    // Takes the panel and the menu bar with it. Destroy() would put off the deletion of a
    // top-level window until idle time, and the frame could then live on into the next test.
    delete m_frame;
}

wxMenuBar* PanelHarness::MakeMenuBar()
{
    wxMenu* recent = new wxMenu;
    recent->Append(kMenuOne, "One");
    wxMenu* file = new wxMenu;
    file->Append(kMenuOpen, "&Open");
    file->Append(kMenuRecent, "&Recent", recent);
    file->Append(kMenuSave, "&Save");
    wxMenu* edit = new wxMenu;
    edit->Append(kMenuCopy, "&Copy\tCtrl+C");
    edit->Append(kMenuPaste, "&Paste");
    edit->Append(kMenuSelectAll, "Select &All");
    wxMenuBar* bar = new wxMenuBar;
    bar->Append(file, "&File");
    bar->Append(edit, "&Edit");
    return bar;
}

wxKeyProfile* PanelHarness::MakeStandardProfile(wxMenuBar* bar)
{
    wxKeyProfile* profile = new wxKeyProfile("Primary", "Primary Keyprofile");
    // Has to come before the loop, which uses the result of FindCommandById without a check: the
    // commands must exist by then. The caller owns the returned profile.
    profile->ImportMenuCommands(bar);
    const struct {
        int id;
        // Unused places are null and skipped, so Copy gets two shortcuts and Save three.
        const char* keys[3];
    } shortcuts[] = {
        {kMenuCopy, {"a", "b", nullptr}},
        {kMenuPaste, {"c", "x", nullptr}},
        {kMenuSave, {"d", "e", "f"}},
    };
    for (const auto& entry : shortcuts) {
        for (const char* key : entry.keys) {
            if (key)
                profile->FindCommandById(entry.id)->AddShortcut(key);
        }
    }
    return profile;
}

wxTreeItemId PanelHarness::Node(const wxString& path) const
{
    return FindTreeNode(Control<wxTreeCtrl>(wxKeyConfigPanel::kIdCommands), path);
}

wxTreeItemId FindTreeNode(wxTreeCtrl* tree, const wxString& path)
{
    wxTreeItemId node = tree->GetRootItem();
    wxStringTokenizer labels(path, "/");
    // Goes down one level per label: "Edit/Copy" looks for Edit among the root's children, then
    // for Copy among Edit's. An empty path has no labels and leaves the root. A label without a
    // match makes the node invalid, which ends the loop and is what the caller gets. The
    // comparison is exact, and the first of equal labels wins.
    while (node.IsOk() && labels.HasMoreTokens()) {
        const wxString label = labels.GetNextToken();
        wxTreeItemIdValue cookie;
        wxTreeItemId child = tree->GetFirstChild(node, cookie);
        while (child.IsOk() && tree->GetItemText(child) != label)
            child = tree->GetNextChild(node, cookie);
        node = child;
    }
    return node;
}

void PanelHarness::SelectNode(const wxString& path)
{
    const wxTreeItemId node = Node(path);
    ASSERT_TRUE(node.IsOk()) << "no tree node " << path;
    wxTreeCtrl* tree = Control<wxTreeCtrl>(wxKeyConfigPanel::kIdCommands);
    // SelectItem sends the selection events itself. The check after it matters because a handler
    // can veto the change. A failed assertion leaves only this function, not the calling test.
    tree->SelectItem(node);
    ASSERT_TRUE(tree->GetSelection() == node);
}

namespace {

// What the toolkit sends when the user picks an entry of a list box.
template <class Control>
void PickEntry(Control* control, wxEventType type, int index)
{
    // SetSelection on a list box sends no event, so the panel would not notice the pick without
    // the one built here. The index must be that of an existing entry.
    control->SetSelection(index);
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(index);
    event.SetString(control->GetString(index));
    control->HandleWindowEvent(event);
}

// A choice from the drop-down list, made as the list makes it; the toolkit reports it as
// it reports a user's choice.
void ChooseComboEntry(wxComboBox* box, int index)
{
    // The box's own SetSelection would change the entry silently, so the choice is made one level
    // lower, in GTK.
    gtk_combo_box_set_active(GTK_COMBO_BOX(box->GetHandle()), index);
    ASSERT_EQ(index, box->GetSelection());
}

} // namespace

void PanelHarness::SelectCategory(const wxString& category)
{
    wxComboBox* box = Control<wxComboBox>(wxKeyConfigPanel::kIdCategories);
    const int index = box->FindString(category, true);
    ASSERT_NE(wxNOT_FOUND, index) << "no category " << category;
    ChooseComboEntry(box, index);
}

void PanelHarness::SelectListCommand(const wxString& label)
{
    // The commands control has the same identifier in both modes; in tree mode this cast gives
    // null, as the one to wxTreeCtrl does in list mode.
    wxListBox* list = Control<wxListBox>(wxKeyConfigPanel::kIdCommands);
    const int index = list->FindString(label, true);
    ASSERT_NE(wxNOT_FOUND, index) << "no command " << label;
    PickEntry(list, wxEVT_LISTBOX, index);
}

void PanelHarness::SelectShortcut(int index)
{
    PickEntry(Control<wxListBox>(wxKeyConfigPanel::kIdShortcuts), wxEVT_LISTBOX, index);
}

void PanelHarness::SelectProfileEntry(int index)
{
    ChooseComboEntry(Control<wxComboBox>(wxKeyConfigPanel::kIdProfiles), index);
}

// Typing into the editable combo box changes its text, which the toolkit reports.
void PanelHarness::TypeProfileName(const wxString& name)
{
    Control<wxComboBox>(wxKeyConfigPanel::kIdProfiles)->SetValue(name);
}

void PanelHarness::SendKey(wxEventType type, int keyCode)
{
    wxTextCtrl* field = Control<wxTextCtrl>(wxKeyConfigPanel::kIdKeyField);
    wxKeyEvent event(type);
    // Only the key code is set, no modifiers and no character. The event goes straight to the
    // field's handlers, so the focus plays no part and no native typing follows.
    event.m_keyCode = keyCode;
    event.SetEventObject(field);
    event.SetId(field->GetId());
    field->HandleWindowEvent(event);
}

void PanelHarness::KeyDown(int keyCode)
{
    SendKey(wxEVT_KEY_DOWN, keyCode);
}

void PanelHarness::KeyUp(int keyCode)
{
    SendKey(wxEVT_KEY_UP, keyCode);
}

void PanelHarness::Press(int keyCode)
{
    // On an empty field with a command selected, 'A' writes "a" on key-down, and the key-up then
    // finds "a" and leaves it.
    KeyDown(keyCode);
    KeyUp(keyCode);
}

// Key-down events of letters carry the upper-case code, as the toolkit delivers them.
void PanelHarness::Type(const wxString& letters)
{
    for (wxUniChar c : letters)
        Press(wxToupper(c));
}

void PanelHarness::Click(int id)
{
    ClickButton(m_panel, id);
}

void ClickButton(wxWindow* parent, int id)
{
    wxButton* button = wxDynamicCast(parent->FindWindow(id), wxButton);
    ASSERT_TRUE(button) << "no button " << id;
    // A hand-made event would reach the handlers of a disabled button as well, so the state has to
    // be checked first.
    ASSERT_TRUE(button->IsEnabled()) << "button " << button->GetLabel() << " is disabled";
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->HandleWindowEvent(click);
}

bool PanelHarness::IsEnabled(int id) const
{
    wxWindow* window = m_panel->FindWindow(id);
    // A missing window counts as disabled, so a false result does not show that the control
    // exists.
    return window && window->IsEnabled();
}

wxString PanelHarness::KeyText() const
{
    return Control<wxTextCtrl>(wxKeyConfigPanel::kIdKeyField)->GetValue();
}

wxArrayString PanelHarness::Shortcuts() const
{
    return Control<wxListBox>(wxKeyConfigPanel::kIdShortcuts)->GetStrings();
}

int PanelHarness::SelectedShortcut() const
{
    return Control<wxListBox>(wxKeyConfigPanel::kIdShortcuts)->GetSelection();
}

wxArrayString PanelHarness::ProfileLabels() const
{
    return Control<wxComboBox>(wxKeyConfigPanel::kIdProfiles)->GetStrings();
}

wxArrayString PanelHarness::ShortcutsOf(int menuId) const
{
    return ShortcutTexts(m_panel->WorkingCopy().FindCommandById(menuId));
}

wxArrayString ShortcutTexts(const wxCmd* cmd)
{
    wxArrayString texts;
    // A null command gives an empty array.
    for (int n = 0; cmd && n < cmd->GetShortcutCount(); ++n)
        texts.Add(cmd->GetShortcut(n)->GetKeyText());
    return texts;
}

wxArrayString Texts(const std::vector<const char*>& texts)
{
    wxArrayString result;
    for (const char* text : texts)
        result.Add(text);
    return result;
}

void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_string() << '"';
}

void PrintTo(const wxArrayString& texts, std::ostream* out)
{
    *out << "{";
    for (size_t n = 0; n < texts.GetCount(); ++n)
        *out << (n ? ", " : "") << '"' << texts[n].utf8_string() << '"';
    *out << "}";
}
