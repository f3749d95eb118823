/*
 * Fills a triangle row by row with texels from a square texture, darkened by a value that is
 * interpolated between the corners. The grey and the plain entry point run the same template: it
 * sorts the corners by height, takes a sample from two edges for each visible row, and
 * interpolates again between those two from pixel to pixel. The walker cuts the row to the clip
 * and reports how many pixels went on the left, which moves the first sample along by as much.
 * Samples are integers with 12 fraction bits.
 */
#include "render/textured_triangle.h"

#include "render/graphic_manager.h"
#include "render/span_walker.h"

namespace {

constexpr int kSmallSideBits = 6;
constexpr int kFractionBits = 12;
constexpr int kOne = 1 << kFractionBits;

// What is interpolated along an edge and across a row, in fixed point.
struct Sample {
    int x = 0;
    int u = 0;
    int v = 0;
    int darkness = 0;

    bool operator==(const Sample&) const = default;

    // Multiplying reaches any row or pixel in one go, so clipped rows and pixels need not be
    // stepped through.
    Sample advanced(const Sample& step, int times) const
    {
        return {x + step.x * times, u + step.u * times, v + step.v * times, darkness + step.darkness * times};
    }
};

// The differences from one sample to another, each passed through `scale`.
template <class Scale>
Sample StepBetween(const Sample& from, const Sample& to, Scale scale)
{
    return {scale(to.x - from.x), scale(to.u - from.u), scale(to.v - from.v), scale(to.darkness - from.darkness)};
}

Sample SampleAt(const LandVertex& vertex, const LandTexture& texture)
{
    constexpr Point kTextureCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Point corner = kTextureCorners[vertex.corner % std::size(kTextureCorners)];
    // The far corners map to the last texel, not one past it: with 64 texels a side, u ends at 63
    // * 4096 = 258048.
    const int lastTexel = (1 << texture.sideBits()) - 1;
    return {vertex.at.x * kOne, corner.x * lastTexel * kOne, corner.y * lastTexel * kOne, vertex.darkness * kOne};
}

// One side of the triangle; `at` gives the sample where it crosses a row. The division truncates,
// so the far end may be missed by a little: 4096 over 3 rows steps by 1365 and arrives at 4095.
class Edge {
public:
    Edge(const LandVertex& from, const LandVertex& to, const LandTexture& texture)
        : top_(from.at.y), start_(SampleAt(from, texture))
    {
        // A level edge keeps a step of zero, which also avoids a division by zero.
        if (const int rows = to.at.y - top_; rows > 0)
            step_ = StepBetween(start_, SampleAt(to, texture), [rows](int difference) { return difference / rows; });
    }

