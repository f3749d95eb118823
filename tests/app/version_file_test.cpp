/*
 * Tests how "verdata.mul" patches the shipped data. The helpers build such a file in memory, with
 * false offsets, lengths or counts where a test wants them, write it into a sandbox and install
 * the data files, which makes the client read it. Patches for art show up through CDHDCache, while
 * those for tile data, animation data, hues and fonts go straight into global tables. Those tables
 * outlive a test, so a test that looks at them empties them before it installs.
 */
#include "app/core/byte_writer.h"
#include "app/files/version_file.h"
#include "app/files/version_manager.h"
#include "shared/base/animedit.h"
#include "shared/base/hue.h"
#include "shared/base/settings.h"
#include "support/data_files.h"
#include "support/sandbox.h"
#include "text/font_manager.h"
#include "world/tile_data.h"

#include <gtest/gtest.h>

namespace {

using Blob = std::vector<uint8_t>;

struct Entry {
    int file = 0;
    int block = 0;
    Blob data;
    int32_t extra = 0;
    // Left empty, the offset and length are worked out from the data. A value here changes only
    // what the row says, not the bytes that are written.
    std::optional<int32_t> offset; // where the data really lies, unless a test says otherwise
    std::optional<int32_t> length;
};

// "verdata.mul": the count, the rows, then the data of each row in turn.
Blob VersionFile(const std::vector<Entry>& entries, std::optional<int32_t> count = std::nullopt)
{
    ByteWriter file;
    file.u32le(count.value_or(static_cast<int32_t>(entries.size())));
    // The count takes 4 bytes and each row 20, so the data of a single entry starts at 24 and with
    // two entries at 44.
    size_t at = 4 + 20 * entries.size();
    for (const Entry& entry : entries) {
        file.u32le(entry.file);
        file.u32le(entry.block);
        file.u32le(entry.offset.value_or(static_cast<int32_t>(at)));
        file.u32le(entry.length.value_or(static_cast<int32_t>(entry.data.size())));
        file.u32le(entry.extra);
        // Moves on by the real size even where the row tells another length, so a broken row does
        // not shift the good ones after it.
        at += entry.data.size();
    }
    for (const Entry& entry : entries)
        file.bytes(entry.data);
    return {file.written().begin(), file.written().end()};
}

Blob Text(std::string_view text)
{
    return {text.begin(), text.end()};
}

std::string TextOf(Bytes bytes)
{
    return {bytes.begin(), bytes.end()};
}

void Install(const DataFiles& files, const Blob& versionFile, const std::string& name = "verdata.mul")
{
    // The version file has to be in place before the install, which reads it.
    WriteFile(name, TextOf(versionFile));
    files.Install();
}

// A group of the tile data, hues or animation data: a header of 4 bytes that is skipped, then the records.
Blob Group(const std::vector<Blob>& records, size_t count, size_t recordSize)
{
    // Records that are not given stay zero. An empty one just takes up its place: with records of
    // 37 bytes the fourth starts at 4 + 3 * 37 = 115.
    Blob group(4 + count * recordSize, 0);
    group[0] = 0xAA; // the header is not read as a record
    for (size_t i = 0; i < records.size(); ++i)
        std::copy(records[i].begin(), records[i].end(), group.begin() + 4 + i * recordSize);
    return group;
}

// Fills a name field of 20 bytes to the end and leaves no room for a closing zero.
const std::string kTwentyLetters = "abcdefghijklmnopqrst";

TEST(VersionFile, TheLaterOfTwoPatchesWinsAndALengthOfZeroHides)
{
    const Sandbox sandbox;
    DataFiles files;
    files.Put(FILEID_ART, 100, Text("shipped")).Put(FILEID_ART, 5, Text("kept")).Put(FILEID_ART, 9, Text("hidden"));
    files.Put(FILEID_GUMPART, 7, Text("gump"));
    Install(files, VersionFile({
                       {.file = FILEID_ART, .block = 100, .data = Text("first"), .extra = 1},
                       {.file = FILEID_ART, .block = 100, .data = Text("second"), .extra = 77},
                       {.file = FILEID_ART, .block = 9, .offset = 0x7FFFFFF0, .length = 0}, // offset not looked at
                       {.file = FILEID_ARTIDX, .block = 7, .length = 0},
                       {.file = FILEID_ART, .block = 12, .data = Text("new"), .extra = -3},
                   }));

    // Block 100 is patched twice and takes both data and extra from the later row. Block 5 has no
    // patch, and block 12 exists only in the version file.
    const CacheItem patched = CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 100);
    EXPECT_EQ(TextOf(patched.bytes), "second");
    EXPECT_EQ(patched.extra, 77);
    EXPECT_EQ(TextOf(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 5).bytes), "kept");
    EXPECT_FALSE(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 9));
    EXPECT_EQ(TextOf(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 12).bytes), "new");
    EXPECT_EQ(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 12).extra, -3);
    EXPECT_EQ(TextOf(CDHDCache::GetCacheItem(FILEID_GUMPIDX, FILEID_GUMPART, 7).bytes), "gump");

    // Index record 7 of "artidx.mul" is in the file, but the patch hides it.
    files.Put(FILEID_ART, 6, Text("six")).Put(FILEID_ART, 7, Text("seven"));
    // The version file is still in the sandbox, so this second install applies its patches again,
    // now over more shipped records.
    files.Install();
    EXPECT_EQ(CDHDCache::GetRecord(FILEID_ARTIDX, 6).size(), 12u);
    EXPECT_TRUE(CDHDCache::GetRecord(FILEID_ARTIDX, 7).empty());
}

