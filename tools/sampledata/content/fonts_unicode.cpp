// "unifont.mul", "unifont1.mul" and "unifont2.mul": the one-bit fonts of 16-bit text, with Latin, Greek, Cyrillic,
// kana and the common CJK ideographs.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/text.h"

namespace sample {
namespace {

constexpr int kCodeCount = 0x10000;
constexpr int kBaseLine = 14; // rows of the 18-row line above the base line
constexpr int kMaxSide = 127;

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kRanges[] = {
    {0x21, 0x7E},     {0xA0, 0x24F},    {0x370, 0x3FF},   {0x400, 0x4FF},   {0x2010, 0x205E}, {0x20A0, 0x20BF},
    {0x2100, 0x215F}, {0x2190, 0x21FF}, {0x3000, 0x30FF}, {0x4E00, 0x9FFF}, {0xFF01, 0xFF9F},
};

// Font 0 is the plain pixel face; fonts 1 and 2 write Latin, Greek and Cyrillic smaller and bold, and take the rest
// from the pixel face.
struct UnicodeFont {
    std::string file;
    TextStyle own;
};

const UnicodeFont kFonts[] = {
    {"unifont.mul", {.typeface = Typeface::Unifont, .size = 16, .smooth = false}},
    {"unifont1.mul", {.typeface = Typeface::Sans, .size = 13, .smooth = false}},
    {"unifont2.mul", {.typeface = Typeface::SansBold, .size = 13, .smooth = false}},
};

constexpr TextStyle kPixelFace{.typeface = Typeface::Unifont, .size = 16, .smooth = false};

bool IsAlphabetic(char32_t c)
{
    return c < 0x2000;
}

// x offset, y offset, width and height, then the rows packed eight pixels to a byte, the leftmost in the high bit.
Blob EncodeGlyph(const Glyph& glyph)
{
    const int width = std::min(glyph.size.width, kMaxSide);
    const int height = std::min(glyph.size.height, kMaxSide);
    Blob bytes = {static_cast<uint8_t>(glyph.offset.x), static_cast<uint8_t>(kBaseLine + glyph.offset.y),
                  static_cast<uint8_t>(width), static_cast<uint8_t>(height)};
    const int rowBytes = (width + 7) / 8;
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row(static_cast<size_t>(rowBytes), 0);
        for (int x = 0; x < width; ++x) {
            if (glyph.at({x, y}) >= 128)
                row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> x % 8);
        }
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}

Blob BuildFont(const UnicodeFont& font, const std::map<char32_t, Blob>& pixelFace)
{
    ByteWriter table;
    Blob glyphs;
    std::vector<uint32_t> offsets(kCodeCount, 0);
    for (const auto& [code, pixels] : pixelFace) {
        const bool own =
            font.own.typeface != Typeface::Unifont && IsAlphabetic(code) && HasGlyph(font.own.typeface, code);
        const Blob encoded = own ? EncodeGlyph(RenderGlyph(font.own, code)) : pixels;
        offsets[code] = static_cast<uint32_t>(kCodeCount * sizeof(uint32_t) + glyphs.size());
        glyphs.insert(glyphs.end(), encoded.begin(), encoded.end());
    }
    for (const uint32_t offset : offsets)
        table.u32le(offset);
    Blob file = ToBlob(table);
    file.insert(file.end(), glyphs.begin(), glyphs.end());
    return file;
}

void AddUnicodeFonts(DataSet& set)
{
    std::map<char32_t, Blob> pixelFace;
    for (const Range& range : kRanges) {
        for (char32_t code = range.first; code <= range.last; ++code) {
            if (HasGlyph(Typeface::Unifont, code))
                pixelFace[code] = EncodeGlyph(RenderGlyph(kPixelFace, code));
        }
    }
    for (const UnicodeFont& font : kFonts)
        set.AddFile(font.file, BuildFont(font, pixelFace));
}

const Contribution kUnicodeFonts("unicode fonts", AddUnicodeFonts);

} // namespace
} // namespace sample
