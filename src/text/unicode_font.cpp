/*
 * Holds the program-wide drawing state of the Unicode fonts, maps their files, finds glyphs in
 * them and measures text. The widths come from UnicodeCharWidth, which reads the current font
 * through UnicodeGetGlyph, so the same text can measure differently after a change of font, style,
 * space width or smoothing. UnicodeSetStyle is undone by UnicodeRestoreStyle one level deep, while
 * UnicodeFontScope objects can be nested, each keeping its own copy. The colour functions at the
 * end do not touch this state.
 */
#include "text/unicode_font.h"

#include "app/core/byte_reader.h"
#include "app/core/report.h"
#include "app/core/strings.h"
#include "app/files/file_manager.h"
#include "app/files/mapped_file.h"
#include "app/main_window.h"
#include "shared/base/hue.h"
#include "text/unicode_string.h"

#include <array>
#include <memory>

namespace {

constexpr int kDefaultSpaceWidth = 8;
constexpr int kMinSpaceWidth = 1;
constexpr int kMaxSpaceWidth = 20;
// A font file begins with one 32-bit offset for each 16-bit character, 262,144 bytes in all.
constexpr size_t kOffsetTableSize = 0x10000 * sizeof(uint32_t);
constexpr int kHueTextLevel = 30;

// Which font a style asks for.
constexpr int kFont2Flag = 2;
// UnicodeSetStyle tests these after kFont2Flag, so a style with flags of both takes font 2.
constexpr int kFont0Flags = 0x704;

// `font` serves as an index without a check, so it must stay within 0 to 2: UnicodeSetFont sees to
// that, and the end of a scope puts back a value that was already valid.
struct DrawingState {
    int font = 0;
    int style = 0;
    // Room for one style change only: a second UnicodeSetStyle before the restore overwrites what
    // the first one kept.
    int savedFont = 0;
    int savedStyle = 0;
    int spaceWidth = kDefaultSpaceWidth;
    bool antiAlias = false;
    bool loaded = false;
    // These keep the files mapped. The glyph rows handed out by UnicodeGetGlyph point into that
    // memory.
    std::array<std::unique_ptr<CMMF>, kUnicodeFontCount> files;
    std::array<Bytes, kUnicodeFontCount> bases;
};

DrawingState gUnicode;

std::string FontFileName(int font)
{
    return font == 0 ? std::string("unifont.mul") : Format("unifont%d.mul", font);
}

bool IsMapped(int font)
{
    return font >= 0 && font < kUnicodeFontCount && !gUnicode.bases[font].empty();
}

// Unless LoadUnicodeFont has run, the fonts are mapped when a font is first chosen or a glyph first looked up.
void LoadIfNeeded()
{
    if (!gUnicode.loaded)
        LoadUnicodeFont();
}

} // namespace

void LoadUnicodeFont()
{
    for (int font = 0; font < kUnicodeFontCount; ++font) {
        const std::string name = FontFileName(font);
        // Opened and closed again only to learn whether the file is there; the mapping opens it by
        // its path.
        std::FILE* pFound = FileManager::open(name, "rb");
        const std::string path = FileManager::getHDPath() + name;
        if (!pFound)
            ZOReport::fatal("LoadUnicodeFont(): cannot open file '%s'.\n", path.c_str());
        FileManager::close(pFound);
        gUnicode.files[font] = std::make_unique<CMMF>(path);
        gUnicode.bases[font] = gUnicode.files[font]->Open();
    }
    gUnicode.loaded = true;
}

bool UnicodeFontsLoaded()
{
    return gUnicode.loaded;
}

int UnicodeGetFont()
{
    return gUnicode.font;
}

// UnicodeSetFont(7) selects font 0 and answers 7, so the font really in use has to be asked of
// UnicodeGetFont.
int UnicodeSetFont(int font)
{
    LoadIfNeeded();
    gUnicode.font = IsMapped(font) ? font : 0;
    return font;
}

int UnicodeGetSpaceWidth()
{
    return gUnicode.spaceWidth;
}

void UnicodeSetSpaceWidth(int width)
{
    if (width < kMinSpaceWidth || width > kMaxSpaceWidth)
        ShowMessageBox("Unreasonable width of space character.", "UnicodeSetSpaceWidth()");
    gUnicode.spaceWidth = width;
}

bool UnicodeGetAntiAlias()
{
    return gUnicode.antiAlias;
}

