// A short list of numbers that is gone through round and round.
#pragma once

#include <array>

class CCycleList {
public:
    // A full list ignores it.
    void Add(int number)
    {
        if (count_ < static_cast<int>(items_.size()))
            items_[count_++] = number;
    }

    // Both answer 0 while the list is empty.
    int Current() const { return items_[position_]; }

    int Next()
    {
        if (++position_ >= count_)
            position_ = 0;
        return Current();
    }

    bool empty() const { return count_ == 0; }

private:
    std::array<int, 32> items_{};
    int count_ = 0;
    int position_ = 0;
};
