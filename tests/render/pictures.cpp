/*
 * Builds small art, animation and hue data in the layout the renderer reads, and copies pixels
 * back for tests to compare. A builder gathers its words as ints, and Words16 or Words32 turns
 * them into the bytes of the record. A copied picture stays as it was while the buffer is drawn on
 * again.
 */
#include "render/pictures.h"

#include "render/back_buffer.h"
#include "shared/base/hue.h"
#include "support/gallery.h"

#include <numeric>

namespace {

void Append(Record& record, const Record& more)
{
    record.insert(record.end(), more.begin(), more.end());
}

} // namespace

// Four header words come first, then one offset per row, then skip, length and colours, ended by a
// zero pair. A 10 x 10 picture takes 4 + 10 + 2 + 10 + 2 = 28 words.
Record SolidItemArt(Size size, Pixel colour)
{
    // All rows share the one run.
    Pixels words{0, 0, size.width, size.height};
    words.insert(words.end(), size.height, 0);
    words.insert(words.end(), {0, size.width});
    words.insert(words.end(), size.width, colour);
    words.insert(words.end(), {0, 0});
    return Words16(words);
}

Record CountingLandArt(int first)
{
    Pixels words(1012);
    std::iota(words.begin(), words.end(), first);
    return Words16(words);
}

Record AnimationOf(const Pixels& palette, Point centre, Size size, const std::vector<AnimRun>& runs, int frames)
{
    Record record = Words16(palette);
    record.resize(512);
    Append(record, Words32({frames}));
    // Offsets count from the frame count, so with one frame the data starts at 4 + 4 = 8. The
    // frames share it.
    Append(record, Words32(std::vector<int64_t>(frames, 4 + 4 * frames)));
    Append(record, Words16({centre.x, centre.y, size.width, size.height}));
    for (const auto& [offset, indices] : runs) {
        // Ten bits of x, ten of y and twelve of length; -3 is stored as 0x3FD. The 64-bit value
        // keeps the shift by 22 from overflowing.
        Append(record, Words32({int64_t{offset.x & 0x3FF} << 22 | (offset.y & 0x3FF) << 12 | std::ssize(indices)}));
        Append(record, indices);
    }
    Append(record, Words32({0x7FFF7FFF}));
    return record;
}

Record SolidAnimation(Rect box, Pixel colour, int frames)
{
    std::vector<AnimRun> runs;
    for (int y = box.top; y < box.bottom; ++y)
        runs.push_back({{box.left, y}, std::vector<uint8_t>(box.width(), 0)});
    return AnimationOf({colour}, {-box.left, -box.bottom}, box.size(), runs, frames);
}

void SetHueRamp(int hue, Pixel first)
{
    // Hues count from one, the table from zero: hue 33 is entry 32.
    auto& colours = gHueTable[hue - 1].colours;
    std::iota(colours.begin(), colours.end(), first);
}

void MakeScreen(Size size)
{
    gScreenWidth = size.width;
    gScreenHeight = size.height;
    RecreateBackBuffer();
}

Pixels RowOf(PixelView picture, Point from, int count)
{
    Pixels row;
    for (int x = 0; x < count; ++x)
        row.push_back(picture.at({from.x + x, from.y}));
    return row;
}

Pixels AllOf(PixelView picture)
{
    return {picture.pPixels, picture.pPixels + picture.pitch * picture.height};
}

int CountOf(PixelView picture, Pixel colour)
{
    return static_cast<int>(std::count(picture.pPixels, picture.pPixels + picture.pitch * picture.height, colour));
}

Pixels Presented()
{
    PresentBackBuffer();
    return AllOf(ScreenPixels());
}
