#include "app/files/data_cache.h"
#include "shared/base/hue.h"
#include "support/sandbox.h"
#include "support/scenario.h"
#include "world/tile_data.h"

#include <gtest/gtest.h>

namespace {

// The version file is applied after the tables that it patches have been loaded, so its groups are what the
// running client sees.
TEST(DataAtStartup, TheVersionFileLiesOverTheLoadedTables)
{
    const Sandbox sandbox;
    sandbox.UseSampleData();
    WriteFile("zo.cfg", "ClientFirstLaunch=no\n");
    Scenario client;
    EXPECT_EQ(gItemTileData[0x3FE0].name(), "marker");
    EXPECT_EQ(std::string(gHueTable[2999].name.data()), "grey 8");
    EXPECT_EQ(std::string(gHueTable[2991].name.data()), "hue 2992");
    EXPECT_FALSE(CDHDCache::GetCacheItem(FILEID_GUMPIDX, FILEID_GUMPART, 0xFFF1));
    EXPECT_TRUE(CDHDCache::GetCacheItem(FILEID_GUMPIDX, FILEID_GUMPART, 0xFFF0));
    EXPECT_EQ(client.Close(), 0);
}

} // namespace
