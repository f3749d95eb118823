/*
 * Puts items into the world and takes them out, and derives their height, art, light and kind from
 * tile data and ranges of graphics. PlaceInWorld first undoes an earlier placement, then joins the
 * world, draw, animated, foliage and light lists as the item's flags call for, and RemoveFromWorld
 * leaves them all again. Membership of the multi list is separate and lasts until the destructor.
 * Most lookups go by shownGraphic(), which includes the animation frame, while pile art, light
 * sources and season go by the plain graphic.
 */
#include "world/obj.h"

#include "render/lights.h"
#include "render/skip_draw.h"
#include "shared/base/settings.h"
#include "world/graphic_range.h"
#include "world/map_manager.h"
#include "world/player.h"
#include "world/seasons.h"
#include "world/tile_data.h"

// An object can be in several of these at once, since each list runs through links of its own.
ObjectList<CObj, &CObj::worldLinks> gWorldObjects;
ObjectList<CObj, &CObj::lightLinks> gLightList;
ObjectList<CObj, &CObj::animatedLinks> gAnimatedList;
ObjectList<CObj, &CObj::foliageLinks> gFoliageList;
ObjectList<CObj, &CObj::multiLinks> gMultiCompList;
ObjectList<CMultiPreviewObj, &CMultiPreviewObj::previewLinks> gPreviewList;

namespace {

constexpr GraphicRange kFlesh[] = {{6941, 6942}, {7389, 7408}, {7583, 7588}, {7597, 7602}};
constexpr GraphicRange kBlood[] = {{3616, 3616}, {3618, 3619}, {4379, 4385}, {4622, 4630}, {4650, 4656}, {4677, 4685},
                                   {4702, 4705}, {4719, 4722}, {4728, 4731}, {7367, 7388}, {7409, 7442}, {7570, 7582}};
constexpr GraphicRange kScrolls[] = {{3827, 3833}, {7981, 8044}};
constexpr GraphicRange kPiles[] = {{654, 654}, {3821, 3821}};

// These carry the foliage flag only to turn see-through, and stay all year.
constexpr GraphicRange kLastingFoliage[] = {{kBlankGraphic, kBlankGraphic}, {15935, 16108}};

// The two graphics behind a pile's own show a few and many.
constexpr int kMostInSmallPile = 5;

constexpr int kReach = 3;
constexpr int kPlayerEyeHeight = 12;

bool IsOutOfSeason(Graphic foliage)
{
    // The canopies setting keeps foliage in place in either season.
    return (gSeason == Season::Winter || gSeason == Season::Desolation) && !gTreeCanopies &&
           !IsInRanges(foliage, kLastingFoliage);
}

} // namespace

CObj::CObj(Graphic itemGraphic) : graphic_(itemGraphic & kGraphicMask)
{
    position = {-1, -1, 0};
    CheckPointer(this, "CObj::CObj", "this", "the program may crash!");
}

CObj::~CObj()
{
    CObj::RemoveFromWorld();
    DeleteAllBarks();
    // RemoveFromWorld leaves this list alone, so a component must leave it here or the list would
    // point at a dead object.
    gMultiCompList.Remove(*this);
}

// A mobile's graphic is its body, which has nothing to do with the item of that number.
uint32_t CObj::GetGraphicFlags() const
{
    return IsMobile() ? 0 : gItemTileData[graphic_].flags;
}

bool CObj::IsPaintedWhenHidden() const
{
    return GetGraphicFlags() & TileFlag::Foliage;
}

void CObj::AddToDrawList()
{
    // An object out of sight is taken off the list, so PlaceInWorld can call this without testing
    // inSight.
    if (inSight)
        CDrawItem::AddToDrawList();
    else
        RemoveFromDrawList();
}

int CObj::DrawPriority() const
{
    // At z 10, a flat background tile gets 9, a flat item 10, an item with height 11, and a
    // background tile with height 10.
    return position.z - (GetTileFlags() & TileFlag::Background ? 1 : 0) + (GetHeight() > 0 ? 1 : 0);
}

uint32_t CObj::GetTileFlags() const
{
    return gItemTileData[shownGraphic()].flags;
}

int CObj::GetTopZ() const
{
    // A bridge counts for half its height, rounded down: at z 5 with height 10 its top is 10,
    // where another item's is 15.
    return position.z + (GetTileFlags() & TileFlag::Bridge ? GetHeight() / 2 : GetHeight());
}

int CObj::GetHeight() const
{
    return gItemTileData[shownGraphic()].height;
}

