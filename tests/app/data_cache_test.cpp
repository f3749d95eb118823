/*
 * Fetches records and items through the data cache and then reads cache0.zo directly, to compare
 * its lists, headers and blocks with offsets worked out by hand. The fixture gives each test a
 * sandbox and a cache of one unit. Files are installed on the hard disk or left on the CD, the
 * cache is started, and the order of the fetches then decides which blocks are newest and which
 * are evicted. Cases that end the program run in a separate process, so that their exit code and
 * error output can be checked.
 */
#include "app/core/exit_list.h"
#include "app/files/data_cache.h"
#include "app/files/data_paths.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "shared/base/settings.h"
#include "support/cd_install.h"
#include "support/headless/devices.h"
#include "support/sandbox.h"

#include <cstring>
#include <filesystem>
#include <gmock/gmock.h>

using headless::gDevices;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

constexpr const char* kInstallKey = R"(SOFTWARE\Dravik\Zorlan Online\1.0)";
// The link that ends a list, and both head and tail of an empty one.
constexpr int kNone = -1;

// Offsets in a cache of one unit, worked out from its layout: 24 bytes of lists, 4000 headers of 24 bytes, then the
// block space up to 1,000,000.
constexpr int kBlockSpaceStart = 96'024;
constexpr int kBlockSpaceEnd = 1'000'000;
// An index group is 4096 records of 12 bytes, 49,152 bytes in all.
constexpr int kIndexBlockSize = 4096 * 12;

// Copied straight from the file, so the order and width of the fields must match the 24 bytes of a
// header there. Offsets count from the start of the file.
struct Block {
    int32_t size, file, offset, next, previous, key;
};

// The cache file as it lies on the disk, read by the test's own means. Numbers are in the machine's order.
class CacheImage {
public:
    // Takes a copy of the file as it is now. Fetches made later do not show in it, so a test
    // builds a new image after each step that it wants to look at.
    CacheImage() : bytes_(ReadFile("cache0.zo")) {}

    size_t size() const { return bytes_.size(); }

    // usedHead, usedTail, freeHead, freeTail, spareHead, spareTail
    std::array<int32_t, 6> lists() const
    {
        std::array<int32_t, 6> words;
        std::memcpy(words.data(), bytes_.data(), sizeof words);
        return words;
    }

    Block header(int number) const
    {
        Block block;
        // Header 0 follows directly on the 24 bytes of lists. The number is not checked against
        // the size of the file, so it must come from a list or be known to exist.
        std::memcpy(&block, bytes_.data() + 24 + 24 * number, sizeof block);
        return block;
    }

    // The headers of one list from its head, each checked for its link back.
    std::vector<int> walk(int list) const
    {
        std::vector<int> numbers;
        int previous = kNone;
        // List n has its head in word 2n and its tail in word 2n + 1, so the free list, number 1,
        // uses words 2 and 3.
        for (int number = lists()[2 * list]; number != kNone; number = header(number).next) {
            EXPECT_EQ(header(number).previous, previous) << "header " << number;
            numbers.push_back(previous = number);
            // The largest cache made here, of two units, has 8000 headers. A longer walk means
            // that the links run in a circle, and without this stop it would not end.
            if (numbers.size() > 8000)
                break;
        }
        EXPECT_EQ(lists()[2 * list + 1], previous) << "the tail of list " << list;
        return numbers;
    }

    std::vector<int> used() const { return walk(0); }
    std::vector<int> free() const { return walk(1); }
    std::vector<int> spare() const { return walk(2); }

    // The blocks of a list as {size, offset, file, key}.
    std::vector<std::array<int, 4>> describe(const std::vector<int>& numbers) const
    {
        std::vector<std::array<int, 4>> blocks;
        for (const int number : numbers) {
            const Block block = header(number);
            blocks.push_back({block.size, block.offset, block.file, block.key});
        }
        return blocks;
    }

    // The free blocks as {size, offset}.
    std::vector<std::array<int, 2>> freeSpace() const
    {
        std::vector<std::array<int, 2>> blocks;
        for (const int number : free())
            blocks.push_back({header(number).size, header(number).offset});
        return blocks;
    }

    std::string_view data(const Block& block) const
    {
        // The view points into this image and must not outlive it.
        return std::string_view(bytes_).substr(block.offset, block.size);
    }

private:
    std::string bytes_;
};

// Bytes that differ from item to item and from place to place.
std::vector<uint8_t> Pattern(int item, size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>((i * 7 + item * 31 + i / 251) % 256);
    return bytes;
}

