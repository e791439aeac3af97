#include "bindings/wxCmd.h"
#include "bindings/wxMenuCmd.h"
#include "bindings/MenuPathIndex.h"
#include "tests/bindings/PrintWxString.h"
#include "tests/bindings/TestMenus.h"
#include "tests/bindings/TraceLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<wxString> KeyTexts(const wxCmd& cmd)
{
    std::vector<wxString> texts;
    for (int n = 0; n < cmd.GetShortcutCount(); ++n)
        texts.push_back(cmd.GetShortcut(n)->GetKeyText());
    return texts;
}

std::unique_ptr<wxMenuCmd> CommandWith(const std::vector<wxString>& keys)
{
    std::unique_ptr<wxMenuCmd> cmd(new wxMenuCmd(nullptr, "Copy", "Edit/Copy"));
    for (const wxString& key : keys)
        cmd->AddShortcut(key);
    return cmd;
}

TEST(CmdShortcuts, HoldAtMostThreeAndIgnoreEmptyTexts)
{
    auto cmd = CommandWith({"Ctrl+A", "", "b", "c", "Ctrl+Q"});
    EXPECT_EQ(KeyTexts(*cmd), (std::vector<wxString>{"Ctrl+A", "b", "c"}));
    EXPECT_EQ(cmd->GetShortcut(0)->GetModifiers(), 2);
    EXPECT_EQ(cmd->GetShortcut(3), nullptr);
}

TEST(CmdShortcuts, RemoveMovesTheRestDown)
{
    const struct {
        int position;
        std::vector<wxString> left;
    } cases[] = {
        {0, {"B", "C"}}, {1, {"A", "C"}}, {2, {"A", "B"}}, {3, {"A", "B", "C"}},
        {-1, {"A", "B", "C"}},
    };
    for (const auto& c : cases) {
        auto cmd = CommandWith({"A", "B", "C"});
        cmd->RemoveShortcut(c.position);
        EXPECT_EQ(KeyTexts(*cmd), c.left) << "position " << c.position;
    }
}

TEST(CmdShortcuts, AStrokeBeyondTheCountIsGone)
{
    auto cmd = CommandWith({"A", "B"});
    cmd->RemoveShortcut(1);
    EXPECT_EQ(cmd->GetShortcut(1), nullptr);
    cmd->AddShortcut("C");
    EXPECT_EQ(KeyTexts(*cmd), (std::vector<wxString>{"A", "C"}));
    cmd->RemoveAllShortcuts();
    EXPECT_EQ(cmd->GetShortcutCount(), 0);
}

TEST(CmdReadUserCommand, TakesTheKeyTextFromTheQuotedText)
{
    const struct {
        const char* line;
        std::vector<wxString> keys;
    } cases[] = {
        {"        #@kbJockey.RegisterCommand(\"Ctrl+E\", self, :Edit_Copy);", {"Ctrl+E"}},
        {"        #@kbJockey.RegisterCommand(Ctrl+E, self, :Edit_Copy);", {}},
        {"        #@kbJockey.RegisterCommand(\"a\\\"b\", self, :Edit_Copy);", {"a\"b"}},
    };
    for (const auto& c : cases) {
        wxMenuCmd cmd(nullptr);
        EXPECT_TRUE(cmd.ReadUserCommand(c.line, "Edit/Copy", "Edit/Copy path"));
        EXPECT_EQ(KeyTexts(cmd), c.keys) << c.line;
        EXPECT_EQ(cmd.GetName(), "Edit/Copy");
        EXPECT_EQ(cmd.GetDescription(), "Edit/Copy path");
    }
}

// Commands looked up in the Edit bar.
class MenuCmdTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_bar = MakeEditBar();
        wxMenuCmd::s_commandMenuBar = m_bar;
        TraceLog::Active().Clear();
    }
    void TearDown() override
    {
        wxMenuCmd::s_commandMenuBar = nullptr;
        delete m_bar;
    }

    wxMenuBar* m_bar = nullptr;
};

