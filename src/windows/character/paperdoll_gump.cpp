// The paperdoll's picture: the body, the worn items in their order, the title and the drop preview.

#include "windows/character/paperdoll_gump.h"

#include "app/core/report.h"
#include "chat/messenger_store.h"
#include "render/back_buffer.h"
#include "render/figure_frames.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_desktop.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "text/bark_gump.h"
#include "text/font_manager.h"
#include "ui/button_gump.h"
#include "ui/icon_grid.h"
#include "world/mobile.h"
#include "world/tile_data.h"

#include <algorithm>
#include <array>

namespace {

constexpr GumpArt kOwnBackground = 2000;
constexpr GumpArt kOtherBackground = 2001;
constexpr GumpArt kMinimisedArt = 2030;
constexpr GumpArt kScrollArt = 2002;
constexpr GumpArt kMailbagArt = 4001;
constexpr GumpArt kUnreadMailbagArt = 4000;
constexpr GumpArt kPlayerEdgeArt = 10; // its width places the player's paperdoll at the right edge
constexpr GumpArt kOtherEdgeArt = 11;
constexpr GumpArt kPaperdollArt = 50000; // plus the animation id of the item
constexpr GumpArt kWomansPaperdollArt = 60000;
// BodyPicture returns the body graphic itself and DrawBody adds this offset only when drawing, so
// the value stays comparable with Body::Woman.
constexpr GumpArt kBodyArtOffset = -388; // from the body graphic
constexpr GumpArt kOverBodyArt = 50987;

constexpr Point kDoll{8, 19};
constexpr Point kProfileScroll{23, 196};
constexpr Point kPartyScroll{37, 196};
constexpr Point kMailbagAt{80, 4};

constexpr TextStyle kTitleStyle{.font = 1, .hue = kInkHue};
constexpr int kTitleX = 39;
constexpr int kOwnTitleY = 264;
constexpr int kOtherTitleY = 263;
constexpr int kTitleWidth = 186;
constexpr int kTitleLineStep = 13;
constexpr int kTitleBottomMargin = 22;
constexpr size_t kTitleLength = 60;

constexpr int kSpecialBody = 987;
constexpr Hue kSpecialBodyHue = 1002;
constexpr uint8_t kSpecialBodyFemale = 0x02;
constexpr int kAlternateChestAnimation = 538;
constexpr int kAlternateArmsAnimation = 528;
constexpr int kLastAnimationId = 0xFFF6;

using LayerOrder = std::array<int, 25>;
// Back to front. Both orders hold the same 25 layers and differ only in layer 19, which is drawn
// before layer 13 here but after layer 15 in the alternate order.
constexpr LayerOrder kNormalOrder = {20, 5,  4,  3,  24, 19, 13, 17, 8, 9, 14, 15, 7,
                                     23, 22, 12, 10, 11, 16, 18, 6,  1, 2, 21, 25};
constexpr LayerOrder kAlternateOrder = {20, 5,  4,  3,  24, 13, 17, 8, 9, 14, 15, 19, 7,
                                        23, 22, 12, 10, 11, 16, 18, 6, 1, 2,  21, 25};

// An empty layer gives 0, so OrderFor may ask about armour that is not worn and still gets the
// normal order.
int AnimationOf(const CObj* pItem)
{
    return pItem ? gItemTileData[pItem->graphic()].animationId : 0;
}

const LayerOrder& OrderFor(const CMobile& mobile)
{
    const bool alternate = AnimationOf(mobile.worn(Layer::ChestArmour)) == kAlternateChestAnimation ||
                           AnimationOf(mobile.worn(Layer::ArmArmour)) == kAlternateArmsAnimation;
    return alternate ? kAlternateOrder : kNormalOrder;
}

// 0 for a body that has no paperdoll.
GumpArt BodyPicture(const CMobile& mobile)
{
    switch (mobile.graphic()) {
    case Body::Man:
    case Body::MaleGhost:
        return Body::Man;
    case Body::Woman:
    case Body::FemaleGhost:
        return Body::Woman;
    case kSpecialBody:
        return mobile.statusFlags & kSpecialBodyFemale ? Body::Woman : Body::Man;
    default:
        return 0;
    }
}

// The hue is masked before the table entry is taken from it, as SetDrawHue does.
void DrawHued(GumpArt art, Hue hue, bool greyOnly, PixelView target)
{
    // Hue 0 means the art's own colours. Any other hue has to be set before the draw, as
    // DrawGumpArt takes no hue argument.
    if (hue == 0) {
        DrawGumpArt(PixelCopyTransparent, art, kDoll, target);
        return;
    }
    SetDrawHue(hue);
    DrawGumpArt(greyOnly ? PixelHueGreyTransparent : PixelHueTransparent, art, kDoll, target);
}

GumpArt ItemArtFor(int animation, GumpArt bodyArt)
{
    // The woman's art is used only where it exists, which a width other than 0 shows. Animation
    // 538 on a woman gives art 60538 if that has a width, otherwise the common art 50538.
    if (bodyArt == Body::Woman && GetGumpArtSize(kWomansPaperdollArt + animation).width != 0)
        return kWomansPaperdollArt + animation;
    return kPaperdollArt + animation;
}

// Places that the desktop saved for paperdolls are used up first.
Point PlaceFromDesktop(Point given, bool& minimised)
{
    if (!gDesktopRestoreActive)
        return given;
    // When no place is left, the caller's point is returned and minimised stays untouched, so the
    // caller must initialise it.
    const std::optional<PendingDesktopPlace> place = TakePendingDesktopPlace(PendingDesktopKind::Paperdoll);
    if (!place)
        return given;
    minimised = place->minimised;
    return place->at;
}

} // namespace

