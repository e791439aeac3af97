#include "testhost/AcceleratorText.h"

#include <cstdlib>

namespace {

struct NamedKey {
    const char* name;
    WORD vk;
};

const NamedKey kNamedKeys[] = {
    {"Delete", VK_DELETE}, {"Del", VK_DELETE}, {"Insert", VK_INSERT}, {"Ins", VK_INSERT},
    {"Backspace", VK_BACK}, {"Home", VK_HOME}, {"End", VK_END}, {"Page Up", VK_PRIOR},
    {"PgUp", VK_PRIOR}, {"Page Down", VK_NEXT}, {"PgDn", VK_NEXT}, {"Tab", VK_TAB},
    {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE}, {"Space", VK_SPACE}, {"Up", VK_UP},
    {"Down", VK_DOWN}, {"Left", VK_LEFT}, {"Right", VK_RIGHT},
};

struct NamedModifier {
    const char* name;
    BYTE flag;
};

const NamedModifier kModifiers[] = {
    {"Ctrl", FCONTROL}, {"Shift", FSHIFT}, {"Alt", FALT},
};

}  // namespace

bool AcceleratorText::Parse(const std::string& menuText, WORD command, ACCEL* accel)
{
    size_t tab = menuText.find('\t');
    if (tab == std::string::npos)
        return false;
    std::string rest = menuText.substr(tab + 1);
    BYTE flags = FVIRTKEY;
    for (bool more = true; more;) {
        more = false;
        for (const NamedModifier& modifier : kModifiers) {
            std::string prefix = std::string(modifier.name) + "+";
            if (rest.size() > prefix.size() && rest.compare(0, prefix.size(), prefix) == 0) {
                flags |= modifier.flag;
                rest.erase(0, prefix.size());
                more = true;
            }
        }
    }
    WORD vk = 0;
    if (!KeyFromName(rest, &vk))
        return false;
    *accel = {flags, vk, command};
    return true;
}

bool AcceleratorText::KeyFromName(const std::string& name, WORD* vk)
{
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
        *vk = static_cast<BYTE>(name[0]);
        return true;
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int number = std::atoi(name.c_str() + 1);
        if (number >= 1 && number <= 24) {
            *vk = static_cast<WORD>(VK_F1 + number - 1);
            return true;
        }
    }
    for (const NamedKey& key : kNamedKeys) {
        if (name == key.name) {
            *vk = key.vk;
            return true;
        }
    }
    return false;
}