int CObj::GetLightId() const
{
    return gItemTileData[shownGraphic()].lightIndex;
}

int CObj::GetArtNumber() const
{
    // Graphic 3821 uses its own picture for an amount of 1, that of 3822 for 2 to 5, and that of
    // 3823 from 6 on.
    if (HasPileArt())
        return kFirstItemArt + graphic_ + (amount > kMostInSmallPile ? 2 : amount > 1 ? 1 : 0);
    // The frame offset is signed, so the sum can fall below 0, which counts as no picture.
    return shownGraphic() >= 0 ? kFirstItemArt + shownGraphic() : 0;
}

Bytes CObj::GetArtImage() const
{
    const int number = GetArtNumber();
    return number != 0 ? SkipDrawHandler::GetArt(number) : Bytes{};
}

bool CObj::IsStack() const
{
    return amount > 1 && (GetTileFlags() & TileFlag::Stackable);
}

bool CObj::IsDrawnDoubled() const
{
    return IsStack() && !HasPileArt();
}

bool CObj::HasPileArt() const
{
    return HasPileArtGraphic(graphic_);
}

bool CObj::IsLightSource() const
{
    return !IsMobile() && IsLightSourceGraphic(graphic_);
}

bool CObj::IsFlesh() const
{
    return IsFleshGraphic(shownGraphic());
}

bool CObj::IsBlood() const
{
    return IsBloodGraphic(shownGraphic());
}

void CObj::PlaceInWorld(Location at)
{
    // This must come before the position changes, because the light's old area is invalidated from
    // where the object still stands.
    if (inWorld)
        RemoveFromWorld();
    RemoveFromDrawList();

    gWorldObjects.PushBack(*this);
    position = at;
    inWorld = true;
    AddToDrawList();

    if (GetGraphicFlags() & TileFlag::Animated)
        gAnimatedList.PushFront(*this);
    if (GetTileFlags() & TileFlag::Foliage) {
        gFoliageList.PushFront(*this);
        // It stays in the world and foliage lists and is only not drawn.
        if (IsOutOfSeason(graphic_))
            RemoveFromDrawList();
    }
    JoinLightList();
    HandlePlaced();
}

void CObj::JoinLightList()
{
    if (inLightList || !IsLightSource())
        return;
    // The flag and the list must change together, as RemoveFromWorld goes by the flag alone.
    gLightList.PushFront(*this);
    inLightList = true;
    InvalidateObjectLight(*this);
}

void CObj::RemoveFromWorld()
{
    // First, since a light's area is found from where its source is drawn.
    if (inLightList) {
        InvalidateObjectLight(*this);
        gLightList.Remove(*this);
        inLightList = false;
    }
    // Remove ignores an object that is not a member, so these calls need no tests and a second
    // removal does no harm.
    RemoveFromDrawList();
    gAnimatedList.Remove(*this);
    gFoliageList.Remove(*this);
    gWorldObjects.Remove(*this);
    inWorld = false;
}

bool CObj::IsWithinRange(int tiles) const
{
    return MapManager::IsNearCenter(position.tile(), tiles);
}

bool CObj::IsAccessible() const
{
    // Reach is measured from the view centre, but sight runs from the outermost holder to the
    // player's eyes: a player at z 5 looks from z 17.
    if (!pPlayerObject || !IsWithinRange(kReach))
        return false;
    Location eyes = pPlayerObject->position;
    eyes.z += kPlayerEyeHeight;
    return MapManager::LineOfSight(Outermost().position, eyes, TileFlag::Impassable);
}

CMultiPreviewObj::CMultiPreviewObj(Graphic itemGraphic, Location at) : CObj(itemGraphic)
{
    gPreviewList.PushFront(*this);
    PlaceInWorld(at);
}

CMultiPreviewObj::~CMultiPreviewObj()
{
    gPreviewList.Remove(*this);
}

bool IsContainerGraphic(int graphic)
{
    return gItemTileData[graphic].has(TileFlag::Container);
}

bool IsMapGraphic(int graphic)
{
    return gItemTileData[graphic].has(TileFlag::Map);
}

bool IsFleshGraphic(int graphic)
{
    return IsInRanges(graphic, kFlesh);
}

bool IsBloodGraphic(int graphic)
{
    return IsInRanges(graphic, kBlood);
}

bool HasPileArtGraphic(int graphic)
{
    return IsInRanges(graphic, kPiles);
}

bool IsScrollGraphic(int graphic)
{
    return IsInRanges(graphic, kScrolls);
}
