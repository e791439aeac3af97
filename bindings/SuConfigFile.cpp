#include "bindings/SuConfigFile.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

// Unicode text never holds surrogate halves or code points beyond U+10FFFF; the toolkit's
// UTF-8 converter would write them as bytes that no reader of UTF-8 accepts.
bool IsUnicodeText(const wxString& text)
{
    for (wxUniChar c : text) {
        const wxUint32 code = c.GetValue();
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
    }
    return true;
}

// The new file is written beside the old one under a temporary name, given the old one's
// permissions, and renamed over it: the rename swaps the two in one step.
bool ReplaceFile(const wxString& path, const wxScopedCharBuffer& bytes)
{
    wxLogNull quiet;   // the caller reports a failure once, for the whole write
    // A prefix without a folder would put the temporary file in the system's temporary folder,
    // from where a rename may not reach.
    wxFileName prefix(path);
    prefix.MakeAbsolute();
    wxFile temp;
    const wxString tempPath = wxFileName::CreateTempFileName(prefix.GetFullPath(), &temp);
    if (tempPath.empty())
        return false;
    bool written = temp.Write(bytes.data(), bytes.length()) == bytes.length() &&
                   temp.Flush() && temp.Close();
    wxStructStat old;
    if (written && wxStat(path, &old) == 0)
        written = wxFileName(tempPath).SetPermissions(old.st_mode & 07777);
    if (written && wxRename(tempPath, path) == 0)
        return true;
    temp.Close();
    wxRemoveFile(tempPath);
    return false;
}

} // namespace

SuConfigFile::SuConfigFile(const wxString& path)
    : wxTextFile(path)
{
    const wxFileName name(path);
    if (!name.GetPath().empty() && !name.DirExists())
        name.Mkdir(0777, wxPATH_MKDIR_FULL);
    Create();
    Open(wxConvAuto(wxFONTENCODING_CP1252));
}

bool SuConfigFile::OnWrite(wxTextFileType typeNew, const wxMBConv& conv)
{
    wxString text;
    for (size_t n = 0; n < GetLineCount(); ++n)
        text << GetLine(n) << GetEOL(typeNew == wxTextFileType_None ? GetLineType(n) : typeNew);
    const wxScopedCharBuffer bytes = text.mb_str(conv);
    const bool converted = IsUnicodeText(text) && (bytes.length() > 0 || text.empty());
    if (!converted || !ReplaceFile(m_strBufferName, bytes)) {
        wxLogError("can't write buffer '%s' to disk.", m_strBufferName);
        return false;
    }
    return true;
}