TEST(VersionFile, FillsTheTablesInMemory)
{
    const Sandbox sandbox;
    ClearTileData();
    gHueTable = {};
    gAnimData = {};

    // A land record is 4 + 2 + 20 = 26 bytes, and an item record, with its extra fields, is 37.
    ByteWriter land;
    land.u32le(0x40);
    land.u16le(0x0303);
    land.text("patched land", 20);
    ByteWriter item;
    item.u32le(0x00400000);
    item.u8(5);
    item.u8(7);
    item.u32le(0x01020304);
    item.u16le(0x0506);
    item.u16le(0x0708);
    item.u16le(0x090A);
    item.u8(11);
    item.bytes(AsBytes(kTwentyLetters));
    ByteWriter lastItem;
    lastItem.u32le(0x800);
    lastItem.bytes(Blob(13, 0)); // weight to height
    lastItem.text("last", 20);

    Blob animation(68);
    // Stored as a byte and read back with a sign: -3 is written as 253, and the last offset is 63
    // - 3 = 60.
    for (int i = 0; i < 64; ++i)
        animation[i] = static_cast<uint8_t>(i - 3);
    animation[64] = 2;  // the current frame
    animation[65] = 80; // the frame count, which is more than there are
    animation[66] = 4;  // the interval
    animation[67] = 6;  // the start

    ByteWriter hue;
    for (int i = 0; i < 64; ++i)
        hue.u16le(i < 32 ? 0x100 + i : 0x7777); // colours past the 32nd are not read
    hue.u16le(0x0111);
    hue.u16le(0x0222);
    hue.bytes(AsBytes(kTwentyLetters));

    ByteWriter font;
    // Each glyph is three bytes and then its pixels, 2 bytes each, with nothing between glyphs.
    // Only A differs in size, so a reader that miscounts it gets the later ones wrong.
    for (int character = 32; character < 256; ++character) {
        const bool isA = character == 'A';
        font.u8(isA ? 2 : 1);
        font.u8(isA ? 3 : 1);
        font.u8(isA ? 1 : 0);
        for (int pixel = 0; pixel < (isA ? 6 : 1); ++pixel)
            font.u16le(isA ? 0x7C00 + pixel : 0x1F);
    }

    const auto bytes = [](const ByteWriter& writer) { return Blob(writer.written().begin(), writer.written().end()); };
    Install(DataFiles(), VersionFile({
                             {.file = 30, .block = 1, .data = Group({bytes(land)}, 32, 26)},
                             {.file = 30, .block = 512, .data = Group({bytes(item)}, 32, 37)},
                             {.file = 30, .block = 1023, .data = Group({{}, {}, {}, bytes(lastItem)}, 32, 37)},
                             {.file = 31, .block = 2, .data = Group({animation}, 8, 68)},
                             {.file = 32, .block = 1, .data = Group({bytes(hue), bytes(hue)}, 8, 152)},
                             {.file = 33, .block = 3, .data = bytes(font)}, // a font has no header
                         }));

    // Tile groups hold 32 records. Blocks 0 to 511 are land, so block 1 starts at tile 32; items
    // follow from block 512, so block 1023 starts at (1023 - 512) * 32 = 16352.
    EXPECT_EQ(gLandTileData[32].flags, 0x40u);
    EXPECT_EQ(gLandTileData[32].textureId, 0x0303);
    EXPECT_EQ(gLandTileData[32].name(), "patched land");
    EXPECT_EQ(gLandTileData[31].flags, 0u);
    EXPECT_EQ(gLandTileData[0].flags, 0u); // the block is a group, not a tile

    const ItemTileData& first = gItemTileData[0];
    EXPECT_TRUE(first.has(TileFlag::Wearable));
    EXPECT_EQ(first.weight, 5);
    EXPECT_EQ(first.quality, 7);
    EXPECT_EQ(first.value, 0x01020304u);
    EXPECT_EQ(first.animationId, 0x0506);
    EXPECT_EQ(first.hue, 0x0708);
    EXPECT_EQ(first.lightIndex, 0x090A);
    EXPECT_EQ(first.height, 11);
    EXPECT_EQ(first.name(), kTwentyLetters);
    EXPECT_EQ(gItemTileData[16352 + 3].name(), "last");
    EXPECT_EQ(gItemTileData[16352 + 3].flags, 0x800u);
    EXPECT_EQ(gItemTileData[16351].flags, 0u);

    // Animation groups hold 8 entries, so block 2 starts at 16. The frame count of 80 is cut to
    // the 64 offsets there are.
    const AnimDataEntry& animated = gAnimData[16];
    EXPECT_EQ(animated.frameOffsets[0], -3);
    EXPECT_EQ(animated.frameOffsets[63], 60);
    EXPECT_EQ(animated.currentFrame, 2);
    EXPECT_EQ(animated.frameCount, 64);
    EXPECT_EQ(animated.interval, 4);
    EXPECT_EQ(animated.start, 6);
    EXPECT_EQ(gAnimData[17].frameCount, 0);

    // The group covers entries 8 to 15. Only two records were filled, with 0x100 + 31 = 0x11F as
    // the last colour, and the other six are overwritten with zeros.
    for (int entry = 8; entry < 16; ++entry)
        EXPECT_EQ(gHueTable[entry].colours[31], entry < 10 ? 0x11F : 0) << entry;
    EXPECT_EQ(gHueTable[8].colours[0], 0x100);
    EXPECT_EQ(gHueTable[8].tableStart, 0x0111);
    EXPECT_EQ(gHueTable[8].tableEnd, 0x0222);
    // The hue keeps 19 letters, since its name ends in a zero; the tile name above keeps all 20.
    EXPECT_EQ(std::string(gHueTable[8].name.data()), kTwentyLetters.substr(0, 19));
    EXPECT_EQ(gHueTable[7].colours[31], 0);
    EXPECT_EQ(gHueTable[16].colours[31], 0);

    const CFont* pFont = FontManager::GetFont(3);
    ASSERT_TRUE(pFont);
    EXPECT_FALSE(pFont->hueGreyOnly);
    const CFont::Glyph& a = pFont->glyphs['A' - CFont::kFirstCharacter];
    EXPECT_EQ(a.picture.size(), (Size{2, 3}));
    EXPECT_EQ(a.descent, 1);
    // Two pixels to a row, so row 2, column 1 is pixel 2 * 2 + 1 = 5.
    EXPECT_EQ(a.picture.view().row(2)[1], 0x7C05);
    EXPECT_EQ(pFont->glyphs[255 - CFont::kFirstCharacter].picture.view().row(0)[0], 0x1F);
}

