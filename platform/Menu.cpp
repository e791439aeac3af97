/*
 * Finds an item's mnemonic, taking "&&" as a literal ampersand: "Save && E&xit" gives 'X', and a
 * lone "&" at the end gives 0.
 */
#include "platform/Menu.h"

#include <cctype>

namespace standin {
namespace detail {

int Menu::mnemonicOf(const std::string& text)
{
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return std::toupper((unsigned char)text[i + 1]);
    }
    return 0;
}

}  // namespace detail
}  // namespace standin
