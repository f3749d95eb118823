/*
 * Reads menu labels in which '&' marks the shortcut letter and "&&" stands for a plain ampersand:
 * "R&&D &List" shows as "R&D List" and has the key 'l'.
 */
#include "platform/popup_menu.h"

namespace platform {

std::string MenuLabelText(std::string_view label)
{
    std::string text;
    for (size_t i = 0; i < label.size(); ++i) {
        // An '&' at the very end marks nothing and is kept.
        if (label[i] == '&' && i + 1 < label.size())
            ++i;
        text += label[i];
    }
    return text;
}

char MenuLabelKey(std::string_view label)
{
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&')
            continue;
        if (label[i + 1] != '&') {
            const char c = label[i + 1];
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        ++i;
    }
    return 0;
}

} // namespace platform