TEST(VersionFile, IdsAndBlocksOutsideTheirRangesChangeNothing)
{
    const Sandbox sandbox;
    ClearTileData();
    gHueTable = {};
    gAnimData = {};
    // Full size and filled with 0x11, so a group that was applied in spite of its number would
    // leave values other than zero. The blocks used below are -1 and the first one past the end,
    // such as 375 for the 3000 hues in groups of 8.
    const Blob tileGroup(4 + 32 * 37, 0x11);
    const Blob animGroup(4 + 8 * 68, 0x11);
    const Blob hueGroup(4 + 8 * 152, 0x11);
    // A complete font of 224 glyphs, so only its number can be the reason for leaving it out.
    const Blob font(224 * 3, 0); // glyphs without pixels
    DataFiles files;
    files.Put(FILEID_ART, 1, Text("art"));
    Install(files, VersionFile({
                       {.file = 30, .block = -1, .data = tileGroup},
                       {.file = 30, .block = 1024, .data = tileGroup},
                       {.file = 31, .block = -1, .data = animGroup},
                       {.file = 31, .block = 2048, .data = animGroup},
                       {.file = 32, .block = -1, .data = hueGroup},
                       {.file = 32, .block = 375, .data = hueGroup},
                       {.file = 33, .block = -1, .data = font},
                       {.file = 33, .block = 25, .data = font},
                       {.file = 17, .block = 1, .data = Text("x")},
                       {.file = 29, .block = 1, .data = Text("x")},
                       {.file = 34, .block = 1, .data = Text("x")},
                       {.file = -1, .block = 1, .data = Text("x")},
                   }));

    const auto isZero = [](const auto& table, int count) {
        for (int id = 0; id < count; ++id) {
            if (table[id].flags != 0)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(isZero(gLandTileData, kTileCount) && isZero(gItemTileData, kTileCount));
    for (int id = 0; id < kTileCount; ++id)
        ASSERT_EQ(gAnimData[id].frameCount, 0) << id;
    for (const HueEntry& hue : gHueTable)
        ASSERT_EQ(hue.colours[0], 0);
    for (int number = 0; number < kFontCount; ++number)
        EXPECT_FALSE(FontManager::GetFont(number)) << number;
    EXPECT_EQ(TextOf(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 1).bytes), "art");
}

// Every case ends in a good entry, which is applied only where the broken one leaves the table readable.
TEST(VersionFile, AnEntryThatIsNotWhollyInTheFileIsSkipped)
{
    const Sandbox sandbox;
    const Entry good{.file = FILEID_ART, .block = 2, .data = Text("good")};
    // 4 + 20 + 4 = 28 bytes. The cases below cut it at 23, one byte short of a full row, and at
    // 27, one byte short of the data.
    const Blob whole = VersionFile({good});
    // The broken entry comes first, so the good one shows whether reading went on. A length of -1
    // does not hide block 1 as a length of 0 would. With offset 4 and length 0x7FFFFFFF the end no
    // longer fits in 32 signed bits, so the check must hold there too. Each group and the font
    // lack just their last byte.
    const struct {
        const char* pWhat;
        Blob file;
        bool goodApplies;
    } kCases[] = {
        {"no count", Blob{1, 0}, false},
        {"a count of zero", VersionFile({good}, 0), false},
        {"a negative count", VersionFile({good}, -1), false},
        {"a count beyond the rows", VersionFile({good}, 0x7FFFFFFF), true},
        {"a row cut short", Blob(whole.begin(), whole.begin() + 23), false},
        {"data cut short", Blob(whole.begin(), whole.end() - 1), false},
        {"a negative offset", VersionFile({{.file = FILEID_ART, .block = 1, .offset = -4, .length = 4}, good}), true},
        {"an offset past the end", VersionFile({{.file = FILEID_ART, .block = 1, .offset = 1000, .length = 1}, good}),
         true},
        {"data past the end", VersionFile({{.file = FILEID_ART, .block = 1, .offset = 4, .length = 0x7FFFFFFF}, good}),
         true},
        {"a negative length", VersionFile({{.file = FILEID_ART, .block = 1, .offset = 4, .length = -1}, good}), true},
        {"a hue group cut short", VersionFile({{.file = 32, .block = 0, .data = Blob(4 + 8 * 152 - 1, 0x11)}, good}),
         true},
        {"a tile group cut short", VersionFile({{.file = 30, .block = 0, .data = Blob(4 + 32 * 26 - 1, 0x11)}, good}),
         true},
        {"an animation group cut short",
         VersionFile({{.file = 31, .block = 0, .data = Blob(4 + 8 * 68 - 1, 0x11)}, good}), true},
        {"a font cut short", VersionFile({{.file = 33, .block = 0, .data = Blob(224 * 3 - 1, 0)}, good}), true},
    };
    DataFiles files;
    files.Put(FILEID_ART, 1, Text("one")).Put(FILEID_ART, 2, Text("two"));
    for (const auto& [pWhat, file, goodApplies] : kCases) {
        SCOPED_TRACE(pWhat);
        // Emptied for each case, so that nothing left by one case can pass or fail the next.
        ClearTileData();
        gHueTable = {};
        gAnimData = {};
        Install(files, file);
        EXPECT_EQ(TextOf(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 1).bytes), "one");
        EXPECT_EQ(TextOf(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 2).bytes), goodApplies ? "good" : "two");
        EXPECT_EQ(gHueTable[0].colours[0], 0);
        EXPECT_EQ(gLandTileData[0].flags, 0u);
        EXPECT_EQ(gAnimData[0].frameCount, 0);
        EXPECT_FALSE(FontManager::GetFont(0));
    }
}

