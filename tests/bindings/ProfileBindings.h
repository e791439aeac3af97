// The commands of a key profile as "description|key|key...", so that two profiles compare as
// plain lines in tests and in the fuzz target of the user command file.
#pragma once

#include "bindings/wxCmd.h"
#include "bindings/wxKeyProfile.h"

#include <vector>

inline std::vector<wxString> ProfileBindings(const wxKeyProfile& profile)
{
    std::vector<wxString> lines;
    for (int n = 0; n < profile.GetCommandCount(); ++n) {
        const wxCmd* cmd = profile.GetCommand(n);
        wxString line = cmd->GetDescription();
        for (int k = 0; k < cmd->GetShortcutCount(); ++k)
            line << "|" << cmd->GetShortcut(k)->GetKeyText();
        lines.push_back(line);
    }
    return lines;
}
