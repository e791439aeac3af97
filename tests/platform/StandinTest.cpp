#include "StandinTest.h"

#include <algorithm>

std::vector<Rec> StandinTest::s_record;
std::function<LRESULT(HWND, UINT, WPARAM, LPARAM, bool*)> StandinTest::s_override;

std::ostream& operator<<(std::ostream& os, const Rec& r)
{
    return os << "{hwnd " << (void*)r.hwnd << ", msg 0x" << std::hex << r.message << ", wp 0x" << r.wParam
              << ", lp 0x" << r.lParam << std::dec << "}";
}

LRESULT CALLBACK StandinTest::RecProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    s_record.push_back(Rec{hwnd, msg, wp, lp});
    if (s_override) {
        bool handled = false;
        LRESULT r = s_override(hwnd, msg, wp, lp, &handled);
        if (handled) return r;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

void StandinTest::SetUp()
{
    standin::reset();
    standin::set_real_sleep(false);
    s_record.clear();
    s_override = nullptr;
    WNDCLASSA wc{};
    wc.lpfnWndProc = RecProc;
    wc.lpszClassName = "Rec";
    ASSERT_NE(RegisterClassA(&wc), 0);
    wc.lpszClassName = "RecChild";
    ASSERT_NE(RegisterClassA(&wc), 0);
    wc.lpszClassName = "RecDbl";
    wc.style = CS_DBLCLKS;
    ASSERT_NE(RegisterClassA(&wc), 0);
}

void StandinTest::TearDown()
{
    s_override = nullptr;
    standin::reset();
}

HWND StandinTest::makeTop(const char* title, int x, int y, int w, int h, bool visible)
{
    HWND hwnd = CreateWindowExA(0, "Rec", title, WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), x, y, w, h,
                                nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(hwnd, nullptr);
    return hwnd;
}

HWND StandinTest::makeChild(HWND parent, const char* cls, int x, int y, int w, int h, int id)
{
    HWND hwnd = CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE, x, y, w, h, parent,
                                (HMENU)(uintptr_t)id, nullptr, nullptr);
    EXPECT_NE(hwnd, nullptr);
    return hwnd;
}

void StandinTest::pump(bool translate)
{
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        if (msg.message == WM_QUIT) break;
        if (translate) TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

std::vector<Rec> StandinTest::recorded(std::function<bool(const Rec&)> keep) const
{
    std::vector<Rec> r;
    std::copy_if(s_record.begin(), s_record.end(), std::back_inserter(r), keep);
    return r;
}

std::vector<Rec> StandinTest::only(std::initializer_list<UINT> messages) const
{
    std::vector<UINT> m(messages);
    return recorded([&](const Rec& r) { return std::find(m.begin(), m.end(), r.message) != m.end(); });
}

void StandinTest::clearRecord() { s_record.clear(); }

void tap(BYTE vk)
{
    standin::inject_key(vk, false);
    standin::inject_key(vk, true);
}
void press(BYTE vk) { standin::inject_key(vk, false); }
void release(BYTE vk) { standin::inject_key(vk, true); }
