/*
 * Keeps followed addresses in a ring of strings, indexed by a count that goes on growing past its
 * capacity.
 */
#include "chat/browser_history.h"

#include "app/core/strings.h"

#include <algorithm>

BrowserHistory gBrowserHistory;

void BrowserHistory::Add(std::u16string_view address)
{
    Entry(count).assign(address);
    // Taken before the count grows: a fourth address gets index 3, and the position becomes 2.
    position = count - 1;
    ++count;
}

bool BrowserHistory::Contains(std::u16string_view address) const
{
    // Slots beyond the count are empty strings, which would match an empty address.
    const int held = std::min(count, kCapacity);
    return std::any_of(entries_.begin(), entries_.begin() + held, [&](const std::u16string& entry) {
        return std::equal(entry.begin(), entry.end(), address.begin(), address.end(),
                          [](char16_t a, char16_t b) { return ToAsciiLower(a) == ToAsciiLower(b); });
    });
}

void BrowserHistory::Clear()
{
    for (std::u16string& entry : entries_)
        std::u16string().swap(entry);
    count = 0;
    position = -1;
}

void ClearBrowserHistory()
{
    gBrowserHistory.Clear();
}
