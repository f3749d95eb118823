/*
 * Shows the picture that the player carries on the pointer and decides what its release does. The
 * constructors paint it, take the mouse capture and centre it; each drag event then moves it and
 * marks a paperdoll that could wear the item. HandleLButtonUp finds the gump under the pointer and
 * hands over to the drop method for it, which sends a packet or refuses. A drop that returns true
 * ends with the gump deleting itself, and the destructor undoes the capture and the mark; after a
 * refusal the item stays in hand. The item itself is described by the gDragItem globals, which
 * must be set before the gump is made.
 */
#include "ui/drag_gump.h"

#include "app/main_window.h"
#include "audio/sound_manager.h"
#include "net/builders.h"
#include "render/colour.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/mouse.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "windows/character/paperdoll_gump.h"
#include "windows/items/container_gump.h"
#include "world/graphic_range.h"
#include "world/land.h"
#include "world/map_manager.h"
#include "world/mobile.h"
#include "world/tile_data.h"

#include <cstdlib>
#include <optional>
#include <span>

namespace {

constexpr GraphicRange kGamePieces = {13700, 13729};
// Added to the item graphic: 13700 becomes gump art 2331, and 13729 becomes 2360.
constexpr int kGamePieceToGumpArt = -11369;
constexpr int kCensoredFleshArt = 24871;
constexpr int kMissingArt = kFirstItemArt;
constexpr Point kSecondCopy{5, 5};
constexpr int kMostInSmallPile = 5;
constexpr int kRefusedSound = 81;
// A drag with this serial marks no paperdoll and sends no drop packet.
constexpr Serial kNoWorldItem = 0xFFFFFFFF;
constexpr int kNoLayer = -1;

// From the pointer to the tile that a picture held at its middle stands on.
constexpr int kHalfTileSide = 22;

// Ground drops reach less far than this from the view centre.
constexpr int kGroundReach = 4;
constexpr int kEyeHeight = 12;

constexpr PacketPlace kInside{0xFFFF, 0xFFFF, 0};

// Picks one of three consecutive pictures: 1 gives step 0, 2 to 5 give step 1, and 6 or more give
// step 2.
int PileStep(int amount)
{
    return amount > kMostInSmallPile ? 2 : amount > 1 ? 1 : 0;
}

ItemArt HeldItemArt()
{
    const int graphic = gDragItemGraphic;
    int number = kFirstItemArt + graphic;
    if (HasPileArtGraphic(graphic))
        number += PileStep(gDragItemAmount);
    else if (gCensorFlesh && IsFleshGraphic(graphic))
        number = kCensoredFleshArt;
    const ItemArt art(SkipDrawHandler::GetArt(number));
    return art ? art : ItemArt(SkipDrawHandler::GetArt(kMissingArt));
}

PixelOp HeldItemOperation()
{
    // Blood censoring comes before the hue, so a dyed item of this kind is censored too and its
    // hue is not used.
    if (gCensorBlood && IsBloodGraphic(gDragItemGraphic))
        return PixelCensorBlood;
    if (gDragItemHue == 0)
        return PixelCopy;
    // The hue is state of the drawing code and not part of the operation returned, so it has to be
    // set before the item is drawn.
    SetDrawHue(gDragItemHue);
    return gDragItemTileFlags & TileFlag::PartialHue ? PixelHueGrey : PixelHue;
}

bool IsHeldStack()
{
    return gDragItemAmount > 1 && gItemTileData[gDragItemGraphic + gDragItemGraphicInc].has(TileFlag::Stackable);
}

// Item art is stored in 5:5:5, whatever the screen uses.
void ConvertTo565(PixelView picture)
{
    for (int y = 0; y < picture.height; ++y) {
        for (Pixel& pixel : std::span(picture.row(y), static_cast<size_t>(picture.width)))
            pixel = To565(pixel);
    }
}

void PaintHeldItem(CGump& drag)
{
    if (kGamePieces.contains(gDragItemGraphic)) {
        drag.CreateFrameFromArt(0, gDragItemGraphic + kGamePieceToGumpArt, "draggump frame0");
        return;
    }
    const ItemArt art = HeldItemArt();
    const bool doubled = IsHeldStack();
    // A stack is drawn twice, the second time 5 pixels right and down, so art of 40 by 30 needs a
    // frame of 45 by 35. The larger size also counts when the picture is centred or tested against
    // a container.
    const Size size{art.width() + (doubled ? kSecondCopy.x : 0), art.height() + (doubled ? kSecondCopy.y : 0)};
    Bitmap& picture = drag.CreateFrame(0, size, "draggump frame0");
    const PixelOp operation = HeldItemOperation();
    SkipDrawHandler::SetTarget(picture.view());
    SkipDrawHandler::Draw(operation, art, {});
    if (doubled)
        SkipDrawHandler::Draw(operation, art, kSecondCopy);
    // Converted once, after both copies are drawn; a copy drawn later would mix 5:5:5 pixels into
    // a 5:6:5 picture.
    if (gUse565)
        ConvertTo565(picture.view());
}

CMobile* MobileOf(const CGump& paperdoll)
{
    return AsMobile(const_cast<CDrawItem*>(paperdoll.owner.get()));
}

int HeldItemLayer()
{
    return gItemTileData[gDragItemGraphic + gDragItemGraphicInc].quality;
}

// The layer must be free: an item already worn there rules the paperdoll out as a target.
bool CanWearHeldItemOn(const CGump& paperdoll)
{
    const CMobile* pMobile = MobileOf(paperdoll);
    return pMobile && (gDragItemTileFlags & TileFlag::Wearable) && !pMobile->worn(HeldItemLayer());
}

int MeanEastSouthHeight(Point tile)
{
    const CornerHeights corners = MapManager::GetCornerHeights(tile);
    // Integer division drops the half: corners of 5 and 8 give 6.
    return (corners[1] + corners[2]) / 2;
}

// The height that an item dropped onto this drawn item comes to rest at: on the land or a surface under it in its
// cell, unless something impassable is in the way.
std::optional<int> RestingHeight(const CDrawItem& under)
{
    // Walks back through what was drawn before, passing over items that are neither surface nor
    // impassable. Surface is tested first, so something that is both, at z 10 with height 6, takes
    // the item at 16 and does not block it.
    for (const CDrawItem* pItem = &under; pItem; pItem = pItem->prevDraw) {
        if (pItem->IsLand())
            return MeanEastSouthHeight(pItem->position.tile());
        const uint32_t flags = pItem->GetTileFlags();
        if (flags & TileFlag::Surface)
            return pItem->position.z + (AsObj(pItem) ? AsObj(pItem)->GetHeight() : 0);
        if (flags & TileFlag::Impassable)
            return std::nullopt;
    }
    return 0;
}

// The game area gets the right button, and the move before it, so that the player walks.
void ForwardRightButton(CGump& drag, Point at, void (CGump::*handler)(Point))
{
    const Point onScreen = drag.GumpToScreenCoords(at);
    CMapGump* pGameArea = GraphicManager::pMapGump;
    // The drag gump is left out of the search, since it lies under the pointer itself. With a
    // window in between, the game area hears nothing.
    if (!pGameArea || CGumpManager::GetGumpAt(onScreen, &drag) != pGameArea)
        return;
    // The move handler might delete the game area, so the button handler is called only if it is
    // still there.
    const Weak<CGump> gameArea = pGameArea;
    const Point inGameArea = pGameArea->ScreenToGumpCoords(onScreen);
    pGameArea->HandleMouseMove(inGameArea);
    if (gameArea)
        (gameArea.get()->*handler)(inGameArea);
}

void SendDrop(PacketPlace place, Serial container)
{
    SendPacket(BuildDropItem(gDragItemSerial, place, container));
}

} // namespace