TEST(VersionFile, IsFoundWhateverTheCaseOfItsNameAndReadOnlyWhenWanted)
{
    const Sandbox sandbox;
    DataFiles files;
    files.Put(FILEID_ART, 1, Text("one"));
    const auto artOne = [] { return TextOf(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 1).bytes); };

    Install(files, VersionFile({{.file = FILEID_ART, .block = 1, .data = Text("patched")}}), "VerData.MUL");
    EXPECT_EQ(artOne(), "patched");

    // The file stays on the disk; with the flag off, the new install leaves it unread and the
    // shipped data comes back.
    gUseVerData = false;
    files.Install();
    EXPECT_EQ(artOne(), "one");
    // The flag is global, and later tests need it on.
    gUseVerData = true;
}

TEST(VersionManager, PartsTheIdsInOrder)
{
    // The ranges follow one another without a gap: Art starts at 299592 and has 65536 ids, so
    // TileData starts at 365128. A changed count therefore moves every range after it. Statics and
    // Terrain are empty and share the end.
    CVersionManager::startup();
    const struct {
        VersionedData data;
        VersionRange range;
    } kRanges[] = {
        {VersionedData::Art, {299592, 65536}},     {VersionedData::TileData, {365128, 1024}},
        {VersionedData::AnimData, {366152, 2048}}, {VersionedData::EditBlocks, {368200, 128}},
        {VersionedData::Regions, {368328, 8192}},  {VersionedData::Skills, {376520, 50}},
        {VersionedData::Multis, {376570, 8182}},   {VersionedData::Statics, {384752, 0}},
        {VersionedData::Terrain, {384752, 0}},
    };
    for (const auto& [data, range] : kRanges) {
        EXPECT_EQ(CVersionManager::RangeOf(data).first, range.first);
        EXPECT_EQ(CVersionManager::RangeOf(data).count, range.count);
    }
    // The whole range ends where the last part ends, so the counts add up to 384752 - 299592 =
    // 85160.
    EXPECT_EQ(CVersionManager::WholeRange().first, 299592);
    EXPECT_EQ(CVersionManager::WholeRange().first + CVersionManager::WholeRange().count, 384752);
}

} // namespace
