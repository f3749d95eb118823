// The Unicode fonts: measuring and drawing 16-bit text in one colour with the one-bit glyphs of three font files, in
// bold, italic, underlined and smoothed styles, wrapped by the CJK line-break rule, with selections and caret queries.
// The font, the style, the width of the space and the smoothing are one drawing state for the whole program: whoever
// changes them puts them back.
#pragma once

#include "render/bitmap.h"

#include <optional>
#include <string_view>

// Every Unicode line is this high, and an underline lies on this row of it.
constexpr int kUnicodeLineHeight = 18;
constexpr int kUnicodeUnderlineRow = 14;
constexpr int kUnicodeFontCount = 3;

// Style flags, in groups: any flag of a group turns its style on.
constexpr int kUnicodeItalicFlags = 0x1048;
constexpr int kUnicodeBoldFlags = 0xB90;
constexpr int kUnicodeUnderlineFlags = 0x10120;
constexpr int kUnicodeAlignRight = 0x4000;
constexpr int kUnicodeAlignCenter = 0x8000;

// What UnicodeFindLineBreak answers when the whole text fits.
constexpr int kUnicodeWholeLine = -2;

// Selects a font in plain style, and a width for the space if one is given. Its end puts back what was selected.
class UnicodeFontScope {
public:
    explicit UnicodeFontScope(int font, std::optional<int> spaceWidth = std::nullopt);
    UnicodeFontScope(const UnicodeFontScope&) = delete;
    UnicodeFontScope& operator=(const UnicodeFontScope&) = delete;
    ~UnicodeFontScope();

private:
    int font_;
    int style_;
    int spaceWidth_;
};

int UnicodeGetFont();
// A number outside 0 to 2, or a font whose file is not mapped, selects font 0. Answers the number asked for.
int UnicodeSetFont(int font);
int UnicodeGetSpaceWidth();
// A width outside 1 to 20 is shown to the player as unreasonable, and kept all the same.
void UnicodeSetSpaceWidth(int width);
bool UnicodeGetAntiAlias();
void UnicodeSetAntiAlias(bool on);
bool UnicodeFontsLoaded();

// Setting a style keeps the font and style before it for one UnicodeRestoreStyle, and chooses the font of the style.
int UnicodeGetStyle();
void UnicodeSetStyle(int flags);
void UnicodeRestoreStyle();
bool UnicodeIsAlignRight();
bool UnicodeIsAlignCenter();
bool UnicodeIsItalic();
bool UnicodeIsBold();
bool UnicodeIsUnderline();

// 5:5:5 colours, or -1. A name matches a text that begins with it, in either case; a colour is "#rrggbb" or a number.
int UnicodeColorFromName(std::u16string_view name);
int UnicodeParseColor(std::u16string_view text);

// The colour in which text of a hue is written: entry [hue] of the table, without the step down by one that other
// drawing takes, and entry 0 for a hue past the table.
Pixel UnicodeHueColor(Hue hue);

// Maps the three font files; one that cannot be found is fatal. Choosing a font or looking up a glyph maps them first
// when nobody has yet.
void LoadUnicodeFont();

struct UnicodeGlyph {
    Point offset;                   // from the pen and the line's top to the glyph's top-left pixel
    Size size;                      // a space is as wide as the space width
    const uint8_t* pRows = nullptr; // rows of (width + 7) / 8 bytes, the leftmost pixel in the high bit; null: none
};

// Null rows and no size for a character that has no glyph.
UnicodeGlyph UnicodeGetGlyph(char16_t character);
bool UnicodeHasGlyph(char16_t character);

// The pen's advance: the glyph's offset and width, and a pixel each for bold, italic and unsmoothed text.
int UnicodeCharWidth(char16_t character);
int UnicodeStringWidth(std::u16string_view text);
int UnicodeStringWidthN(int count, std::u16string_view text);
// Of the word that the text begins with.
int UnicodeWordWidth(std::u16string_view text);
// How many characters from the start have a total advance less than the width.
int UnicodeCharsThatFit(std::u16string_view text, int width);

// One line, in which characters without a glyph take no room; it is always kUnicodeLineHeight high.
Size UnicodeCalcInfo(std::u16string_view text);

// The index of the last character of the first line, or kUnicodeWholeLine.
int UnicodeFindLineBreak(std::u16string_view text, int width);

// The widest line and the height of all lines.
Size UnicodeCalcInfoWrap(std::u16string_view text, int wrapWidth);

// The caret's place before character `index` of wrapped text, and the character at a point of it.
Point UnicodeGetCharWrapXY(int index, std::u16string_view text, int wrapWidth);
int UnicodeGetCharAtWrapXY(std::u16string_view text, int wrapWidth, Point at);

// The colours are 5:5:5; the pixels are written in the screen's format. `at` is the top-left corner of the first
// line. Characters `first` to `last`, both included, take the selection colour.
void UnicodeDrawString(PixelView target, std::u16string_view text, Point at, Pixel colour, const Rect& clip);
void UnicodeDrawStringSelected(PixelView target, std::u16string_view text, Point at, Pixel colour, const Rect& clip,
                               Pixel selected, int first, int last);
void UnicodeDrawStringWrap(PixelView target, int wrapWidth, std::u16string_view text, Point at, Pixel colour,
                           const Rect& clip, bool centred);
void UnicodeDrawStringWrapSelected(PixelView target, int wrapWidth, std::u16string_view text, Point at, Pixel colour,
                                   const Rect& clip, Pixel selected, int first, int last);

// Rings what is drawn with a line one pixel wide.
void OutlineGlyphs(PixelView pixels, Pixel colour);
