/*
 * Turns a picture in the client's pixel format into a 32-bit PNG in the gallery folder. The screen
 * goes the same way, as a view onto its live surface.
 */
#include "support/gallery.h"

#include "platform/files.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>
#include <png.h>

void SaveToGallery(const std::string& name, PixelView picture, platform::PixelFormat format)
{
    const size_t width = picture.width;
    std::vector<uint32_t> pixels(width * picture.height);
    // Goes row by row, since the rows of a view may lie further apart than its width, while the
    // output is packed.
    for (int y = 0; y < picture.height; ++y)
        platform::ConvertForDisplay({picture.row(y), width}, format, &pixels[y * width]);
    // The top byte is alpha in BGRA order, so this makes each pixel opaque.
    for (uint32_t& pixel : pixels)
        pixel |= 0xFF000000;

    const std::string folder = BuildFolder() + "../gallery/";
    platform::MakeFolders(folder);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.width),
                    .height = static_cast<png_uint_32>(picture.height),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // The row stride of 0 tells libpng that the rows are packed. A failed write fails the test but
    // does not stop it.
    EXPECT_TRUE(png_image_write_to_file(&image, (folder + name + ".png").c_str(), 0, pixels.data(), 0, nullptr))
        << image.message;
}

void SaveScreenToGallery(const std::string& name)
{
    SaveToGallery(name, ScreenPixels(), platform::GetScreen().format);
}

PixelView ScreenPixels()
{
    const platform::Screen& screen = platform::GetScreen();
    return {screen.pixels.data(), screen.size.width, screen.size.height, screen.size.width};
}
