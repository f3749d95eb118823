// The back buffer, into which everything is drawn, and its presentation. The buffer is a ring: scrolling the world
// moves the ring's start and no pixel, and presenting unrolls the ring onto the screen.
#pragma once

#include "render/bitmap.h"

// The size of the window's client area, and from the next RecreateBackBuffer on that of the buffer.
extern int gScreenWidth;
extern int gScreenHeight;

// Where the game area's top-left corner lies on the screen.
extern int gGameAreaX;
extern int gGameAreaY;

// The buffer as it lies in memory; without pixels while there is none.
extern PixelView gBackBufferBits;

// What drawing code paints into. During ForEachRingPiece it is the piece at hand, otherwise gBackBufferBits.
extern PixelView gBackBuffer;

// The index in the buffer of the game area's top-left pixel, and the column and row of that index.
extern int gBackBufferStart;
extern int gBackBufferStartX;
extern int gBackBufferStartY;

// Sets all three; the index is taken round the ring.
void SetBackBufferStart(int start);

// Room for the background under the windows: at least as many pixels as the buffer has.
extern TaggedArray<Pixel> gGumpScratch;

// Makes the buffer and the screen surface anew at the screen's size, black and all dirty.
void RecreateBackBuffer();
void DeleteBackBuffer();

// Shows the whole buffer, with the cursor on it.
void PresentBackBuffer();

// Copies `source` as if it continued, at the linear position `destIndex`, a picture as wide as the buffer.
void CopyRing(PixelView surface, int destIndex, std::span<const Pixel> source);
void CopyRingTo565(PixelView surface, int destIndex, std::span<const Pixel> source);

// Whose top-left corner is the point (0, 0).
enum class RingSpace { GameArea, Screen };

// A rectangle, clipped to the screen and cut where the ring wraps into at most four that do not cross that seam.
class RingPieces {
public:
    RingPieces(RingSpace space, const Rect& area);

    const Rect* begin() const { return pieces_; }
    const Rect* end() const { return pieces_ + count_; }

    // One of the pieces, addressed in the coordinates of the space. Its bounds are the piece.
    PixelView view(const Rect& piece) const;

private:
    void Add(const Rect& piece);

    int start_ = 0;
    Rect pieces_[4];
    int count_ = 0;
};

// How to get at any part of the ring: calls `paint(piece)` for each piece of the area, with gBackBuffer as its view.
//
//     ForEachRingPiece(RingSpace::Screen, box, [&](const Rect& piece) {
//         BlitBitmap(PixelCopyTransparent, image, box.corner(), gBackBuffer);
//     });
template <class Paint>
void ForEachRingPiece(RingSpace space, const Rect& area, Paint paint)
{
    const RingPieces pieces(space, area);
    for (const Rect& piece : pieces) {
        const PixelView before = std::exchange(gBackBuffer, pieces.view(piece));
        paint(piece);
        gBackBuffer = before;
    }
}

// Makes the area black.
void ClearRingArea(RingSpace space, const Rect& area);
