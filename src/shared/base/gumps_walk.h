// A walk over sibling gumps that survives whatever its body does. It visits the gumps that were in the list when it
// began, in the order they had then, less those deleted since:
//
//     for (CGump* pGump : TopLevelGumps())
//         if (pGump->IsClosable())
//             delete pGump;
#pragma once

#include "app/core/live_object.h"

#include <cstddef>
#include <utility>
#include <vector>

class CGump;

class GumpWalk {
public:
    GumpWalk(GumpWalk&&) noexcept = default;
    GumpWalk& operator=(GumpWalk&&) = delete;
    ~GumpWalk();

    static GumpWalk FrontToBack(CGump* pFront);
    static GumpWalk BackToFront(CGump* pBack);

    struct End {};

    CGump* operator*() const { return gumps_[at_]; }
    bool operator!=(End) const { return at_ < gumps_.size(); }

    void operator++()
    {
        do
            ++at_;
        while (at_ < gumps_.size() && !gumps_[at_]);
    }

    // A walk is its own iterator, and is used up by one loop.
    GumpWalk begin() { return std::move(*this); }
    End end() const { return {}; }

private:
    GumpWalk(); // with a list whose room an earlier walk has left

    std::vector<Weak<CGump>> gumps_;
    size_t at_ = 0;
};
