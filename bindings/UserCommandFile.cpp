#include "bindings/UserCommandFile.h"

#include "bindings/SuConfigFile.h"
#include "bindings/UserCommandFormat.h"
#include "bindings/UserCommandNames.h"
#include "bindings/wxKeyProfile.h"
#include "bindings/wxKeyProfileArray.h"

#include <memory>

namespace {

void AddLines(SuConfigFile& file, const char* const lines[], int count)
{
    for (int n = 0; n < count; ++n)
        file.AddLine(lines[n]);
}

// The active copies of the registrations, in block order. Only lines that begin like a
// registration are taken: a menu path or key text that merely contains the marker must not
// turn into a statement.
void AddActiveRegistrations(SuConfigFile& file)
{
    const size_t count = file.GetLineCount();
    for (size_t n = 0; n < count; ++n) {
        if (UserCommandFormat::IsCommentedRegistration(file.GetLine(n)))
            file.AddLine(UserCommandFormat::ActiveRegistration(file.GetLine(n)));
    }
}

bool StartsAsUserCommandFile(const UserCommandText& text)
{
    const size_t keyword = text.Find(UserCommandFormat::kClassKeyword, 0);
    return keyword != UserCommandText::npos &&
           text.StartsWith(text.LineAt(keyword), UserCommandFormat::kClassLine);
}

} // namespace

bool WriteUserCommandFile(const wxKeyProfileArray& profiles, const wxString& path)
{
    SuConfigFile file(path);
    AddLines(file, UserCommandFormat::kLeadLines, UserCommandFormat::kLeadLineCount);
    UserCommandNames names;
    bool written = true;
    for (int n = 0; n < profiles.GetCount(); ++n)
        written = profiles.Item(n)->WriteUserCommands(file, names) && written;
    AddLines(file, UserCommandFormat::kInitializeLines, UserCommandFormat::kInitializeLineCount);
    AddActiveRegistrations(file);
    AddLines(file, UserCommandFormat::kClosingLines, UserCommandFormat::kClosingLineCount);
    written = file.Write(wxTextFileType_Dos, wxConvUTF8) && written;
    return file.Close() && written;
}

bool ReadUserCommandFile(wxKeyProfileArray& profiles, const wxString& path,
                         SuConfigFile::ReadResult* result)
{
    SuConfigFile file(path);
    SuConfigFile::ReadResult state = file.Read();
    // Text that is not a user command file may be the user's, or one whose first lines were
    // edited: it must be kept as a file that cannot be read is, not written over as no file.
    if (state == SuConfigFile::kRead && !StartsAsUserCommandFile(file.Text()) &&
        !file.Text().IsBlank())
        state = SuConfigFile::kUnreadable;
    if (result)
        *result = state;
    // Read into the profile that is added, rather than into one that is then copied.
    std::unique_ptr<wxKeyProfile> read(new wxKeyProfile);
    const bool found = state == SuConfigFile::kRead && StartsAsUserCommandFile(file.Text()) &&
                       read->ReadUserCommands(file);
    if (found)
        profiles.Add(read.release());
    file.Close();
    return found;
}