CDragGump::CDragGump() : CGump("drag gump")
{
    // The picture comes first because the size is read from its frame, and the position from the
    // size.
    PaintHeldItem(*this);
    size = frames[0].size();
    MouseManager::SetCapture(this);
    const Point pointer = MouseManager::GetPosition();
    position = pointer - Point{size.width / 2, size.height / 2};
    AddToParent(nullptr);
    ResetCursor(0);
    // Runs one drag step at once, so that a paperdoll already under the pointer is marked before
    // the mouse moves.
    HandleMouseDrag(ScreenToGumpCoords(pointer));
}

// Carries a picture from the gump art and not the held item; OpenGreetingCardDrag uses it.
CDragGump::CDragGump(GumpArt picture) : CGump("generic drag gump")
{
    CreateFrameFromArt(0, picture, "draggump frame0");
    size = frames[0].size();
    MouseManager::SetCapture(this);
    const Point pointer = MouseManager::GetPosition();
    position = pointer - Point{size.width / 2, size.height / 2};
    AddToParent(nullptr);
    ResetCursor(0);
    HandleMouseDrag(ScreenToGumpCoords(pointer));
}

CDragGump::~CDragGump()
{
    gDragInProgress = false;
    // Cleared only when it still names this gump, so that a drag registered in its place is kept.
    if (gDragGump.get() == this)
        gDragGump = nullptr;
    MouseManager::ReleaseCapture(this);
    ClearDropTarget();
}

