// Pictures for a person to look at, saved as build/gallery/NAME.png.
#pragma once

#include "platform/screen.h"
#include "render/bitmap.h"

#include <string>

void SaveToGallery(const std::string& name, PixelView picture,
                   platform::PixelFormat format = platform::PixelFormat::Rgb555);

void SaveScreenToGallery(const std::string& name);

// The screen surface, as the player sees it.
PixelView ScreenPixels();
