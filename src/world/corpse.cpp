/*
 * Handles corpses as containers that remember what was worn in each layer, and keeps a table
 * linking a corpse to the mobile whose death it shows. The table holds serials, not pointers, so
 * the objects are looked up at each use and may be absent. Removing a link turns the corpse to its
 * final facing and, unless told otherwise, releases the mobile.
 */
#include "world/corpse.h"

#include "app/core/report.h"
#include "shared/base/objects.h"

#include <vector>

namespace {

constexpr int kCorpseHeight = 6;

std::vector<CorpseLink> gCorpseLinks;

// A serial of 0 means not given and matches nothing. One matching serial is enough: (5, 9) finds a
// link of corpse 5 with mobile 7 as well as one of corpse 3 with mobile 9.
std::vector<CorpseLink>::iterator FindLink(Serial corpse, Serial dying)
{
    return std::find_if(gCorpseLinks.begin(), gCorpseLinks.end(), [=](const CorpseLink& link) {
        return (corpse != 0 && link.corpse == corpse) || (dying != 0 && link.dying == dying);
    });
}

void ShowCorpse(const CorpseLink& link)
{
    if (CCorpse* pCorpse = AsCorpse(CObjectManager::FindObject(link.corpse))) {
        const RedrawScope turned(*pCorpse);
        pCorpse->facing = link.fall ? link.facing : link.facing | kSecondDeathBit;
    }
}

} // namespace

CCorpse::CCorpse(Serial objectSerial, Graphic itemGraphic) : CContainerObj(objectSerial, itemGraphic, 0) {}

void CCorpse::AddToDrawList()
{
    CContainerObj::AddToDrawList();
    // Has to follow the base call, since no strips are made until the corpse is in the draw list.
    AddBigMobComponents();
}

int CCorpse::GetHeight() const
{
    return kCorpseHeight;
}

void CCorpse::RememberWorn(int wornLayer, Serial item)
{
    if (wornLayer < 0 || wornLayer >= std::ssize(wornSerials_))
        return;
    const RedrawScope dressed(*this);
    wornSerials_[wornLayer] = item;
}

CDynamicObj* CCorpse::worn(int wornLayer) const
{
    if (wornLayer < 0 || wornLayer >= std::ssize(wornSerials_) || wornSerials_[wornLayer] == 0)
        return nullptr;
    // Searched among the contents, so an item taken out of the corpse stops being worn although
    // its serial is still remembered.
    for (CDynamicObj* pItem : contents) {
        if (pItem->serial == wornSerials_[wornLayer])
            return pItem;
    }
    return nullptr;
}

void CCorpse::ReportWrongCell() const
{
    ZOReport::warning("CCorpse::RemoveFromDrawList: code would have asserted because "
                      "'DrawMapThingie::table[locY][locX] == this' evaluates to 0. Game masters meet this often.\n");
}

int AddCorpseLink(const CorpseLink& link)
{
    // The first link of a corpse stands: a later one with another mobile or facing does not
    // overwrite it.
    if (const auto found = FindLink(link.corpse, 0); found != gCorpseLinks.end())
        return static_cast<int>(found - gCorpseLinks.begin());
    gCorpseLinks.push_back(link);
    return static_cast<int>(gCorpseLinks.size());
}

CCorpse* FindCorpseOwner(Serial dying)
{
    const auto found = FindLink(0, dying);
    return found != gCorpseLinks.end() ? AsCorpse(CObjectManager::FindObject(found->corpse)) : nullptr;
}

bool HasCorpseLink(Serial corpse, Serial dying)
{
    return FindLink(corpse, dying) != gCorpseLinks.end();
}

void RemoveCorpseLink(Serial corpse, Serial dying, bool keepMobile)
{
    // Searched anew each time, since a mobile that is released removes its own links.
    for (auto found = FindLink(corpse, dying); found != gCorpseLinks.end(); found = FindLink(corpse, dying)) {
        // Copied because erasing invalidates the iterator. The link leaves the table before the
        // mobile is released, so a nested removal cannot find it again.
        const CorpseLink link = *found;
        gCorpseLinks.erase(found);
        ShowCorpse(link);
        if (CMobile* pMobile = keepMobile ? nullptr : FindMobile(link.dying); pMobile && !pMobile->IsPlayer())
            pMobile->Release();
    }
}