void CDragGump::HandleMouseMove(Point at)
{
    MouseManager::SetCapture(this);
    HandleMouseDrag(at);
}

void CDragGump::HandleMouseDrag(Point at)
{
    // Converted before FollowPointer moves the gump, because the point is relative to the gump's
    // old position.
    const Point onScreen = GumpToScreenCoords(at);
    FollowPointer(onScreen);
    CGump* pUnder = CGumpManager::GetGumpAt(onScreen, this);
    if (gDragItemSerial != kNoWorldItem)
        UpdateDropTarget(pUnder);
    CMapGump* pGameArea = GraphicManager::pMapGump;
    // While the right button is down the game area keeps getting the drag, so the player can
    // change direction while carrying.
    if (rightDown && pGameArea && pUnder == pGameArea)
        pGameArea->HandleMouseDrag(pGameArea->ScreenToGumpCoords(onScreen));
}

void CDragGump::FollowPointer(Point onScreen)
{
    const Point corner = onScreen - Point{size.width / 2, size.height / 2};
    const Point inParent = parent() ? parent()->ScreenToGumpCoords(corner) : corner;
    // Move takes a distance, so the wanted corner is first put into the parent's coordinates and
    // the present position taken off.
    Move(inParent - position);
}

void CDragGump::UpdateDropTarget(CGump* pUnder)
{
    CGump* pOld = dropTarget;
    if (pUnder && pUnder->IsPaperdollGump()) {
        // Staying on the marked paperdoll ends here, which spares it a redraw at each mouse move.
        if (pUnder == pOld || !CanWearHeldItemOn(*pUnder))
            return;
        if (pOld)
            SetPaperdollDropLayer(*pOld, kNoLayer);
        dropTarget = pUnder;
        SetPaperdollDropLayer(*pUnder, HeldItemLayer());
        if (pOld)
            InvalidatePaperdoll(*pOld);
        InvalidatePaperdoll(*pUnder);
        return;
    }
    ClearDropTarget();
}

void CDragGump::ClearDropTarget()
{
    // Does nothing without a target, so DropOnWindow can call it and the destructor again
    // afterwards.
    if (CGump* pOld = dropTarget) {
        dropTarget = nullptr;
        SetPaperdollDropLayer(*pOld, kNoLayer);
        InvalidatePaperdoll(*pOld);
    }
}

void CDragGump::HandleMouseTick()
{
    if (CMapGump* pGameArea = GraphicManager::pMapGump)
        pGameArea->HandleMouseTick();
}

// The right button walks the player while the item is carried.
void CDragGump::HandleRButtonDown(Point at)
{
    // Set wherever the press falls, even over a window; HandleMouseDrag reads it once the pointer
    // is over the game area.
    rightDown = true;
    ForwardRightButton(*this, at, &CGump::HandleRButtonDown);
}

void CDragGump::HandleRButtonUp(Point at)
{
    rightDown = false;
    ForwardRightButton(*this, at, &CGump::HandleRButtonUp);
}

