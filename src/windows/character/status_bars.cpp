// The status window and the bars under the mouse: targeting through them, moving them, snapping them into groups,
// double clicks and closing.

#include "windows/character/status_gump.h"

#include "net/handlers/targets.h"
#include "platform/input.h"
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "ui/icon_grid.h"
#include "world/mobile.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A harmful or helpful target on a mobile that may not freely take it is asked about first.
bool NeedsConfirmation(const CMobile& mobile)
{
    if (!gNotorietyQuery)
        return false;
    // Only a harmful or helpful cursor can raise the question; with a neutral one both halves are
    // false and the target is sent straight away.
    return (gTargetFlag == TargetCursorFlag::Harmful && !mobile.CanHarmFreely()) ||
           (gTargetFlag == TargetCursorFlag::Beneficial && !mobile.CanHelpFreely());
}

// The cast is made only after the gump has said that it is a status gump, so null and other
// windows both come back as null.
CStatusGump* AsStatus(CGump* pGump)
{
    return pGump && pGump->IsStatusGump() ? static_cast<CStatusGump*>(pGump) : nullptr;
}

// The neighbour links that each side of a snap sets: this bar's link to the other, and the other's back to this one.
struct SideLinks {
    // The side is where this bar lies as seen from the other. For Right, this bar's left neighbour
    // is the other bar, and the other's right neighbour is this one.
    CStatusGump::Side side;
    Weak<CStatusGump> CStatusGump::*mine;
    Weak<CStatusGump> CStatusGump::*theirs;
};
constexpr SideLinks kSideLinks[] = {
    {CStatusGump::Right, &CStatusGump::leftBar, &CStatusGump::rightBar},
    {CStatusGump::Left, &CStatusGump::rightBar, &CStatusGump::leftBar},
    {CStatusGump::Below, &CStatusGump::topBar, &CStatusGump::bottomBar},
    {CStatusGump::Above, &CStatusGump::bottomBar, &CStatusGump::topBar},
};

const SideLinks& LinksOf(CStatusGump::Side side)
{
    // None has no row in the table, so the side must be a real one. JoinCandidate meets this
    // because DragAlone sets candidate and side together.
    return *std::ranges::find(kSideLinks, side, &SideLinks::side);
}

void Link(CStatusGump* pFrom, Weak<CStatusGump> CStatusGump::*link, CStatusGump* pTo,
          Weak<CStatusGump> CStatusGump::*back)
{
    // Links are made in pairs or not at all. JoinCandidate relies on this when it passes a corner
    // neighbour that may not exist.
    if (!pFrom || !pTo)
        return;
    pFrom->*link = pTo;
    pTo->*back = pFrom;
}

} // namespace

void CStatusGump::HandleLButtonDown(Point at)
{
    leftDown = true;
    // The target callback may destroy this bar, so a weak handle is tested before any member is
    // touched again.
    const Weak<CGump> self = this;
    if (gTargeting && gTargetCallback) {
        CMobile* pMobile = AsMobile(owner.get());
        if (pMobile && NeedsConfirmation(*pMobile)) {
            ConfirmCriminalAction(pMobile->serial);
        } else {
            // The target is held weakly for the same reason: the callback may remove it, and then
            // there is nothing to invalidate.
            const Weak<CDrawItem> target = owner;
            gTargetCallback(owner.get());
            if (target)
                target->Invalidate();
        }
        if (!self)
            return;
    }
    BringGroupToFront();
    click.Press(at);
}

void CStatusGump::BringGroupToFront()
{
    if (!groupHead) {
        BringToFront();
        return;
    }
    for (CStatusGump* pMember : GroupMembers())
        pMember->BringToFront();
}

// The offset is taken from the point of the press. A bar in a group carries the whole group along
// and looks for no new neighbour; only a bar outside a group can snap.
void CStatusGump::HandleMouseDrag(Point at)
{
    click.Drag(at);
    if (!leftDown)
        return;
    const Point by = at - click.point;
    if (!groupHead) {
        DragAlone(by);
        return;
    }
    // The others follow by the distance this bar really went, read from its position before and
    // after, so the group keeps its shape even if Move did not go the full way.
    const Point before = position;
    Move(by);
    const Point moved = position - before;
    for (CStatusGump* pMember : GroupMembers()) {
        if (pMember != this)
            pMember->Move(moved, false);
    }
}