void UnicodeSetAntiAlias(bool on)
{
    gUnicode.antiAlias = on;
}

int UnicodeGetStyle()
{
    return gUnicode.style;
}

void UnicodeSetStyle(int flags)
{
    // Kept before the calls below change the font.
    gUnicode.savedFont = gUnicode.font;
    gUnicode.savedStyle = gUnicode.style;
    gUnicode.style = flags;
    // A style with none of these flags takes font 1, and so does style 0. The flag groups overlap:
    // 0x100 chooses font 0 and is at the same time bold and underlined.
    if (flags & kFont2Flag)
        UnicodeSetFont(2);
    else if (flags & kFont0Flags)
        UnicodeSetFont(0);
    else
        UnicodeSetFont(1);
}

void UnicodeRestoreStyle()
{
    UnicodeSetFont(gUnicode.savedFont);
    gUnicode.style = gUnicode.savedStyle;
}

bool UnicodeIsAlignRight()
{
    return gUnicode.style & kUnicodeAlignRight;
}

bool UnicodeIsAlignCenter()
{
    return gUnicode.style & kUnicodeAlignCenter;
}

bool UnicodeIsItalic()
{
    return gUnicode.style & kUnicodeItalicFlags;
}

bool UnicodeIsBold()
{
    return gUnicode.style & kUnicodeBoldFlags;
}

bool UnicodeIsUnderline()
{
    return gUnicode.style & kUnicodeUnderlineFlags;
}

UnicodeFontScope::UnicodeFontScope(int font, std::optional<int> spaceWidth)
    : font_(gUnicode.font), style_(gUnicode.style), spaceWidth_(gUnicode.spaceWidth)
{
    UnicodeSetFont(font);
    // Written directly, because UnicodeSetStyle would choose a font of its own and overwrite what
    // is kept for UnicodeRestoreStyle.
    gUnicode.style = 0;
    if (spaceWidth)
        UnicodeSetSpaceWidth(*spaceWidth);
}

// Puts the values back without the setters, so an unusual space width does not bring up its
// message again. Smoothing is not part of a scope and stays as it was last set.
UnicodeFontScope::~UnicodeFontScope()
{
    gUnicode.font = font_;
    gUnicode.style = style_;
    gUnicode.spaceWidth = spaceWidth_;
}

UnicodeGlyph UnicodeGetGlyph(char16_t character)
{
    LoadIfNeeded();
    // The space never comes from the file. It has a width but no rows, which is why
    // UnicodeHasGlyph tests for it apart.
    if (character == u' ')
        return {.size = {gUnicode.spaceWidth, 0}};
    const Bytes file = gUnicode.bases[gUnicode.font];
    if (file.size() < kOffsetTableSize)
        return {};
    ByteReader reader(file);
    // The letter A, 0x41, has its offset at byte 0x104.
    reader.seek(character * sizeof(uint32_t));
    const uint32_t offset = reader.u32le();
    // Zero marks a character that the font does not have.
    if (offset == 0)
        return {};
    reader.seek(offset);
    // Braces make the reads run from left to right, x before y, which the parentheses of a call
    // would not promise.
    const Point at{reader.s8(), reader.s8()};
    const Size size{reader.s8(), reader.s8()};
    // A glyph whose rows would run past the end of its file is taken for none.
    const size_t rowBytes = static_cast<size_t>(std::max(size.width, 0) + 7) / 8;
    // A row is filled up to whole bytes: a width of 9 takes 2. Negative sizes count as 0 here,
    // since as size_t they would become huge, and are refused just below.
    const Bytes rows = reader.bytes(rowBytes * static_cast<size_t>(std::max(size.height, 0)));
    if (reader.overran() || size.width < 0 || size.height < 0)
        return {};
    return {.offset = at, .size = size, .pRows = rows.data()};
}

bool UnicodeHasGlyph(char16_t character)
{
    return character == u' ' || UnicodeGetGlyph(character).pRows;
}

int UnicodeCharWidth(char16_t character)
{
    // A space is exactly as wide as the space width, without the style pixels added below.
    if (character == u' ')
        return UnicodeGetGlyph(character).size.width;
    const UnicodeGlyph glyph = UnicodeGetGlyph(character);
    // With offset 1 and width 7, a bold unsmoothed glyph advances 1 + 7 + 1 + 1 = 10 pixels. A
    // character without a glyph still gets the style pixels, 1 when plain and unsmoothed.
    const int body = glyph.pRows ? glyph.offset.x + glyph.size.width : 0;
    return body + (UnicodeIsBold() ? 1 : 0) + (UnicodeIsItalic() ? 1 : 0) + (gUnicode.antiAlias ? 0 : 1);
}

