// How a mobile on its feet or on a mount looks: shadow, mount, body, clothes and clinging effects.
#include "world/mobile.h"

#include "render/circle_trans.h"
#include "render/dirty_rects.h"
#include "render/draw_manager.h"
#include "render/figure_drawing.h"
#include "render/highlights.h"
#include "render/lights.h"
#include "render/seated.h"
#include "shared/base/settings.h"
#include "world/corpse.h"
#include "world/player.h"
#include "world/tile_data.h"

namespace {

constexpr Graphic kShadowlessBodies[] = {21, 52, 95, 150, 151, 221};

bool CastsShadow(const CMobile& mobile)
{
    // Only the player's own ghost is left without a shadow here; other ghosts are judged by their
    // graphic alone.
    return !(mobile.IsPlayer() && mobile.IsGhost()) &&
           std::count(std::begin(kShadowlessBodies), std::end(kShadowlessBodies), mobile.graphic()) == 0;
}

FrameChoice BodyFrameOf(const CMobile& mobile)
{
    return GetMobileAnimFrame(AnimBodyOf(mobile), mobile);
}

// None for a mobile that is not mounted.
FrameChoice MountFrameOf(const CMobile& mobile)
{
    const CObj* pMount = mobile.worn(Layer::Mount);
    return pMount ? GetMobileAnimFrame(gItemTileData[pMount->shownGraphic()].animationId, mobile) : FrameChoice{};
}

struct BodyPicture {
    std::optional<AnimFrame> frame;
    bool mirrored = false;
    bool pastLastFrame = false; // the record is there, but shorter than was thought
};

// The record tells how long the action really is, so its frame count is stored in the mobile.
BodyPicture FetchBody(CMobile& mobile)
{
    const FrameChoice choice = BodyFrameOf(mobile);
    const AnimRecord record = GetAnimRecord(choice.record);
    // No record leaves pastLastFrame false, which tells the callers to shrink the bounds to
    // nothing.
    if (!record)
        return {};
    // The frame above was chosen with the count known before this record was read, so it can lie
    // past the end. Callers then keep the old bounds instead of emptying them.
    mobile.action.frameCount = static_cast<uint16_t>(record.frameCount());
    return {record.frame(choice.frame), choice.mirrored, choice.frame >= record.frameCount()};
}

// Drawing, hit testing and the player's bounds use Uncovered; the bounds of other mobiles and the
// draw extent use All.
enum class Garments { All, Uncovered };

// Calls `visit(item, choice)` for each thing that a person wears or holds, back to front.
template <class Visit>
void ForEachGarment(const CMobile& mobile, Garments wanted, Visit visit)
{
    if (!mobile.IsHuman())
        return;

    // While a mobile dies, its things are in its corpse already.
    const CCorpse* pCorpse = !mobile.IsPlayer() && mobile.IsDying() ? FindCorpseOwner(mobile.serial) : nullptr;
    const bool skipsCovered = wanted == Garments::Uncovered;
    const bool skipsHair = skipsCovered && IsHairHidden(mobile);
    for (const int layer : LayerOrder(mobile.facing)) {
        const CObj* pItem = mobile.worn(layer);
        // The mount is left to its own functions, because it is painted before the body and not
        // among the clothes.
        if (layer == Layer::Backpack || layer == Layer::Mount ||
            (pItem && skipsCovered && IsLayerCovered(layer, mobile)))
            continue;
        // This comes after the test for covered layers, so a thing found in the corpse is not
        // skipped as covered.
        if (!pItem && pCorpse)
            pItem = pCorpse->worn(layer);
        if (!pItem || (skipsHair && IsHairItem(pItem)))
            continue;
        // A thing without a worn animation for this body is passed over.
        if (const std::optional<int> animBody = WornAnimBody(*pItem, mobile.graphic()))
            visit(*pItem, GetMobileAnimFrame(*animBody, mobile));
    }
}

// From the box of the body to that of the whole figure.
Rect WithEquipment(CMobile& mobile, Garments garments, Rect box)
{
    const Point anchor = mobile.GetScreenAnchor();
    ForEachGarment(mobile, garments, [&](const CObj&, const FrameChoice& garment) {
        if (const std::optional<AnimFrame> frame = garment.fetch())
            box = box.united(frame->box(anchor, garment.mirrored));
    });

    const FrameChoice mount = MountFrameOf(mobile);
    if (const std::optional<AnimFrame> frame = mount.fetch()) {
        Rect withShadow = frame->box(anchor, mount.mirrored);
        // Room for the shadow to the right of the mount: a frame 80 wide adds 40.
        withShadow.right += frame->size.width / 2;
        box = box.united(withShadow);
    }
    // Effects come last, since they are handed the box of the figure with its clothes and mount.
    return WithAttachedEffects(mobile, box);
}

// Stores the extra cell span.
Rect MeasureBody(CMobile& mobile, const BodyPicture& body)
{
    // The caller must have checked that the body has a frame, as it is dereferenced here.
    const Point anchor = mobile.GetScreenAnchor();
    const Rect box = GroundedBox(*body.frame, anchor, body.mirrored);
    mobile.extraCellSpan = ExtraCellSpan(box, anchor);
    return box;
}

// The hues that the parts of one mobile are painted in.
class FigureHues {
public:
    // The player looks ghostly when hidden; the other mobiles look ghostly while the player is a
    // ghost. The player gets no highlight.
    explicit FigureHues(const CMobile& mobile)
        : ghostly_(mobile.IsPlayer() ? mobile.statusFlags & StatusFlag::Hidden : IsPlayerGhost()),
          highlight_(mobile.IsPlayer() ? 0 : GetHighlightHue(mobile))
    {}

