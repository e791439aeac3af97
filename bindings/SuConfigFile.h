// The user command file as lines of text. Constructing it creates the folder and the file
// when they are missing and reads the lines; 8-bit files of earlier versions still read.
#pragma once

#include <wx/textfile.h>

class SuConfigFile : public wxTextFile {
public:
    explicit SuConfigFile(const wxString& path);

protected:
    // Replaces the file in one step, so that a write that fails at any point leaves the old
    // file as it was.
    bool OnWrite(wxTextFileType typeNew, const wxMBConv& conv) override;
};
