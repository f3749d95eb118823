// Lettering, from the system's DejaVu and Unifont typefaces. Texts are UTF-8.
#pragma once

#include "sampledata/kit/canvas.h"

#include <string>

namespace sample {

enum class Typeface { Sans, SansBold, Condensed, CondensedBold, Serif, SerifBold, SerifItalic, Mono, Unifont };

struct TextStyle {
    Typeface typeface = Typeface::SansBold;
    int size = 11; // pixels to the em; Unifont is made for 16
    Colour colour = palette::kInk;
    Colour shadow;      // one pixel down and to the right
    bool smooth = true; // false: every pixel is on or off, as in a bitmap font
};

struct Glyph {
    Size size;
    Point offset; // of its top-left corner from the pen, which is on the base line
    int advance = 0;
    std::vector<uint8_t> coverage; // row by row, 0 to 255

    uint8_t at(Point point) const { return coverage[point.y * size.width + point.x]; }
};

bool HasGlyph(Typeface typeface, char32_t character);
Glyph RenderGlyph(const TextStyle& style, char32_t character);

std::u32string DecodeUtf8(std::string_view text);

int TextWidth(std::string_view text, const TextStyle& style);
void DrawText(Canvas& canvas, Point pen, std::string_view text, const TextStyle& style);

// Centres the lines of the text in the area, in smaller letters if they would not fit.
void DrawLabel(Canvas& canvas, Rect area, std::string_view text, TextStyle style);

} // namespace sample
