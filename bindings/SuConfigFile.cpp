#include "bindings/SuConfigFile.h"

#include "host/HostCodePage.h"

#include <wx/convauto.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A temporary file of ours is named after the file, the writer's process id and this ending.
// The id keeps two writers apart, and tells a later write whose writer is gone, killed before
// its rename.
const char kTemporaryEnding[] = ".new";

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

void AppendCodePoint(std::wstring& text, wxUint32 code)
{
    if (sizeof(wchar_t) == 2 && code > 0xFFFF) {
        code -= 0x10000;
        text += static_cast<wchar_t>(0xD800 + (code >> 10));
        text += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
    } else {
        text += static_cast<wchar_t>(code);
    }
}

// Strict UTF-8, as the toolkit's converter takes it (no overlong forms, no surrogates, nothing
// beyond U+10FFFF), in one pass: the toolkit's converter costs more than all the rest of
// reading the file.
bool DecodeUtf8(const unsigned char* b, const unsigned char* end, std::wstring& text)
{
    text.reserve(end - b);
    while (b != end) {
        wxUint32 code = *b++;
        if (code < 0x80) {
            text += static_cast<wchar_t>(code);
            continue;
        }
        const int extra = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : 1;
        static const wxUint32 kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (code < 0xC2 || code > 0xF4 || end - b < extra)
            return false;
        code &= 0x3F >> extra;
        for (int n = 0; n < extra; ++n, ++b) {
            if ((*b & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (*b & 0x3F);
        }
        if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        AppendCodePoint(text, code);
    }
    return true;
}

bool HasOtherUnicodeMark(const std::vector<char>& bytes)
{
    static const char* const kMarks[] = {"\xFF\xFE", "\xFE\xFF", "\0\0\xFE\xFF"};
    static const size_t kLengths[] = {2, 2, 4};
    for (size_t n = 0; n < 3; ++n) {
        if (bytes.size() >= kLengths[n] && std::memcmp(bytes.data(), kMarks[n], kLengths[n]) == 0)
            return true;
    }
    return false;
}

// UTF-16 and UTF-32 are known by their byte-order mark alone, and left to the toolkit.
wxString DecodeText(const std::vector<char>& bytes)
{
    if (bytes.empty())
        return wxString();
    if (HasOtherUnicodeMark(bytes)) {
        const wxConvAuto unicodeOnly(wxFONTENCODING_MAX);
        size_t length = 0;
        const wxWCharBuffer wide = unicodeOnly.cMB2WC(bytes.data(), bytes.size(), &length);
        if (wide.data())
            return wxString(wide.data(), length);
    } else {
        const unsigned char* start = reinterpret_cast<const unsigned char*>(bytes.data());
        const unsigned char* end = start + bytes.size();
        if (bytes.size() >= 3 && std::memcmp(start, "\xEF\xBB\xBF", 3) == 0)
            start += 3;
        std::wstring text;
        if (DecodeUtf8(start, end, text))
            return wxString(text);
    }
    return HostCodePage::ToText(bytes.data(), bytes.size());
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

// The new file is written beside the old one under a temporary name and renamed over it: the
// rename swaps the two in one step, also when there is no old file yet.
bool ReplaceFile(const wxString& path, const wxScopedCharBuffer& bytes)
{
    wxLogNull quiet;   // the caller reports a failure once, for the whole write
    // A relative path would put the temporary file where the working folder is, from where a
    // rename may not reach.
    wxFileName file(path);
    file.MakeAbsolute();
    if (!file.DirExists() && !file.Mkdir(0777, wxPATH_MKDIR_FULL))
        return false;
    RemoveAbandonedTemporaries(file);
    const wxString tempPath =
        wxString::Format("%s.%lu%s", file.GetFullPath(), wxGetProcessId(), kTemporaryEnding);
    if (WriteTemporary(tempPath, file.GetFullPath(), bytes) &&
        wxRename(tempPath, file.GetFullPath()) == 0)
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
    wxLogNull quiet;   // the caller tells the user
    return Open() ? kRead : kUnreadable;
}

bool SuConfigFile::OnOpen(const wxString& path, wxTextBufferOpenMode mode)
{
    return mode == ReadAccess && m_input.Open(path, wxFile::read);
}

bool SuConfigFile::OnRead(const wxMBConv&)
{
    std::vector<char> bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = m_input.Read(chunk, sizeof chunk);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    AddLines(DecodeText(bytes));
    return true;
}

bool SuConfigFile::OnClose()
{
    return m_input.Close();
}

// CR LF, LF and CR each end a line; a last line without an ending has none.
void SuConfigFile::AddLines(const wxString& text)
{
    const size_t length = text.length();
    size_t start = 0;
    for (size_t n = 0; n < length; ++n) {
        const wxUniChar c = text[n];
        if (c != '\n' && c != '\r')
            continue;
        const size_t end = n;
        wxTextFileType type = wxTextFileType_Unix;
        if (c == '\r') {
            type = wxTextFileType_Mac;
            if (n + 1 < length && text[n + 1] == '\n') {
                type = wxTextFileType_Dos;
                ++n;
            }
        }
        AddLine(text.substr(start, end - start), type);
        start = n + 1;
    }
    if (start < length)
        AddLine(text.substr(start), wxTextFileType_None);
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
