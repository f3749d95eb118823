/*
 * Fades item art near one shared circle so that what lies behind it shows through.
 * IsUnderCircleTrans tells which items qualify, and DrawArtCircleTrans mixes each pixel inside the
 * circle by its squared distance from the centre. Both read gCircleTrans, whose box, squared
 * radius and shift Recalc derives after each change of radius or centre.
 */
#include "render/circle_trans.h"

#include "render/art_runs.h"
#include "render/back_buffer.h"
#include "render/colour.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/span_walker.h"
#include "world/player.h"

#include <bit>

namespace {

// These never fade.
constexpr int kFirstKept = 6038;
constexpr int kLastKept = 6066;
constexpr int kHeadHeight = 5;

} // namespace

CCircleTrans gCircleTrans;

CCircleTrans::CCircleTrans()
    : centre_{GraphicManager::getGameplayWindowPixelWidth() / 2, GraphicManager::getGameplayWindowPixelHeight() / 2}
{
    Recalc();
}

void CCircleTrans::SetRadius(int radius)
{
    // Never below 2, so Blend cannot divide by zero, and a square of at least 4 leaves shift 0
    // free to mean division.
    radius_ = radius <= 1 ? kSmallest : std::min(radius, kLargest);
    Recalc();
}

void CCircleTrans::SetPos(Point centre)
{
    const int width = GraphicManager::getGameplayWindowPixelWidth();
    const int height = GraphicManager::getGameplayWindowPixelHeight();
    centre_ = {centre.x < 0        ? 0
               : centre.x >= width ? width - 1
                                   : centre.x,
               centre.y < 0         ? 0
               : centre.y >= height ? height - 1
                                    : centre.y};
    Recalc();
}

void CCircleTrans::Recalc()
{
    radiusSquared_ = radius_ * radius_;
    // A squared radius that is a power of two allows a shift: radius 64 gives 4096 and shift 12,
    // while 100 gives 10000 and the division.
    shift_ =
        std::has_single_bit(static_cast<unsigned>(radiusSquared_)) ? std::countr_zero(unsigned(radiusSquared_)) : 0;
    const int reach = radius_ + 1;
    box_ = {centre_.x - reach, centre_.y - reach, centre_.x + reach, centre_.y + reach};
}

Pixel CCircleTrans::Blend(Pixel over, Pixel under, int q) const
{
    const int rest = radiusSquared_ - q;
    const auto mix = [&](int a, int b) {
        // The weights add up to the squared radius, so no channel exceeds 31. At radius 64 and q
        // 1024, 31 over 7 gives (31744 + 21504) / 4096 = 13.
        const int sum = q * a + rest * b;
        return shift_ ? sum >> shift_ : sum / radiusSquared_;
    };
    return PackPixel(mix(RedOf(over), RedOf(under)), mix(GreenOf(over), GreenOf(under)),
                     mix(BlueOf(over), BlueOf(under)));
}

bool IsUnderCircleTrans(const CObj& item)
{
    if (item.IsDynamic() || (item.graphic() >= kFirstKept && item.graphic() <= kLastKept) || !pPlayerObject)
        return false;
    // An item must reach above the player's z plus 5 to fade: with both at z 0, height 5 stays
    // solid and height 6 may fade.
    if (pPlayerObject->position.z + kHeadHeight >= item.position.z + item.GetHeight())
        return false;
    return item.bounds.moved(-ViewCorner()).overlaps(gCircleTrans.box());
}

void DrawArtCircleTrans(PixelOp op, const ItemArt& art, const Rect& clip, Point at)
{
    const SpanWalker walker(gBackBuffer, clip);
    const Rect visible = walker.visible(Rect::At(at, art.size()));
    if (visible.empty())
        return;
    const Point centre = gCircleTrans.centre();
    const int reach = gCircleTrans.radiusSquared();
    for (int y = visible.top; y < visible.bottom; ++y) {
        const int dy = y - centre.y;
        ForEachRun(art, y - at.y, [&](int column, Bytes pixels) {
            // A row farther from the centre than the radius cannot meet the circle, so its runs
            // skip the per-pixel test.
            if (dy * dy > reach)
                return walker.WalkStored(op, {at.x + column, y}, pixels);
            walker.Walk({at.x + column, y}, static_cast<int>(pixels.size() / sizeof(Pixel)),
                        [&](Pixel* pDest, int skipped, int count) {
                            const int left = at.x + column + skipped;
                            for (int i = 0; i < count; ++i) {
                                const Pixel source = StoredPixel(pixels.data(), skipped + i);
                                const int dx = left + i - centre.x;
                                const int q = dy * dy + dx * dx;
                                if (q > reach) {
                                    op(pDest + i, &source, 1);
                                    continue;
                                }
                                // The op works on a copy, because the blend still needs the
                                // untouched background as its lower colour.
                                Pixel drawn = pDest[i];
                                if (op == PixelCopy)
                                    drawn = source;
                                else
                                    op(&drawn, &source, 1);
                                pDest[i] = gCircleTrans.Blend(drawn, pDest[i], q);
                            }
                        });
        });
    }
}