    // The ghost hue outranks the highlight, and the highlight outranks the object's own hue.
    // Mounts skip the highlight.
    Hue body(const CObj& mobile) const { return ghostly_ ? kGhostHue : highlighted(mobile); }
    Hue mount(const CObj& item) const { return ghostly_ ? kGhostHue : item.hue; }
    Hue garment(const CObj& item) const { return ghostly_ ? kGhostHue : WornHue(item, highlighted(item)); }

private:
    Hue highlighted(const CObj& object) const { return highlight_ != 0 ? highlight_ : object.hue; }

    bool ghostly_;
    Hue highlight_;
};

void DrawShadow(const CMobile& mobile, const AnimFrame& frame, bool mirrored, const Rect& clip)
{
    // The ghost test repeats part of CastsShadow because DrawMount comes here without asking it.
    if (mobile.IsPlayer() && (mobile.IsGhost() || mobile.statusFlags & StatusFlag::Hidden))
        return;

    // The bounds only estimate the shadow, and outside them nothing would ever wipe it off.
    DrawAnimShadow(frame, mirrored, mobile.GetScreenAnchor(), clip.clipped(mobile.bounds.moved(-ViewCorner())));
}

void DrawMount(const CMobile& mobile, const FigureHues& hues, const Rect& clip)
{
    const FrameChoice choice = MountFrameOf(mobile);
    if (const std::optional<AnimFrame> frame = choice.fetch()) {
        // The shadow goes first so that the mount is painted over it. A frame exists only when a
        // mount is worn, so the layer can be dereferenced below.
        DrawShadow(mobile, *frame, choice.mirrored, clip);
        DrawAnimFrame(*frame, choice.mirrored, hues.mount(*mobile.worn(Layer::Mount)), mobile.GetScreenAnchor(), clip);
    }
}

} // namespace

Point CMobile::GetScreenAnchor() const
{
    return FeetOn(*this, drawnZ) + GetStepOffset();
}

void CMobile::CalcScreenRect()
{
    if (IsMobileSeated(*this))
        return IsPlayer() ? CalcSeatedBoundsPlayer(*this) : CalcSeatedBounds(*this);

    // The row comes from the cell and leaves out the step offset, which only the anchor includes.
    feetRow = FeetOn(*this, drawnZ).y;
    const BodyPicture body = FetchBody(*this);
    if (body.frame) {
        Rect box = MeasureBody(*this, body);
        // Room for the body's shadow: a box 60 high grows 30 to the right. DrawShadow clips to the
        // bounds, so a smaller allowance would cut the shadow off.
        if (CastsShadow(*this))
            box.right += box.height() / 2;
        bounds = WithEquipment(*this, IsPlayer() ? Garments::Uncovered : Garments::All, box);
    } else if (!body.pastLastFrame) {
        bounds = Rect::At(GetScreenAnchor(), {});
    }
}

