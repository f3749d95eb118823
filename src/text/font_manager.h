// The bitmap fonts of "fonts.mul", in which all single-byte text is drawn.
#pragma once

#include "render/bitmap.h"

#include <array>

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

namespace FontManager {

// Null for an empty slot and for a number outside the table.
const CFont* GetFont(int font);

// Puts a new font of the next 224 glyph records into the slot. A number outside the table, or a font that is cut
// short, changes nothing.
void ReadFont(int font, ByteReader& reader);

} // namespace FontManager
