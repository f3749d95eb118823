/*
 * Places, measures, clips, draws and hit-tests animation frames, all relative to one anchor
 * between a figure's feet. Drawing and hit-testing fetch the frame from a FrameChoice in the same
 * way, so equal arguments make a click meet what was painted. DrawAttachedEffects clips to the
 * mobile's bounds, so these have to include the room that WithAttachedEffects adds.
 */
#include "render/figure_drawing.h"

#include "render/draw_manager.h"
#include "render/effects.h"
#include "render/skip_draw.h"
#include "world/mobile.h"

Point FeetOn(const CContainerObj& figure, int z)
{
    constexpr Point kFromTileTop{1, 20};
    return Point{figure.column * kHalfTile, figure.row * kHalfTile - z * kPixelsPerZ} + kFromTileTop;
}

Rect GroundedBox(const AnimFrame& frame, Point anchor, bool mirrored)
{
    Rect box = frame.box(anchor, mirrored);
    box.bottom = std::max(box.bottom, anchor.y);
    return box;
}

int ExtraCellSpan(const Rect& box, Point anchor)
{
    // Half a tile is added to count from the tile's left edge. A reach of exactly kTileSide gives
    // 0, one pixel more gives 1, twice kTileSide gives 2.
    const int reach = box.right - anchor.x + kHalfTile;
    return reach > kTileSide ? reach / kTileSide : 0;
}

Rect ClipAtFeet(const CContainerObj& figure, Rect clip)
{
    if (!gBigMobDrawing)
        clip.bottom = std::min(clip.bottom, figure.feetRow - gViewTop);
    return clip;
}

void DrawChosenFrame(const FrameChoice& choice, Hue hue, Point anchor, const Rect& clip)
{
    if (const std::optional<AnimFrame> frame = choice.fetch())
        DrawAnimFrame(*frame, choice.mirrored, hue, anchor, clip);
}

bool ChosenFrameHolds(const FrameChoice& choice, Point anchor, Point point)
{
    const std::optional<AnimFrame> frame = choice.fetch();
    return frame && AnimFrameHitTest(*frame, choice.mirrored, anchor, point);
}

Rect WithAttachedEffects(CMobile& mobile, Rect box)
{
    // The loop below adds to the margin, so it has to start from zero at each measuring.
    mobile.effectMargin = {};
    ForEachAttachedEffect(mobile, [&](const AttachedEffect& effect) {
        const Size art = GetItemArt(effect.graphic).size();
        // Art 60 wide over a box 40 wide adds 10 on either side; the next effect is measured
        // against the widened box.
        const int aside = std::max(art.width - box.width(), 0) / 2;
        const int above = std::max(art.height - box.height(), 0) / 2;
        box = {box.left - aside, box.top - above, box.right + aside, box.bottom + above};
        mobile.effectMargin.width += aside;
        mobile.effectMargin.height += above;
    });
    return box;
}

void DrawAttachedEffects(const CMobile& mobile, const Rect& clip)
{
    ForEachAttachedEffect(mobile, [&](const AttachedEffect& effect) {
        const Size art = GetItemArt(effect.graphic).size();
        const Rect box = Rect::At(mobile.bounds.centre() - Point{art.width / 2, art.height / 2}, art);

        // Outside the bounds nothing would ever wipe it off.
        DrawAttachedEffect(effect, box, clip.clipped(mobile.bounds.moved(-ViewCorner())));
    });
}