void CDragGump::HandleLButtonUp(Point at)
{
    // The text over an item lets the drop through to what lies under it; over a mobile or a corpse it holds it.
    const Point onScreen = GumpToScreenCoords(at);
    CGump* pTarget = CGumpManager::GetGumpAt(onScreen, this, Barks::Pickable);
    const bool isDropTarget = pTarget && pTarget->IsDropTarget();
    if (greetingCard && gEnableMessenger && !isDropTarget) {
        delete this;
        return;
    }
    // A release over something that takes no drops leaves the item on the pointer.
    if (!isDropTarget)
        return;
    const bool overGameArea = pTarget->IsMapGump();
    if (gDragItemSerial == kNoWorldItem) {
        // Moves from the pointer to the tile under the picture: 44 by 44 gives no shift, while 60
        // by 80 gives 8 right and 18 down.
        const Point inGameArea = pTarget->ScreenToGumpCoords(onScreen) +
                                 Point{size.width / 2 - kHalfTileSide, size.height / 2 - kHalfTileSide};
        if (greetingCard || (overGameArea && DrawManager::GetItemAtScreenLoc(inGameArea, false)))
            delete this;
        return;
    }
    if (greetingCard) {
        if (DropGreetingCard(*pTarget, onScreen))
            delete this;
        return;
    }
    const bool done = overGameArea ? DropOnGameArea(*pTarget, onScreen) : DropOnWindow(*pTarget, onScreen);
    // Nothing of this gump may be used after this.
    if (done)
        delete this;
}

// The result is true in each case, so the card is gone after the drop whether or not it met a
// mobile.
bool CDragGump::DropGreetingCard(CGump& target, Point onScreen)
{
    if (!target.IsMapGump())
        return true;
    CMobile* pMobile = AsMobile(CObjectManager::GetObjAtScreenLoc(target.ScreenToGumpCoords(onScreen)));
    // The service learns of the card from the packet; the client keeps no addressee.
    if (pMobile)
        SendPacket(BuildMessengerContact(pMobile->serial));
    return true;
}

// The object under the pointer decides, and the order of the tests matters. A mobile or a
// container receives the item before stacking is considered, and a matching pile before its
// surface is. Without an object, or on a surface that took none of these, the item goes to the
// ground; the rest is refused.
bool CDragGump::DropOnGameArea(CGump& gameArea, Point onScreen)
{
    const Point inGameArea = gameArea.ScreenToGumpCoords(onScreen);
    CObj* pObject = CObjectManager::GetObjAtScreenLoc(inGameArea);
    if (!pObject)
        return DropOnGround(inGameArea);
    if (!pObject->IsAccessible()) {
        Refuse();
        return false;
    }
    CDynamicObj* pDynamic = AsDynamic(pObject);
    if (pDynamic && pDynamic->IsMobile()) {
        SendDrop(kInside, pDynamic->serial);
        return true;
    }
    if (pDynamic && pDynamic->IsContainer()) {
        if (!HeldPictureFits(pDynamic->graphic(), size)) {
            Refuse();
            return false;
        }
        SendDrop(kInside, pDynamic->serial);
        return true;
    }
    if (pDynamic && HeldItemStacksOnto(*pDynamic)) {
        const Location& at = pDynamic->position;
        // A pile is named as the container, but with its own place in the world in place of
        // kInside.
        SendDrop({at.x, at.y, at.z}, pDynamic->serial);
        return true;
    }
    if (pObject->GetTileFlags() & TileFlag::Surface)
        return DropOnGround(inGameArea);
    Refuse();
    return false;
}

bool CDragGump::DropOnGround(Point inGameArea)
{
    const Point atTile = inGameArea + Point{size.width / 2 - kHalfTileSide, size.height / 2 - kHalfTileSide};
    const CDrawItem* pUnder = DrawManager::GetItemAtScreenLoc(atTile, false);
    if (!pUnder)
        return false;
    const Point tile = pUnder->position.tile();
    // Up to 3 tiles each way: with the centre at 1000, x from 997 to 1003 passes.
    const bool near = std::abs(tile.x - gMapCenterX) < kGroundReach && std::abs(tile.y - gMapCenterY) < kGroundReach;
    Location eyes = pPlayerObject ? pPlayerObject->position : Location{};
    eyes.z += kEyeHeight;
    const Location target{static_cast<int16_t>(tile.x), static_cast<int16_t>(tile.y), 0};
    // Too far, out of sight and blocked by something impassable all end as an empty height, and so
    // in one refusal.
    const std::optional<int> z =
        near && MapManager::LineOfSight(eyes, target, TileFlag::Impassable) ? RestingHeight(*pUnder) : std::nullopt;
    if (!z) {
        Refuse();
        return false;
    }
    SendDrop({tile.x, tile.y, *z}, kDropOnGround);
    return true;
}

