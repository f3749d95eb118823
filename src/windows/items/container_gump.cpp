/*
 * Shows an open container as a window and turns the mouse over it into clicks, uses, pick-ups and
 * drops. RedrawItems composes the container's picture and its items into frame 0, which Draw
 * copies out, so a change to an item shows once its area is redrawn. The mouse handlers share
 * clickState, leftDown, dragStarted and hoverItem: a press starts the double-click wait, and a
 * second press, a drag or HandleMouseTick ends it. Item positions are pixels in the window.
 */
#include "windows/items/container_gump.h"

#include "app/core/exit_list.h"
#include "app/game_state.h"
#include "app/main_window.h"
#include "audio/sound_manager.h"
#include "net/builders.h"
#include "net/handlers/targets.h"
#include "platform/clock.h"
#include "render/colour.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "text/bark_gump.h"
#include "text/language_manager.h"
#include "ui/button_gump.h"
#include "ui/drag_gump.h"
#include "ui/icon_grid.h"
#include "windows/commerce/trade_gump.h"
#include "world/container.h"
#include "world/layer.h"
#include "world/mobile.h"
#include "world/tile_data.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <vector>

Weak<CGump> gLayer29ContainerGump;

namespace {

constexpr GumpArt kBoardPicture = 2330; // drawn lower, under a strip of its own
constexpr GumpArt kOtherBoardPicture = 2350;
constexpr int kBoardOffsetY = 20;
constexpr GumpArt kBackpackPicture = 60;
constexpr GumpArt kBackpackIcon = 80;
constexpr Rect kMinimiseButton{103, 161, 123, 180}; // its last pixels
constexpr GumpArt kAnimatedPicture = 9;
constexpr GumpArt kFirstAnimationFrame = 69;
constexpr Point kAnimationAt{45, 30};
constexpr int kFirstAnimationWait = 20;
constexpr int kShortestAnimationWait = 5;
constexpr int kAnimationWaitSpread = 20;
// Added to a piece's graphic to get its gump art: 13700 gives 2331.
constexpr int kPieceToGumpArt = -11369;
constexpr int kCensoredFleshArt = 24871;
constexpr Point kSecondCopy{5, 5};
constexpr int kDragDistance = 4;
constexpr int kHighlightDrawHue = 53;
constexpr Hue kLastVisibleHue = 60000;
constexpr int kBeyondVisibleDrawHue = 1;
// The low 14 bits of an item's hue are its colour number: 0x8021 gives 0x21, or 33.
constexpr Hue kHueNumberBits = 0x3FFF;
constexpr PacketPlace kInside{0xFFFF, 0xFFFF, 0};

// Shared by all animated pictures.
int gAnimationWait = kFirstAnimationWait;

struct ContainerSounds {
    std::initializer_list<GumpArt> pictures;
    int opening;
    int closing;
};

const ContainerSounds kSounds[] = {
    {{60, 61}, 72, 88},
    {{62, 72, 77, 81}, 47, 46},
    {{63, 65}, 79, 88},
    {{66, 67, 68, 73, 74, 75, 76, 78, 79}, 45, 44},
};

// Null for a picture that is in no row, such as 9; such a window opens and closes without a sound.
const ContainerSounds* SoundsOf(GumpArt picture)
{
    for (const ContainerSounds& row : kSounds) {
        if (std::find(row.pictures.begin(), row.pictures.end(), picture) != row.pictures.end())
            return &row;
    }
    return nullptr;
}

bool IsBoard(GumpArt picture)
{
    return picture == kBoardPicture || picture == kOtherBoardPicture;
}

// Hair and beards of a corpse are shown on its body, not among its contents.
bool IsHiddenWearable(const CDynamicObj& item)
{
    if (item.graphic() > kGraphicMask)
        return false;
    const ItemTileData& tile = gItemTileData[item.graphic()];
    return tile.has(TileFlag::Wearable) && (tile.quality == Layer::Hair || tile.quality == Layer::FacialHair);
}

// Drawing, hit testing and ItemRect take item art from here, so they agree on the picture when
// flesh is censored.
ItemArt ArtOf(const CDynamicObj& item)
{
    if (gCensorFlesh && item.IsFlesh())
        return ItemArt(SkipDrawHandler::GetArt(kCensoredFleshArt));
    return ItemArt(item.GetArtImage());
}

bool IsHighlighted(const CDynamicObj& item, const Weak<CDynamicObj>& hover)
{
    return hover.get() == &item;
}

// Also sets the draw hue that it needs.
PixelOp ItemOperation(const CDynamicObj& item, bool highlighted, bool board)
{
    const Hue hue = item.hue & kHueNumberBits;
    const bool blood = gCensorBlood && item.IsBlood();
    if (hue == 0 && !highlighted) {
        if (board)
            return PixelCopyTransparent;
        return blood ? PixelCensorBlood : PixelCopy;
    }
    // Item hues count from 1 and draw hues from 0, so hue 33 draws as 32; a highlight replaces the
    // item's own hue.
    gDrawHue = highlighted ? kHighlightDrawHue : hue <= kLastVisibleHue ? hue - 1 : kBeyondVisibleDrawHue;
    if (board)
        return PixelHueTransparent;
    if (blood)
        return PixelCensorBlood;
    return item.GetTileFlags() & TileFlag::PartialHue && !highlighted ? PixelHueGrey : PixelHue;
}

// Item art is stored in 5:5:5; a 5:6:5 screen gets it widened, its zero pixels left out.
void CopyWidened(PixelView from, PixelView to, const Rect& area)
{
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Pixel pixel = from.row(y)[x];
            if (pixel != 0)
                to.row(y)[x] = To565(pixel);
        }
    }
}

} // namespace

