// A corpse is the last frame of its owner's death, in the clothes that it still holds.
#include "world/corpse.h"

#include "render/figure_drawing.h"
#include "render/highlights.h"
#include "world/player.h"

namespace {

// Calls `visit(item, choice)` for each piece of clothing, back to front.
template <class Visit>
void ForEachGarment(const CCorpse& corpse, Visit visit)
{
    // Bodies numbered below FirstHuman show no clothing, whatever the corpse still holds.
    if (corpse.body() < Body::FirstHuman)
        return;
    for (const int layer : LayerOrder(corpse.facing)) {
        // Backpack and mount are passed over before worn() is asked. An empty layer, or an item
        // without a worn animation, yields no body number, so the visitor gets only garments that
        // can be shown.
        const CObj* pItem = layer == Layer::Backpack || layer == Layer::Mount ? nullptr : corpse.worn(layer);
        if (const std::optional<int> animBody = pItem ? WornAnimBody(*pItem) : std::nullopt)
            visit(*pItem, GetCorpseAnimFrame(*animBody, corpse.facing));
    }
}

} // namespace

void CCorpse::CalcScreenRect()
{
    const Point anchor = FeetOn(*this, position.z);
    feetRow = anchor.y;
    const FrameChoice choice = GetCorpseAnimFrame(body(), facing);
    const std::optional<AnimFrame> frame = choice.fetch();
    // Without a frame the bounds shrink to nothing at the feet, and extraCellSpan keeps its former
    // value.
    if (!frame) {
        bounds = Rect::At(anchor, {});
        return;
    }

    bounds = GroundedBox(*frame, anchor, choice.mirrored);
    // Measured from the body's box alone, so it has to come before the garments widen the bounds.
    extraCellSpan = ExtraCellSpan(bounds, anchor);
    ForEachGarment(*this, [&](const CObj&, const FrameChoice& garment) {
        if (const std::optional<AnimFrame> garmentFrame = garment.fetch())
            bounds = bounds.united(garmentFrame->box(anchor, garment.mirrored));
    });
}

void CCorpse::DrawClip(const Rect& clip)
{
    if (body() >= Body::Count || HasCorpseLink(serial, 0))
        return;
    const Point anchor = FeetOn(*this, position.z);
    const FrameChoice choice = GetCorpseAnimFrame(body(), facing);
    const std::optional<AnimFrame> frame = choice.fetch();
    if (!frame) {
        bounds = Rect::At(anchor, {});
        return;
    }

    const Rect visible = ClipAtFeet(*this, clip);
    const bool ghostly = IsPlayerGhost();
    const bool hidden = statusFlags & StatusFlag::Hidden;
    // The hidden status turns only the body to the ghost hue; clothes take it only when the player
    // is a ghost.
    DrawAnimFrame(*frame, choice.mirrored, ghostly || hidden ? kGhostHue : hue, anchor, visible);
    ForEachGarment(*this, [&](const CObj& item, const FrameChoice& garment) {
        DrawChosenFrame(garment, ghostly ? kGhostHue : WornHue(item, item.hue), anchor, visible);
    });
}

// Clothing widens the bounds but is not tested here, so a point that lies on a garment alone is a
// miss.
bool CCorpse::HitTest(Point at) const
{
    return ChosenFrameHolds(GetCorpseAnimFrame(body(), facing), FeetOn(*this, position.z), at);
}
