// The world's density picture, "mzoradap.rle", counted into the cells of a course map: the denser the marks of a
// cell, the darker it is drawn.
#include "windows/maps/course_gump.h"

#include "app/core/byte_reader.h"
#include "world/location.h"

#include <algorithm>

namespace {

constexpr size_t kHeaderSize = 8;
// The high bit says whether a run is marked and the low seven bits give its length: 0x85 is five
// marked pixels, 0x05 five unmarked ones.
constexpr uint8_t kMarkedRun = 0x80;
constexpr uint8_t kRunLength = 0x7F;
constexpr int kScaleOne = 256;
constexpr uint8_t kFullCell = 255;

// The edge of the picture's pixels that a world coordinate falls on.
int64_t PictureEdge(int64_t pictureSide, int worldCoordinate, int worldSide)
{
    // Rounded down: coordinate 1000 of a world 4000 wide falls on pixel 250 of a picture 1000
    // wide.
    return pictureSide * worldCoordinate / worldSide;
}

} // namespace

DensityGrid CountDensity(Bytes file, const Rect& world, Size picture)
{
    ByteReader reader(file);
    const int64_t width = reader.u32le();
    const int64_t height = reader.u32le();
    if (reader.overran() || width == 0 || height == 0 || picture.width <= 0 || picture.height <= 0)
        return {};
    const int64_t left = PictureEdge(width, world.left, kWrapWidth);
    const int64_t right = PictureEdge(width, world.right, kWrapWidth);
    const int64_t top = PictureEdge(height, world.top, kMapHeight);
    const int64_t bottom = PictureEdge(height, world.bottom, kMapHeight);
    // Cells per source pixel in 256ths: 200 cells over 100 pixels give 512, so the pixel 30 from
    // the left edge counts in column 60. The lower limit of 1 prevents a division by zero when the
    // world rectangle is empty.
    const int64_t xScale = int64_t{picture.width} * kScaleOne / std::max<int64_t>(right - left, 1);
    const int64_t yScale = int64_t{picture.height} * kScaleOne / std::max<int64_t>(bottom - top, 1);

    DensityGrid grid{.counts = std::vector<uint8_t>(static_cast<size_t>(picture.width) * picture.height)};
    const int64_t pixels = width * height;
    int64_t pixel = 0;
    for (size_t at = kHeaderSize; at < file.size() && pixel < pixels; ++at) {
        // A run that reaches past the picture's last pixel is cut there.
        const int64_t run = std::min<int64_t>(file[at] & kRunLength, pixels - pixel);
        if (!(file[at] & kMarkedRun)) {
            pixel += run;
            continue;
        }
        for (const int64_t end = pixel + run; pixel < end; ++pixel) {
            // Runs go on from one row to the next, so each pixel's place comes from its running
            // index.
            const int64_t x = pixel % width;
            const int64_t y = pixel / width;
            if (x < left || x >= right || y < top || y >= bottom)
                continue;
            const auto column = static_cast<int>(std::min<int64_t>((x - left) * xScale / kScaleOne, picture.width - 1));
            const auto row = static_cast<int>(std::min<int64_t>((y - top) * yScale / kScaleOne, picture.height - 1));
            uint8_t& count = grid.counts[static_cast<size_t>(row) * picture.width + column];
            // The count stops at 255; one more would wrap to 0 and make the densest cell look
            // empty.
            if (count < kFullCell)
                ++count;
            grid.most = std::max<int>(grid.most, count);
        }
    }
    return grid;
}
