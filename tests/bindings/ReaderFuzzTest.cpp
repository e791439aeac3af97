// The reader takes whatever the file holds: truncated, mutated and random files must neither
// crash it nor produce commands that break the model's rules. A seeded loop keeps the run
// bounded and repeatable.
#include "bindings/UserCommandFile.h"
#include "tests/bindings/PrintWxString.h"
#include "tests/bindings/FileFixture.h"
#include "tests/bindings/TestMenus.h"

#include <random>

namespace {

// Pieces that steer the reader: its search texts, quotes, escapes and line ends.
const std::string kFragments[] = {
    "\"", "\\", "\\x", "\\x0A", "\\\"", "#", "def ", "def initialize(", "TWSendMenuAction",
    "#@kbJockey.RegisterCommand", "class", "class UserKbCommandDefinitions\r\n", "\r", "\n",
    "\r\n", "Edit/Copy", "Edit/Paste Special/Text", "Caf\xC3\xA9", "Caf\xE9", "\xC3", "\xFF\xFE",
    "\xEF\xBB\xBF", "\x81", std::string("\0", 1), " ", "/",
};

class ReaderFuzzTest : public FileFixture {
protected:
    // Makes one to four random edits: cut off, overwrite a byte, insert a fragment, erase up to 39
    // bytes, or copy in up to 60 bytes of the text itself. The position may equal the size, so for
    // 10 bytes it is 0 to 10. At 10 an insertion appends and an erasure does nothing, but an
    // overwrite has no byte to change and is skipped.
    std::string Mutate(std::string bytes)
    {
        const int edits = 1 + static_cast<int>(m_random() % 4);
        for (int e = 0; e < edits; ++e) {
            const size_t at = bytes.empty() ? 0 : m_random() % (bytes.size() + 1);
            switch (m_random() % 5) {
            case 0: bytes.resize(at); break;
            case 1: if (at < bytes.size()) bytes[at] = static_cast<char>(m_random()); break;
            case 2: bytes.insert(at, kFragments[m_random() % std::size(kFragments)]); break;
            case 3: bytes.erase(at, m_random() % 40); break;
            default: bytes.insert(at, bytes.substr(m_random() % (bytes.size() + 1), 60)); break;
            }
        }
        return bytes;
    }

    // Gives 0 to 299 bytes, so an empty file can occur too.
    std::string RandomBytes()
    {
        std::string bytes(m_random() % 300, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(m_random());
        return bytes;
    }

    // The rules every read must keep, whatever the file held.
    void CheckRead(bool found, const wxKeyProfileArray& profiles, const std::string& bytes)
    {
        // A successful read adds exactly one profile behind the existing one; a failed read adds
        // none.
        ASSERT_EQ(profiles.GetCount(), found ? 2 : 1) << bytes;
        EXPECT_EQ(profiles.Item(0)->GetName(), "kept");
        if (!found)
            return;
        const wxKeyProfile* read = profiles.Item(1);
        // A file without a usable command must count as not found, not as an empty profile.
        ASSERT_GT(read->GetCommandCount(), 0) << bytes;
        for (int n = 0; n < read->GetCommandCount(); ++n) {
            const wxCmd* cmd = read->GetCommand(n);
            // If two commands shared an id, the lookup would return the same one for both and fail
            // for the other.
            EXPECT_EQ(read->FindCommandById(cmd->GetId()), cmd) << "one command per id";
            EXPECT_EQ(wxMenuCmd::FindIdByMenuPath(cmd->GetDescription()), cmd->GetId()) << bytes;
            EXPECT_NE(m_bar->FindItem(cmd->GetId()), nullptr);
            EXPECT_GE(cmd->GetShortcutCount(), 1);
            EXPECT_LE(cmd->GetShortcutCount(), 3);
            for (int k = 0; k < cmd->GetShortcutCount(); ++k) {
                const wxKeyBind* key = cmd->GetShortcut(k);
                EXPECT_FALSE(key->GetKeyText().empty());
                EXPECT_EQ(key->GetModifiers(), wxKeyBind::ModifiersFromText(key->GetKeyText()));
            }
        }
    }

    // The fixed seed and plain remainders give the same files on every run.
    std::mt19937 m_random{20240521};
};

TEST_F(ReaderFuzzTest, SurvivesTruncatedMutatedAndRandomFiles)
{
    wxKeyProfileArray source;
    source.Add(new wxKeyProfile);
    // Quotes, backslashes, a line break and a non-ASCII path put escapes into the valid file, for
    // the cuts and edits to hit.
    source.Item(0)->AddCommand(Command("Edit/Copy", {"ce", "Ctrl+\"x\"", "#{1}\\"}));
    source.Item(0)->AddCommand(Command("Edit/Paste Special/Text", {"line\nbreak"}));
    source.Item(0)->AddCommand(Command(wxString::FromUTF8("Edit/Caf\xC3\xA9"), {"c"}));
    ASSERT_TRUE(WriteUserCommandFile(source, m_file));
    const std::string valid = ReadBytes(m_file);

    const int kRuns = 3000;
    int readSome = 0;
    for (int run = 0; run < kRuns; ++run) {
        std::string bytes = valid;
        // A third of the runs each: truncated, mutated, random. In the last group odd runs stay
        // purely random and even ones are mutated as well, so run 5 is raw and run 2 gets edits.
        switch (run % 3) {
        case 0: bytes.resize(m_random() % (valid.size() + 1)); break;
        case 1: bytes = Mutate(valid); break;
        default: bytes = run % 2 ? RandomBytes() : Mutate(RandomBytes()); break;
        }
        WriteBytes(m_file, bytes);
        wxKeyProfileArray profiles;
        profiles.Add(new wxKeyProfile("kept"));
        const bool found = ReadUserCommandFile(profiles, m_file);
        readSome += found;
        CheckRead(found, profiles, bytes);
        // A failed ASSERT in CheckRead leaves only that function, so the loop has to stop by
        // itself.
        if (HasFailure())
            break;
    }
    // Both outcomes must have been exercised for the run to mean anything.
    EXPECT_GT(readSome, kRuns / 10);
    EXPECT_LT(readSome, kRuns);
}

} // namespace
