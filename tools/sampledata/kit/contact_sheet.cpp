/*
 * Lays out numbered pictures in rows on one sheet and writes it as a PNG. A first pass finds the
 * place of each picture and the height of the sheet; only then can the canvas be made and the
 * captions and pictures drawn.
 */
#include "sampledata/kit/contact_sheet.h"

#include "sampledata/kit/data_set.h"
#include "sampledata/kit/text.h"

#include <png.h>

namespace sample {
namespace {

constexpr int kSheetWidth = 1200;
constexpr int kCaptionHeight = 12;
constexpr int kNarrowestPlace = 32;
constexpr int kGap = 4;

void WritePng(const std::filesystem::path& path, const Canvas& picture)
{
    Blob bytes;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Going through the 16-bit pixel and back shows the colours as they are stored, with
            // five bits to a channel. Transparent pixels come out black here.
            const Colour shown = FromPixel(picture.at({x, y}).pixel());
            bytes.insert(bytes.end(), {shown.red, shown.green, shown.blue});
        }
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.width()),
                    .height = static_cast<png_uint_32>(picture.height()),
                    .format = PNG_FORMAT_RGB};
    // libpng opens the file but makes no folders.
    std::filesystem::create_directories(path.parent_path());
    // A row stride of 0 tells libpng that the rows follow one another without padding.
    if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr))
        Fail("cannot write " + path.string());
}

} // namespace

void WriteContactSheet(const std::filesystem::path& path, const std::vector<std::pair<int, Canvas>>& pictures)
{
    if (pictures.empty())
        return;
    std::vector<Point> places;
    Point next{kGap, 0};
    int bottom = 0;
    for (const auto& [number, picture] : pictures) {
        // A new row starts below the tallest picture so far, since bottom already includes the
        // gap.
        if (next.x + picture.width() > kSheetWidth)
            next = {kGap, bottom};
        places.push_back(next + Point{0, kCaptionHeight});
        bottom = std::max(bottom, places.back().y + picture.height() + kGap);
        // A picture 10 wide still takes 32 + 4 pixels, which leaves room for its number.
        next.x += std::max(picture.width(), kNarrowestPlace) + kGap;
    }

    Canvas sheet({kSheetWidth, bottom}, Rgb(0x688870));
    for (size_t i = 0; i < pictures.size(); ++i) {
        DrawText(sheet, places[i] - Point{0, 2}, std::to_string(pictures[i].first),
                 {.typeface = Typeface::Sans, .size = 9});
        sheet.Draw(pictures[i].second, places[i]);
    }
    WritePng(path, sheet);
}

} // namespace sample
