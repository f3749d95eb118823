/*
 * Keeps the ring of pixels that drawing code paints into and unrolls it onto the screen surface.
 * RingStartOf turns the shared start index into the buffer index of a space's point (0, 0), and
 * both presenting and RingPieces build on it. Indices wrap by the buffer's size, so a new buffer
 * must be in place before its start is set.
 */
#include "render/back_buffer.h"

#include "platform/screen.h"
#include "render/dirty_rects.h"
#include "render/skip_draw.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"

int gScreenWidth = 640;
int gScreenHeight = 480;
int gGameAreaX = 0;
int gGameAreaY = 0;
PixelView gBackBufferBits;
PixelView gBackBuffer;
int gBackBufferStart = 0;
int gBackBufferStartX = 0;
int gBackBufferStartY = 0;
TaggedArray<Pixel> gGumpScratch;

namespace {

Bitmap gBackBufferBitmap;

int RingSize()
{
    return gBackBufferBits.width * gBackBufferBits.height;
}

int WrapRingIndex(int index)
{
    const int size = RingSize();
    // The second addition and remainder bring a negative index round: in a ring of 307200, -640
    // becomes 306560. Without a buffer the size is 0 and must not be divided by.
    return size == 0 ? 0 : (index % size + size) % size;
}

int RingStartOf(RingSpace space)
{
    // The shared start belongs to the game area's corner, and the screen's corner lies before it.
    // At 640 by 480 with the area at (4, 30) and start 0, that is 19204 pixels back, index 287996.
    const int corner = space == RingSpace::Screen ? gGameAreaY * gBackBufferBits.width + gGameAreaX : 0;
    return WrapRingIndex(gBackBufferStart - corner);
}

// The screen's pixels in the coordinates of the space. For the game area, none left of or above its corner.
Rect RingBounds(RingSpace space)
{
    const Rect screen = gBackBufferBits.bounds();
    return space == RingSpace::Screen ? screen : screen.clipped(screen.moved({-gGameAreaX, -gGameAreaY}));
}

void CopyRingThrough(PixelOp op, PixelView surface, int destIndex, std::span<const Pixel> source)
{
    const int width = gBackBufferBits.width;
    while (!source.empty()) {
        const Point at{destIndex % width, destIndex / width};
        const int count = std::min(width - at.x, static_cast<int>(source.size()));
        // The source moves on by the full count even where the surface is narrower or shorter, so
        // later rows stay aligned.
        if (surface.bounds().contains(at))
            op(surface.row(at.y) + at.x, source.data(), std::min(count, surface.width - at.x));
        source = source.subspan(count);
        destIndex += count;
    }
}

} // namespace

void SetBackBufferStart(int start)
{
    const int width = std::max(gBackBufferBits.width, 1);
    gBackBufferStart = WrapRingIndex(start);
    gBackBufferStartX = gBackBufferStart % width;
    gBackBufferStartY = gBackBufferStart / width;
}

void RecreateBackBuffer()
{
    DeleteBackBuffer();
    gBackBufferBitmap = Bitmap({gScreenWidth, gScreenHeight}, "back buffer");
    gBackBuffer = gBackBufferBits = gBackBufferBitmap;
    if (gGumpScratch.size() < static_cast<size_t>(RingSize()))
        gGumpScratch = TaggedArray<Pixel>(RingSize(), "gump scratch");
    platform::ResizeScreen({gBackBuffer.width, gBackBuffer.height},
                           gUse565 ? platform::PixelFormat::Rgb565 : platform::PixelFormat::Rgb555);

    // During the death fade nothing is marked, and the old start may lie outside the new ring.
    SetBackBufferStart(0);
    ClearScreenBackground();
}

void DeleteBackBuffer()
{
    gBackBufferBitmap = {};
    // The views must go with the bitmap, whose pixels they point into; PresentBackBuffer takes the
    // null pointer to mean no buffer.
    gBackBuffer = gBackBufferBits = {};
    SkipDrawHandler::SetTarget({});
}

void PresentBackBuffer()
{
    const std::lock_guard lock(gDisplayLock);
    MouseManager::PollCursor();
    if (!gBackBufferBits.pPixels)
        return;

    const platform::Screen& screen = platform::GetScreen();
    const PixelView surface{screen.pixels.data(), screen.size.width, screen.size.height, screen.size.width};
    const auto copy = screen.format == platform::PixelFormat::Rgb565 && !gUse565 ? CopyRingTo565 : CopyRing;
    const std::span<const Pixel> ring(gBackBufferBits.pPixels, RingSize());
    // With start 1000 of 307200, the first copy puts 306200 pixels at the top and the second puts
    // the ring's first 1000 after them.
    const int start = RingStartOf(RingSpace::Screen);
    copy(surface, 0, ring.subspan(start));
    copy(surface, RingSize() - start, ring.first(start));
    platform::ShowScreen();

    MouseManager::EndPaint();
}

void CopyRing(PixelView surface, int destIndex, std::span<const Pixel> source)
{
    CopyRingThrough(PixelCopy, surface, destIndex, source);
}

void CopyRingTo565(PixelView surface, int destIndex, std::span<const Pixel> source)
{
    CopyRingThrough(PixelTo565, surface, destIndex, source);
}

RingPieces::RingPieces(RingSpace space, const Rect& area) : start_(RingStartOf(space))
{
    const Rect whole = area.clipped(RingBounds(space));
    if (whole.empty())
        return;

    const auto [left, top, right, bottom] = whole;
    const int width = gBackBufferBits.width;
    // The seam is the position, counted row by row in the space, where the ring wraps. At 640 by
    // 480 with start 1000 it is 306200, which is row 478, column 280.
    const int seam = RingSize() - start_;
    const int row = seam / width;
    const int column = seam % width;
    if (top * width + left >= seam || (bottom - 1) * width + right - 1 < seam) {
        Add(whole);
    } else if (left < column && column < right) {
        // The first two pieces lie before the seam and the last two past it; Add drops those
        // without rows.
        Add({left, top, column, row + 1});
        Add({column, top, right, row});
        Add({column, row, right, bottom});
        Add({left, row + 1, column, bottom});
    } else {
        // The seam's row falls wholly on one side here. With the seam at column 280, an area
        // starting at column 300 has that row past the seam, and one ending at 280 has it before.
        const int split = column <= left ? row : row + 1;
        Add({left, top, right, split});
        Add({left, split, right, bottom});
    }
}

void RingPieces::Add(const Rect& piece)
{
    if (!piece.empty())
        pieces_[count_++] = piece;
}

PixelView RingPieces::view(const Rect& piece) const
{
    // Past the seam the point (0, 0) lies before the buffer; the view's bounds keep every access inside.
    const int pitch = gBackBufferBits.pitch;
    // Testing the first pixel is enough, because no piece crosses the seam. Width and height take
    // the right and bottom edges, since bounds() pairs them with first.
    const bool pastSeam = start_ + piece.top * pitch + piece.left >= RingSize();
    return {.pPixels = gBackBufferBits.pPixels + (pastSeam ? start_ - RingSize() : start_),
            .width = piece.right,
            .height = piece.bottom,
            .pitch = pitch,
            .first = piece.corner()};
}

void ClearRingArea(RingSpace space, const Rect& area)
{
    ForEachRingPiece(space, area, [](const Rect& piece) { FillPixels(gBackBuffer, piece, 0); });
}