// A place saved by the desktop overrides the given point. isOwn is set before AddButtons, which
// leaves out the player's buttons on another's paperdoll, and the mobile is linked back to its
// window through containerGump.
CPaperdollGump::CPaperdollGump(Point at, CMobile& mobile, std::string_view titleText, uint8_t flags)
    : CGump(at, &mobile, 2, GetGumpArtSize(kOwnBackground))
{
    typeLabel = "paperdoll gump";
    gumpArt = kOwnBackground;
    if (gEnableMessenger)
        mailbagArt = kMailbagArt;
    bool startMinimised = false;
    position = PlaceFromDesktop(at, startMinimised);
    restorePosition = minimisedPosition = position;
    isOwn = mobile.IsPlayer();
    mobile.containerGump = this;
    minimisedSize = GetGumpArtSize(kMinimisedArt);
    // Frame 0 is the picture that Redraw composes and frame 1 the fixed minimised art; Draw and
    // HitTest pick between them by the minimised flag.
    CreateFrame(0, size, "paperdoll frame pBMP");
    CreateFrameFromArt(1, kMinimisedArt, "paperdoll frame1 pBMP");
    title = titleText.substr(0, kTitleLength);
    AddButtons(flags);
    if (startMinimised) {
        restorePosition = position;
        minimised = true;
    }
}

CPaperdollGump::~CPaperdollGump()
{
    // Barks shown on the window are top-level gumps, not its children, so they have to be found by
    // attachedTo and deleted here.
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsBarkGump() && static_cast<CBarkGump*>(pGump)->attachedTo == this)
            delete pGump;
    }
}

CMobile* CPaperdollGump::mobile() const
{
    // Looked up from the owner at each call and null when there is no mobile behind it, so a
    // method tests the result or relies on a caller that did.
    return AsMobile(owner.get());
}

void CPaperdollGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    if (needsRedraw) {
        Redraw();
        needsRedraw = false;
    }
    SkipDrawHandler::SetTarget(gBackBuffer);
    DrawPixels(frame(minimised ? 1 : 0), clip.clipped(Rect::At(screenPosition(), viewSize())));
    for (CGump* pChild : childrenBackToFront()) {
        // A child shows only in the state that its own minimised flag names, so the children of
        // the full window are left out while it is minimised.
        if (pChild->minimised == minimised)
            pChild->Draw(clip);
    }
}

