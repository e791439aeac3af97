#include "StandinTest.h"

#include <chrono>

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
    for (auto& c : cases) EXPECT_EQ(MessageBoxA(nullptr, "text", "TapWire", c.type), c.answer);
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
    keybd_event('A', 0x1E, 0, 0);
    Sleep(20);
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    SendInput(1, &in, sizeof in);
    const auto& j = standin::journal();
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(j[0].kind, standin::JournalKind::Key);
    EXPECT_EQ(j[1].kind, standin::JournalKind::Sleep);
    EXPECT_EQ(j[2].kind, standin::JournalKind::Mouse);
    EXPECT_LE(j[0].ms, j[1].ms);
    EXPECT_GE(j[2].ms - j[0].ms, 20u);
    EXPECT_LE(j[2].ms, standin::now_ms());
}