// RedrawItems reads the owner, the art, the size and frame 0, so these are set up before it is
// called. The container is also given a link back to its window, which the destructor takes away.
CContainerGump::CContainerGump(Point at, CObj& container, GumpArt picture) : CGump("container gump", at)
{
    pictureOffsetY = picture == kBoardPicture ? kBoardOffsetY : 0;
    owner = &container;
    gumpArt = picture;
    if (CContainerObj* pContainer = AsContainer(&container))
        pContainer->containerGump = this;
    const Size art = GetGumpArtSize(picture);
    size = {art.width, art.height + pictureOffsetY};
    CreateFrame(0, size, "congump frame0 pBMP");
    // The backpack has a second frame, its icon, which Draw and HitTest use while the window is
    // minimised.
    if (picture == kBackpackPicture) {
        minimisedSize = CreateFrameFromArt(1, kBackpackIcon, "congump frame1 pBMP").size();
        const Rect& button = kMinimiseButton;
        AddChild<CButtonGump>(ButtonLayout{.at = button.corner(),
                                           .area = ButtonArea(button.left, button.top, button.right, button.bottom),
                                           .action = MinimizeGump});
    }
    RedrawItems(bounds());
    const CDynamicObj* pDynamic = AsDynamic(&container);
    if (pDynamic && pDynamic->layer == Layer::Bank && pDynamic->pContainer == pPlayerObject)
        gLayer29ContainerGump = this;
    if (const ContainerSounds* pSounds = SoundsOf(picture))
        SoundManager::PlaySound(pSounds->opening);
}

CContainerGump::~CContainerGump()
{
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsBarkGump() && BarkAttachedGump(*pGump) == this)
            delete pGump;
    }
    CContainerObj* pContainer = AsContainer(owner.get());
    // The container may already point to a newer window, and that link must stay.
    if (pContainer && pContainer->containerGump.get() == this)
        pContainer->containerGump = nullptr;
    // Closing the window deletes what the container holds, except for a corpse.
    if (pContainer && !pContainer->IsCorpse()) {
        // While gTearingDown is set, RedrawItems returns at once, so the deletions do not repaint
        // this window. The old value is put back rather than false, so that a larger teardown
        // around this one keeps its flag.
        const bool wasTearingDown = std::exchange(gTearingDown, true);
        pContainer->DeleteContents();
        gTearingDown = wasTearingDown;
    }
    if (gLayer29ContainerGump.get() == this) {
        gLayer29ContainerGump = nullptr;
        if (pContainer)
            pContainer->Release();
    }
    if (const ContainerSounds* pSounds = SoundsOf(gumpArt))
        SoundManager::PlaySound(pSounds->closing);
}

void CContainerGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    const Rect view = Rect::At(screenPosition(), viewSize());
    DrawPixels(frame(minimised ? 1 : 0), clip.clipped(view), PixelCopyTransparent);
}

bool CContainerGump::HitTest(Point at) const
{
    return HitTestFramePixels(at, minimised ? 1 : 0);
}

void CContainerGump::RedrawItems(const Rect& wanted)
{
    if (gTearingDown || frames.empty())
        return;
    const Rect area = gumpArt == kBoardPicture ? bounds() : wanted.clipped(bounds());
    if (area.empty())
        return;
    const PixelView picture = frames[0].view();
    // Cleared first because the art is copied with its empty pixels left out, and old contents
    // would show through there.
    FillPixels(picture, area, 0);
    DrawGumpArtClipped(PixelCopyTransparent, gumpArt, area, {0, pictureOffsetY}, picture);

    const CContainerObj* pContainer = AsContainer(owner.get());
    if (!pContainer)
        return;
    const bool board = IsBoard(gumpArt);
    const bool widen = gUse565 && !board;
    Bitmap scratch;
    // Items that have to be widened go to a scratch bitmap first; board pieces are gump art and go
    // straight to the picture.
    if (widen)
        scratch = Bitmap(size, "congump scratch");
    const PixelView target = widen ? scratch.view() : picture;
    // DrawClipped is given no target, so it has to be set before the loop.
    SkipDrawHandler::SetTarget(target);
    std::vector<const CDynamicObj*> items;
    for (const CDynamicObj* pItem : pContainer->contents)
        items.push_back(pItem);
    // Walked from last to first, so the first item is painted on top; GetItemAt searches from the
    // first and so finds the topmost.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const CDynamicObj& item = **it;
        if (IsHiddenWearable(item))
            continue;
        const Point at = item.position.tile();
        const PixelOp operation = ItemOperation(item, IsHighlighted(item, hoverItem), board);
        if (board) {
            DrawGumpArtClipped(operation, item.graphic() + kPieceToGumpArt, area, at, target);
            continue;
        }
        const ItemArt art = ArtOf(item);
        SkipDrawHandler::DrawClipped(operation, art, area, at);
        const bool plain = (item.hue & kHueNumberBits) == 0 && !IsHighlighted(item, hoverItem);
        if (item.IsDrawnDoubled())
            SkipDrawHandler::DrawClipped(plain ? PixelCopy : operation, art, area, at + kSecondCopy);
    }
    if (widen)
        CopyWidened(scratch.view(), picture, area);
}

Rect CContainerGump::ItemRect(const CDynamicObj& item) const
{
    const Size art = IsBoard(gumpArt) ? GetGumpArtSize(item.graphic() + kPieceToGumpArt) : ArtOf(item).size();
    if (art.width == 0 || art.height == 0)
        return {};
    // The second copy lies 5 pixels right and down, so art of 44 by 44 takes 49 by 49; without
    // this the copy's edge would not be repainted.
    const Point extra = !IsBoard(gumpArt) && item.IsDrawnDoubled() ? kSecondCopy : Point{};
    return Rect::At(item.position.tile(), {art.width + extra.x, art.height + extra.y}).clipped(bounds());
}

void CContainerGump::RedrawItem(const CDynamicObj& item)
{
    if (gLoadingContainerContents)
        return;
    if (const Rect area = ItemRect(item); !area.empty())
        RedrawItems(area);
}

// Answers the topmost item with a non-zero pixel at the point, so a click through a hole in one
// item reaches the item below it.
CDynamicObj* CContainerGump::GetItemAt(Point at) const
{
    if (!bounds().contains(at))
        return nullptr;
    const CContainerObj* pContainer = AsContainer(owner.get());
    if (!pContainer)
        return nullptr;
    const bool board = IsBoard(gumpArt);
    for (CDynamicObj* pItem : pContainer->contents) {
        if (IsHiddenWearable(*pItem))
            continue;
        const Point inItem = at - pItem->position.tile();
        if (board) {
            if (GetGumpArtPixel(pItem->graphic() + kPieceToGumpArt, inItem) != 0)
                return pItem;
            continue;
        }
        const ItemArt art = ArtOf(*pItem);
        if (!art)
            continue;
        if (SkipDrawHandler::PixelAt(art, inItem) != 0)
            return pItem;
        if (pItem->IsDrawnDoubled() && SkipDrawHandler::PixelAt(art, inItem - kSecondCopy) != 0)
            return pItem;
    }
    return nullptr;
}