// Composes frame 0 from the back: background, title, scrolls, mailbag, body, then worn layers.
// Each step paints over the ones before, so their order decides what stays visible.
void CPaperdollGump::Redraw()
{
    ZOReport::trace("ReDraw Paperdoll Gump\n");
    Bitmap& picture = frames[0];
    picture.Clear();
    DrawGumpArt(PixelCopyTransparent, isOwn ? kOwnBackground : kOtherBackground, {}, picture);
    const Point titleAt{kTitleX, isOwn ? kOwnTitleY : kOtherTitleY};
    const Rect titleClip{0, 0, picture.width(), picture.height() - kTitleBottomMargin};
    FontManager::DrawstringBuf(titleAt, kTitleStyle, title, {.width = kTitleWidth, .lineStep = kTitleLineStep}, picture,
                               titleClip);
    CMobile* pMobile = mobile();
    if (!pMobile)
        return;
    DrawGumpArt(PixelCopyTransparent, kScrollArt, kProfileScroll, picture);
    if (isOwn)
        DrawGumpArt(PixelCopyTransparent, kScrollArt, kPartyScroll, picture);
    if (gEnableMessenger && isOwn) {
        // The choice is kept in the member because InMailbag measures this art and BeginItemDrag
        // hands it to the card being dragged.
        mailbagArt = CountUnreadMessages() > 0 ? kUnreadMailbagArt : kMailbagArt;
        DrawGumpArt(PixelCopyTransparent, mailbagArt, kMailbagAt, picture);
    }
    GumpArt bodyArt = 0;
    DrawBody(*pMobile, bodyArt);
    DrawLayers(*pMobile, bodyArt);
    pMobile->Invalidate();
}

void CPaperdollGump::DrawBody(const CMobile& mobile, GumpArt& bodyArt)
{
    bodyArt = BodyPicture(mobile);
    if (bodyArt == 0)
        return;
    // The special body swaps any hue of its own for one fixed hue, but a hue of 0 stays 0 and is
    // drawn uncoloured.
    const Hue hue = mobile.graphic() == kSpecialBody && mobile.hue != 0 ? kSpecialBodyHue : mobile.hue;
    DrawHued(bodyArt + kBodyArtOffset, hue, true, frames[0]);
    if (mobile.graphic() == kSpecialBody)
        DrawHued(kOverBodyArt, hue, true, frames[0]);
}

// Back to front; a mobile without a paperdoll body shows its backpack alone.
void CPaperdollGump::DrawLayers(const CMobile& mobile, GumpArt bodyArt)
{
    for (const int layer : OrderFor(mobile)) {
        if (bodyArt == 0 && layer != Layer::Backpack)
            continue;
        const CDynamicObj* pItem = mobile.worn(layer);
        const bool covered = IsLayerCovered(layer, mobile);
        if (pItem && !covered) {
            const bool greyOnly = gItemTileData[pItem->graphic()].has(TileFlag::PartialHue);
            DrawHued(ItemArtFor(AnimationOf(pItem), bodyArt), pItem->hue, greyOnly, frames[0]);
        }
        // The preview is drawn at its layer's turn, so that items nearer the viewer still lie over
        // it, as they do over a worn item.
        if (layer == pressLayer && !mailbagGrabbed && (!pItem || covered))
            DrawDropPreview(mobile);
    }
}

// The item in the hand, half see-through, where it would go.
void CPaperdollGump::DrawDropPreview(const CMobile& /*mobile*/)
{
    const ItemTileData& tile = gItemTileData[gDragItemGraphic];
    const GumpArt art = kPaperdollArt + tile.animationId;
    if (gDragItemHue == 0) {
        DrawGumpArt(PixelBlend75Transparent, art, kDoll, frames[0]);
        return;
    }
    SetDrawHue(gDragItemHue);
    const bool greyOnly = tile.has(TileFlag::PartialHue);
    DrawGumpArt(greyOnly ? PixelHueGreyBlend75Transparent : PixelHueBlend75Transparent, art, kDoll, frames[0]);
}

