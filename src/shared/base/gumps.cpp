// A gump's life, its place among its siblings and on the screen, and the events that it answers by itself.
#include "shared/base/gumps.h"

#include "app/core/exit_list.h"
#include "app/main_window.h"
#include "render/back_buffer.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "text/bark_gump.h"
#include "text/translation.h"
#include "ui/icon_grid.h"
#include "windows/character/status_gump.h"
#include "windows/commerce/shop_gump.h"
#include "world/draw_item.h"

namespace {

// So many pixels of a window stay on the screen wherever it is dragged.
constexpr int kKeptOnScreen = 50;

// The bounds let a gump hang over either edge by all but `kept` pixels: a length of 200 on a
// screen of 800 may start from -150 to 750. A gump shorter than 50 must stay on the screen whole.
int ClampToScreen(int start, int length, int screenLength)
{
    const int kept = std::min(length, kKeptOnScreen);
    return std::max(std::min(start, screenLength - kept), kept - length);
}

// `first` and `last` are where the outermost members of a group start.
int ClampGroupStep(int step, int first, int last, int length, int screenLength)
{
    // The step is limited so that neither outermost member leaves the screen. With members
    // starting at 100 and 300, a length of 200 and a screen of 800, the step stays between -250
    // and 449.
    return std::max(std::min(step, screenLength - kKeptOnScreen - 1 - last), kKeptOnScreen - length - first);
}

// Where a gump's corner lies on the screen.
Point ScreenOrigin(const CGump& gump, const char* pFunction)
{
    Point origin;
    bool gameAreaRelative = false;
    for (const CGump* pGump = &gump; pGump; pGump = pGump->parent()) {
        if (!CheckPointer(pGump, pFunction, "pGump", "breaking out of loop."))
            break;
        origin += pGump->position;
        gameAreaRelative = gameAreaRelative || pGump->IsGameAreaRelative();
    }
    // The game area's corner is added once, however many gumps in the chain are relative to it. A
    // child at 5, 5 in such a window at 100, 50 lies at 135, 75 when the area starts at 30, 20.
    return gameAreaRelative ? origin + Point{gGameAreaX, gGameAreaY} : origin;
}

bool IsBarkOn(const CGump& candidate, const CGump& gump)
{
    return candidate.IsBarkGump() && BarkAttachedGump(candidate) == &gump;
}

} // namespace

CGump::CGump(std::string_view label, Point at, Size extent) : typeLabel(label), position(at), size(extent) {}

CGump::CGump(Point at, CDrawItem* pOwner, int frameCount, Size extent)
    : position(at), size(extent), owner(pOwner), gumpArt(pOwner && pOwner->IsPlayer() ? 0 : kOwnFrames),
      frames(std::max(frameCount, 0)), restorePosition(at), minimisedPosition(at)
{}

// Every other pointer to a gump is a Weak, and clears itself.
CGump::~CGump()
{
    // This body runs after the derived parts are gone, so a virtual call on the gump from here
    // reaches CGump's own version.
    if (iconSlot.x != 0)
        ReleaseIconSlot(iconSlot);
    MouseManager::ReleaseCapture(this);
    if (gFocusGump == this)
        CGumpManager::KillFocus();
    {
        const TearDownScope tearingDown;
        // Each child unlinks itself in its destructor, which moves pFirstChild_ on and ends the
        // loop.
        while (pFirstChild_)
            delete pFirstChild_;
    }
    Unlink();
    LanguageTranslationServer::forgetRequestsFor(this);
}

// Returns the list's head itself, so that linking works alike for children and top-level windows.
// The list is chosen by pParent_.
CGump*& CGump::FrontOfSiblings()
{
    return pParent_ ? pParent_->pFirstChild_ : gFrontGump;
}

CGump*& CGump::BackOfSiblings()
{
    return pParent_ ? pParent_->pLastChild_ : gBackGump;
}

void CGump::LinkInFront()
{
    // The gump must be unlinked here. When there was no front gump the list was empty, and this
    // one becomes its back as well.
    pNext_ = std::exchange(FrontOfSiblings(), this);
    (pNext_ ? pNext_->pPrevious_ : BackOfSiblings()) = this;
}

