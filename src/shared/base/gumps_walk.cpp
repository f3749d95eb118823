#include "shared/base/gumps_walk.h"

#include "shared/base/gumps.h"

namespace {

// Every frame walks the windows and their controls several times over; the lists keep their room for the next walk,
// so that a frame in which nothing changed takes nothing from the heap.
std::vector<std::vector<Weak<CGump>>> gSpareLists;

} // namespace

GumpWalk::GumpWalk()
{
    if (!gSpareLists.empty()) {
        gumps_ = std::move(gSpareLists.back());
        gSpareLists.pop_back();
    }
}

GumpWalk::~GumpWalk()
{
    if (gumps_.capacity() == 0) // moved from, or never used
        return;
    gumps_.clear();
    gSpareLists.push_back(std::move(gumps_));
}

GumpWalk GumpWalk::FrontToBack(CGump* pFront)
{
    GumpWalk walk;
    for (CGump* pGump = pFront; pGump; pGump = pGump->next())
        walk.gumps_.emplace_back(pGump);
    return walk;
}

GumpWalk GumpWalk::BackToFront(CGump* pBack)
{
    GumpWalk walk;
    for (CGump* pGump = pBack; pGump; pGump = pGump->previous())
        walk.gumps_.emplace_back(pGump);
    return walk;
}
