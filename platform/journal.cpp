// The journal, message boxes, beeps, Sleep and the unattended mode.
#include "platform/Desktop.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace standin {

using detail::Desktop;

// Records what the program does to the outside world, so that a test can read it back. Message
// boxes and sleeps append entries to the Desktop's journal, in call order, while beeps are only
// counted. Switches in the same Desktop decide whether a message box asks on the console and
// whether a sleep really waits.
const std::vector<JournalEntry>& journal() { return Desktop::get().journal; }
void clear_journal() { Desktop::get().journal.clear(); }

void journal_message_box(const std::string& caption, const std::string& text)
{
    JournalEntry e;
    e.kind = JournalKind::MessageBox;
    e.ms = (DWORD)detail::nowMs();
    e.caption = caption;
    e.text = text;
    Desktop::get().journal.push_back(e);
}

void set_unattended(bool on) { Desktop::get().unattended = on; }
bool unattended() { return Desktop::get().unattended; }
void set_sleep_observer(SleepObserver observer) { Desktop::get().sleepObserver = observer; }
void set_real_sleep(bool on) { Desktop::get().realSleep = on; }
int beep_count() { return Desktop::get().beeps; }
bool journals_sleeps() { return true; }

namespace detail {
void beep() { Desktop::get().beeps++; }
}  // namespace detail

}  // namespace standin

using namespace standin::detail;

namespace {

struct Buttons {
    std::vector<std::pair<const char*, int>> list;
};

// The list order matters: MessageBoxA uses it for the default button's index and for the numbers a
// user may type.
Buttons buttonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{{"OK", IDOK}, {"Cancel", IDCANCEL}}};
    case MB_ABORTRETRYIGNORE: return {{{"Abort", IDABORT}, {"Retry", IDRETRY}, {"Ignore", IDIGNORE}}};
    case MB_YESNOCANCEL: return {{{"Yes", IDYES}, {"No", IDNO}, {"Cancel", IDCANCEL}}};
    case MB_YESNO: return {{{"Yes", IDYES}, {"No", IDNO}}};
    case MB_RETRYCANCEL: return {{{"Retry", IDRETRY}, {"Cancel", IDCANCEL}}};
    default: return {{{"OK", IDOK}}};
    }
}

}  // namespace

extern "C" {

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    std::string cap = caption ? caption : "Error";
    std::string txt = text ? text : "";
    standin::journal_message_box(cap, txt);
    Buttons b = buttonsOf(type);
    // The default button sits in bits 8 to 11: MB_DEFBUTTON2 is 0x100 and gives index 1. An index
    // past the list, such as the third button of MB_YESNO, falls back to the first.
    size_t def = ((type & MB_DEFMASK) >> 8);
    if (def >= b.list.size()) def = 0;
    int answer = b.list[def].second;
    // The box is already in the journal by now, so unattended runs record it too.
    if (Desktop::get().unattended) return answer;
    std::fprintf(stderr, "\n[%s] %s\n", cap.c_str(), txt.c_str());
    for (size_t i = 0; i < b.list.size(); ++i)
        std::fprintf(stderr, "  %zu) %s%s\n", i + 1, b.list[i].first, i == def ? " (default)" : "");
    std::fprintf(stderr, "answer: ");
    std::fflush(stderr);
    std::string line;
    // At the end of the input the default answers, so a closed stdin does not block the program.
    if (!std::getline(std::cin, line)) return answer;
    std::string l = lowerCase(line);
    while (!l.empty() && std::isspace((unsigned char)l.back())) l.pop_back();
    for (size_t i = 0; i < b.list.size(); ++i) {
        // For MB_YESNO both "2" and "no" give IDNO, in upper or lower case. Any other line, an
        // empty one included, gives the default.
        if (l == std::to_string(i + 1) || l == lowerCase(b.list[i].first)) return b.list[i].second;
    }
    return answer;
}

BOOL WINAPI MessageBeep(UINT type)
{
    beep();
    return TRUE;
}

void WINAPI Sleep(DWORD milliseconds)
{
    Desktop& d = Desktop::get();
    standin::JournalEntry e;
    e.kind = standin::JournalKind::Sleep;
    e.ms = (DWORD)nowMs();
    e.sleepMs = milliseconds;
    // Recorded before the observer runs, so entries the observer causes come after this one. The
    // entry's ms is when the sleep starts, and sleepMs the time asked for.
    d.journal.push_back(e);
    if (d.sleepObserver) d.sleepObserver(milliseconds);
    if (d.realSleep && milliseconds) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // extern "C"