// In bar form it looks for a bar to lie against, and goes there.
void CStatusGump::DragAlone(Point by)
{
    Move(by);
    if (!minimised)
        return;
    // The candidate is chosen afresh on each drag, so pulling the bar away before the release
    // gives up the snap.
    snapCandidate = nullptr;
    snapSide = None;
    for (CGump* pGump : TopLevelGumps()) {
        CStatusGump* pOther = AsStatus(pGump);
        if (!pOther || pOther == this || !pOther->minimised)
            continue;
        if (const Side side = CheckSnap(*pOther); side != None) {
            snapCandidate = pOther;
            snapSide = side;
            break;
        }
    }
    const CStatusGump* pOther = snapCandidate;
    if (!pOther)
        return;
    // To the right or below, the other bar's size sets the distance; to the left or above, this
    // bar's own does. With the other at x 300 and both bars 150 wide, Right gives 450 and Left
    // gives 150.
    const Size mine = minimisedSize;
    const Size theirs = pOther->minimisedSize;
    switch (snapSide) {
    case Right:
        position = {pOther->position.x + theirs.width, pOther->position.y};
        break;
    case Left:
        position = {pOther->position.x - mine.width, pOther->position.y};
        break;
    case Below:
        position = {pOther->position.x, pOther->position.y + theirs.height};
        break;
    case Above:
        position = {pOther->position.x, pOther->position.y - mine.height};
        break;
    case None:
        break;
    }
}

// The bars must be less than one bar size apart on both axes, and the axis with the larger
// distance picks the side. At dx 120, dy 10 the answer is Right; at dx -10, dy -30 it is Above.
// Equal distances count as vertical. A side that already has a neighbour gives None, and no second
// side is tried.
CStatusGump::Side CStatusGump::CheckSnap(const CStatusGump& other) const
{
    const int dx = position.x - other.position.x;
    const int dy = position.y - other.position.y;
    if (std::abs(dx) >= minimisedSize.width || std::abs(dy) >= minimisedSize.height)
        return None;
    if (std::abs(dy) < std::abs(dx)) {
        if (dx < 0)
            return other.leftBar ? None : Left;
        return other.rightBar ? None : Right;
    }
    if (dy < 0)
        return other.topBar ? None : Above;
    return other.bottomBar ? None : Below;
}

void CStatusGump::HandleLButtonUp(Point /*at*/)
{
    // Alt at the release takes the bar out of its group, before a waiting candidate is joined.
    if (platform::HeldModifiers().alt)
        Unsnap();
    if (snapCandidate)
        JoinCandidate();
    snapCandidate = nullptr;
    snapSide = None;
    MouseManager::ReleaseCapture(this);
    leftDown = false;
    // The double click comes last, when the snap, the capture and the button state have been
    // settled.
    if (click.Release())
        HandleDoubleClick();
}

// Lies against the candidate on its side, completes the grid corner-wise, and joins the candidate's group.
void CStatusGump::JoinCandidate()
{
    CStatusGump* pOther = snapCandidate;
    const SideLinks& links = LinksOf(snapSide);
    Link(this, links.mine, pOther, links.theirs);
    // The bar may also touch a neighbour of its candidate's neighbour. Say A has B above it and C
    // stands right of B: a bar that joins A on the right lies under C, found as A's topBar and
    // then its rightBar, and the two are linked as well.
    if (snapSide == Right || snapSide == Left) {
        const auto across = snapSide == Right ? &CStatusGump::rightBar : &CStatusGump::leftBar;
        if (CStatusGump* pAbove = pOther->topBar)
            Link(this, &CStatusGump::topBar, (pAbove->*across).get(), &CStatusGump::bottomBar);
        if (CStatusGump* pBelow = pOther->bottomBar)
            Link(this, &CStatusGump::bottomBar, (pBelow->*across).get(), &CStatusGump::topBar);
    } else {
        const auto down = snapSide == Below ? &CStatusGump::bottomBar : &CStatusGump::topBar;
        if (CStatusGump* pLeft = pOther->leftBar)
            Link(this, &CStatusGump::leftBar, (pLeft->*down).get(), &CStatusGump::rightBar);
        if (CStatusGump* pRight = pOther->rightBar)
            Link(this, &CStatusGump::rightBar, (pRight->*down).get(), &CStatusGump::leftBar);
    }
    // A group is a single chain from its head, and each member points to that head. A newcomer
    // goes to the end; a candidate that stood alone first becomes the head of a new group and its
    // own groupHead.
    if (CStatusGump* pHead = pOther->groupHead) {
        CStatusGump* pLast = pHead;
        while (pLast->groupNext)
            pLast = pLast->groupNext;
        pLast->groupNext = this;
        groupHead = pHead;
    } else {
        pOther->groupHead = pOther;
        pOther->groupNext = this;
        groupHead = pOther;
    }
    groupHead->SetGroupExtremes();
}

