// Menu texts with a trailing "(&X)" mnemonic or an escaped "&&", as the key binding model shows,
// writes and resolves them: the label is the text without its "&" mnemonics and accelerator,
// "(&X)" keeping its "(X)" and "&&" reading as "&", in the dialog, in the commands' menu paths,
// in the file and when a path is resolved again.
#include "bindings/UserCommandFile.h"
#include "bindings/wxExComboItemData.h"
#include "bindings/wxExTreeItemData.h"
#include "bindings/wxKeyProfile.h"
#include "bindings/wxMenuCmd.h"
#include "bindings/wxMenuComboListWalker.h"
#include "bindings/wxMenuTreeWalker.h"
#include "tests/bindings/FileFixture.h"
#include "tests/bindings/LabelPathCases.h"
#include "tests/bindings/PrintWxString.h"

#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/treectrl.h>

#include <memory>

namespace {

const int kIdLeaf = 501;
const int kIdBranch = 502;

wxMenuBar* MakeBar(const LabelPathCase& c)
{
    wxMenu* menu = new wxMenu;
    if (c.branch) {
        wxMenu* branch = new wxMenu;
        branch->Append(kIdLeaf, c.leaf);
        menu->Append(kIdBranch, c.branch, branch);
    } else {
        menu->Append(kIdLeaf, c.leaf);
    }
    wxMenuBar* bar = new wxMenuBar;
    bar->Append(menu, c.title);
    return bar;
}

// The texts from the root down to the first leaf, joined by "/".
wxString FirstTreePath(wxTreeCtrl* tree, wxTreeItemId node)
{
    wxString path;
    wxTreeItemIdValue cookie;
    for (node = tree->GetFirstChild(node, cookie); node.IsOk();
         node = tree->GetFirstChild(node, cookie))
        path << (path.empty() ? "" : "/") << tree->GetItemText(node);
    return path;
}

class MenuLabelPathTest : public FileFixture {
protected:
    static void SetUpTestSuite() { s_frame = new wxFrame(nullptr, wxID_ANY, "labels"); }
    static void TearDownTestSuite() { delete s_frame; }

    void UseBar(const LabelPathCase& c)
    {
        m_bar.reset(MakeBar(c));
        wxMenuCmd::s_commandMenuBar = m_bar.get();
    }

    // The command the menu walk made for the leaf.
    static const wxCmd* LeafCommand(const wxKeyProfile& profile)
    {
        for (int n = 0; n < profile.GetCommandCount(); ++n) {
            if (profile.GetCommand(n)->GetId() == kIdLeaf)
                return profile.GetCommand(n);
        }
        return nullptr;
    }

    static wxFrame* s_frame;
};

wxFrame* MenuLabelPathTest::s_frame = nullptr;

TEST_F(MenuLabelPathTest, TheDialogAndTheCommandsShowLabels)
{
    wxTreeCtrl* tree = new wxTreeCtrl(s_frame, wxID_ANY);
    wxListBox* categories = new wxListBox(s_frame, wxID_ANY);
    for (const LabelPathCase& c : kLabelPathCases) {
        UseBar(c);
        const wxString path = c.path;
        wxKeyProfile profile;
        profile.ImportMenuCommands(m_bar.get());
        const wxCmd* leaf = LeafCommand(profile);
        ASSERT_NE(leaf, nullptr) << c.path;
        EXPECT_EQ(leaf->GetDescription(), path);
        EXPECT_EQ(leaf->GetName(), path.AfterLast('/'));

        wxMenuTreeWalker().FillTree(m_bar.get(), tree, tree->AddRoot("Menu bar"));
        EXPECT_EQ(FirstTreePath(tree, tree->GetRootItem()), path);
        tree->DeleteAllItems();

        wxMenuComboListWalker().FillCategories(m_bar.get(), categories);
        wxString category = path.BeforeLast('/');
        category.Replace("/", " | ");
        const int found = categories->FindString(category, true);
        ASSERT_NE(found, wxNOT_FOUND) << c.path;
        const wxExComboItemData* data =
            static_cast<wxExComboItemData*>(categories->GetClientObject(found));
        ASSERT_EQ(data->GetNames().size(), 1u) << c.path;
        EXPECT_EQ(data->GetNames()[0], path.AfterLast('/'));
    }
    tree->Destroy();
    categories->Destroy();
}

TEST_F(MenuLabelPathTest, TheFileKeepsThePathAndReadsItBackToTheItem)
{
    for (const LabelPathCase& c : kLabelPathCases) {
        UseBar(c);
        wxKeyProfileArray written;
        wxKeyProfile* profile = new wxKeyProfile("Primary");
        profile->ImportMenuCommands(m_bar.get());
        written.Add(profile);
        wxCmd* leaf = const_cast<wxCmd*>(LeafCommand(*profile));
        ASSERT_NE(leaf, nullptr) << c.path;
        leaf->AddShortcut("k");
        ASSERT_TRUE(WriteUserCommandFile(written, m_file));
        const std::string action = std::string("TWSendMenuAction(\"") + c.path + "\");";
        EXPECT_NE(ReadBytes(m_file).find(action), std::string::npos) << c.path;

        wxKeyProfileArray read;
        ASSERT_TRUE(ReadUserCommandFile(read, m_file)) << c.path;
        EXPECT_EQ(Bindings(*read.Item(0)), std::vector<wxString>{wxString(c.path) + "|k"});
        EXPECT_EQ(read.Item(0)->GetCommand(0)->GetId(), kIdLeaf) << c.path;
    }
}

TEST_F(MenuLabelPathTest, ThePathResolvesToTheItem)
{
    for (const LabelPathCase& c : kLabelPathCases) {
        UseBar(c);
        EXPECT_EQ(wxMenuCmd::FindIdByMenuPath(c.path), kIdLeaf) << c.path;
        // The leaf's own id, whose label must be the path's last element, and an id that names
        // no item, which leaves the path to decide.
        for (int id : {kIdLeaf, 999}) {
            std::unique_ptr<wxCmd> created(wxMenuCmd::CreateNew(c.path, id));
            ASSERT_NE(created, nullptr) << c.path << " " << id;
            EXPECT_EQ(static_cast<wxMenuCmd*>(created.get())->GetMenuItem(),
                      m_bar->FindItem(kIdLeaf));
        }
    }
}

} // namespace
