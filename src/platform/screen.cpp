#include "platform/screen.h"

#include <vector>

namespace platform {
namespace {

std::vector<uint16_t> gPixels;
Screen gScreen;

// Each channel's top bits are repeated below it, so that full intensity stays full.
uint32_t Expand555(uint32_t pixel)
{
    const uint32_t top = (pixel & 0x7C00) << 9 | (pixel & 0x03E0) << 6 | (pixel & 0x001F) << 3;
    return top | (top >> 5 & 0x070707);
}

uint32_t Expand565(uint32_t pixel)
{
    const uint32_t top = (pixel & 0xF800) << 8 | (pixel & 0x07E0) << 5 | (pixel & 0x001F) << 3;
    return top | (top >> 5 & 0x070007) | (top >> 6 & 0x000300);
}

template <uint32_t Expand(uint32_t)>
void ConvertAll(std::span<const uint16_t> pixels, uint32_t* pOut)
{
    // Blocks of a fixed length are what the compiler turns into vector code.
    constexpr size_t kBlock = 16;
    const uint16_t* pIn = pixels.data();
    size_t left = pixels.size();
    for (; left >= kBlock; left -= kBlock, pIn += kBlock, pOut += kBlock) {
        for (size_t i = 0; i < kBlock; ++i)
            pOut[i] = Expand(pIn[i]);
    }
    for (size_t i = 0; i < left; ++i)
        pOut[i] = Expand(pIn[i]);
}

} // namespace

void ResizeScreen(Extent size, PixelFormat format)
{
    gPixels.assign(static_cast<size_t>(size.width) * size.height, 0);
    gScreen = {.pixels = gPixels, .size = size, .format = format};
}

const Screen& GetScreen()
{
    return gScreen;
}

void ConvertForDisplay(std::span<const uint16_t> pixels, PixelFormat format, uint32_t* pOut)
{
    if (format == PixelFormat::Rgb565)
        ConvertAll<Expand565>(pixels, pOut);
    else
        ConvertAll<Expand555>(pixels, pOut);
}

} // namespace platform
