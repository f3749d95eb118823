// "fonts.mul": ten bitmap fonts for single-byte text, characters 32 to 255 as Latin-1.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/text.h"

namespace sample {
namespace {

constexpr int kFirstCode = 32;
constexpr int kLastCode = 255;
constexpr int kMinLineHeight = 15;
constexpr int kLevels = 32;

// Control codes of Latin-1, which have no glyph.
constexpr int kFirstControl = 0x80;
constexpr int kLastControl = 0x9F;

enum class Edge { None, Shadow, Outline };

struct BitmapFont {
    Typeface typeface;
    int size;
    Edge edge;
    bool grey; // grey letters that take a hue; otherwise the brightness in the red channel picks the hue's colour
};

// Font 0 for titles, 1 and 2 for windows, 3 for speech over heads, 4 to 9 for books, notes and small print.
constexpr BitmapFont kFonts[] = {
    {Typeface::SerifBold, 18, Edge::Shadow, true}, {Typeface::SansBold, 12, Edge::Shadow, true},
    {Typeface::SansBold, 14, Edge::Shadow, true},  {Typeface::SansBold, 15, Edge::Outline, true},
    {Typeface::Condensed, 13, Edge::None, false},  {Typeface::Serif, 14, Edge::None, false},
    {Typeface::Mono, 13, Edge::None, false},       {Typeface::Sans, 12, Edge::Outline, true},
    {Typeface::SerifBold, 15, Edge::None, false},  {Typeface::SerifItalic, 14, Edge::None, false},
};

// The shadow and outline of the grey fonts are not grey, so a hue leaves them dark.
constexpr Pixel kEdgePixel = 0x0001;

struct Cell {
    Glyph glyph;
    int width = 0;
};

Pixel Letter(uint8_t coverage, bool grey)
{
    const int level = 10 + coverage * (kLevels - 11) / 255;
    return grey ? static_cast<Pixel>(level << 10 | level << 5 | level) : static_cast<Pixel>(level << 10 | 4 << 5 | 4);
}

// The glyph's pixels in a box `ascent` rows above the base line and `descent` below it. An outline needs a column
// left of the pen.
std::vector<Pixel> Paint(const Cell& cell, const BitmapFont& font, int ascent, int descent)
{
    const int height = ascent + descent;
    std::vector<Pixel> pixels(static_cast<size_t>(cell.width * height), 0);
    const auto coverage = [&](int x, int y) {
        const Point pen{font.edge == Edge::Outline ? 1 : 0, ascent};
        const Point at = Point{x, y} - pen - cell.glyph.offset;
        const bool inside = at.x >= 0 && at.y >= 0 && at.x < cell.glyph.size.width && at.y < cell.glyph.size.height;
        return inside ? cell.glyph.at(at) : uint8_t{0};
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            Pixel& pixel = pixels[static_cast<size_t>(y) * static_cast<size_t>(cell.width) + static_cast<size_t>(x)];
            if (coverage(x, y) >= 96)
                pixel = Letter(coverage(x, y), font.grey);
            else if (font.edge == Edge::Shadow && coverage(x - 1, y - 1) >= 96)
                pixel = kEdgePixel;
            else if (font.edge == Edge::Outline && (coverage(x - 1, y) >= 96 || coverage(x + 1, y) >= 96 ||
                                                    coverage(x, y - 1) >= 96 || coverage(x, y + 1) >= 96))
                pixel = kEdgePixel;
        }
    }
    return pixels;
}

void PutFont(ByteWriter& file, const BitmapFont& font)
{
    const TextStyle style{.typeface = font.typeface, .size = font.size};
    std::vector<Cell> cells;
    int ascent = 0;
    int descent = 0;
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        Cell cell;
        if (code < kFirstControl || code > kLastControl) {
            cell.glyph = RenderGlyph(style, static_cast<char32_t>(code));
            cell.width = std::max(cell.glyph.advance, 1) + (font.edge == Edge::None ? 0 : 1);
            ascent = std::max(ascent, -cell.glyph.offset.y + 1);
            descent = std::max(descent, cell.glyph.offset.y + cell.glyph.size.height + 1);
        }
        cells.push_back(std::move(cell));
    }
    ascent = std::max(ascent, kMinLineHeight - descent);

    file.u8(1);
    for (const Cell& cell : cells) {
        const bool drawn = cell.width > 0;
        file.u8(static_cast<uint8_t>(cell.width));
        file.u8(static_cast<uint8_t>(drawn ? ascent + descent : 0));
        file.u8(static_cast<uint8_t>(drawn ? descent : 0));
        if (drawn) {
            for (const Pixel pixel : Paint(cell, font, ascent, descent))
                file.u16le(pixel);
        }
    }
}

void AddFonts(DataSet& set)
{
    ByteWriter file;
    for (const BitmapFont& font : kFonts)
        PutFont(file, font);
    set.AddFile("fonts.mul", ToBlob(file));
}

const Contribution kBitmapFonts("fonts", AddFonts);

} // namespace
} // namespace sample
