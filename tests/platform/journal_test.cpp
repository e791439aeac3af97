#include "StandinTest.h"

#include <chrono>
#include <functional>
#include <iostream>
#include <sstream>

namespace {
std::vector<DWORD> g_observed;
void observer(DWORD ms)
{
    g_observed.push_back(ms);
    standin::inject_key('A', false);  // "the user" acts while the thread waits
}
}  // namespace

class Journal : public StandinTest {};

TEST_F(Journal, MessageBoxUnattendedReturnsTheDefaultButtonAtOnce)
{
    EXPECT_TRUE(standin::unattended());
    struct {
        UINT type;
        int answer;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
    };
    // An answer waiting on the terminal is not read, and nothing is shown there.
    std::istringstream typed("2\n2\n2\n2\n2\n2\n");
    std::streambuf* terminal = std::cin.rdbuf(typed.rdbuf());
    testing::internal::CaptureStderr();
    for (auto& c : cases) EXPECT_EQ(MessageBoxA(nullptr, "text", "TapWire", c.type), c.answer);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    std::cin.rdbuf(terminal);
    EXPECT_EQ(typed.tellg(), 0);
    const auto& j = standin::journal();
    ASSERT_EQ(j.size(), 6u);
    EXPECT_EQ(j[0].kind, standin::JournalKind::MessageBox);
    EXPECT_EQ(j[0].caption, "TapWire");
    EXPECT_EQ(j[0].text, "text");
    standin::journal_message_box("Message", "TapWire DLL Mouse hook failed");
    EXPECT_EQ(standin::journal().back().caption, "Message");
    standin::clear_journal();
    EXPECT_TRUE(standin::journal().empty());
}

TEST_F(Journal, MessageBoxInteractiveShowsTheBoxAndTakesTheAnswer)
{
    standin::set_unattended(false);
    const struct {
        const char* typed;
        UINT type;
        int answer;
    } cases[] = {
        {"2\n", MB_YESNO, IDNO},
        {"cancel\n", MB_OKCANCEL, IDCANCEL},
        {"\n", MB_YESNO | MB_DEFBUTTON2, IDNO},  // no answer: the default button
        {"", MB_OK, IDOK},                        // end of input: the default button
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::istringstream typed(c.typed);
        std::streambuf* terminal = std::cin.rdbuf(typed.rdbuf());
        testing::internal::CaptureStderr();
        int answer = MessageBoxA(nullptr, "Save changes?", "TapWire", c.type);
        std::string shown = testing::internal::GetCapturedStderr();
        std::cin.rdbuf(terminal);
        EXPECT_EQ(answer, c.answer);
        EXPECT_NE(shown.find("[TapWire] Save changes?"), std::string::npos) << shown;
    }
    EXPECT_EQ(standin::journal().size(), 4u);
}

TEST_F(Journal, SleepIsJournaledObservedAndOptionallyReal)
{
    g_observed.clear();
    standin::set_sleep_observer(observer);
    auto t0 = std::chrono::steady_clock::now();
    Sleep(500);  // real sleep is off in the fixture
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(400));
    EXPECT_EQ(g_observed, (std::vector<DWORD>{500}));
    EXPECT_LT(GetAsyncKeyState('A'), 0);
    standin::set_sleep_observer(nullptr);
    standin::set_real_sleep(true);
    t0 = std::chrono::steady_clock::now();
    Sleep(30);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(30));
    const auto& j = standin::journal();
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0].kind, standin::JournalKind::Sleep);
    EXPECT_EQ(j[0].sleepMs, 500u);
    EXPECT_EQ(j[1].sleepMs, 30u);
}

TEST_F(Journal, TimeStampsOfKeybdEventSendInputAndSleep)
{
    standin::set_real_sleep(true);
    Sleep(20);  // the clock has moved on from the stand-in's start
    standin::clear_journal();
    INPUT key{};
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = 'B';
    INPUT click{};
    click.type = INPUT_MOUSE;
    click.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    const struct {
        standin::JournalKind kind;
        std::function<void()> call;
    } calls[] = {
        {standin::JournalKind::Key, [] { keybd_event('A', 0x1E, 0, 0); }},
        {standin::JournalKind::Sleep, [] { Sleep(20); }},
        {standin::JournalKind::Key, [&] { SendInput(1, &key, sizeof key); }},
        {standin::JournalKind::Mouse, [&] { SendInput(1, &click, sizeof click); }},
    };
    std::vector<std::pair<DWORD, DWORD>> spans;  // the clock before and after each call
    for (const auto& c : calls) {
        DWORD before = standin::now_ms();
        c.call();
        spans.push_back({before, standin::now_ms()});
    }
    const auto& j = standin::journal();
    ASSERT_EQ(j.size(), 4u);
    for (size_t i = 0; i < j.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(j[i].kind, calls[i].kind);
        EXPECT_GE(j[i].ms, spans[i].first);
        EXPECT_LE(j[i].ms, spans[i].second);
    }
    EXPECT_GE(j[2].ms - j[1].ms, 20u);  // a sleep is stamped when it begins
}
