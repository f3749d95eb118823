// The cursors' images and hotspots, taken from item art.
#include "shared/base/mouse_cursor.h"

#include "app/core/byte_reader.h"
#include "render/skip_draw.h"
#include "shared/base/hue.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"

#include <optional>

namespace {

using MouseManager::kCursorTypeCount;
using MouseManager::kPeaceTypeOffset;

constexpr int kFirstCursorArt = 24659;
constexpr int kImageCount = 39;
constexpr int kArrowCount = 8;
constexpr int kRunHeaderSize = 4;
constexpr Hue kAltFacetHue = 51;

// In the art's top row it marks the hotspot's column, in its left column the hotspot's row.
constexpr Pixel kHotspotMark = 0x03E0;

// Only firstImage is drawn, but the hotspot is read from every image from firstImage to lastImage.
struct CursorTableEntry {
    int firstImage = 0; // the one that is shown
    int lastImage = 0;
    Point hotspot;
};

// The far and the near arrows share their images, and the pointer has two.
constexpr std::array<CursorTableEntry, kCursorTypeCount> MakeCursorTable()
{
    std::array<CursorTableEntry, kCursorTypeCount> table;
    for (int type = 0; type < kPeaceTypeOffset; ++type) {
        // Types 8 to 15 fall back on images 0 to 7, so type 10 shows image 2. Type 17 gets images
        // 9 and 10, which pushes later types up by one: type 18 shows image 11. The peace-mode
        // twins lie 23 higher in both numberings, so type 45 ends on image 38, the last of the 39.
        const int image = type < kArrowCount ? type : type - kArrowCount;
        const int first = image + (type > CursorType::Pointer);
        const int last = image + (type >= CursorType::Pointer);
        table[type] = {first, last};
        table[type + kPeaceTypeOffset] = {first + kPeaceTypeOffset, last + kPeaceTypeOffset};
    }
    return table;
}

struct ImagePair {
    Bitmap normal;
    Bitmap alternate;
};

std::array<CursorTableEntry, kCursorTypeCount> gCursorTable = MakeCursorTable();
std::array<ImagePair, kImageCount> gImages;
bool gAlternatesPrepared = false;

bool IsCursorType(int type)
{
    return type >= 0 && type < kCursorTypeCount;
}

ItemArt ArtOfImage(int image)
{
    return SkipDrawHandler::GetArt(kFirstCursorArt + image);
}

// Among the first `count` pixels of a row, counted from the start of its first run.
std::optional<int> FindMark(const ItemArt& art, int y, int count)
{
    // The row is read as plain 16-bit pixels after the header of its first run, so x is a true
    // column only if that run starts at the left edge.
    ByteReader row(art.row(y));
    row.skip(kRunHeaderSize);
    for (int x = 0; x < count; ++x) {
        if (row.u16le() == kHotspotMark)
            return x;
    }
    return std::nullopt;
}

void ReadHotspot(const ItemArt& art, Point& hotspot)
{
    // A missing mark keeps the value found so far. For the pointer, with its two images, either
    // one can therefore supply a coordinate, and the later image wins if both do.
    if (art.height() > 0)
        hotspot.x = FindMark(art, 0, art.width()).value_or(hotspot.x);
    for (int y = 0; y < art.height(); ++y) {
        if (FindMark(art, y, 1)) {
            hotspot.y = y;
            return;
        }
    }
}

template <class Change>
void ChangeOpaquePixels(PixelView image, Change change)
{
    // Walks the image as one block, which needs rows that follow each other without padding. Zero
    // pixels are left alone, so they stay transparent when the cursor is drawn.
    for (Pixel& pixel : std::span(image.pPixels, static_cast<size_t>(image.width) * image.height)) {
        if (pixel != 0)
            pixel = change(pixel);
    }
}

Pixel InCombatColour(Pixel pixel)
{
    // Only the pixel's red is used, as its brightness, and each channel of the combat colour is
    // scaled by it. A red of half kChannelLevels gives half the colour.
    const auto colour = static_cast<Pixel>(gCombatHueColor);
    const auto scaled = [pixel](int channel) { return RedOf(pixel) * channel / kChannelLevels; };
    return PackPixel(scaled(RedOf(colour)), scaled(GreenOf(colour)), scaled(BlueOf(colour)));
}

// In 5:5:5, without the row and the column of the marks.
Bitmap ReadImage(int image)
{
    const ItemArt art = ArtOfImage(image);
    // An odd width is rounded down to an even one, 45 to 44. The clip below starts at 1, 1, which
    // keeps the hotspot marks out of the picture.
    Bitmap bitmap({art.width() & ~1, art.height()}, "cursor image");
    SkipDrawHandler::SetTarget(bitmap);
    SkipDrawHandler::DrawClipped(PixelCopy, art, {1, 1, bitmap.width() - 1, bitmap.height()}, {});
    SkipDrawHandler::SetTarget({});
    return bitmap;
}

} // namespace

void MouseManager::LoadCursors()
{
    for (CursorTableEntry& entry : gCursorTable) {
        for (int image = entry.firstImage; image <= entry.lastImage; ++image)
            ReadHotspot(ArtOfImage(image), entry.hotspot);
    }
    for (int image = 0; image < kImageCount; ++image) {
        // The art is read twice because each copy is recoloured in its own way.
        ImagePair& pair = gImages[image] = {ReadImage(image), ReadImage(image)};
        // Images below 23 belong to the war-mode types. They are tinted before the conversion to
        // the screen's format, as the tint takes the pixels apart as 5:5:5.
        if (image < kPeaceTypeOffset && gCombatHueColor != 0)
            ChangeOpaquePixels(pair.normal, InCombatColour);
        ChangeOpaquePixels(pair.normal, ToScreenFormat);
    }
    // The alternates have just been read afresh in 5:5:5, so a reload must let them be converted
    // again.
    gAlternatesPrepared = false;
}

// The alternate images stay in 5:5:5 until they are first needed.
void MouseManager::PrepareAltCursorImages()
{
    // The conversion works in place, and a second pass would take already converted pixels for
    // 5:5:5, so it runs once per load.
    if (std::exchange(gAlternatesPrepared, true))
        return;
    const HueEntry& hue = *HueEntryOf(kAltFacetHue);
    for (const ImagePair& pair : gImages) {
        // Red picks the entry in the hue's colours. It is raised to at least 1, so a pixel without
        // red, such as pure blue, takes entry 1 and not entry 0.
        ChangeOpaquePixels(pair.alternate,
                           [&hue](Pixel pixel) { return ToScreenFormat(hue.colours[std::max(RedOf(pixel), 1)]); });
    }
}

void MouseManager::FreeCursorImages()
{
    gImages = {};
}

Point MouseManager::CursorHotspot(int type)
{
    return IsCursorType(type) ? gCursorTable[type].hotspot : Point{};
}

PixelView MouseManager::CursorImage(int type, bool alternate)
{
    if (!IsCursorType(type))
        return {};
    if (alternate)
        PrepareAltCursorImages();
    const ImagePair& pair = gImages[gCursorTable[type].firstImage];
    return alternate ? pair.alternate : pair.normal;
}