// A window that is one side of a trade is raised and moved by way of its trade window.
CGump& CContainerGump::TopLevel()
{
    return tradeGump ? *tradeGump : *this;
}

bool CContainerGump::IsOtherTradersSide() const
{
    return tradeGump && !IsOwnTradeContainer(*tradeGump, *this);
}

void CContainerGump::HandleLButtonDown(Point at)
{
    // BringToFront may end in the deletion of this window, so no member is touched before the
    // check.
    const Weak<CContainerGump> self = this;
    TopLevel().BringToFront();
    if (!self)
        return;
    leftDown = true;
    // clickState stays 1 after the first press until the wait runs out, a drag starts or a second
    // press makes it 2.
    if (clickState == 1) {
        clickState = 2;
    } else {
        clickState = 1;
        clickTime = platform::TickCount();
    }
    grab = at;
    hoverItem = minimised ? nullptr : GetItemAt(at);
}

// A release while clickState is 1 decides nothing: HandleMouseTick sends the single click once the
// wait is over. A refused pick-up ends here without a click. A double click restores the window or
// uses the item, unless a target is being chosen.
void CContainerGump::HandleLButtonUp(Point /*at*/)
{
    const Weak<CContainerGump> self = this;
    leftDown = false;
    if (dragStarted) {
        dragStarted = false;
        clickState = 0;
    } else if (clickState == 2) {
        clickState = 0;
        if (!gTargeting) {
            if (minimised)
                RestoreGump(*this);
            else if (!IsPlayerGhost() && hoverItem)
                CObjectManager::UseItem(*hoverItem);
        }
    } else if (clickState == 0 && hoverItem) {
        ClickHoverItem();
    }
    if (self)
        MouseManager::ReleaseCapture(this);
}

void CContainerGump::ClickHoverItem()
{
    if (gTargeting && gTargetCallback)
        gTargetCallback(hoverItem.get());
    else
        SendPacket(BuildSingleClick(hoverItem->serial));
}

// Nothing comes out of the other trader's side, nor while a ghost or while something is held.
void CContainerGump::PickUpHoverItem()
{
    // Set before the tests, so that a refused pick-up leaves it on and the release does not count
    // as a click.
    dragStarted = true;
    if (IsOtherTradersSide()) {
        // Without a hover item, further dragging moves the whole trade window.
        hoverItem = nullptr;
        return;
    }
    if (!hoverItem || gDragInProgress || IsPlayerGhost())
        return;
    leftDown = false;
    dragStarted = false;
    clickState = 0;
    CObjectManager::GetObject(*hoverItem, 0);
}

// Once the double-click time has passed after a single press, a button still down tries to pick
// the item up, and a released one sends the click.
void CContainerGump::HandleMouseTick()
{
    if (clickState != 1 || platform::TickCount() - clickTime <= platform::kDoubleClickTime)
        return;
    clickState = 0;
    if (leftDown)
        PickUpHoverItem();
    else if (hoverItem)
        ClickHoverItem();
}

void CContainerGump::HandleMouseDrag(Point at)
{
    if (hoverItem && leftDown && clickState != 0) {
        const Point moved = at - grab;
        // A move of 4 pixels on both axes still counts as a click; 5 on either axis starts the
        // pick-up.
        if (std::abs(moved.x) <= kDragDistance && std::abs(moved.y) <= kDragDistance)
            return;
        clickState = 0;
        PickUpHoverItem();
    } else if (!hoverItem && leftDown) {
        TopLevel().Move(at - grab);
    }
}

void CContainerGump::HandleMouseMove(Point at)
{
    if (gTargeting && !minimised)
        MouseManager::SetCursor(CursorType::Target);
    else
        ResetCursor(0);
    if (minimised)
        return;
    const Weak<CDynamicObj> old = hoverItem;
    // hoverItem changes before the redraws because they read it to decide the highlight: the old
    // item loses it and the new one gets it.
    hoverItem = GetItemAt(at);
    if (old.get() == hoverItem.get())
        return;
    if (old)
        RedrawItem(*old);
    if (hoverItem)
        RedrawItem(*hoverItem);
}

