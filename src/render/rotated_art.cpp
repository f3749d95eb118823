/*
 * Draws item art turned to one of 256 angles by working backwards: each pixel of the clipped
 * destination box is turned back into the picture to find the source pixel it shows, so the result
 * has no holes. CalcRotatedArtRect gives the box, and the Draw functions, which differ in their
 * PixelOp and in whether they set gDrawHue, fill it. Both steps read the same fixed-point sine and
 * cosine table, so box and picture agree on the angle.
 */
#include "render/rotated_art.h"

#include "render/back_buffer.h"
#include "shared/base/hue.h"

#include <cmath>

namespace {

constexpr double kAngleStep = 0.024543692606171875; // a 256th of a turn, in radians
constexpr double kReciprocalOfPi = 0.31831724770174946;
constexpr int kFixedShift = 16;
constexpr double kFixedOne = 65536.0;

SinCosTable BuildSinCosTable()
{
    SinCosTable table;
    for (int i = 0; i < kAngleSteps; ++i) {
        // Truncated toward zero. Quarter turns stay exact: cos[64] is 0 and sin[64] is 65536.
        table.cos[i] = static_cast<int>(std::cos(i * kAngleStep) * kFixedOne);
        table.sin[i] = static_cast<int>(std::sin(i * kAngleStep) * kFixedOne);
    }
    return table;
}

const SinCosTable kSinCos = BuildSinCosTable();

// Adds green, the upper four bits of red, and blue, then divides by 3; bit 15 is ignored. White,
// 0x7FFF, gives (31 + 15 + 31) / 3 = 25, the largest entry.
constexpr std::array<uint8_t, 0x10000> BuildBrightnessTable()
{
    std::array<uint8_t, 0x10000> table{};
    for (int p = 0; p < 0x10000; ++p)
        table[p] = static_cast<uint8_t>((((p >> 5) & 31) + ((p >> 11) & 15) + (p & 31)) / 3);
    return table;
}

constexpr std::array<uint8_t, 0x10000> kBrightness = BuildBrightnessTable();

int AngleIndex(int angle)
{
    // The mask needs a power of two, and wraps negative angles as well: -1 gives 255, 256 gives 0.
    return angle & (kAngleSteps - 1);
}

// Visits every destination pixel of the clipped box and writes those whose source pixel is drawn.
void DrawRotatedWith(PixelOp op, const ItemArt& art, const Rect& dest, Point at, int angle, const Rect& clip)
{
    if (!art)
        return;
    const Rect visible = dest.moved(at).clipped(clip).clipped(gBackBuffer.bounds());
    if (visible.empty())
        return;
    const int cos = kSinCos.cos[AngleIndex(angle)];
    const int sin = kSinCos.sin[AngleIndex(angle)];
    const int halfWidth = art.width() / 2;
    const int halfHeight = art.height() / 2;
    for (int y = visible.top; y < visible.bottom; ++y) {
        // ey grows upwards from the centre. At angle 64 a pixel 10 above the centre has ey = 10
        // and reads the source 10 to the left of it, a clockwise quarter turn.
        const int ey = halfHeight - (y - at.y);
        const int firstEx = visible.left - at.x - halfWidth;
        // Both terms step by cos and sin along the row.
        int64_t across = int64_t{cos} * firstEx - int64_t{sin} * ey;
        int64_t down = int64_t{sin} * firstEx + int64_t{cos} * ey;
        Pixel* pDest = gBackBuffer.row(y) + visible.left;
        for (int x = visible.left; x < visible.right; ++x, ++pDest, across += cos, down += sin) {
            // The right shift rounds down, so offsets just below 0 go to -1 and don't double up on
            // the centre column.
            const Point source{halfWidth + static_cast<int>(across >> kFixedShift),
                               halfHeight - static_cast<int>(down >> kFixedShift)};
            if (source.x < 0 || source.x >= art.width() || source.y < 0 || source.y >= art.height())
                continue;
            const Pixel pixel = SkipDrawHandler::PixelAt(art, source);
            if (pixel != 0)
                op(pDest, &pixel, 1);
        }
    }
}

} // namespace

const SinCosTable& SinCos()
{
    return kSinCos;
}

uint8_t BrightnessOf(Pixel pixel)
{
    return kBrightness[pixel];
}

int RadiansToAngle256(float radians)
{
    // A half turn, pi, gives 128. The result isn't wrapped, so negative radians give negative
    // angles, which AngleIndex folds later.
    return static_cast<int>(static_cast<double>(radians) * 128 * kReciprocalOfPi);
}

void CalcRotatedArtRect(int angle, Rect& rect)
{
    // Pass the unturned box, as it is overwritten. A 40 by 20 box at 0,0 has its centre at 20,10;
    // at angle 64 it becomes left 10, top -10, right 30, bottom 30.
    const int cx = rect.left + ((rect.right - rect.left) >> 1);
    const int cy = rect.top + ((rect.bottom - rect.top) >> 1);
    const int cos = kSinCos.cos[AngleIndex(angle)];
    const int sin = kSinCos.sin[AngleIndex(angle)];
    Rect turned{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const Point corner :
         {rect.corner(), Point{rect.right, rect.top}, Point{rect.left, rect.bottom}, Point{rect.right, rect.bottom}}) {
        const int64_t dx = corner.x - cx;
        const int64_t dy = corner.y - cy;
        const int x = cx + static_cast<int>((dx * cos - dy * sin) >> kFixedShift);
        const int y = cy - static_cast<int>((dy * cos + dx * sin) >> kFixedShift);
        turned = {std::min(turned.left, x), std::min(turned.top, y), std::max(turned.right, x),
                  std::max(turned.bottom, y)};
    }
    rect = turned;
}

void PixelHueByBrightness(Pixel* pDest, const Pixel* pSource, int count)
{
    // Without a hue entry the pixels are copied unchanged.
    const HueEntry* pHue = HueEntryAt(gDrawHue);
    for (int i = 0; i < count; ++i)
        pDest[i] = pHue ? pHue->colours[BrightnessOf(pSource[i])] : pSource[i];
}

void DrawRotatedArt(const ItemArt& art, const Rect& dest, Point at, int angle, const Rect& clip)
{
    DrawRotatedWith(PixelCopy, art, dest, at, angle, clip);
}

void DrawRotatedArtBlended(const ItemArt& art, const Rect& dest, Point at, int angle, const Rect& clip)
{
    DrawRotatedWith(PixelBlendTable, art, dest, at, angle, clip);
}

void DrawRotatedArtHued(const ItemArt& art, const Rect& dest, Point at, int angle, const Rect& clip, int hueIndex)
{
    gDrawHue = hueIndex;
    DrawRotatedWith(PixelHueFromGreenBlendTable, art, dest, at, angle, clip);
}

void DrawRotatedArtGrey(const ItemArt& art, const Rect& dest, Point at, int angle, const Rect& clip, int hueIndex)
{
    // A PixelOp has no hue parameter, so the hue travels in gDrawHue and stays set afterwards. It
    // is the entry's index itself, not one-based like the hues in HuedColour.
    gDrawHue = hueIndex;
    DrawRotatedWith(PixelHueByBrightness, art, dest, at, angle, clip);
}
