#include "app/core/byte_reader.h"
#include "platform/registry.h"
#include "shared/base/settings.h"
#include "support/data_files.h"
#include "support/sandbox.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::string TextOf(Bytes bytes)
{
    return {bytes.begin(), bytes.end()};
}

// An index entry that does not describe an item wholly inside its data file gives no item, whether the files lie on
// the hard disk or on the CD.
TEST(IndexFiles, AnEntryThatIsCutShortOrPointsOutsideItsDataGivesNoItem)
{
    const Sandbox sandbox;
    const std::string cdFolder = sandbox.root() + "cd/";
    platform::WriteRegistryText(R"(SOFTWARE\Dravik\Zorlan Online\1.0)", "InstCDPath", cdFolder);

    const std::string good = "good";
    DataFiles files;
    files.Put(FILEID_ART, 0, AsBytes(good)); // the data file is one byte and "good"
    files.PutRecord(FILEID_ARTIDX, 1, Words32({-1, 4, 0}));
    files.PutRecord(FILEID_ARTIDX, 2, Words32({1, 5, 0}));
    files.PutRecord(FILEID_ARTIDX, 3, Words32({1, -1, 0}));
    files.PutRecord(FILEID_ARTIDX, 4, Words32({0x7FFFFFFF, 4, 0}));
    files.PutRecord(FILEID_ARTIDX, 5, Words32({-8, 12, 0}));
    files.PutRecord(FILEID_ARTIDX, 6, Words16({1, 0, 4})); // the index file ends inside this entry

    for (const bool onCD : {false, true}) {
        SCOPED_TRACE(onCD ? "CD" : "hard disk");
        if (onCD) {
            for (const DataFileInfo& info : gDataFileTable)
                std::filesystem::remove(info.pName);
            files.Write(cdFolder + "client/");
            CApp::hdConfig = CApp::MinHD;
            StartDataCache();
        } else {
            files.Install();
        }
        EXPECT_EQ(TextOf(CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, 0).bytes), good);
        for (const int index : {1, 2, 3, 4, 5, 6, 7, -1}) {
            const CacheItem item = CDHDCache::GetCacheItem(FILEID_ARTIDX, FILEID_ART, index);
            EXPECT_FALSE(item) << index;
            EXPECT_EQ(item.bytes.size(), 0u) << index;
        }
        EXPECT_TRUE(CDHDCache::GetRecord(FILEID_ARTIDX, 6).empty());
    }
}

} // namespace
