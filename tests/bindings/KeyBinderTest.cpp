#include "bindings/wxKeyBinder.h"
#include "bindings/wxKeyProfile.h"
#include "bindings/wxKeyProfileArray.h"
#include "bindings/wxMenuCmd.h"
#include "menu/MenuLabel.h"
#include "tests/bindings/PrintWxString.h"
#include "tests/bindings/TestMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

wxMenuCmd* Command(wxMenuItem* item, const wxString& path, const std::vector<wxString>& keys)
{
    wxMenuCmd* cmd = new wxMenuCmd(item, item ? MenuLabel::OfItem(item) : wxString(), path);
    for (const wxString& key : keys)
        cmd->AddShortcut(key);
    return cmd;
}

// Name, description, id and key texts of every command, for comparing binders.
std::vector<wxString> Describe(const wxKeyBinder& binder)
{
    std::vector<wxString> lines;
    for (int n = 0; n < binder.GetCommandCount(); ++n) {
        const wxCmd* cmd = binder.GetCommand(n);
        wxString line = wxString::Format("%s|%s|%d", cmd->GetName(), cmd->GetDescription(),
                                         cmd->GetId());
        for (int k = 0; k < cmd->GetShortcutCount(); ++k)
            line << "|" << cmd->GetShortcut(k)->GetKeyText();
        lines.push_back(line);
    }
    return lines;
}

class KeyBinderTest : public testing::Test {
protected:
    void SetUp() override { m_bar.reset(MakeEditBar()); }

    wxMenuItem* Item(int id) { return m_bar->FindItem(id); }

    std::unique_ptr<wxMenuBar> m_bar;
};

TEST_F(KeyBinderTest, FindCommandByKeyLooksOnlyAtCountedStrokesAndMatchesCase)
{
    wxKeyBinder binder;
    wxMenuCmd* hidden = Command(Item(kIdCopy), "Edit/Copy", {"Ctrl+A"});
    hidden->RemoveShortcut(0);
    binder.AddCommand(hidden);
    wxMenuCmd* lower = Command(Item(kIdPaste), "Edit/Paste", {"ctrl+a"});
    binder.AddCommand(lower);
    wxMenuCmd* second = Command(Item(kIdSelectAll), "Edit/Select All", {"q", "Ctrl+A"});
    binder.AddCommand(second);

    EXPECT_EQ(binder.FindCommandByKey(wxKeyBind("Ctrl+A")), second);
    EXPECT_EQ(binder.FindCommandByKey(wxKeyBind("ctrl+a")), lower);
    EXPECT_EQ(binder.FindCommandByKey(wxKeyBind("Ctrl+B")), nullptr);
    EXPECT_EQ(binder.FindCommandByKey(wxKeyBind()), nullptr);
}

TEST_F(KeyBinderTest, FindCommandByIdGivesTheFirstOfTwo)
{
    wxMenuBar twice;
    wxMenu* one = new wxMenu;
    one->Append(57, "Fifty-seven");
    wxMenu* other = new wxMenu;
    other->Append(57, "Again");
    twice.Append(one, "One");
    twice.Append(other, "Other");

    wxKeyBinder binder;
    binder.AddCommand(Command(Item(kIdCopy), "Edit/Copy", {}));
    wxMenuCmd* first = Command(one->FindItem(57), "One/Fifty-seven", {});
    binder.AddCommand(first);
    binder.AddCommand(Command(other->FindItem(57), "Other/Again", {}));
    EXPECT_EQ(binder.FindCommandById(57), first);
    EXPECT_EQ(binder.FindCommandById(58), nullptr);
}

TEST_F(KeyBinderTest, ImportMenuCommandsAppendsAfterTheExistingOnes)
{
    wxKeyBinder binder;
    wxMenuCmd* existing = Command(Item(kIdCopy), "Edit/Copy", {"ce"});
    binder.AddCommand(existing);
    binder.ImportMenuCommands(m_bar.get());
    const int once = binder.GetCommandCount();
    // Copy, Paste, Select All, Paste Special, Text, Café; Now.
    EXPECT_EQ(once, 1 + 7);
    binder.ImportMenuCommands(m_bar.get());
    EXPECT_EQ(binder.GetCommandCount(), 1 + 2 * 7);
    EXPECT_EQ(binder.GetCommand(0), existing);
    EXPECT_EQ(binder.GetCommand(1)->GetDescription(), "Edit/Copy");
    EXPECT_EQ(binder.GetCommand(1)->GetShortcutCount(), 0);
    EXPECT_EQ(binder.GetCommand(once)->GetDescription(), "Edit/Copy");
    binder.ImportMenuCommands(nullptr);
    EXPECT_EQ(binder.GetCommandCount(), 1 + 2 * 7);
}