void CGump::Unlink()
{
    // The front gump and an unlinked one both lack a previous gump; only the list's head tells
    // them apart.
    const bool linked = pPrevious_ || FrontOfSiblings() == this;
    if (!linked)
        return;
    (pPrevious_ ? pPrevious_->pNext_ : FrontOfSiblings()) = pNext_;
    (pNext_ ? pNext_->pPrevious_ : BackOfSiblings()) = pPrevious_;
    pNext_ = pPrevious_ = nullptr;
}

void CGump::AddToParent(CGump* pParent)
{
    // Unlinking comes first because it finds the old list through the old pParent_.
    Unlink();
    pParent_ = pParent;
    LinkInFront();
}

void CGump::BringToFront(bool keepFocus)
{
    if (IsCharCreationGump() || IsNeverRaised())
        return;

    if (!keepFocus && gFocusGump && gFocusGump->parent() != this) {
        // Ending the focus can commit an edit that deletes this very gump, so nothing of it is
        // touched before the check.
        const Weak<CGump> self = this;
        CGumpManager::KillFocus();
        if (!self)
            return;
    }

    if (pPrevious_) {
        AddToParent(pParent_);
        if (!IsBarkGump()) {
            // The barks are raised after the gump and so come to lie in front of it.
            for (CGump* pGump : GumpWalk::BackToFront(gBackGump)) {
                if (IsBarkOn(*pGump, *this))
                    pGump->BringToFront(true);
            }
        }
    }

    // This stands outside the test above, so the bill is raised even when the shop was in front
    // already.
    if (CGump* pBill = IsShopGump() ? BillOfShop(*this) : nullptr)
        pBill->BringToFront(keepFocus);
}

Point CGump::ClampedMove(Point by) const
{
    const Size view = viewSize();
    if (const std::optional<Rect> group = IsStatusGump() ? SnapGroupCorners(*this) : std::nullopt) {
        return {ClampGroupStep(by.x, group->left, group->right, view.width, gScreenWidth),
                ClampGroupStep(by.y, group->top, group->bottom, view.height, gScreenHeight)};
    }
    // A window 200 wide at 700, moved by 100 on a screen of 800, may only reach 750, so the step
    // returned is 50.
    const Point wanted = position + by;
    const Point allowed{ClampToScreen(wanted.x, view.width, gScreenWidth),
                        ClampToScreen(wanted.y, view.height, gScreenHeight)};
    return allowed - position;
}

void CGump::Move(Point by, bool clamp)
{
    const Point step = clamp ? ClampedMove(by) : by;
    position += step;
    // The barks take the step as already clamped, without a clamp of their own, and so keep their
    // distance from the gump.
    for (CGump* pGump : TopLevelGumps()) {
        if (IsBarkOn(*pGump, *this))
            pGump->Move(step, false);
    }
}

Point CGump::GumpToScreenCoords(Point point) const
{
    return point + ScreenOrigin(*this, "CGump::GumpToScreenCoords");
}

Point CGump::ScreenToGumpCoords(Point point) const
{
    return point - ScreenOrigin(*this, "CGump::ScreenToGumpCoords");
}

// A gump that has no use for a click must still let go of the mouse, or no other window would get one again.
void CGump::HandleLButtonUp(Point)
{
    MouseManager::ReleaseCapture(this);
}

void CGump::HandleRButtonUp(Point)
{
    MouseManager::ReleaseRButtonCapture();
}

void CGump::HandleMouseMove(Point)
{
    ResetCursor(0);
}

void CGump::HandleMouseMoveAway()
{
    MouseManager::SetCursor(CursorType::Automatic);
}

int CGump::GetHelpTextId(Point) const
{
    return helpTextId == kHelpTextOfArt ? gumpArt : helpTextId;
}

bool CGump::RaiseParent()
{
    const Weak<CGump> self = this;
    if (pParent_)
        pParent_->BringToFront();
    return self != nullptr;
}

void CGump::ForwardRButtonDown(Point at)
{
    if (pParent_)
        pParent_->HandleRButtonDown(at);
}

void CGump::ForwardRButtonUp(Point at)
{
    MouseManager::ReleaseRButtonCapture();
    // The parent may close on this and delete the control too, so the call comes last.
    if (pParent_)
        pParent_->HandleRButtonUp(at);
}

void DeleteGumpCallback(CGump& window)
{
    delete &window;
}