    Sample at(int y) const { return start_.advanced(step_, y - top_); }

private:
    int top_;
    Sample start_;
    Sample step_;
};

bool MiddleIsOnTheRight(Point top, Point middle, Point bottom)
{
    // Past this case the middle and the bottom lie strictly below the top, so neither division
    // further down can be by zero.
    if (top.y == middle.y)
        return top.x < middle.x;
    // In general the side that moves further right per row is the right one: from (0, 0), a bottom
    // at (4, 20) gives 819 and a middle at (10, 5) gives 8192, so the middle is on the right.
    return (top.x == bottom.x && top.x < middle.x) || (top.x == middle.x && bottom.x <= top.x) ||
           (middle.y == bottom.y && bottom.x < middle.x) ||
           (bottom.x - top.x) * kOne / (bottom.y - top.y) < (middle.x - top.x) * kOne / (middle.y - top.y);
}

Sample Clamped(const Sample& sample, const LandTexture& texture)
{
    // The largest value whose whole part is still a texel: 64 * 4096 - 1 = 262143 shifts down to
    // 63.
    const int limit = (kOne << texture.sideBits()) - 1;
    return {sample.x, std::clamp(sample.u, 0, limit), std::clamp(sample.v, 0, limit),
            std::clamp(sample.darkness, 0, kChannelMax * kOne)};
}

bool IsInRange(const Sample& sample, const LandTexture& texture)
{
    // Clamping passes x through unchanged, so x has no say in the answer.
    return Clamped(sample, texture) == sample;
}

// Reads texels without a check, so the caller must pass samples whose u and v stay in range for
// the whole count.
template <bool kGrey>
void PaintTexels(Pixel* pDest, int count, LandTexture texture, Sample sample, Sample step)
{
    for (int i = 0; i < count; ++i, sample = sample.advanced(step, 1)) {
        // With 64 texels a side, v = 2.5 and u = 3.9 give 2 * 64 + 3 = 131.
        const int index = (sample.v >> kFractionBits << texture.sideBits()) + (sample.u >> kFractionBits);
        const Pixel texel = StoredPixel(texture.texels(), index);
        pDest[i] = ShadePixel(kGrey ? gGreyTable[texel & kColourBits] : texel, sample.darkness >> kFractionBits);
    }
}

template <bool kGrey>
void DrawRow(const SpanWalker& walker, const LandTexture& texture, int y, const Sample& left, const Sample& right)
{
    // Starting a pixel early closes the gap to the triangle on the left.
    const int first = (left.x >> kFractionBits) - 1;
    // The right end is left out: x from 10 to 20 gives first 9 and length 11, which paints pixels
    // 9 to 19.
    const int length = (right.x >> kFractionBits) - first;
    walker.Walk({first, y}, length, [&](Pixel* pDest, int skipped, int count) {
        const int64_t reciprocal = kOne / (length + 1);
        const Sample step = StepBetween(
            left, right, [&](int difference) { return static_cast<int>(difference * reciprocal >> kFractionBits); });
        // The step comes from the unclipped length, and the cut pixels are counted here, so the
        // texture does not shift when the clip changes.
        const Sample start = left.advanced(step, skipped);

        // Rounding can carry a value just past its range, but a row that starts and ends within it stays there.
        if (IsInRange(start, texture) && IsInRange(start.advanced(step, count - 1), texture))
            return PaintTexels<kGrey>(pDest, count, texture, start, step);
        for (int i = 0; i < count; ++i)
            PaintTexels<kGrey>(pDest + i, 1, texture, Clamped(start.advanced(step, i), texture), step);
    });
}

template <bool kGrey>
void DrawTriangle(const SpanWalker& walker, const LandTexture& texture, const LandTriangle& triangle)
{
    const auto higher = [](const LandVertex& a, const LandVertex& b) { return a.at.y < b.at.y; };
    const auto topIndex = std::min_element(triangle.begin(), triangle.end(), higher) - triangle.begin();
    const auto bottomIndex = std::max_element(triangle.begin(), triangle.end(), higher) - triangle.begin();
    // Both searches return the first of equals, so one index for both means that the three corners
    // are level and there is nothing to fill.
    if (topIndex == bottomIndex)
        return;
    const LandVertex& top = triangle[topIndex];
    // The indices add up to 3: top 2 and bottom 0 leave 1.
    const LandVertex& middle = triangle[0 + 1 + 2 - topIndex - bottomIndex];
    const LandVertex& bottom = triangle[bottomIndex];

    const auto [leftmost, rightmost] = std::minmax({top.at.x, middle.at.x, bottom.at.x});
    const Rect visible = walker.visible({leftmost - 2, top.at.y, rightmost + 1, bottom.at.y + 1});
    if (visible.empty())
        return;

    const Edge longEdge(top, bottom, texture);
    const Edge upperEdge(top, middle, texture);
    const Edge lowerEdge(middle, bottom, texture);
    const bool flatTop = top.at.y == middle.at.y;
    const bool middleOnRight = MiddleIsOnTheRight(top.at, middle.at, bottom.at);
    for (int y = visible.top; y < visible.bottom; ++y) {
        const Sample straight = longEdge.at(y);
        // The middle corner's own row still belongs to the upper edge. With a flat top that edge
        // has no height, so the lower one serves from the first row.
        const Sample bent = (flatTop || y > middle.at.y ? lowerEdge : upperEdge).at(y);
        DrawRow<kGrey>(walker, texture, y, middleOnRight ? straight : bent, middleOnRight ? bent : straight);
    }
}

} // namespace

std::optional<LandTexture> LandTexture::From(Bytes record, uint32_t sizeFlag)
{
    if (sizeFlag > 1)
        return std::nullopt;
    const int sideBits = kSmallSideBits + static_cast<int>(sizeFlag);
    if (record.size() < sizeof(Pixel) << 2 * sideBits)
        return std::nullopt;
    // Only the pointer is kept, so the record's bytes must outlive the texture.
    return LandTexture(record.data(), sideBits);
}

void DrawTexturedTriangle(PixelView target, const LandTexture& texture, const LandTriangle& triangle, const Rect& clip)
{
    DrawTriangle<false>({target, clip}, texture, triangle);
}

void DrawTexturedTriangleGrey(PixelView target, const LandTexture& texture, const LandTriangle& triangle,
                              const Rect& clip)
{
    DrawTriangle<true>({target, clip}, texture, triangle);
}
