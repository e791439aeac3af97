// The user command file, read as one text and written as lines. Reading creates nothing;
// writing creates the folder when it is missing and replaces the file in one step.
#pragma once

#include "bindings/UserCommandText.h"

#include <wx/textfile.h>

class SuConfigFile : public wxTextFile {
public:
    enum ReadResult { kRead, kMissing, kUnreadable };
    // Far above any file the dialog writes (a binding takes some 200 bytes); a larger file is
    // not one of ours, and reading it would only fill the memory.
    static constexpr size_t kMaxFileSize = 64 * 1024 * 1024;

    explicit SuConfigFile(const wxString& path);

    // Files in a Unicode form (UTF-8, or another with its byte-order mark) read as such; any
    // other file reads as bytes of the host's code page, in which every byte is a character.
    // So a file that is there and cannot be read is one whose bytes cannot be had, or one that
    // is no plain file, or one larger than the limit.
    ReadResult Read();
    // What Read read; the lines of the text file are for writing.
    const UserCommandText& Text() const { return m_text; }

protected:
    // Replaces the file in one step, so that a write that fails at any point leaves the old
    // file, or no file, as it was.
    bool OnWrite(wxTextFileType typeNew, const wxMBConv& conv) override;

private:
    UserCommandText m_text;
};
