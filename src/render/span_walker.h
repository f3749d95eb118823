// The clipping that all blitters share. A blitter finds the horizontal spans of its picture; the walker cuts each to
// the clip rectangle and the target, and hands on what is left.
#pragma once

#include "render/bitmap.h"
#include "render/pixel_ops.h"

#include <bit>

static_assert(std::endian::native == std::endian::little, "stored pixels are copied as they lie in their files");

// Pixel number `index` of a record, which need not be aligned.
inline Pixel StoredPixel(const uint8_t* pStored, size_t index)
{
    Pixel pixel;
    std::memcpy(&pixel, pStored + index * sizeof(Pixel), sizeof(Pixel));
    return pixel;
}

// Not inline: where the compiler can see that the count is small, it chooses a copy that is slow to start.
void LoadStoredPixels(Pixel* pDest, const uint8_t* pStored, int count);

class SpanWalker {
public:
    SpanWalker(PixelView target, const Rect& clip) : target_(target), clip_(clip.clipped(target.bounds())) {}

    // The part of a picture's box that can be drawn.
    Rect visible(const Rect& box) const { return box.clipped(clip_); }

    bool isBelow(int y) const { return y >= clip_.bottom; }

    // Calls `paint(pDest, skipped, count)` with the visible part of the span, if there is one; `skipped` is the number
    // of pixels cut from its left.
    template <class Paint>
    void Walk(Point start, int length, Paint paint) const
    {
        const int left = std::max(start.x, clip_.left);
        const int right = std::min(start.x + length, clip_.right);
        if (left < right && start.y >= clip_.top && start.y < clip_.bottom)
            paint(target_.row(start.y) + left, left - start.x, right - left);
    }

    // Passes a span of a record's pixels through the operation.
    void WalkStored(PixelOp op, Point start, Bytes stored) const
    {
        Walk(start, static_cast<int>(stored.size() / sizeof(Pixel)), [&](Pixel* pDest, int skipped, int count) {
            const uint8_t* pStored = stored.data() + skipped * sizeof(Pixel);
            if (op == PixelCopy)
                LoadStoredPixels(pDest, pStored, count);
            else
                ApplyToStored(op, pDest, pStored, count);
        });
    }

private:
    static void ApplyToStored(PixelOp op, Pixel* pDest, const uint8_t* pStored, int count)
    {
        constexpr int kChunk = 512;
        Pixel source[kChunk];
        for (int done = 0; done < count; done += kChunk) {
            const int length = std::min(count - done, kChunk);
            LoadStoredPixels(source, pStored + done * sizeof(Pixel), length);
            op(pDest + done, source, length);
        }
    }

    PixelView target_;
    Rect clip_;
};
