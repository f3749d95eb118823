// The screen surface: the 16-bit pixels that the window or the whole display shows. It can be written and read back;
// a change is seen once it has been shown.
#pragma once

#include "platform/extent.h"

#include <cstdint>
#include <span>

namespace platform {

enum class PixelFormat { Rgb555, Rgb565 };

struct Screen {
    std::span<uint16_t> pixels; // rows of size.width pixels, top down, without gaps
    Extent size;
    PixelFormat format = PixelFormat::Rgb555;
};

// Makes the surface anew, all black. Pixels of the old one must not be used again.
void ResizeScreen(Extent size, PixelFormat format);
const Screen& GetScreen();

// Shows an area of the surface; whatever part of it lies outside is left out.
void ShowScreen(Position corner, Extent size);

inline void ShowScreen()
{
    ShowScreen({}, GetScreen().size);
}

// Surface pixels to the display's 0x00RRGGBB.
void ConvertForDisplay(std::span<const uint16_t> pixels, PixelFormat format, uint32_t* pOut);

} // namespace platform