// Measures with all garments and without room for the body's shadow, and leaves the bounds alone
// unless the mobile is seated. It still updates feetRow, the extra cell span and the action's
// frame count. Nothing is returned when the body has no frame.
std::optional<Rect> CMobile::CalcDrawExtent()
{
    if (IsMobileSeated(*this)) {
        CalcScreenRect();
        return bounds;
    }

    feetRow = FeetOn(*this, drawnZ).y;
    const BodyPicture body = FetchBody(*this);
    if (!body.frame)
        return std::nullopt;
    return WithEquipment(*this, Garments::All, MeasureBody(*this, body));
}

void CMobile::DrawClip(const Rect& clip)
{
    if (graphic() >= Body::Count)
        return;
    if (IsMobileSeated(*this))
        return IsPlayer() ? DrawSeatedPlayer(*this, clip) : DrawSeatedMobile(*this, clip);

    const Point anchor = GetScreenAnchor();
    const BodyPicture body = FetchBody(*this);
    if (!body.frame) {
        // As in CalcScreenRect, a frame past the end leaves the bounds as they were; only a
        // missing record empties them.
        if (!body.pastLastFrame)
            bounds = Rect::At(anchor, {});
        return;
    }

    // Only bodies that are not human are cut at the feet; the same clip then serves the shadow,
    // mount, clothes and effects.
    const Rect visible = IsHuman() ? clip : ClipAtFeet(*this, clip);
    const FigureHues hues(*this);
    if (CastsShadow(*this))
        DrawShadow(*this, *body.frame, body.mirrored, visible);
    if (IsMounted()) {
        // Fetching the mount may evict the body's record from the cache.
        DrawMount(*this, hues, visible);
        // The frame is chosen and fetched again, so body.frame must not be used after the mount is
        // drawn.
        DrawChosenFrame(BodyFrameOf(*this), hues.body(*this), anchor, visible);
    } else {
        DrawAnimFrame(*body.frame, body.mirrored, hues.body(*this), anchor, visible);
    }
    ForEachGarment(*this, Garments::Uncovered, [&](const CObj& item, const FrameChoice& garment) {
        DrawChosenFrame(garment, hues.garment(item), anchor, visible);
    });
    DrawAttachedEffects(*this, visible);
}

bool CMobile::HitTest(Point at) const
{
    if (IsMobileSeated(*this))
        return SeatedPixelTest(*this, at) != 0;

    const Point anchor = GetScreenAnchor();
    // The body, the uncovered garments and the mount can be hit; shadows and clinging effects are
    // not tested.
    bool hit = ChosenFrameHolds(BodyFrameOf(*this), anchor, at);
    ForEachGarment(*this, Garments::Uncovered, [&](const CObj&, const FrameChoice& garment) {
        hit = hit || ChosenFrameHolds(garment, anchor, at);
    });

    // The mount counts as one more worn layer: only an animation of the kind that people wear is a hit.
    const CObj* pMount = IsHuman() ? worn(Layer::Mount) : nullptr;
    if (const std::optional<int> animBody = pMount ? WornAnimBody(*pMount, graphic()) : std::nullopt)
        hit = hit || ChosenFrameHolds(GetMobileAnimFrame(*animBody, *this), anchor, at);
    return hit;
}

void CMobile::InvalidateCarriedLights() const
{
    // A mobile outside the draw list has nothing on screen to refresh.
    if (!inDrawList)
        return;
    for (int slot = Layer::None; slot <= Layer::Mount; ++slot) {
        if (const CObj* pItem = worn(slot); pItem && pItem->inLightList)
            InvalidateObjectLight(*pItem);
    }
    // The transparent circle belongs to the player, so its area is marked along with the lights.
    if (IsPlayer() && gUseCircleTrans)
        DirtyRect(gCircleTrans.box());
}
