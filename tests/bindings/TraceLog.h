// Captures what the toolkit's log receives while the tests run, so that tests can check the
// trace lines and nothing reaches the terminal.
#pragma once

#include <wx/arrstr.h>
#include <wx/log.h>

#include <vector>

class TraceLog : public wxLog {
public:
    // Makes a new capture the active log target and returns it; the toolkit owns it.
    static TraceLog* Install();
    static TraceLog& Active();

    void Clear();
    // The messages logged at the given level since the last Clear, oldest first.
    wxArrayString Messages(wxLogLevel level) const;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    struct Record {
        wxLogLevel level;
        wxString text;
    };
    std::vector<Record> m_records;
};
