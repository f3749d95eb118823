/*
 * Draws the client's first frame twice and expects the same pixels. The first run, in its own
 * process, reads the art from the hard disk and leaves its picture in a file; the second runs
 * after the art files were moved to an inserted CD, with cache0.zo in place. The order matters,
 * since the moved files are no longer there for the first run.
 */
#include "platform/files.h"
#include "platform/screen.h"
#include "support/cd_install.h"
#include "support/sandbox.h"
#include "support/scenario.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

constexpr const char* kArtFiles[] = {"art.mul", "artidx.mul", "gumpart.mul", "gumpidx.mul"};

std::string ScreenAfterAFrame()
{
    Scenario client;
    client.RunFrame();
    const std::span<const uint16_t> pixels = platform::GetScreen().pixels;
    std::string screen(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
    EXPECT_EQ(client.Close(), 0);
    return screen;
}

} // namespace

TEST(CDInstall, TheArtComesThroughTheCacheFileUnchangedAndTheFileIsDeletedAtExit)
{
    const Sandbox sandbox;
    WriteFile("zo.cfg", "HdUsage=min\nCacheSize=1\nClientFirstLaunch=no\n");
    sandbox.UseSampleData();

    const ProcessEnd fromHardDisk = InSeparateProcess([] { WriteFile("../screen", ScreenAfterAFrame()); });
    ASSERT_EQ(fromHardDisk.exitCode, 0) << fromHardDisk.errorOutput;
    const std::string expected = ReadFile("../screen");
    // A picture of nothing but zero bytes would make the later comparison pass without proving
    // anything.
    ASSERT_NE(expected.find_first_not_of('\0'), std::string::npos) << "the screen shows something";

    const std::string cd = InsertCD();
    platform::MakeFolders(cd);
    for (const char* pName : kArtFiles)
        std::filesystem::rename(pName, cd + pName);

    Scenario client;
    // CacheSize=1 gives 1,000,000 bytes, and the file has that size before the first frame.
    EXPECT_EQ(platform::FileSize("cache0.zo"), 1'000'000u);
    client.RunFrame();
    const std::span<const uint16_t> pixels = platform::GetScreen().pixels;
    EXPECT_TRUE(std::string(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()) == expected)
        << "the same picture as from the hard disk";
    EXPECT_EQ(client.Close(), 0);
    EXPECT_FALSE(platform::FileExists("cache0.zo"));
}