void CContainerGump::HandleMouseMoveAway()
{
    const Weak<CDynamicObj> old = std::exchange(hoverItem, nullptr);
    if (old)
        RedrawItem(*old);
}

void CContainerGump::HandleRButtonUp(Point at)
{
    if (CGump* pParent = parent()) {
        // A window inside another passes the click on, with the point converted through screen
        // coordinates. The parent may delete this window, so nothing follows the call but the
        // return.
        pParent->HandleRButtonUp(pParent->ScreenToGumpCoords(GumpToScreenCoords(at)));
        return;
    }
    while (CGump* pChild = firstChild())
        delete pChild;
    MouseManager::ReleaseCapture(this);
    // Has to stay last, as no member may be used after it.
    delete this;
}

void CContainerGump::HandleHelpRequest(Point at)
{
    if (const CDynamicObj* pItem = GetItemAt(at))
        SendPacket(BuildHelpTextRequest(pItem->serial, 0, LanguageManager::getUserLanguageCodeString()));
}

void CContainerGump::Update()
{
    if (gumpArt != kAnimatedPicture || frames.empty())
        return;
    if (++animCount < gAnimationWait)
        return;
    // The remainder adds up to 19, for a wait of 5 to 24 calls of Update. The wait is shared, so
    // the new one holds for other animated windows as well.
    gAnimationWait = kShortestAnimationWait + platform::RandomNumber() % kAnimationWaitSpread;
    animCount = 0;
    animFrame ^= 1;
    DrawGumpArt(PixelCopyTransparent, kFirstAnimationFrame + animFrame, kAnimationAt, frames[0].view());
}

// Answers whether a drop was sent to the server; on false the item is still held.
bool CContainerGump::DropHeldItem(Point at, Size picture)
{
    const Weak<CContainerGump> self = this;
    TopLevel().BringToFront();
    if (gDragGump)
        gDragGump->BringToFront();
    if (!self || IsOtherTradersSide())
        return false;
    const CObj* pContainer = AsObj(owner.get());
    if (!pContainer)
        return false;

    if (const CDynamicObj* pUnder = GetItemAt(at)) {
        if (pUnder->IsContainer()) {
            // A container that the picture does not fit refuses the drop outright; the item is not
            // placed beside it instead.
            if (!HeldPictureFits(pUnder->graphic(), picture))
                return false;
            SendPacket(BuildDropItem(gDragItemSerial, kInside, pUnder->serial));
            return true;
        }
        if (HeldItemStacksOnto(*pUnder)) {
            const Location& place = pUnder->position;
            SendPacket(BuildDropItem(gDragItemSerial, {place.x, place.y, place.z}, pUnder->serial));
            return true;
        }
    }

    const Rect area = GetContainerItemRect(GetContainerGumpArt(pContainer->graphic()));
    // The picture is centred on the point: 44 by 40 at 100, 80 gives the corner 78, 60.
    Point corner = at - Point{picture.width / 2, picture.height / 2};
    if (corner.x + picture.width > area.right)
        corner.x = area.right - picture.width;
    if (corner.y + picture.height > area.bottom)
        corner.y = area.bottom - picture.height;
    // Left and top are applied last, so a picture larger than the area starts at its top left
    // corner.
    corner.x = std::max(corner.x, area.left);
    corner.y = std::max(corner.y, area.top);
    const Serial container = AsDynamic(pContainer) ? AsDynamic(pContainer)->serial : 0;
    SendPacket(BuildDropItem(gDragItemSerial, {corner.x, corner.y, 0}, container));
    return true;
}

CGump* NewContainerGump(Point at, CObj& container, int art)
{
    return new CContainerGump(at, container, art);
}

void RedrawContainerItem(CGump& window, const CDynamicObj& item)
{
    // The cast holds for container windows alone; another kind of window is left as it is.
    if (window.IsContainerGump())
        static_cast<CContainerGump&>(window).RedrawItem(item);
}

void RedrawContainerItems(CGump& window, const Rect& area)
{
    if (window.IsContainerGump())
        static_cast<CContainerGump&>(window).RedrawItems(area);
}
