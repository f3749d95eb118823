/*
 * Draws UTF-8 text on a canvas with FreeType. Text is decoded to characters, each is rendered to a
 * coverage map, and the map is blended in at a pen that moves along the baseline. Measuring and
 * drawing add up the same rounded advances, so DrawLabel can centre a line exactly as it will be
 * painted. Opened typefaces are kept for each thread and shared by all styles, so the pixel size
 * is checked before a glyph is loaded.
 */
#include "sampledata/kit/text.h"

#include "sampledata/kit/data_set.h"

#include <bit>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace sample {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/";
// DrawLabel shrinks no further than this, so a label that is still too large runs over its area.
constexpr int kSmallestLabel = 7;

// In the order of Typeface.
constexpr const char* kFontFiles[] = {
    "truetype/dejavu/DejaVuSans.ttf",
    "truetype/dejavu/DejaVuSans-Bold.ttf",
    "truetype/dejavu/DejaVuSansCondensed.ttf",
    "truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
    "truetype/dejavu/DejaVuSerif.ttf",
    "truetype/dejavu/DejaVuSerif-Bold.ttf",
    "truetype/dejavu/DejaVuSerif-Italic.ttf",
    "truetype/dejavu/DejaVuSansMono.ttf",
    "opentype/unifont/unifont.otf",
};

// Opens a typeface when it is first asked for and keeps it until the thread ends. FT_Done_FreeType
// also closes the faces opened through its library, so they are not released one by one.
class Faces {
public:
    Faces() { FT_Init_FreeType(&library_); }
    ~Faces() { FT_Done_FreeType(library_); }

    FT_Face Get(Typeface typeface)
    {
        // A reference into the map: a new entry starts as null and FT_New_Face fills it in place.
        FT_Face& face = faces_[typeface];
        if (!face) {
            const std::string path = std::string(kFontFolder) + kFontFiles[static_cast<size_t>(typeface)];
            if (FT_New_Face(library_, path.c_str(), 0, &face) != 0)
                Fail("cannot read the typeface " + path);
        }
        return face;
    }

private:
    FT_Library library_ = nullptr;
    std::map<Typeface, FT_Face> faces_;
};

// One for each thread, because a FreeType library and its faces must not be used from several
// threads at once.
thread_local Faces gFaces;

void DrawInColour(Canvas& canvas, Point pen, std::string_view text, const TextStyle& style, Colour colour)
{
    for (const char32_t character : DecodeUtf8(text)) {
        const Glyph glyph = RenderGlyph(style, character);
        for (int y = 0; y < glyph.size.height; ++y) {
            // The coverage, 0 to 255, becomes the weight of the blend, which keeps smooth edges
            // soft.
            for (int x = 0; x < glyph.size.width; ++x)
                canvas.Blend(pen + glyph.offset + Point{x, y}, colour, glyph.at({x, y}) / 255.0f);
        }
        pen.x += glyph.advance;
    }
}

std::vector<std::string_view> LinesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    // `<=` gives an empty text one empty line, and a final line break an empty last line. On the
    // last line find returns npos and substr cuts the huge length down to what is left. The views
    // point into `text`.
    for (size_t start = 0; start <= text.size(); start += lines.back().size() + 1)
        lines.push_back(text.substr(start, text.find('\n', start) - start));
    return lines;
}

} // namespace

bool HasGlyph(Typeface typeface, char32_t character)
{
    // FreeType gives index 0 to a character that the typeface lacks.
    return FT_Get_Char_Index(gFaces.Get(typeface), character) != 0;
}

Glyph RenderGlyph(const TextStyle& style, char32_t character)
{
    FT_Face face = gFaces.Get(style.typeface);
    if (face->size->metrics.y_ppem != style.size)
        FT_Set_Pixel_Sizes(face, 0, style.size);
    // If loading fails, the empty glyph has no pixels and no advance, so the text goes on without
    // it. A character that the typeface merely lacks does not fail, but shows its missing-glyph
    // sign.
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | (style.smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO)))
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // bitmap_top counts up from the baseline while the canvas counts down, hence the minus. The
    // advance is in 64ths of a pixel and is rounded: 500 gives 532 / 64 = 8.
    Glyph glyph{.size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
                .offset = {face->glyph->bitmap_left, -face->glyph->bitmap_top},
                .advance = static_cast<int>((face->glyph->advance.x + 32) / 64)};
    for (int y = 0; y < glyph.size.height; ++y) {
        const uint8_t* pRow = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        // Copied out, as the next load reuses the face's bitmap. Without smoothing a byte holds
        // eight pixels, leftmost in the highest bit: x = 10 is bit 5 of byte 1, widened to 0 or
        // 255.
        for (int x = 0; x < glyph.size.width; ++x)
            glyph.coverage.push_back(style.smooth ? pRow[x] : (pRow[x / 8] >> (7 - x % 8) & 1) * 255);
    }
    return glyph;
}

// Expects well-formed UTF-8. The count of leading ones tells a byte's part: one marks a
// continuation, which adds six bits; otherwise a character starts and the mask drops the marker
// bits. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9, an é.
std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    for (const uint8_t byte : AsBytes(text)) {
        const int leadingOnes = std::countl_one(byte);
        if (leadingOnes == 1 && !characters.empty())
            characters.back() = characters.back() << 6 | (byte & 0x3F);
        else
            characters += static_cast<char32_t>(byte & 0x7F >> leadingOnes);
    }
    return characters;
}

int TextWidth(std::string_view text, const TextStyle& style)
{
    int width = 0;
    for (const char32_t character : DecodeUtf8(text))
        width += RenderGlyph(style, character).advance;
    return width;
}

void DrawText(Canvas& canvas, Point pen, std::string_view text, const TextStyle& style)
{
    // The whole shadow goes first, so that it never falls on a neighbouring letter.
    if (style.shadow.opaque)
        DrawInColour(canvas, pen + Point{1, 1}, text, style, style.shadow);
    DrawInColour(canvas, pen, text, style, style.colour);
}

void DrawLabel(Canvas& canvas, Rect area, std::string_view text, TextStyle style)
{
    const std::vector<std::string_view> lines = LinesOf(text);
    const int lineCount = static_cast<int>(lines.size());
    const auto tooWide = [&](std::string_view line) { return TextWidth(line, style) > area.width(); };
    // `tooWide` sees the style by reference, so each round measures at the new size. Two lines of
    // size 15 in an area 24 high shrink to 12 before their width can matter.
    while (style.size > kSmallestLabel &&
           (lineCount * style.size > area.height() || std::any_of(lines.begin(), lines.end(), tooWide)))
        --style.size;

    const int lineHeight = style.size + 1;
    const int capitalHeight = RenderGlyph(style, 'H').size.height;
    // Centres the block from the top of the first line's capitals to the last baseline. One line
    // with capitals 10 high in an area 20 high from 0 gets baseline 15, with 5 rows free above and
    // below.
    int baseLine = area.top + (area.height() + capitalHeight - (lineCount - 1) * lineHeight) / 2;
    for (const std::string_view line : lines) {
        // Each line is centred by itself; one that is still too wide spills over both sides alike.
        DrawText(canvas, {area.left + (area.width() - TextWidth(line, style)) / 2, baseLine}, line, style);
        baseLine += lineHeight;
    }
}

} // namespace sample
