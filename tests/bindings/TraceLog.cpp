/*
 * Keeps every log record in memory through one global target, which Install must set before Active
 * is called.
 */
#include "tests/bindings/TraceLog.h"

namespace {
TraceLog* g_active = nullptr;
}

TraceLog* TraceLog::Install()
{
    g_active = new TraceLog;
    // SetActiveTarget returns the previous target, which the caller then has to delete.
    delete wxLog::SetActiveTarget(g_active);
    return g_active;
}

TraceLog& TraceLog::Active()
{
    return *g_active;
}

void TraceLog::Clear()
{
    m_records.clear();
}

wxArrayString TraceLog::Messages(wxLogLevel level) const
{
    wxArrayString messages;
    for (const Record& record : m_records) {
        if (record.level == level)
            messages.Add(record.text);
    }
    return messages;
}

void TraceLog::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    m_records.push_back({level, msg});
}