// The walk starts at the head, so any member gives the same list, and a bar outside a group gives
// an empty one. It is a copy, so callers may change the links while they go through it.
std::vector<CStatusGump*> CStatusGump::GroupMembers() const
{
    std::vector<CStatusGump*> members;
    for (CStatusGump* pMember = groupHead; pMember; pMember = pMember->groupNext)
        members.push_back(pMember);
    return members;
}

// Held by the head: the members that lie furthest out on each side.
void CStatusGump::SetGroupExtremes()
{
    // Members are stored, not coordinates, so the extremes stay right while the group moves as
    // one.
    const std::vector<CStatusGump*> members = GroupMembers();
    if (members.empty())
        return;
    const auto byX = [](const CStatusGump* p) { return p->position.x; };
    const auto byY = [](const CStatusGump* p) { return p->position.y; };
    groupLeftmost = *std::ranges::min_element(members, {}, byX);
    groupRightmost = *std::ranges::max_element(members, {}, byX);
    groupTopmost = *std::ranges::min_element(members, {}, byY);
    groupBottommost = *std::ranges::max_element(members, {}, byY);
}

// Takes this bar out of its group and mends the rest. The destructor calls it too, so no other bar
// keeps a link to one that is gone.
void CStatusGump::Unsnap()
{
    CStatusGump* pHead = groupHead;
    if (!pHead)
        return;
    std::vector<CStatusGump*> rest;
    for (CStatusGump* pMember : GroupMembers()) {
        if (pMember != this)
            rest.push_back(pMember);
    }
    // The chain is rebuilt in its old order. The first one left becomes the head, which also
    // covers the case where this bar was the head.
    for (size_t i = 0; i < rest.size(); ++i) {
        rest[i]->groupHead = rest.front();
        rest[i]->groupNext = i + 1 < rest.size() ? rest[i + 1] : nullptr;
    }
    if (rest.size() >= 2) {
        rest.front()->SetGroupExtremes();
    } else if (rest.size() == 1) {
        // One bar is no group: it loses its head and links, and so can be dragged and snapped
        // alone again.
        CStatusGump& last = *rest.front();
        last.groupHead = last.groupNext = nullptr;
        last.leftBar = last.rightBar = last.topBar = last.bottomBar = nullptr;
        last.groupLeftmost = last.groupRightmost = last.groupTopmost = last.groupBottommost = nullptr;
    }
    // Each neighbour's link back is cleared only if it still names this bar. This must come before
    // the bar's own links are cleared, since they lead to the neighbours.
    for (const SideLinks& links : kSideLinks) {
        if (CStatusGump* pNeighbour = this->*links.theirs; pNeighbour && pNeighbour->*links.mine == this)
            pNeighbour->*links.mine = nullptr;
    }
    groupHead = groupNext = nullptr;
    leftBar = rightBar = topBar = bottomBar = nullptr;
    groupLeftmost = groupRightmost = groupTopmost = groupBottommost = nullptr;
}

void CStatusGump::HandleMouseTick()
{
    click.Tick();
}

void CStatusGump::HandleDoubleClick()
{
    if (!minimised) {
        Unsnap();
        return;
    }
    if (owner && owner->IsPlayer()) {
        // Both forms draw into the overlay frame, so the bar's gauges are wiped before the full
        // picture is shown.
        frames[kOverlayFrame].Clear();
        RestoreGump(*this);
        Unsnap();
        return;
    }
    if (GraphicManager::pMapGump)
        DoubleClickObject(owner.get());
}

void CStatusGump::HandleRButtonUp(Point /*at*/)
{
    MouseManager::ReleaseRButtonCapture();
    if (!groupHead) {
        delete this;
        return;
    }
    // Each delete runs Unsnap and changes the chain, so the members are collected first, and
    // weakly in case one goes along with another. This bar is among them, so nothing after the
    // loop may use it.
    std::vector<Weak<CStatusGump>> members;
    for (CStatusGump* pMember : GroupMembers())
        members.emplace_back(pMember);
    for (const Weak<CStatusGump>& member : members)
        delete member.get();
}

std::optional<Rect> SnapGroupCorners(const CGump& status)
{
    if (!status.IsStatusGump())
        return std::nullopt;
    const CStatusGump* pHead = static_cast<const CStatusGump&>(status).groupHead;
    if (!pHead || !pHead->groupLeftmost || !pHead->groupRightmost || !pHead->groupTopmost || !pHead->groupBottommost)
        return std::nullopt;
    // These are the corners of positions, not of the area covered: the size of the rightmost and
    // lowest bars is not added. Bars at 100, 50 and 250, 50 give 100, 50, 250, 50.
    return Rect{pHead->groupLeftmost->position.x, pHead->groupTopmost->position.y, pHead->groupRightmost->position.x,
                pHead->groupBottommost->position.y};
}