bool CDragGump::DropOnWindow(CGump& target, Point onScreen)
{
    const Point inTarget = target.ScreenToGumpCoords(onScreen);
    // A container worn at the point, such as a backpack, takes the item before the paperdoll is
    // considered for wearing it.
    if (target.IsPaperdollGump()) {
        const CMobile* pMobile = MobileOf(target);
        const int layer = PaperdollLayerAt(target, inTarget, true);
        const CDynamicObj* pWorn = pMobile && layer >= 0 ? pMobile->worn(layer) : nullptr;
        if (pWorn && pWorn->IsContainer()) {
            SendDrop(kInside, pWorn->serial);
            ClearDropTarget();
            return true;
        }
    }
    // Only the paperdoll that was marked during the drag can put the item on; the wearable and
    // free-layer tests were made then and are not repeated here.
    if (&target == dropTarget.get()) {
        const CMobile* pMobile = MobileOf(target);
        ClearDropTarget();
        SendPacket(
            BuildWearItem(gDragItemSerial, static_cast<uint8_t>(HeldItemLayer()), pMobile ? pMobile->serial : 0));
        return true;
    }
    if (target.IsContainerGump()) {
        const CObj* pContainer = AsObj(target.owner.get());
        auto& window = static_cast<CContainerGump&>(target);
        // The window is asked only when its container is accessible, and it may still turn the
        // item down.
        if (pContainer && pContainer->IsAccessible() && window.DropHeldItem(inTarget, size))
            return true;
        Refuse();
        return false;
    }
    if (target.IsSpellbookGump() && IsScrollGraphic(gDragItemGraphic)) {
        if (const CDynamicObj* pBook = AsDynamic(target.owner.get()))
            SendDrop(kInside, pBook->serial);
        return true;
    }
    Refuse();
    return false;
}

void CDragGump::Refuse()
{
    SoundManager::PlaySound(kRefusedSound);
}

// An exact fit passes: an area of 100 by 80 takes a picture of 44 by 80 but not one of 44 by 81.
bool HeldPictureFits(Graphic container, Size picture)
{
    const Rect area = GetContainerItemRect(GetContainerGumpArt(container));
    return area.width() >= picture.width && area.height() >= picture.height;
}

// Both must be stackable with a non-zero amount and agree in graphic and hue, so a dyed pile does
// not take undyed items.
bool HeldItemStacksOnto(const CDynamicObj& pile)
{
    const bool pileStacks = gItemTileData[pile.shownGraphic()].has(TileFlag::Stackable);
    const bool heldStacks = gDragItemTileFlags & TileFlag::Stackable;
    return pile.amount != 0 && pileStacks && gDragItemAmount != 0 && heldStacks && pile.graphic() == gDragItemGraphic &&
           pile.hue == gDragItemHue;
}

// The caller must not delete the result after a drop, since the gump deletes itself.
CGump* OpenDragGump()
{
    return new CDragGump();
}

CGump* OpenGreetingCardDrag(GumpArt picture)
{
    CDragGump* pDrag = new CDragGump(picture);
    // Set after the constructor has run its first drag step, which does not read it.
    pDrag->greetingCard = true;
    return pDrag;
}

// Changes only the drag's own record; unlike UpdateDropTarget it neither sets the paperdoll's
// layer nor redraws it. Without a drag gump it does nothing.
void SetDragDropTarget(CGump& paperdoll)
{
    if (CDragGump* pDrag = static_cast<CDragGump*>(gDragGump.get()); pDrag && pDrag->IsDragGump())
        pDrag->dropTarget = &paperdoll;
}
