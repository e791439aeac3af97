// Turns the accelerator text a menu entry shows after its TAB ("Ctrl+C", "Delete") into the
// accelerator table entry that makes the shortcut work, as the application's resources pair them.
#pragma once

#include "platform/win32.h"

#include <string>

class AcceleratorText {
public:
    // False when the entry shows no accelerator text or one the host does not understand.
    static bool Parse(const std::string& menuText, WORD command, ACCEL* accel);

private:
    static bool KeyFromName(const std::string& name, WORD* vk);
};
