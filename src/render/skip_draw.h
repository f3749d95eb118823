// Blitters for run-length coded item art and gump art, and for plain blocks of pixels. All of them clip to the target
// and stay inside the record, whatever it holds.
#pragma once

#include "render/bitmap.h"
#include "render/pixel_ops.h"

// In the art file the items follow the land tiles.
constexpr int kFirstItemArt = 0x4000;

// A record of the art file, read as an item's picture. It borrows the data cache's bytes, so it is not for keeping.
class ItemArt {
public:
    ItemArt() = default;
    ItemArt(Bytes record);

    // False for a picture that is missing, which has size 0 and draws nothing.
    explicit operator bool() const { return !runs_.empty(); }

    Size size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }

    // From the row's first run to the end of the record. The row must be one of the picture's.
    Bytes row(int y) const;

private:
    Size size_;
    Bytes rowOffsets_;
    Bytes runs_;
};

ItemArt GetItemArt(int graphic);

namespace SkipDrawHandler {

void startup();

// Empty when missing.
Bytes GetArt(int artIndex);

// Where Draw and DrawClipped paint from now on.
void SetTarget(PixelView target);

void Draw(PixelOp op, const ItemArt& art, Point at);
void DrawClipped(PixelOp op, const ItemArt& art, const Rect& clip, Point at);

// 0 where the picture is transparent and outside it.
Pixel PixelAt(const ItemArt& art, Point at);

bool IsNormalRenderMode(int mode);
void SelectBlendTable(int mode);

} // namespace SkipDrawHandler

// 0 by 0 for a picture that is missing.
Size GetGumpArtSize(int gumpId);

// Gump art is written, and read, in the screen's pixel format.
void DrawGumpArt(PixelOp op, int gumpId, Point at, PixelView target);
void DrawGumpArtClipped(PixelOp op, int gumpId, const Rect& clip, Point at, PixelView target);
Pixel GetGumpArtPixel(int gumpId, Point at);

// Into the world's picture, which stays 5:5:5 until the light pass converts it.
void DrawGumpArtInWorld(PixelOp op, int gumpId, const Rect& clip, Point at, PixelView target);

void BlitBitmap(PixelOp op, PixelView source, Point at, PixelView target);
void BlitBitmapClipped(PixelOp op, PixelView source, const Rect& clip, Point at, PixelView target);

void FillPixels(PixelView target, const Rect& area, Pixel colour);
