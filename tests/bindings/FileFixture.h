// A fresh folder per test, the Edit bar as the command menu bar, and byte-level file helpers.
#pragma once

#include "bindings/wxKeyProfile.h"
#include "bindings/wxKeyProfileArray.h"
#include "bindings/wxMenuCmd.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

#include <memory>
#include <string>
#include <vector>

std::string ReadBytes(const wxString& path);
void WriteBytes(const wxString& path, const std::string& bytes);
std::string Utf8(const wxString& text);

class FileFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    wxString PathIn(const wxString& relative) const;
    wxMenuItem* Item(int id) const { return m_bar->FindItem(id); }
    // A menu command for the given path (null item when the path leads nowhere).
    wxMenuCmd* Command(const wxString& path, const std::vector<wxString>& keys) const;
    // The commands of a profile as "description|key|key...", for comparing.
    static std::vector<wxString> Bindings(const wxKeyProfile& profile);

    wxString m_folder;
    wxString m_file;   // m_folder/TapWire/UserKBCommands.rb
    std::unique_ptr<wxMenuBar> m_bar;
};