// Front to back in the order that puts the arms over the chest; hair, beards and, unless asked for, the backpack
// are never found.
int CPaperdollGump::GetLayerAt(Point at, bool withBackpack) const
{
    const CMobile* pMobile = mobile();
    // A point left of or above the doll would give negative picture coordinates below, so it is
    // refused here.
    if (minimised || !pMobile || at.x < kDoll.x || at.y < kDoll.y)
        return kNoLayer;
    for (auto layer = kAlternateOrder.rbegin(); layer != kAlternateOrder.rend(); ++layer) {
        const CDynamicObj* pItem = pMobile->worn(*layer);
        if (!pItem || *layer == Layer::Hair || *layer == Layer::FacialHair)
            continue;
        if (*layer == Layer::Backpack && !withBackpack)
            continue;
        const int animation = AnimationOf(pItem);
        // Animations of 0 and from 65526 (0xFFF6) up are passed over before they are used to pick
        // an art.
        if (animation == 0 || animation >= kLastAnimationId)
            continue;
        // Pixel 0 is transparent and lets the search go on to the item behind. A point (20, 30) in
        // the window is tested at (12, 11) of the art.
        if (GetGumpArtPixel(kPaperdollArt + animation, at - kDoll) != 0)
            return *layer;
    }
    return kNoLayer;
}

bool CPaperdollGump::InMailbag(Point at) const
{
    if (!gEnableMessenger || !isOwn)
        return false;
    const Size bag = GetGumpArtSize(mailbagArt);
    return at.x >= kMailbagAt.x && at.x <= kMailbagAt.x + bag.width && at.y >= kMailbagAt.y &&
           at.y <= kMailbagAt.y + bag.height;
}

CGump* NewPaperdollGump(Point at, CObj& mobile, Size /*size*/)
{
    CMobile* pMobile = AsMobile(&mobile);
    return pMobile ? new CPaperdollGump(at, *pMobile, {}, 0) : nullptr;
}

CGump* OpenPaperdollGump(CMobile& mobile, std::string_view title, uint8_t flags)
{
    if (const Weak<CGump> open = CGumpManager::FindGumpForObject(&mobile, ObjectWindow::Paperdoll)) {
        if (open->minimised)
            RestoreGump(*open);
        // The weak pointer is tested again in case restoring the window destroyed it; the function
        // then returns null.
        if (open)
            open->BringToFront();
        return open;
    }
    const GumpArt edge = mobile.IsPlayer() ? kPlayerEdgeArt : kOtherEdgeArt;
    // With a screen 800 wide and edge art 200 wide, the window opens at x 600, unless the
    // constructor finds a saved desktop place.
    auto& paperdoll =
        OpenTopLevel<CPaperdollGump>(Point{gScreenWidth - GetGumpArtSize(edge).width, 0}, mobile, title, flags);
    return &paperdoll;
}

// These are recognised by their class: the paperdoll kind is also answered by windows that only stand in for one.
void InvalidatePaperdoll(CGump& paperdoll)
{
    if (auto* pDoll = dynamic_cast<CPaperdollGump*>(&paperdoll))
        pDoll->Invalidate();
}

void SetPaperdollDropLayer(CGump& paperdoll, int layer)
{
    auto* pDoll = dynamic_cast<CPaperdollGump*>(&paperdoll);
    // The drop layer shares pressLayer with mouse presses. Redrawing only on a change spares
    // recomposing while the item is held over the same layer.
    if (pDoll && pDoll->pressLayer != layer) {
        pDoll->pressLayer = layer;
        pDoll->Invalidate();
    }
}

int PaperdollLayerAt(const CGump& paperdoll, Point at, bool withBackpack)
{
    const auto* pDoll = dynamic_cast<const CPaperdollGump*>(&paperdoll);
    return pDoll ? pDoll->GetLayerAt(at, withBackpack) : CPaperdollGump::kNoLayer;
}
