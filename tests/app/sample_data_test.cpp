/*
 * Checks the generated sample data by reading it with the client's own code. It first looks at the
 * settings and at the size of each file, then loads the tables and the cache twice, without and
 * with the version file, to tell shipped values from patched ones. A last test runs the generator
 * itself with a wrong argument.
 */
#include "Iff.h"
#include "app/core/byte_reader.h"
#include "app/files/file_manager.h"
#include "shared/base/config.h"
#include "shared/base/hue.h"
#include "support/data_files.h"
#include "support/sandbox.h"
#include "world/tile_data.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

constexpr int kRedrawnGump = 0xFFF0;
constexpr int kWithdrawnGump = 0xFFF1;

int GumpExtra(int gump)
{
    return CDHDCache::GetCacheItem(FILEID_GUMPIDX, FILEID_GUMPART, gump).extra;
}

// What zo-sampledata wrote, read back through the client's own readers.
TEST(SampleData, IsReadAsItWasMeant)
{
    const Sandbox sandbox;
    sandbox.UseSampleData();
    // Set to the other value first, so that MaxHD can only have come from the file.
    CApp::hdConfig = CApp::MinHD;
    CApp::readConfig(kMainConfigFile, false);
    EXPECT_EQ(CApp::hdConfig, CApp::MaxHD);
    EXPECT_EQ(gCacheSize, 8);

    for (const DataFileInfo& info : gDataFileTable) {
        struct stat status {};
        EXPECT_EQ(stat(info.pName, &status), 0) << info.pName;
        EXPECT_GT(status.st_size, 0) << info.pName;
        if (info.id == FILEID_MAP0) {
            EXPECT_EQ(status.st_size, 768 * 512 * 196);
            // st_blocks counts units of 512 bytes that are really on the disk, so a file with
            // holes has far fewer than its size suggests.
            EXPECT_LT(status.st_blocks * 512, status.st_size / 2); // written sparse
        }
    }

    // The tables are read before the version file patches them.
    FileManager::startup();
    LoadTileData();
    HueManager::startup();
    gUseVerData = false;
    StartDataCache();
    const Bytes absent = CDHDCache::GetRecord(FILEID_ARTIDX, 0xFFFF);
    EXPECT_EQ(ByteReader(absent).s32le(), -1);
    EXPECT_FALSE(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 0xFFFF));
    EXPECT_EQ(gItemTileData[0x3FE0].name(), "draft marker");
    EXPECT_EQ(gItemTileData[0x3FE0].weight, 255);
    // Two numbers in one: 40 in the upper 16 bits and 20 in the lower.
    EXPECT_EQ(GumpExtra(kRedrawnGump), 40 << 16 | 20);
    EXPECT_EQ(GumpExtra(kWithdrawnGump), 40 << 16 | 20);
    // 32 + 216 / 4 = 86, and 86 / 8 gives 10 in each of the three parts, which is 0x294A.
    EXPECT_EQ(gHueTable[0].colours[31], 0x294A); // (32, 32, 32) a quarter of the way to (248, 248, 248)
    EXPECT_EQ(std::string(gHueTable[2999].name.data()), "hue 3000");

    // Both tables are loaded afresh before the cache starts, since starting it with gUseVerData
    // set writes the patches into them.
    LoadTileData();
    HueManager::startup();
    gUseVerData = true;
    StartDataCache();
    for (const int item : {0x3FE0, 0x3FFF}) {
        EXPECT_EQ(gItemTileData[item].name(), "marker");
        EXPECT_EQ(gItemTileData[item].flags, TileFlag::Surface);
        EXPECT_EQ(gItemTileData[item].height, 5);
    }
    EXPECT_EQ(GumpExtra(kRedrawnGump), 60 << 16 | 24);
    EXPECT_FALSE(CDHDCache::GetCacheItem(FILEID_GUMPIDX, FILEID_GUMPART, kWithdrawnGump));
    EXPECT_EQ(gHueTable[2999].colours[31], 0x7FFF);
    EXPECT_EQ(gHueTable[2999].colours[16], 0x4210);
    EXPECT_EQ(std::string(gHueTable[2999].name.data()), "grey 8");
    EXPECT_EQ(gHueTable[2992].colours[31], 0x0C63); // 31 / 8 of the way up
    EXPECT_EQ(gHueTable[2992].colours[0], 0x0421);
    // Entry 2991 lies just before the patched group of eight, 2992 to 2999, and keeps its shipped
    // name.
    EXPECT_EQ(std::string(gHueTable[2991].name.data()), "hue 2992");

    const std::vector<uint8_t> codes = FileManager::load("language\\LangCode.iff");
    Iff iff(codes);
    ASSERT_TRUE(iff.enterForm(MakeIffTag("DATA")) && iff.enterForm(MakeIffTag("LANG")) &&
                iff.enterForm(MakeIffTag("WIN3")) && iff.enterChunk(MakeIffTag("CODE")));
    // Each read moves on through the chunk, so the order here is the layout of the record.
    EXPECT_EQ(iff.readString(), "enu");
    EXPECT_EQ(iff.readInt32(false), 101);
    EXPECT_EQ(iff.readString(), "English");
    EXPECT_EQ(iff.readString(), "United States");
    EXPECT_TRUE(iff.atEnd());
}

} // namespace

// An option where the folder goes must not become a folder of sample data by that name.
TEST(SampleData, AnOptionInPlaceOfTheFolderShowsTheUsage)
{
    const Sandbox sandbox;
    const ProcessEnd end = RunProgram({"zo-sampledata", "--help"});
    EXPECT_EQ(end.exitCode, 2);
    EXPECT_EQ(end.errorOutput, "usage: zo-sampledata DIR [--sheets FOLDER]\n");
    EXPECT_FALSE(std::filesystem::exists("--help"));
}
