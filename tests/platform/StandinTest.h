// The fixture of the stand-in's unit tests: a fresh desktop per test, a recording window class,
// and helpers to pump messages and read the recorded sequence.
#pragma once

#include "platform/standin.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct Rec {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Rec& o) const
    {
        return hwnd == o.hwnd && message == o.message && wParam == o.wParam && lParam == o.lParam;
    }
};
std::ostream& operator<<(std::ostream& os, const Rec& r);

class StandinTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A top-level window of class "Rec" (records every message, then DefWindowProcA).
    HWND makeTop(const char* title = "Main - SketchUp", int x = 100, int y = 100, int w = 400, int h = 300,
                 bool visible = true);
    HWND makeChild(HWND parent, const char* cls = "RecChild", int x = 10, int y = 10, int w = 100, int h = 80,
                   int id = 0);
    // Runs the loop (Peek/Translate/Dispatch) until nothing is pending.
    void pump(bool translate = true);
    std::vector<Rec> recorded(std::function<bool(const Rec&)> keep) const;
    // Recorded messages of these kinds only.
    std::vector<Rec> only(std::initializer_list<UINT> messages) const;
    void clearRecord();

    static std::vector<Rec> s_record;
    static std::function<LRESULT(HWND, UINT, WPARAM, LPARAM, bool*)> s_override;
    static LRESULT CALLBACK RecProc(HWND, UINT, WPARAM, LPARAM);
};

// Injection helpers.
void tap(BYTE vk);
void press(BYTE vk);
void release(BYTE vk);
