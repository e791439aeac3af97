#include "bindings/SuConfigFile.h"

#include "platform/win32.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/strconv.h>
#include <wx/utils.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A temporary file of ours is named after the file, the writer's process id and this ending.
// The id keeps two writers apart, and tells a later write whose writer is gone, killed before
// its rename.
const char kTemporaryEnding[] = ".new";

bool IsSurrogate(wxUint32 code, wxUint32 first)
{
    return code >= first && code < first + 0x400;
}

// Unicode text never holds surrogate halves or code points beyond U+10FFFF; the toolkit's
// UTF-8 converter would write them as bytes that no reader of UTF-8 accepts. Where the
// toolkit's strings are UTF-16 (on Windows), a character beyond U+FFFF is a high half followed
// by a low one.
bool IsUnicodeText(const wxString& text)
{
    for (wxString::const_iterator c = text.begin(); c != text.end(); ++c) {
        const wxUint32 code = (*c).GetValue();
        if (sizeof(wchar_t) == 2 && IsSurrogate(code, 0xD800) && c + 1 != text.end() &&
            IsSurrogate((*(c + 1)).GetValue(), 0xDC00)) {
            ++c;
            continue;
        }
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
    }
    return true;
}

// The process id of one of our temporary files for the file name, or 0 for any other name.
unsigned long TemporaryWriter(const wxString& entry, const wxString& fileName)
{
    wxString middle;
    if (!entry.StartsWith(fileName + ".", &middle) || !middle.EndsWith(kTemporaryEnding, &middle))
        return 0;
    unsigned long pid = 0;
    if (middle.empty() || !middle.IsNumber() || !middle.ToULong(&pid))
        return 0;
    return pid;
}

// A writer that is still running may be about to rename its file; its file is left to it.
void RemoveAbandonedTemporaries(const wxFileName& file)
{
    wxDir folder(file.GetPath());
    if (!folder.IsOpened())
        return;
    std::vector<wxString> abandoned;
    wxString entry;
    for (bool more = folder.GetFirst(&entry, wxString(), wxDIR_FILES | wxDIR_HIDDEN); more;
         more = folder.GetNext(&entry)) {
        const unsigned long pid = TemporaryWriter(entry, file.GetFullName());
        if (pid != 0 && (pid == wxGetProcessId() || !wxProcess::Exists(static_cast<int>(pid))))
            abandoned.push_back(entry);
    }
    for (const wxString& name : abandoned)
        wxRemoveFile(wxFileName(file.GetPath(), name).GetFullPath());
}

bool WriteTemporary(const wxString& tempPath, const wxString& path,
                    const wxScopedCharBuffer& bytes)
{
    wxFile temp;
    // Created new, with the permissions any new file gets; an old file's are taken over.
    if (!temp.Create(tempPath, false, wxS_DEFAULT))
        return false;
    bool written = temp.Write(bytes.data(), bytes.length()) == bytes.length() &&
                   temp.Flush() && temp.Close();
    wxStructStat old;
    if (written && wxStat(path, &old) == 0)
        written = wxFileName(tempPath).SetPermissions(old.st_mode & 07777);
    return written;
}

// The system's rename that replaces an existing file in the same step (the C library's rename
// does not on Windows).
bool RenameOver(const wxString& from, const wxString& to)
{
    const wxCharBuffer source = wxMBConvUTF16().cWC2MB(from.wc_str());
    const wxCharBuffer target = wxMBConvUTF16().cWC2MB(to.wc_str());
    return MoveFileExW(reinterpret_cast<LPCWSTR>(source.data()),
                       reinterpret_cast<LPCWSTR>(target.data()), MOVEFILE_REPLACE_EXISTING) != FALSE;
}

// The folder and every missing one above it. The toolkit's own full Mkdir fails on a path
// with the "\\?\" prefix (which Windows paths beyond MAX_PATH need) as soon as one of the
// folders exists, so each is made here from the nearest one that exists.
bool MakeFolders(const wxString& folder)
{
    if (wxDirExists(folder))
        return true;
    const wxString parent = folder.BeforeLast(wxFILE_SEP_PATH);
    if (parent.empty() || parent == folder)
        return false;
    return MakeFolders(parent) && wxMkdir(folder, 0777);
}

// The new file is written beside the old one under a temporary name and renamed over it: the
// rename swaps the two in one step, also when there is no old file yet.
bool ReplaceFile(const wxString& path, const wxScopedCharBuffer& bytes)
{
    wxLogNull quiet;   // the caller reports a failure once, for the whole write
    // A relative path would put the temporary file where the working folder is, from where a
    // rename may not reach.
    wxFileName file(path);
    file.MakeAbsolute();
    if (!MakeFolders(file.GetPath()))
        return false;
    RemoveAbandonedTemporaries(file);
    const wxString tempPath =
        wxString::Format("%s.%lu%s", file.GetFullPath(), wxGetProcessId(), kTemporaryEnding);
    if (WriteTemporary(tempPath, file.GetFullPath(), bytes) &&
        RenameOver(tempPath, file.GetFullPath()))
        return true;
    wxRemoveFile(tempPath);
    return false;
}

} // namespace

SuConfigFile::SuConfigFile(const wxString& path)
    : wxTextFile(path)
{
}

SuConfigFile::ReadResult SuConfigFile::Read()
{
    if (!wxFileName::Exists(m_strBufferName, wxFILE_EXISTS_ANY))
        return kMissing;
    // Only a plain file (or a link to one) is opened: opening a FIFO waits for a writer, and a
    // device such as /dev/zero never ends.
    if (!wxFileName::FileExists(m_strBufferName))
        return kUnreadable;
    wxLogNull quiet;   // the caller tells the user
    wxFile input;
    if (!input.Open(m_strBufferName, wxFile::read))
        return kUnreadable;
    // Read straight into the text's buffer, which the file's size decides; a file that grows
    // meanwhile is read to its end all the same, up to the limit.
    const wxFileOffset length = input.Length();
    if (length > static_cast<wxFileOffset>(kMaxFileSize))
        return kUnreadable;
    std::string bytes(length > 0 ? static_cast<size_t>(length) + 1 : 4096, '\0');
    size_t size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(std::min(2 * bytes.size(), kMaxFileSize + 1));
        const ssize_t got = input.Read(&bytes[size], bytes.size() - size);
        if (got < 0)
            return kUnreadable;
        if (got == 0)
            break;
        size += static_cast<size_t>(got);
        if (size > kMaxFileSize)
            return kUnreadable;
    }
    bytes.resize(size);
    m_text = UserCommandText(std::move(bytes));
    return kRead;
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
