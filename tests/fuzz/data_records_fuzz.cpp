// Feeds any bytes to the readers of the data files' records, and draws what they make: item art, animation, land
// texture, gump art, a bitmap font, any interchange file, a language section and a Unicode font. A broken interchange
// file or language section is meant to end the program with a fatal report; here that report only ends the input.
//
// The first byte chooses the reader, the rest is the record. The seeds are records of the sample data.

#include "Iff.h"
#include "LanguageSection.h"
#include "app/core/byte_reader.h"
#include "app/files/data_cache.h"
#include "fuzz/fuzz_town.h"
#include "render/anim_frame.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/skip_draw.h"
#include "render/textured_triangle.h"
#include "support/data_files.h"
#include "support/sandbox.h"
#include "text/font_manager.h"
#include "text/unicode_font.h"

#include <filesystem>

namespace {

// The value is both the first byte of an input and the index into kReaders, so the two orders must
// agree. A new reader put in anywhere but just before Count changes what saved inputs mean.
enum class Reader : uint8_t { ItemArt, Animation, Texture, GumpArt, Font, Interchange, Language, UnicodeFont, Count };

constexpr Size kTarget{96, 96};
constexpr Rect kWhole = Rect::At({}, kTarget);
constexpr int kGumpId = 1;
// This limit and the two below keep one input short, whatever counts or nesting its bytes claim.
constexpr int kMostFrames = 64;
constexpr int kDeepestForm = 16;
constexpr int kMostBlocks = 4096;

Bitmap& Target()
{
    static Bitmap target(kTarget, "fuzz");
    return target;
}

void DrawItemArt(Bytes record)
{
    const ItemArt art(record);
    SkipDrawHandler::SetTarget(Target());
    SkipDrawHandler::Draw(PixelCopy, art, {-3, -5});
    SkipDrawHandler::DrawClipped(PixelCopyTransparent, art, {10, 10, 50, 40}, {20, 4});
    SkipDrawHandler::PixelAt(art, {art.width() / 2, art.height() / 2});
}

void DrawAnimation(Bytes record)
{
    // Frame drawing is given no bitmap of its own, so the target goes in through the global, with
    // the view's origin at zero.
    gBackBuffer = Target();
    gViewLeft = gViewTop = 0;
    const AnimRecord animation(record);
    const Point anchor{kTarget.width / 2, kTarget.height / 2};
    for (int index = 0; index < std::min(animation.frameCount(), kMostFrames); ++index) {
        const std::optional<AnimFrame> frame = animation.frame(index);
        if (!frame)
            continue;
        for (const bool mirrored : {false, true}) {
            DrawAnimFrame(*frame, mirrored, 0, anchor, kWhole);
            DrawAnimFrame(*frame, mirrored, 0x8021, anchor, {8, 8, 40, 60});
            DrawAnimShadow(*frame, mirrored, anchor, kWhole);
            AnimFrameHitTest(*frame, mirrored, anchor, anchor);
        }
    }
}

void DrawTexture(Bytes record)
{
    // The bytes don't tell their own size, so both size flags are tried; a record that neither
    // accepts draws nothing.
    for (const uint32_t sizeFlag : {0u, 1u}) {
        const std::optional<LandTexture> texture = LandTexture::From(record, sizeFlag);
        if (!texture)
            continue;
        // The corners lie above, right of and left of the 96x96 target, so the triangle has to be
        // clipped at three edges.
        const LandTriangle triangle{{{.at = {48, -10}, .corner = 0, .darkness = 3},
                                     {.at = {110, 50}, .corner = 1, .darkness = 30},
                                     {.at = {-20, 60}, .corner = 3}}};
        DrawTexturedTriangle(Target(), *texture, triangle, kWhole);
        DrawTexturedTriangleGrey(Target(), *texture, triangle, {5, 5, 60, 60});
    }
}

// The index entry's third word gives the size, so it leads the record here.
void DrawGumpArt(Bytes input)
{
    ByteReader reader(input);
    const auto extra = static_cast<int32_t>(reader.u32le());
    // An input shorter than the four size bytes leaves an empty record: 2 bytes give subspan(2),
    // where subspan(4) would be out of range.
    DataFiles().Put(FILEID_GUMPART, kGumpId, input.subspan(std::min<size_t>(4, input.size())), extra).Install();
    const Size size = GetGumpArtSize(kGumpId);
    DrawGumpArt(PixelCopy, kGumpId, {-7, -2}, Target());
    DrawGumpArtClipped(PixelCopyTransparent, kGumpId, {3, 3, 70, 33}, {10, 10}, Target());
    GetGumpArtPixel(kGumpId, {size.width / 2, size.height / 2});
}

void DrawFont(Bytes record)
{
    ByteReader reader(record);
    FontManager::ReadFont(0, reader);
    constexpr std::string_view kText = "The quick brown fox, \xE9 and ~ \x7F\xFF jumps over the lazy dog.";
    FontManager::CalcInfoWrap(0, kText, 60, 2);
    FontManager::CalcInkAscent(0, kText);
    FontManager::DrawstringBuf({2, 2}, {.font = 0, .hue = 3}, kText, {.width = 60, .indent = 1}, Target(), kWhole);
    FontManager::DrawStringBufEllips({4, 80}, {.font = 0}, kText, Target(), {0, 0, 50, 96});
    FontManager::GetWrapCharIndexAtXY(0, kText, 60, {30, 20});
    FontManager::GetStringWrapEndXY(0, static_cast<int>(kText.size() / 2), kText, 60);
}

// A Unicode font file is mostly its table of 65536 glyph offsets. Here the record gives the offsets of the few
// characters that the text uses, and the bytes that follow the table.
constexpr std::u16string_view kUnicodeText = u"Ab\u3053 g.W~\u00E9";
constexpr size_t kUnicodeTableSize = 0x10000 * sizeof(uint32_t);

// Rebuilds a whole font file from a short record. The text has 9 characters, so the first 36 bytes
// are offsets and the rest is glyph data, placed at 0x40000, just past the table. Offsets count
// from the start of the file and are copied unchecked, so they may point anywhere. The file has to
// be written before the font is loaded.
void DrawUnicodeFont(Bytes record)
{
    std::string file(kUnicodeTableSize, '\0');
    ByteReader reader(record);
    for (const char16_t character : kUnicodeText) {
        const uint32_t offset = reader.u32le();
        // Stored low byte first: 'A' is 0x41, so its entry begins at byte 0x104.
        for (size_t i = 0; i < sizeof offset; ++i)
            file[character * sizeof offset + i] = static_cast<char>(offset >> (8 * i));
    }
    const Bytes glyphs = record.subspan(std::min(record.size(), kUnicodeText.size() * sizeof(uint32_t)));
    file.append(glyphs.begin(), glyphs.end());
    WriteFile("unifont.mul", file);
    LoadUnicodeFont();
    const UnicodeFontScope font(0);
    UnicodeCalcInfoWrap(kUnicodeText, 30);
    UnicodeGetCharAtWrapXY(kUnicodeText, 30, {10, 20});
    UnicodeDrawStringWrap(Target(), 30, kUnicodeText, {2, 2}, 0x7FFF, kWhole, true);
    UnicodeDrawStringSelected(Target(), kUnicodeText, {-4, 50}, 0x1234, {0, 0, 40, 96}, 0x7C00, 1, 4);
}

// The inverse of DrawUnicodeFont: it cuts the glyphs of the text's characters out of the sample
// font and packs them one after another, with offsets rewritten to where that function will place
// them.
fuzz::Seed SampleUnicodeFont()
{
    const std::string file = ReadFile("unifont.mul");
    const Bytes bytes(reinterpret_cast<const uint8_t*>(file.data()), file.size());
    fuzz::Seed offsets;
    fuzz::Seed glyphs;
    for (const char16_t character : kUnicodeText) {
        ByteReader reader(bytes);
        reader.seek(character * sizeof(uint32_t));
        reader.seek(reader.u32le());
        const size_t start = reader.offset();
        reader.skip(2);
        const int width = reader.u8();
        const int height = reader.u8();
        // Rows are padded to whole bytes: a glyph 9 wide and 10 high takes 2 * 10 = 20 bytes.
        reader.skip(static_cast<size_t>((width + 7) / 8 * height));
        // The glyph is not yet appended, so the size so far gives its start; the first goes to
        // 0x40000.
        const uint32_t offset = kUnicodeTableSize + glyphs.size();
        for (size_t i = 0; i < sizeof offset; ++i)
            offsets.push_back(static_cast<uint8_t>(offset >> (8 * i)));
        // A glyph cut off by the file's end is left out, but its offset stays, since the record
        // needs one for each of the 9 characters.
        if (!reader.overran())
            glyphs.insert(glyphs.end(), bytes.begin() + start, bytes.begin() + reader.offset());
    }
    offsets.insert(offsets.end(), glyphs.begin(), glyphs.end());
    return offsets;
}

// Visits the blocks in file order, going into forms. The count is passed by reference, so
// kMostBlocks bounds the whole file and not each level.
void WalkBlocks(Iff& iff, int depth, int& blocks)
{
    while (!iff.atEnd() && iff.peekTag() != 0 && ++blocks < kMostBlocks) {
        if (iff.isForm()) {
            iff.enterForm();
            // A form at the depth limit is entered and left without a look inside, which bounds
            // the recursion; the exit must still match the entry.
            if (depth < kDeepestForm)
                WalkBlocks(iff, depth + 1, blocks);
            iff.exitForm();
            continue;
        }
        const IffTag tag = iff.peekTag();
        iff.enterChunk(tag);
        // Each read is tried only with enough bytes left for it. The flag of readInt32 alternates
        // with the block count so that both settings are used.
        if (iff.charsLeft() >= 4)
            iff.readInt32(blocks % 2 == 0);
        if (iff.charsLeft() > 0)
            iff.readString();
        iff.exitChunk(tag);
    }
}

void WalkInterchange(Bytes file)
{
    Iff iff(file);
    iff.setName("fuzz.iff");
    int blocks = 0;
    WalkBlocks(iff, 0, blocks);
}

// The section is loaded by name, so the bytes are first written as a file whose path agrees with
// the names given to load.
void ReadLanguageSection(Bytes file)
{
    WriteFile("language/fuzz.enu", std::string(file.begin(), file.end()));
    LanguageSection section;
    if (!section.load("fuzz", "enu", "fuzz"))
        return;
    for (int number = 0; number < section.getCount(); ++number)
        section.getStr(number, true);
    int index = 0;
    section.getStrForFrame(10, index);
}

// Indexed by the value of Reader. The assertion below checks only the number of entries, so two
// swapped functions would go unnoticed.
constexpr void (*kReaders[])(Bytes) = {DrawItemArt, DrawAnimation,   DrawTexture,         DrawGumpArt,
                                       DrawFont,    WalkInterchange, ReadLanguageSection, DrawUnicodeFont};
static_assert(std::size(kReaders) == static_cast<size_t>(Reader::Count));

fuzz::Seed SeedOf(Reader reader, Bytes record)
{
    fuzz::Seed seed{static_cast<uint8_t>(reader)};
    seed.insert(seed.end(), record.begin(), record.end());
    return seed;
}

// The first few records of each kind in the sample data.
void AddRecords(std::vector<fuzz::Seed>& seeds, Reader reader, FileId index, FileId data, int first, int last)
{
    // Missing numbers are passed over without counting, so the search goes on until six records
    // are found or the range ends.
    int found = 0;
    for (int number = first; number < last && found < 6; ++number) {
        const CacheItem item = CDHDCache::GetCacheItem(index, data, number);
        if (!item)
            continue;
        ++found;
        fuzz::Seed record;
        if (reader == Reader::GumpArt) {
            const auto extra = static_cast<uint32_t>(item.extra);
            // The size goes in front, low byte first, as DrawGumpArt reads it back.
            record = {static_cast<uint8_t>(extra), static_cast<uint8_t>(extra >> 8), static_cast<uint8_t>(extra >> 16),
                      static_cast<uint8_t>(extra >> 24)};
        }
        record.insert(record.end(), item.bytes.begin(), item.bytes.end());
        seeds.push_back(SeedOf(reader, record));
    }
}

std::vector<fuzz::Seed> SampleSeeds()
{
    std::vector<fuzz::Seed> seeds;
    StartDataCache();
    AddRecords(seeds, Reader::ItemArt, FILEID_ARTIDX, FILEID_ART, kFirstItemArt, kFirstItemArt + 0x1000);
    AddRecords(seeds, Reader::Animation, FILEID_ANIMIDX, FILEID_ANIM, 0, 4000);
    AddRecords(seeds, Reader::Texture, FILEID_TEXIDX, FILEID_TEXMAPS, 0, 0x1000);
    AddRecords(seeds, Reader::GumpArt, FILEID_GUMPIDX, FILEID_GUMPART, 0, 0x3000);

    const std::string fonts = ReadFile("fonts.mul");
    const Bytes fontBytes(reinterpret_cast<const uint8_t*>(fonts.data()), fonts.size());
    ByteReader reader(fontBytes);
    // Reading the font finds its length: the reader's offset then marks the end of the first font,
    // and the seed stops there.
    FontManager::ReadFont(0, reader);
    seeds.push_back(SeedOf(Reader::Font, fontBytes.first(reader.offset())));
    seeds.push_back(SeedOf(Reader::UnicodeFont, SampleUnicodeFont()));

    for (const char* pName : {"language/langcode.iff", "language/gt_2310.enu", "language/gt_5000.enu"}) {
        const std::string file = ReadFile(pName);
        const Bytes bytes(reinterpret_cast<const uint8_t*>(file.data()), file.size());
        seeds.push_back(SeedOf(Reader::Interchange, bytes));
        seeds.push_back(SeedOf(Reader::Language, bytes));
    }
    return seeds;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv)
{
    static Sandbox* pSandbox = new Sandbox; // stays for the whole run: the records are written into it
    pSandbox->UseSampleData();
    // The seeds have to be made while the sample data is in place, so Install comes after this.
    fuzz::PrepareCorpus(pArgc, pArgv, "data_records", SampleSeeds());
    DataFiles().Install();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t size)
{
    // An empty input has no first byte, and a value of Count or more would index past kReaders:
    // with 8 readers, 0 to 7 are taken.
    if (size < 1 || pData[0] >= static_cast<uint8_t>(Reader::Count))
        return 0;
    const Reader reader{pData[0]};
    const Bytes record(pData + 1, size - 1);
    // Only these two readers have a fatal report held back; one raised by another reader is not
    // caught here.
    if (reader == Reader::Interchange || reader == Reader::Language)
        fuzz::SurvivesFatalReport(kReaders[pData[0]], record);
    else
        kReaders[pData[0]](record);
    return 0;
}