bool Holds(Bytes bytes, const std::vector<uint8_t>& expected)
{
    // With both ends given, std::equal compares the lengths too, so an empty result does not pass
    // for an item.
    return std::equal(bytes.begin(), bytes.end(), expected.begin(), expected.end());
}

std::string_view AsText(const std::vector<uint8_t>& bytes)
{
    // No copy is made: the vector has to live as long as the view is used.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

class DataCache : public testing::Test {
protected:
    DataCache()
    {
        // The sandbox member is built before this body runs, so these two values hold whatever its
        // construction sets. A test that wants others must set them before the cache is started.
        CApp::hdConfig = CApp::MinHD;
        gCacheSize = 1;
    }

    Sandbox sandbox;
};

} // namespace

TEST_F(DataCache, IsFormattedAsOneFreeBlockAndSpareHeadersAndItsSizeIsClamped)
{
    struct Case {
        int cacheSize;
        int units;
    };
    // Sizes of 0 and -3 are raised to one unit, while 2 is kept.
    for (const Case formatted : {Case{1, 1}, Case{0, 1}, Case{-3, 1}, Case{2, 2}}) {
        gCacheSize = formatted.cacheSize;
        InstallWithCD(DataFiles(), {});
        const int headers = 4000 * formatted.units;
        const CacheImage cache;
        EXPECT_EQ(cache.size(), 1'000'000u * formatted.units);
        // Nothing is used, header 0 alone is free, and all the others wait as spares, from 1 up to
        // 3999 in a cache of one unit.
        EXPECT_EQ(cache.lists(), (std::array<int32_t, 6>{kNone, kNone, 0, 0, 1, headers - 1}));
        const Block space = cache.header(0);
        EXPECT_EQ(space.offset, 24 + 96'000 * formatted.units);
        // The space runs exactly to the end of the file. For one unit 96,024 + 903,976 is
        // 1,000,000; for two units 192,024 + 1,807,976 is 2,000,000.
        EXPECT_EQ(space.size, 904'000 * formatted.units - 24);
        EXPECT_EQ(cache.free(), std::vector<int>{0});
        const std::vector<int> spare = cache.spare();
        ASSERT_EQ(spare.size(), static_cast<size_t>(headers - 1));
        EXPECT_EQ(spare.front(), 1);
        // Together with the count and the front this shows that spares are handed out in rising
        // order, which the header numbers in the tests below rely on.
        EXPECT_TRUE(std::is_sorted(spare.begin(), spare.end()));
    }
}

TEST_F(DataCache, ArtOnlyOnTheCDIsCopiedInEvictedOldestFirstAndItsFreeSpaceJoinsUp)
{
    // Four items fill the space that the index group leaves but for 54,824 bytes; the fifth evicts one, the sixth,
    // twice as large, evicts two neighbours that join with the free space below them.
    std::vector<std::vector<uint8_t>> source;
    DataFiles files;
    for (int item = 0; item < 6; ++item) {
        source.push_back(Pattern(item, item == 5 ? 400'000 : 200'000));
        files.Put(FILEID_ART, item, source.back(), 1000 + item);
    }
    InstallWithCD(files, {FILEID_ARTIDX, FILEID_ART});
    EXPECT_EQ(CacheImage().size(), 1'000'000u);

    // The address of the mapped cache is not given out, so it is derived from the first fetch, on
    // the assumption that item 0 lies at 750,848. The image read from the disk confirms that
    // assumption further down. Item 0 must therefore be fetched first.
    const uint8_t* pBase = nullptr;
    const auto offsetOf = [&](int item) {
        const CacheItem fetched = CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, item);
        EXPECT_TRUE(Holds(fetched.bytes, source[item])) << "item " << item;
        EXPECT_EQ(fetched.extra, 1000 + item);
        if (!pBase)
            pBase = fetched.bytes.data() - 750'848;
        return fetched.bytes.data() - pBase;
    };

    const int indexBlock = kBlockSpaceEnd - kIndexBlockSize; // 950,848
    // Blocks are carved from the end of the free space. The index group is brought in first and
    // takes the top 49,152 bytes, then each item lies 200,000 bytes below the one before.
    EXPECT_EQ(offsetOf(0), 750'848);
    EXPECT_EQ(offsetOf(1), 550'848);
    EXPECT_EQ(offsetOf(2), 350'848);
    EXPECT_EQ(offsetOf(3), 150'848);
    EXPECT_EQ(offsetOf(0), 750'848) << "read again, and so the newest";
    {
        const CacheImage cache;
        // The newest comes first. Header 1 holds the index group and headers 2 to 5 hold items 0
        // to 3. Fetching an item uses its index group first and then the item, so the group stands
        // second.
        EXPECT_EQ(cache.used(), (std::vector<int>{2, 1, 5, 4, 3}));
        EXPECT_EQ(cache.freeSpace(), (std::vector<std::array<int, 2>>{{54'824, kBlockSpaceStart}}));
        EXPECT_EQ(cache.header(1).offset, indexBlock);
        EXPECT_EQ(cache.header(2).offset, 750'848) << "where the first item was taken to be";
        EXPECT_EQ(cache.data(cache.header(2)), AsText(source[0]));
        EXPECT_EQ(cache.spare().front(), 6);
    }

    // The free 54,824 bytes are too few. Evicting item 1 leaves a gap of exactly 200,000 bytes
    // with used blocks on both sides, so it joins nothing, and item 4 fills it under the header
    // that was there.
    EXPECT_EQ(offsetOf(4), 550'848) << "in the place of item 1, the least recently used";
    // Item 2 gives 200,000 bytes, still too few. With item 3 gone as well, everything from 96,024
    // to 550,848 is one free block of 454,824 bytes, and its last 400,000 begin at 150,848.
    EXPECT_EQ(offsetOf(5), 150'848) << "carved from the end of items 2 and 3 and the free space below them";
    {
        const CacheImage cache;
        EXPECT_EQ(cache.describe(cache.used()),
                  (std::vector<std::array<int, 4>>{{400'000, 150'848, FILEID_ART, 5},
                                                   {kIndexBlockSize, indexBlock, FILEID_ARTIDX, 0},
                                                   {200'000, 550'848, FILEID_ART, 4},
                                                   {200'000, 750'848, FILEID_ART, 0}}));
        EXPECT_EQ(cache.freeSpace(), (std::vector<std::array<int, 2>>{{54'824, kBlockSpaceStart}}));
        const std::vector<int> spare = cache.spare();
        // Of the 4000 headers four are used and one is free.
        EXPECT_EQ(spare.size(), 3995u);
        // Headers given back go to the tail of the spare list while new ones are taken from its
        // head, which is why item 5 got header 6.
        EXPECT_EQ(std::vector<int>(spare.end() - 2, spare.end()), (std::vector<int>{5, 4})) << "the joined headers";
        EXPECT_EQ(cache.data(cache.header(6)), AsText(source[5]));
    }

    EXPECT_EQ(offsetOf(1), 750'848) << "brought in again, in the place of item 0";
    // The six items need 1,400,000 bytes, more than the cache holds, so these rounds keep
    // evicting. What counts here is that offsetOf finds the right bytes each time.
    for (int round = 0; round < 3; ++round) {
        for (int item = 0; item < 6; ++item)
            offsetOf(item);
    }

    CDHDCache::shutdown();
    EXPECT_FALSE(platform::FileExists("cache0.zo"));
}

TEST_F(DataCache, FindsItsFilesWhateverTheCaseOfTheirNames)
{
    namespace fs = std::filesystem;
    DataFiles files;
    files.Put(FILEID_ART, 0, Pattern(0, 10));
    files.Write();
    files.Write(InsertCD());
    // With the hard disk's copy gone, the item can come only from the CD, while its index is still
    // read from the hard disk.
    platform::RemoveFile("art.mul");
    fs::rename("artidx.mul", "ArtIdx.MUL");
    // The renames go from the inside out, because each path still names the outer folders in their
    // old letters.
    fs::rename("../cd/client/art.mul", "../cd/client/ART.MUL");
    fs::rename("../cd/client", "../cd/Client");
    fs::rename("../cd", "../CD");
    StartDataCache();
    EXPECT_TRUE(Holds(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 0).bytes, Pattern(0, 10)));
}

TEST_F(DataCache, IndexRecordsComeInGroupsAndTheLastGroupIsShort)
{
    DataFiles files;
    for (int entry = 0; entry < 5000; ++entry)
        files.PutRecord(FILEID_STAIDX0, entry, Words32({entry, 12, 7}));
    for (int entry = 0; entry < 300; ++entry)
        files.PutRecord(FILEID_SKILLSIDX, entry, Words32({entry, 1, 2}));
    for (int block = 0; block < 3; ++block)
        files.PutRecord(FILEID_MAP0, block, Pattern(block, 196));
    InstallWithCD(files, {FILEID_STAIDX0, FILEID_SKILLSIDX, FILEID_MAP0});

    // Checks an index record against the words written for it and returns where it lies, or null
    // for an empty answer. The map's blocks are not checked here.
    const auto record = [](FileId file, int index) {
        const Bytes bytes = CDHDCache::GetRecord(file, index);
        if (file != FILEID_MAP0 && !bytes.empty()) {
            EXPECT_TRUE(
                Holds(bytes, Words32({index, file == FILEID_STAIDX0 ? 12 : 1, file == FILEID_STAIDX0 ? 7 : 2})));
        }
        return bytes.data();
    };
    const uint8_t* pFirst = record(FILEID_STAIDX0, 0);
    EXPECT_EQ(record(FILEID_STAIDX0, 4095) - pFirst, 4095 * 12);
    const uint8_t* pSecondGroup = record(FILEID_STAIDX0, 4096);
    // The second group is a block of its own, carved directly below the first. It holds just 904
    // records, 4096 to 4999, yet takes the full 49,152 bytes.
    EXPECT_EQ(pSecondGroup - pFirst, -kIndexBlockSize);
    EXPECT_EQ(record(FILEID_STAIDX0, 4999) - pSecondGroup, 903 * 12);
    EXPECT_EQ(record(FILEID_STAIDX0, 5000), nullptr);
    EXPECT_EQ(record(FILEID_STAIDX0, -1), nullptr);
    // The group is still in the cache at the same place. This read also makes it newer than the
    // second group, which shows in the used list at the end.
    EXPECT_EQ(record(FILEID_STAIDX0, 0), pFirst);

    const uint8_t* pSkills = record(FILEID_SKILLSIDX, 0);
    EXPECT_EQ(record(FILEID_SKILLSIDX, 255) - pSkills, 255 * 12);
    EXPECT_EQ(record(FILEID_SKILLSIDX, 256) - pSkills, -256 * 12);
    // This file has groups of 256 records. Record 299 is the 43rd after 256, and the second group
    // lies 256 records below the first: -256 + 43 is -213.
    EXPECT_EQ(record(FILEID_SKILLSIDX, 299) - pSkills, -213 * 12);
    EXPECT_EQ(record(FILEID_SKILLSIDX, 300), nullptr);
    EXPECT_TRUE(Holds(CDHDCache::GetRecord(FILEID_MAP0, 2), Pattern(2, 196)));
    EXPECT_EQ(record(FILEID_MAP0, 3), nullptr);

    const CacheImage cache;
    // The key of an index block is the first record of its group, and a map block is cached singly
    // under its own number. The reads that gave nothing have left no block behind.
    EXPECT_EQ(cache.describe(cache.used()),
              (std::vector<std::array<int, 4>>{{196, 895'356, FILEID_MAP0, 2},
                                               {3072, 895'552, FILEID_SKILLSIDX, 256},
                                               {3072, 898'624, FILEID_SKILLSIDX, 0},
                                               {kIndexBlockSize, 950'848, FILEID_STAIDX0, 0},
                                               {kIndexBlockSize, 901'696, FILEID_STAIDX0, 4096}}));
}

TEST_F(DataCache, RunningOutOfSpareHeadersEvictsUntilOneIsFree)
{
    // 4000 headers: one for the free space and 3999 for blocks. Blocks of 100 bytes lie one below the other from the
    // end, and the oldest two must go before the 4000th can have a header.
    DataFiles files;
    for (int item = 0; item < 4000; ++item)
        files.Put(FILEID_ART, item, Pattern(item, 100));
    // The index stays on the hard disk and takes no block, so all the used headers belong to
    // items.
    InstallWithCD(files, {FILEID_ART});
    const auto fetch = [](int item) {
        const Bytes bytes = CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, item).bytes;
        EXPECT_TRUE(Holds(bytes, Pattern(item, 100))) << "item " << item;
    };

    for (int item = 0; item < 3999; ++item)
        fetch(item);
    {
        const CacheImage cache;
        EXPECT_TRUE(cache.spare().empty());
        EXPECT_EQ(cache.used().size(), 3999u);
        // 3999 blocks of 100 bytes take 399,900 of the 903,976 bytes. There is plenty of space
        // left, and it is headers alone that run out.
        EXPECT_EQ(cache.freeSpace(), (std::vector<std::array<int, 2>>{{504'076, kBlockSpaceStart}}));
    }

    // Item 0, at 999,900, goes first, but its header is then needed for the gap it leaves. When
    // item 1 goes too, the two gaps join into one of 200 bytes and a header is set free.
    fetch(3999);
    {
        const CacheImage cache;
        EXPECT_TRUE(cache.spare().empty()) << "the header that the two oldest gave back is in use again";
        EXPECT_EQ(cache.used().size(), 3998u);
        // The new block is cut from the end of the large free block, directly below the last item,
        // although the gap at the top would hold it as well.
        EXPECT_EQ(cache.describe({cache.used().front()}),
                  (std::vector<std::array<int, 4>>{{100, 600'000, FILEID_ART, 3999}}));
        EXPECT_EQ(cache.freeSpace(), (std::vector<std::array<int, 2>>{{503'976, kBlockSpaceStart}, {200, 999'800}}));
    }

    // Item 0 was evicted and has to be brought in again. This time one eviction is enough, because
    // the place of item 2 joins the gap above it at once and gives its header back.
    fetch(0);
    const CacheImage cache;
    EXPECT_EQ(cache.describe({cache.used().front()}), (std::vector<std::array<int, 4>>{{100, 599'900, FILEID_ART, 0}}));
    EXPECT_EQ(cache.freeSpace(), (std::vector<std::array<int, 2>>{{503'876, kBlockSpaceStart}, {300, 999'700}}));
}

TEST_F(DataCache, ABlockAsLargeAsTheWholeSpaceFitsAndALargerOneEndsTheProgram)
{
    const int wholeSpace = kBlockSpaceEnd - kBlockSpaceStart;
    DataFiles files;
    files.Put(FILEID_ART, 0, Pattern(0, wholeSpace));
    files.Put(FILEID_ART, 1, Pattern(1, wholeSpace + 1));
    InstallWithCD(files, {FILEID_ARTIDX, FILEID_ART});

    EXPECT_TRUE(Holds(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 0).bytes, Pattern(0, wholeSpace)))
        << "its own index group had to go";
    // The recorded message boxes are lost when the process ends, so an exit function writes the
    // last caption to a file that the test can read afterwards.
    const ProcessEnd end = InSeparateProcess([] {
        AtExit([] { WriteFile("caption", gDevices.boxes.empty() ? "" : gDevices.boxes.back().caption); });
        CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 1);
    });
    EXPECT_EQ(end.exitCode, 1);
    EXPECT_EQ(end.errorOutput, "Cache is entirely filled with versioned data.  Please increase your cache size, or buy "
                               "an updated cd.\n");
    EXPECT_EQ(ReadFile("caption"), "Caching Error");
}

// Runs the same bounds against both ways of reading: true through the cache from a CD, false from
// a maximum install on the hard disk.
class DataCacheBounds : public DataCache, public testing::WithParamInterface<bool> {};

TEST_P(DataCacheBounds, ARecordNotWhollyInsideItsFileIsNothing)
{
    const bool onCD = GetParam();
    CApp::hdConfig = onCD ? CApp::MinHD : CApp::MaxHD;
    const std::vector<uint8_t> item = Pattern(0, 100);
    DataFiles files; // "art.mul" is 0xFF and then the item: 101 bytes
    files.Put(FILEID_ART, 0, item, 4);
    struct Case {
        int32_t offset, length, extra;
        std::string_view found;
    };
    const std::string whole = "\xFF" + std::string(AsText(item));
    // The file has 101 bytes. {1, 101} would end one byte past it, {101, 1} begins at its end, and
    // two INT32_MAX added together do not fit in 32 bits. {100, 1} is its last byte and {0, 101}
    // the whole of it, so both are found.
    const Case cases[] = {{-1, 100, 0, ""},
                          {1, -1, 0, ""},
                          {1, 101, 0, ""},
                          {101, 1, 0, ""},
                          {0, 0, 0, ""},
                          {INT32_MAX, INT32_MAX, 0, ""},
                          {100, 1, 9, std::string_view(whole).substr(100)},
                          {0, 101, 0, whole},
                          {1, 100, 4, std::string_view(whole).substr(1)}};
    // Record 0 already describes the real item, so case i goes to record i + 1.
    for (size_t i = 0; i < std::size(cases); ++i)
        files.PutRecord(FILEID_ARTIDX, 1 + static_cast<int>(i),
                        Words32({cases[i].offset, cases[i].length, cases[i].extra}));
    const int truncated = 1 + static_cast<int>(std::size(cases));
    // The index file ends after 8 of this record's 12 bytes.
    files.PutRecord(FILEID_ARTIDX, truncated, Words32({1, 100})); // two words of three
    InstallWithCD(files, onCD ? std::vector{FILEID_ARTIDX, FILEID_ART} : std::vector<FileId>{});

    for (size_t i = 0; i < std::size(cases); ++i) {
        const CacheItem fetched = CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 1 + static_cast<int>(i));
        EXPECT_EQ(AsText({fetched.bytes.begin(), fetched.bytes.end()}), cases[i].found) << "case " << i;
        if (fetched) {
            EXPECT_EQ(fetched.extra, cases[i].extra);
        }
    }
    // 1 << 28 times 12 is 3,221,225,472, more than a signed 32-bit number holds, so a byte offset
    // worked out in that width would come out wrong.
    for (const int index : {-1, truncated, truncated + 1, 1 << 28, INT32_MAX}) {
        EXPECT_FALSE(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, index)) << index;
        EXPECT_TRUE(CDHDCache::GetRecord(FILEID_ARTIDX, index).empty()) << index;
    }

    // Item 0 is there to be found, but nothing is handed out while this flag is set. Once it is
    // cleared the same fetch succeeds again.
    shutdownSequenceStarted = true;
    EXPECT_FALSE(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 0));
    shutdownSequenceStarted = false;
    EXPECT_TRUE(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 0));
    // A maximum install does without a cache file.
    EXPECT_EQ(platform::FileExists("cache0.zo"), onCD);
}
INSTANTIATE_TEST_SUITE_P(DataCache, DataCacheBounds, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& tested) {
                             return tested.param ? "OnCD" : "OnHardDisk";
                         });

// Uses no fixture and no install, so the calls reach a cache that this test has not started. They
// must answer as for a missing record, not crash.
TEST(DataCacheBeforeInit, AnswersNothing)
{
    EXPECT_TRUE(CDHDCache::GetRecord(FILEID_MAP0, 0).empty());
    EXPECT_FALSE(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 0));
}

TEST_F(DataCache, MissingOrUnmappableFilesEndTheProgramWithTheirNames)
{
    struct Case {
        const char* pSetting;
        std::function<void()> prepare;
        std::vector<std::string> reports;
    };
    const std::string hd = sandbox.installFolder();
    const Case cases[] = {
        {"on neither disk",
         [] {
             platform::RemoveFile("art.mul");
             platform::RemoveFile("../cd/client/art.mul");
         },
         {"CDHDCache::Init(): cannot open file 'art.mul' from either HD or CD. Please insert the Zorlan Online CD"}},
        {"without a CD",
         [] {
             platform::RemoveFile("art.mul");
             platform::WriteRegistryText(kInstallKey, "InstCDPath", "");
         },
         {"CDHDCache::Init(): cannot open file 'art.mul' from either HD or CD."}},
        {"missing from a maximum install",
         [] {
             platform::RemoveFile("gumpart.mul");
             CApp::hdConfig = CApp::MaxHD;
         },
         {"Failed to open '" + hd + "gumpart.mul' from HD using a maximum install."}},
        {"an empty file",
         [] { WriteFile("art.mul", ""); },
         {"Failed to create mapping for mmf " + hd + "art.mul: Error ",
          "CDHDCache::Init(): cannot map file '" + hd + "art.mul' into memory."}},
        {"a cache file that cannot be made",
         [] { platform::MakeFolders("cache0.zo/"); },
         {"Failed to open mmf_wr " + hd + "cache0.zo: Error ",
          "CDHDCache::Init(): cannot map file '" + hd + "cache0.zo' into memory."}},
    };
    for (const Case& failure : cases) {
        // Puts back on both disks what the case before removed or emptied.
        DataFiles().Write();
        DataFiles().Write(InsertCD());
        platform::RemoveFile("cache0.zo"); // the last one ended without its exit list
        const ProcessEnd end = InSeparateProcess([&] {
            // Preparing in the separate process keeps a changed hdConfig out of the cases that
            // follow. Changes to files do last, which is why they are written anew for each case.
            failure.prepare();
            StartDataCache();
        });
        EXPECT_EQ(end.exitCode, 1) << failure.pSetting;
        for (const std::string& report : failure.reports)
            EXPECT_THAT(end.errorOutput, HasSubstr(report)) << failure.pSetting;
    }
}
