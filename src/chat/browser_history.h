// The addresses that the player has followed from the game's HTML views: the browser window's way back, and what
// shows a link as visited.
#pragma once

#include <array>
#include <string>
#include <string_view>

class BrowserHistory {
public:
    static constexpr int kCapacity = 500;

    // The oldest entry gives way once the ring is full. The position becomes that of the entry before the new one.
    void Add(std::u16string_view address);

    // Ignoring the case of A-Z.
    bool Contains(std::u16string_view address) const;

    // Of a count that keeps growing: the ring holds entry index % kCapacity.
    const std::u16string& Entry(int index) const { return entries_[static_cast<size_t>(index % kCapacity)]; }
    std::u16string& Entry(int index) { return entries_[static_cast<size_t>(index % kCapacity)]; }

    void Clear();

    int count = 0;
    int position = -1; // -1 when there is nowhere to go back to
private:
    std::array<std::u16string, kCapacity> entries_;
};

extern BrowserHistory gBrowserHistory;

void ClearBrowserHistory();
