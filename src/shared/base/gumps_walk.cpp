#include "shared/base/gumps_walk.h"

#include "shared/base/gumps.h"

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
