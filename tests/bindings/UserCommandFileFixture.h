// The fixture of the user command file's tests: one profile of given commands written to and
// read back from the fixture's file.
#pragma once

#include "bindings/UserCommandFile.h"
#include "tests/bindings/FileFixture.h"

#include <wx/arrstr.h>
#include <wx/dir.h>

#include <initializer_list>

class UserCommandFileTest : public FileFixture {
protected:
    // One profile holding the given commands.
    void Profile(std::initializer_list<wxMenuCmd*> commands, const wxString& name = "Primary")
    {
        wxKeyProfile* profile = new wxKeyProfile(name, "Primary Keyprofile");
        for (wxMenuCmd* cmd : commands)
            profile->AddCommand(cmd);
        m_profiles.Add(profile);
    }

    // Reads the file into a fresh array; the one profile read, or null.
    const wxKeyProfile* ReadBack()
    {
        m_read.Clear();
        if (!ReadUserCommandFile(m_read, m_file))
            return nullptr;
        EXPECT_EQ(m_read.GetCount(), 1);
        return m_read.Item(0);
    }

    wxKeyProfileArray m_profiles;
    wxKeyProfileArray m_read;
};

// The files in a folder, sorted.
inline wxArrayString FolderEntries(const wxString& folder)
{
    wxArrayString entries;
    wxDir::GetAllFiles(folder, &entries, "", wxDIR_FILES | wxDIR_HIDDEN);
    entries.Sort();
    return entries;
}
