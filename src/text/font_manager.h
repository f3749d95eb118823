// The bitmap fonts of "fonts.mul", in which all single-byte text is drawn.
#pragma once

#include "render/bitmap.h"

#include <array>
#include <string_view>

class ByteReader;

constexpr int kFontCount = 25;

struct CFont {
    static constexpr int kFirstCharacter = 32;

    struct Glyph {
        Bitmap picture;  // no width: the character has no glyph
        int descent = 0; // rows that its bottom row lies below the base line
    };

    bool hueGreyOnly = false;
    std::array<Glyph, 256 - kFirstCharacter> glyphs;
};

// The hue of ordinary writing in a window.
constexpr Hue kInkHue = 902;

struct TextStyle {
    int font = 0;
    Hue hue = 0; // 0: the glyphs' own colours
};

struct TextMetrics {
    int width = 0;
    int height = 0;
    int baseLine = 0;
};

struct TextWrap {
    int width = 0;
    bool centred = false;
};

namespace FontManager {

void startup();
void shutdown();

// Null for an empty slot and for a number outside the table.
const CFont* GetFont(int font);

// Puts a new font of the next 224 glyph records into the slot. A number outside the table, or a font that is cut
// short, changes nothing.
void ReadFont(int font, ByteReader& reader);

TextMetrics CalcInfo(int font, std::string_view text);

// One line, from a point on its base line.
bool DrawStringBufLine(Point at, TextStyle style, std::string_view text, PixelView target, const Rect& clip);

// Wrapped, from its top-left corner. Answers the height that it took.
int DrawstringBuf(Point at, TextStyle style, std::string_view text, const TextWrap& wrap, PixelView target,
                  const Rect& clip);

// Whether the font is loaded and has a glyph of some width for the character.
bool HasChar(int font, int character);

// Measured as DrawstringBuf would draw it.
TextMetrics CalcInfoWrap(int font, std::string_view text, int wrapWidth);

// One line, cut with "..." where it would pass the clip's right edge. A 16-bit character past 255 draws nothing.
void DrawStringBufEllips(Point at, TextStyle style, std::string_view text, PixelView target, const Rect& clip);
void DrawWideStringBufEllips(Point at, TextStyle style, std::u16string_view text, PixelView target, const Rect& clip);

// Where the caret before character `index` of the wrapped text stands, from the text's corner.
Point GetStringWrapEndXY(int font, int index, std::string_view text, int wrapWidth);

// The character under a pixel offset of one line; the text's length past its end.
int GetCharIndexAtX(int font, std::string_view text, int x);

// The character at a point of the wrapped text.
int GetWrapCharIndexAtXY(int font, std::string_view text, int wrapWidth, Point at);

} // namespace FontManager
