// The bitmap fonts of "fonts.mul", in which all single-byte text is drawn: one line, wrapped lines, a line cut with
// an ellipsis, its measures, and the caret queries of the text fields. Beside them, the few primitives that draw bars
// and lines into a bitmap.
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

    // Null for a character without a glyph.
    const Glyph* Find(int character) const;

    // From a point on the base line; hue 0 draws the glyph's own colours. A glyph that would cross the clip's left or
    // right edge is not drawn at all. Answers the advance, or 0 when nothing was drawn.
    int DrawChar(Point at, Hue hue, int character, PixelView target, const Rect& clip) const;
};

// The hue of ordinary writing in a window.
constexpr Hue kInkHue = 902;

struct TextStyle {
    int font = 0;
    Hue hue = 0; // 0: the glyphs' own colours; hue h takes entry h - 1 of the table
};

// A font that is not loaded measures all zero; an empty text has base line -1.
struct TextMetrics {
    int width = 0;
    int height = 0;
    int baseLine = 0; // the row, from the top of the line, on which the glyphs stand
};

struct TextWrap {
    int width = 0;
    bool centred = false;
    int indent = 0;   // spaces in front of every line after the first
    int lineStep = 0; // 0: each line is as high as it measures
};

// Where the wrap walk would break a line.
struct WrapBreak {
    int last = -1; // the index of the last character kept on the line, or -1 when all of it fits
    int width = 0; // the width reached, the character that did not fit included
};

namespace FontManager {

// Texts are cut to this many characters before they are wrapped or cut with an ellipsis.
constexpr size_t kMaxWorkingText = 255;

void startup();
void shutdown();

// "fonts.mul"; one that cannot be opened is fatal.
bool LoadFonts();

// Null for an empty slot and for a number outside the table.
const CFont* GetFont(int font);
bool IsFontLoaded(int font);

// Puts a new font of the next 224 glyph records into the slot. A number outside the table, or a font that is cut
// short, changes nothing.
void ReadFont(int font, ByteReader& reader);

bool HasChar(int font, int character);
int GetCharWidth(int font, int character);
int CalcWidthN(int font, int count, std::string_view text);

TextMetrics CalcInfo(int font, std::string_view text);
// The rows, down to the base line, above which no pixel of the text lies; a font keeps room above its capitals for
// accents, so this is how high the letters of this text really stand. 0 for nothing drawn.
int CalcInkAscent(int font, std::string_view text);

// Measured line by line as DrawstringBuf would lay it out: the widest line, the sum of the line heights, and the first
// base line that is not 0.
TextMetrics CalcInfoWrap(int font, std::string_view text, int wrapWidth, int indent = 0);

WrapBreak FindWrapBreak(int font, std::string_view text, int width);

// One line, from a point on its base line. It stops at the first character that draws nothing.
bool DrawStringBufLine(Point at, TextStyle style, std::string_view text, PixelView target, const Rect& clip);

// Wrapped, from its top-left corner. Answers the height that it took.
int DrawstringBuf(Point at, TextStyle style, std::string_view text, const TextWrap& wrap, PixelView target,
                  const Rect& clip);

// One line from a point on its base line, ending in "..." where it would pass the clip's right edge.
void DrawStringBufEllips(Point at, TextStyle style, std::string_view text, PixelView target, const Rect& clip);
void DrawWideStringBufEllips(Point at, TextStyle style, std::u16string_view text, PixelView target, const Rect& clip);

// The caret's place before character `index` of wrapped text, from the text's top-left corner. On the blank that a
// line break drops, it stands at the end of that line.
Point GetStringWrapEndXY(int font, int index, std::string_view text, int wrapWidth);

// The character under a point of one line, or of wrapped text; the text's length past its end.
int GetCharIndexAtX(int font, std::string_view text, int offset);
int GetWrapCharIndexAtXY(int font, std::string_view text, int wrapWidth, Point at);

} // namespace FontManager

// These clip to the bitmap. A fill writes pairs of pixels from the even column at or left of x1: (x2 - x1 + 1) / 2 of
// them in each row from y1 to y2.
void FillBitmapRect(int x1, int y1, int x2, int y2, Pixel colour, PixelView bitmap);
void DrawBitmapLine(int x1, int y1, int x2, int y2, Pixel colour, PixelView bitmap);

// A rubber-band line: Shade lightens the pixels along it, and Restore copies them back from a saved copy of the bitmap.
void ShadeBitmapLine(int x1, int y1, int x2, int y2, PixelView bitmap);
void RestoreBitmapLine(int x1, int y1, int x2, int y2, PixelView bitmap, PixelView saved);