TEST_F(MenuCmdTest, FindIdByMenuPathFollowsLabelsExactly)
{
    const struct {
        const char* path;
        int id;
    } cases[] = {
        {"Edit", -1}, {"Edit/Copy", kIdCopy}, {"Edit/Copy ", kIdCopy}, {"Edit/ Copy", -1},
        {"Edit/Copy/More", -1}, {"Edit/Select All", kIdSelectAll}, {"edit/Copy", -1},
        {"&Edit/Copy", kIdCopy}, {"Edit/Paste Special", kIdPasteSpecial},
        {"Edit/Paste Special/Text", kIdPasteText}, {"Edit/Paste Special/Text/", -1},
        {"Edit/", -1}, {"Edit//Copy", -1}, {"", -1}, {"View/Copy", -1},
        {"Edit/Copy\tCtrl+C", -1}, {"initialize/Now", kIdNow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wxMenuCmd::FindIdByMenuPath(c.path), c.id) << c.path;
    EXPECT_EQ(wxMenuCmd::FindIdByMenuPath(wxString::FromUTF8("Edit/Caf\xC3\xA9")), kIdCafe);
}

// Paths are resolved through an index of the bar; where labels, titles or ids repeat, it must
// answer as searching the bar does: the first match in the bar's order.
TEST(MenuPathIndex, RepeatedLabelsTitlesAndIdsResolveToTheFirst)
{
    wxMenu* deeper = new wxMenu;
    deeper->Append(20, "Deep");
    wxMenu* first = new wxMenu;
    first->Append(1, "Twin");
    first->Append(2, "Twin");
    first->AppendSeparator();
    first->Append(10, "Sub", deeper);
    first->Append(20, "Late");
    wxMenu* second = new wxMenu;
    second->Append(3, "Only here");
    second->Append(1, "Twin");
    wxMenu* third = new wxMenu;
    third->Append(4, "Third");
    wxMenuBar bar;
    bar.Append(first, "&Menu");
    bar.Append(second, "Menu");
    bar.Append(third, "T&ools");
    const struct {
        const char* path;
        int id;
    } cases[] = {
        {"Menu/Twin", 1}, {"&Menu/Twin", 1}, {"Menu/Only here", -1}, {"Menu/Sub/Deep", 20},
        {"Menu/Late", 20}, {"Tools/Third", 4}, {"T&ools/Third", 4}, {"&Tools/Third", 4},
        {"tools/Third", -1}, {"Menu/", -1},
    };
    wxMenuCmd::s_commandMenuBar = &bar;
    for (const auto& c : cases)
        EXPECT_EQ(wxMenuCmd::FindIdByMenuPath(c.path), c.id) << c.path;
    const MenuPathIndex index(&bar);
    for (int id : {1, 2, 3, 4, 10, 20, 99, int(wxID_SEPARATOR)})
        EXPECT_EQ(index.FindById(id), bar.FindItem(id)) << id;
    // The id's item is another than the path's: the path decides, and the id's first item
    // stands for it, as the bar's FindItem gives it.
    std::unique_ptr<wxCmd> late(wxMenuCmd::CreateNew("Menu/Late", 20));
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(static_cast<wxMenuCmd*>(late.get())->GetMenuItem(), bar.FindItem(20));
    wxMenuCmd::s_commandMenuBar = nullptr;
}

TEST_F(MenuCmdTest, NoMenuBarFindsNothing)
{
    wxMenuCmd::s_commandMenuBar = nullptr;
    EXPECT_EQ(wxMenuCmd::FindIdByMenuPath("Edit/Copy"), -1);
    EXPECT_EQ(wxMenuCmd::CreateNew("Edit/Copy", kIdCopy), nullptr);
}

TEST_F(MenuCmdTest, CreateNewTakesTheItemOfTheIdOrFallsBackToThePath)
{
    const struct {
        const char* path;
        int id;
        int createdId;
    } cases[] = {
        {"Edit/Copy", kIdCopy, kIdCopy}, {"Edit/Copy", kIdPaste, kIdCopy},
        {"Edit/Copy", 999, kIdCopy}, {"Edit/Copy ", kIdCopy, kIdCopy},
        {"Old/Place/Paste", kIdPaste, kIdPaste}, {"Paste", kIdPaste, kIdPaste},
    };
    for (const auto& c : cases) {
        std::unique_ptr<wxCmd> cmd(wxMenuCmd::CreateNew(c.path, c.id));
        ASSERT_NE(cmd, nullptr) << c.path << " " << c.id;
        EXPECT_EQ(cmd->GetId(), c.createdId) << c.path << " " << c.id;
        EXPECT_EQ(static_cast<wxMenuCmd*>(cmd.get())->GetMenuItem(), m_bar->FindItem(c.createdId));
        EXPECT_EQ(cmd->GetName(), "");
        EXPECT_EQ(cmd->GetDescription(), "");
    }
}

TEST_F(MenuCmdTest, CreateNewWithoutAnItemTracesAndGivesNull)
{
    EXPECT_EQ(wxMenuCmd::CreateNew("Edit/Gone ", 999), nullptr);
    EXPECT_EQ(TraceLog::Active().Messages(wxLOG_Debug),
              wxArrayString(1, wxString("CreateNew() not created[999][Gone]")));
}

TEST_F(MenuCmdTest, DuplicateIsAnIndependentEqualCommand)
{
    wxMenuCmd original(m_bar->FindItem(kIdCopy), "Copy", "Edit/Copy");
    original.AddShortcut("Ctrl+C");
    original.AddShortcut("ce");
    std::unique_ptr<wxCmd> copy(original.Duplicate());
    wxMenuCmd* menuCopy = dynamic_cast<wxMenuCmd*>(copy.get());
    ASSERT_NE(menuCopy, nullptr);
    EXPECT_EQ(menuCopy->GetMenuItem(), original.GetMenuItem());
    EXPECT_EQ(copy->GetName(), "Copy");
    EXPECT_EQ(copy->GetDescription(), "Edit/Copy");
    EXPECT_EQ(copy->GetId(), kIdCopy);
    EXPECT_EQ(KeyTexts(*copy), (std::vector<wxString>{"Ctrl+C", "ce"}));
    EXPECT_EQ(copy->GetShortcut(0)->GetModifiers(), 2);

    copy->RemoveShortcut(0);
    original.AddShortcut("x");
    EXPECT_EQ(KeyTexts(original), (std::vector<wxString>{"Ctrl+C", "ce", "x"}));
    EXPECT_EQ(KeyTexts(*copy), (std::vector<wxString>{"ce"}));
}

TEST_F(MenuCmdTest, CopyFromTakesTheOthersCount)
{
    wxMenuCmd target(m_bar->FindItem(kIdPaste), "Paste", "Edit/Paste");
    for (const char* key : {"a", "b", "c"})
        target.AddShortcut(key);
    wxMenuCmd source(m_bar->FindItem(kIdCopy), "Copy", "Edit/Copy");
    source.AddShortcut("q");
    target.CopyFrom(source);
    EXPECT_EQ(KeyTexts(target), (std::vector<wxString>{"q"}));
    EXPECT_EQ(target.GetMenuItem(), source.GetMenuItem());
    EXPECT_EQ(target.GetId(), kIdCopy);
}

wxCmd* CreateNothing(const wxString&, int)
{
    return nullptr;
}

class CmdRegistryTest : public testing::Test {
protected:
    void SetUp() override { wxCmd::DeclareCommandType(kMenuCmdType, wxMenuCmd::CreateNew); }
};

TEST_F(CmdRegistryTest, ASecondDeclarationChangesNothing)
{
    const int count = wxCmd::GetCommandTypeCount();
    EXPECT_TRUE(wxCmd::DeclareCommandType(kMenuCmdType, CreateNothing));
    EXPECT_EQ(wxCmd::GetCommandTypeCount(), count);
    ASSERT_NE(wxCmd::LookupCommandType(kMenuCmdType), nullptr);
    EXPECT_EQ(wxCmd::LookupCommandType(kMenuCmdType)->cmdCreateFnc, &wxMenuCmd::CreateNew);
}

TEST_F(CmdRegistryTest, MakeCommandCallsTheTypesFunction)
{
    std::unique_ptr<wxMenuBar> bar(MakeEditBar());
    wxMenuCmd::s_commandMenuBar = bar.get();
    std::unique_ptr<wxCmd> cmd(wxCmd::MakeCommand("Edit/Paste", kMenuCmdType, kIdPaste));
    wxMenuCmd::s_commandMenuBar = nullptr;
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->GetId(), kIdPaste);
    EXPECT_EQ(wxCmd::MakeCommand("Edit/Paste", 4242, kIdPaste), nullptr);
}

TEST_F(CmdRegistryTest, AFullRegistryRefusesNewTypesAndKeepsTheOld)
{
    const int kFirstExtraType = 7000;
    int type = kFirstExtraType;
    while (wxCmd::GetCommandTypeCount() < wxCmd::kMaxCmdTypes)
        ASSERT_TRUE(wxCmd::DeclareCommandType(type++, nullptr));
    EXPECT_FALSE(wxCmd::DeclareCommandType(type, CreateNothing));
    EXPECT_EQ(wxCmd::GetCommandTypeCount(), wxCmd::kMaxCmdTypes);
    EXPECT_EQ(wxCmd::LookupCommandType(type), nullptr);
    EXPECT_NE(wxCmd::LookupCommandType(kMenuCmdType), nullptr);
    EXPECT_NE(wxCmd::LookupCommandType(type - 1), nullptr);
    EXPECT_EQ(wxCmd::MakeCommand("x", type - 1, 1), nullptr);   // declared without a function
}

} // namespace
