// The Unicode fonts: measuring and drawing 16-bit text in the font that is selected.
#pragma once

#include "render/bitmap.h"

#include <optional>
#include <string_view>

// Selects a font in plain style, and a width for the space if one is given. Its end puts back what was selected.
class UnicodeFontScope {
public:
    explicit UnicodeFontScope(int font, std::optional<int> spaceWidth = std::nullopt);
    UnicodeFontScope(const UnicodeFontScope&) = delete;
    UnicodeFontScope& operator=(const UnicodeFontScope&) = delete;
    ~UnicodeFontScope();
};

// For the space, and for a character that the selected font has a glyph for.
bool UnicodeHasGlyph(char16_t character);

int UnicodeStringWidth(std::u16string_view text);

// How many characters from the start take less than the width together.
int UnicodeCharsThatFit(std::u16string_view text, int width);

// Where the caret before character `index` of the wrapped text stands, from the text's corner.
Point UnicodeGetCharWrapXY(int index, std::u16string_view text, int wrapWidth);

// The character at a point of the wrapped text.
int UnicodeGetCharAtWrapXY(std::u16string_view text, int wrapWidth, Point at);

// Of the word that the text begins with.
int UnicodeWordWidth(std::u16string_view text);

// The widest line and the height of all lines.
Size UnicodeCalcInfoWrap(std::u16string_view text, int wrapWidth);

// The colour is 5:5:5; the pixels are written in the screen's format.
void UnicodeDrawStringWrap(PixelView target, int wrapWidth, std::u16string_view text, Point at, Pixel colour,
                           const Rect& clip, bool centred);

// One line, from its top-left corner.
void UnicodeDrawString(PixelView target, std::u16string_view text, Point at, Pixel colour, const Rect& clip);

// Rings what is drawn with a line one pixel wide.
void OutlineGlyphs(PixelView pixels, Pixel colour);