int UnicodeStringWidth(std::u16string_view text)
{
    int width = 0;
    for (const char16_t c : text.substr(0, text.find(u'\0')))
        width += UnicodeCharWidth(c);
    return width;
}

int UnicodeStringWidthN(int count, std::u16string_view text)
{
    return UnicodeStringWidth(text.substr(0, static_cast<size_t>(std::max(count, 0))));
}

int UnicodeWordWidth(std::u16string_view text)
{
    text = text.substr(0, text.find(u'\0'));
    int width = 0;
    for (size_t i = 0; i < text.size() && text[i] != u' '; ++i) {
        width += UnicodeCharWidth(text[i]);
        if (i + 2 < text.size() && UnicodeCanBreakBetween(text[i + 1], text[i + 2]))
            break;
    }
    return width;
}

int UnicodeCharsThatFit(std::u16string_view text, int width)
{
    text = text.substr(0, text.find(u'\0'));
    int total = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        total += UnicodeCharWidth(text[i]);
        // Reaching the width exactly is already too much: of three characters 8 wide, two fit in
        // 24 pixels and three in 25.
        if (total >= width)
            return static_cast<int>(i);
    }
    return static_cast<int>(text.size());
}

Size UnicodeCalcInfo(std::u16string_view text)
{
    int width = 0;
    for (const char16_t c : text.substr(0, text.find(u'\0'))) {
        // UnicodeStringWidth has no such test, so it can answer more for a text with unknown
        // characters.
        if (UnicodeHasGlyph(c))
            width += UnicodeCharWidth(c);
    }
    return {width, kUnicodeLineHeight};
}

namespace {

struct NamedColour {
    std::u16string_view name;
    int colour;
};

// In the order in which they are tried.
constexpr NamedColour kNamedColours[] = {
    {u"BLACK", 0x0001},    {u"DARKRED", 0x3C00}, {u"MAROON", 0x3C00},    {u"RED", 0x7C00},
    {u"GREEN", 0x01E0},    {u"LIME", 0x03E0},    {u"DARKGREEN", 0x0168}, {u"BLUE", 0x001F},
    {u"DARKBLUE", 0x000F}, {u"NAVY", 0x000F},    {u"YELLOW", 0x7FE0},    {u"DARKYELLOW", 0x3DE0},
    {u"OLIVE", 0x3DE0},    {u"MAGENTA", 0x7C1F}, {u"FUCHSIA", 0x7C1F},   {u"DARKMAGENTA", 0x3C0F},
    {u"PURPLE", 0x3C0F},   {u"CYAN", 0x03FF},    {u"AQUA", 0x03FF},      {u"DARKCYAN", 0x01EF},
    {u"TEAL", 0x01EF},     {u"WHITE", 0x7BDE},   {u"GRAY", 0x3DEF},      {u"GREY", 0x3DEF},
};

// Only the given text is folded, as the listed names are all capitals.
char16_t FoldCapital(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

} // namespace

int UnicodeColorFromName(std::u16string_view name)
{
    for (const NamedColour& entry : kNamedColours) {
        // The length is tested first because std::equal reads as many characters of the text as
        // the listed name has. The rest of the text does not matter: "redwood" answers 0x7C00, the
        // colour of RED.
        if (name.size() >= entry.name.size() &&
            std::equal(entry.name.begin(), entry.name.end(), name.begin(),
                       [](char16_t listed, char16_t given) { return listed == FoldCapital(given); }))
            return entry.colour;
    }
    return -1;
}

int UnicodeParseColor(std::u16string_view text)
{
    if (text.starts_with(u'#'))
        return ParseColor(UnicodeToAscii(text.substr(0, text.find(u'\0'))));
    // The number is the 5:5:5 value itself, so "31" is 0x001F, the same as BLUE.
    return !text.empty() && UnicodeIsDigit(text[0]) ? UnicodeAtoi(text) : -1;
}

Pixel UnicodeHueColor(Hue hue)
{
    const HueEntry* pEntry = HueEntryAt(hue);
    return (pEntry ? *pEntry : gHueTable[0]).colours[kHueTextLevel];
}