TEST_F(KeyBinderTest, ProfileCopyFromLeavesIndependentEqualCopies)
{
    wxKeyProfile* source = new wxKeyProfile("Primary", "Primary Keyprofile");
    source->AddCommand(Command(Item(kIdCopy), "Edit/Copy", {"ce", "Ctrl+C"}));
    source->AddCommand(Command(Item(kIdPaste), "Edit/Paste", {}));
    source->AddCommand(Command(Item(kIdPasteText), "Edit/Paste Special/Text", {"t"}));
    wxKeyProfile target("Old", "Old description");
    for (int id : {kIdCopy, kIdPaste, kIdSelectAll, kIdPasteSpecial, kIdCafe})
        target.AddCommand(Command(Item(id), "Edit/x", {"z"}));

    target.CopyFrom(*source);
    const std::vector<wxString> expected = Describe(*source);
    EXPECT_EQ(Describe(target), expected);
    EXPECT_EQ(target.GetName(), "Primary");
    EXPECT_EQ(target.GetDescription(), "Primary Keyprofile");
    for (int n = 0; n < target.GetCommandCount(); ++n)
        EXPECT_NE(target.GetCommand(n), source->GetCommand(n));

    source->GetCommand(0)->RemoveShortcut(0);
    delete source;
    EXPECT_EQ(Describe(target), expected);
}

TEST_F(KeyBinderTest, ProfileCopiedIntoItselfKeepsItsCommands)
{
    wxKeyProfile profile("Primary");
    profile.AddCommand(Command(Item(kIdCopy), "Edit/Copy", {"ce"}));
    const std::vector<wxString> before = Describe(profile);
    profile.CopyFrom(profile);
    EXPECT_EQ(Describe(profile), before);
}

TEST_F(KeyBinderTest, ClassesAreRegisteredUnderTheirNames)
{
    wxKeyProfile profile;
    EXPECT_STREQ(profile.GetClassInfo()->GetClassName(), L"wxKeyProfile");
    EXPECT_TRUE(profile.IsKindOf(wxCLASSINFO(wxKeyBinder)));
    EXPECT_STREQ(wxCLASSINFO(wxKeyBinder)->GetClassName(), L"wxKeyBinder");
    EXPECT_FALSE(wxCLASSINFO(wxKeyBinder)->IsDynamic());
    EXPECT_FALSE(wxCLASSINFO(wxKeyProfile)->IsDynamic());
}

TEST(KeyProfileArray, StartsEmptyWithoutSelectionAndClearKeepsTheSelection)
{
    wxKeyProfileArray profiles;
    EXPECT_EQ(profiles.GetCount(), 0);
    EXPECT_EQ(profiles.GetSelected(), -1);
    profiles.Clear();
    EXPECT_EQ(profiles.GetCount(), 0);
    EXPECT_EQ(profiles.GetSelected(), -1);

    profiles.Add(new wxKeyProfile("a"));
    profiles.Add(new wxKeyProfile("b"));
    profiles.SetSelected(1);
    EXPECT_EQ(profiles.Item(1)->GetName(), "b");
    EXPECT_EQ(profiles.Item(2), nullptr);
    profiles.Clear();
    EXPECT_EQ(profiles.GetCount(), 0);
    EXPECT_EQ(profiles.GetSelected(), 1);
}

TEST_F(KeyBinderTest, ProfileArrayCopyFromCopiesEveryProfileAndTheSelection)
{
    wxKeyProfileArray source;
    source.Add(new wxKeyProfile("a", "first"));
    source.Item(0)->AddCommand(Command(Item(kIdCopy), "Edit/Copy", {"ce"}));
    source.Add(new wxKeyProfile("b", "second"));
    source.SetSelected(1);
    wxKeyProfileArray target;
    target.Add(new wxKeyProfile("stale"));

    target.CopyFrom(source);
    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.GetSelected(), 1);
    EXPECT_EQ(target.Item(0)->GetName(), "a");
    EXPECT_EQ(target.Item(1)->GetDescription(), "second");
    EXPECT_NE(target.Item(0), source.Item(0));
    EXPECT_EQ(Describe(*target.Item(0)), Describe(*source.Item(0)));
    EXPECT_NE(target.Item(0)->GetCommand(0), source.Item(0)->GetCommand(0));
}

} // namespace
