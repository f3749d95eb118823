#include "app/core/byte_writer.h"
#include "app/files/file_manager.h"
#include "support/sandbox.h"
#include "world/tile_data.h"

#include <gtest/gtest.h>

namespace {

constexpr size_t kLandSection = 428032;
constexpr size_t kFileSize = kLandSection + 512 * 1188;

// Group headers hold 0xFF, which a reader that does not skip them would take for flags.
std::string TileFile()
{
    std::string file(kFileSize, '\0');
    for (size_t group = 0; group < 512; ++group) {
        file.replace(group * 836, 4, 4, '\xFF');
        file.replace(kLandSection + group * 1188, 4, 4, '\xFF');
    }
    return file;
}

void Put(std::string& file, size_t offset, const ByteWriter& record)
{
    file.replace(offset, record.written().size(), reinterpret_cast<const char*>(record.written().data()),
                 record.written().size());
}

TEST(TileData, EveryRecordIsReadFromItsPlaceInTheFile)
{
    const Sandbox sandbox;
    std::string file = TileFile();
    ByteWriter land;
    land.u32le(0x00000040);
    land.u16le(0x1234);
    land.text("grass", 20);
    Put(file, 4, land);
    ByteWriter lastLand;
    lastLand.u32le(0x80000000);
    lastLand.u16le(7);
    lastLand.bytes(AsBytes("lava-lava-lava-lava!")); // twenty letters, no zero
    Put(file, 511 * 836 + 4 + 31 * 26, lastLand);

    ByteWriter lastItem;
    lastItem.u32le(0x00400000);
    lastItem.u8(12);         // weight
    lastItem.u8(5);          // quality
    lastItem.u32le(0x10020); // value word
    lastItem.u16le(0x3FA);   // animation
    lastItem.u16le(0x21);    // hue
    lastItem.u16le(3);       // light index
    lastItem.u8(9);          // height
    lastItem.bytes(AsBytes("a long sword of fire"));
    Put(file, kLandSection + 511 * 1188 + 4 + 31 * 37, lastItem);
    ByteWriter secondItem;
    secondItem.u32le(0x00000800);
    secondItem.u8(1);
    Put(file, kLandSection + 4 + 37, secondItem);

    WriteFile("TileData.MUL", file); // found whatever the case of its name
    FileManager::startup();
    LoadTileData();

    EXPECT_EQ(gLandTileData[0].flags, 0x40u);
    EXPECT_EQ(gLandTileData[0].textureId, 0x1234);
    EXPECT_EQ(gLandTileData[0].name(), "grass");
    EXPECT_EQ(gLandTileData[1].flags, 0u);
    EXPECT_EQ(gLandTileData[0x3FFF].flags, 0x80000000u);
    EXPECT_EQ(gLandTileData[0x3FFF].textureId, 7);
    EXPECT_EQ(gLandTileData[0x3FFF].name(), "lava-lava-lava-lava!");

    const ItemTileData& item = gItemTileData[0x3FFF];
    EXPECT_TRUE(item.has(TileFlag::Wearable));
    EXPECT_EQ(item.weight, 12);
    EXPECT_EQ(item.quality, 5);
    EXPECT_EQ(item.value, 0x10020u);
    EXPECT_EQ(item.animationId, 0x3FA);
    EXPECT_EQ(item.hue, 0x21);
    EXPECT_EQ(item.lightIndex, 3);
    EXPECT_EQ(item.height, 9);
    EXPECT_EQ(item.name(), "a long sword of fire");
    EXPECT_EQ(gItemTileData[1].flags, TileFlag::Stackable);
    EXPECT_EQ(gItemTileData[1].weight, 1);
    EXPECT_EQ(gItemTileData[0].flags, 0u);
    EXPECT_EQ(gItemTileData[0x3FFE].flags, 0u);
}

TEST(TileData, AnIdOutsideTheTableGivesAnAllZeroRecord)
{
    gItemTileData.Edit(5).flags = TileFlag::Impassable;
    gItemTileData.Edit(-1).flags = TileFlag::Impassable; // lost
    gItemTileData.Edit(kTileCount).height = 9;
    for (const int id : {-1, kTileCount, 70000, -70000}) {
        EXPECT_EQ(gItemTileData[id].flags, 0u) << id;
        EXPECT_EQ(gItemTileData[id].height, 0) << id;
        EXPECT_EQ(gItemTileData[id].name(), "") << id;
        EXPECT_EQ(gLandTileData[id].textureId, 0) << id;
    }
    EXPECT_EQ(gItemTileData[5].flags, TileFlag::Impassable);
}

TEST(TileData, AMissingFileLeavesTheTablesZeroAndAShortOneKeepsItsWholeRecords)
{
    const Sandbox sandbox;
    FileManager::startup();
    gItemTileData.Edit(3).flags = TileFlag::Surface;
    gLandTileData.Edit(3).flags = TileFlag::Impassable;
    LoadTileData();
    EXPECT_EQ(gItemTileData[3].flags, 0u);
    EXPECT_EQ(gLandTileData[3].flags, 0u);

    std::string file = TileFile();
    ByteWriter flags;
    flags.u32le(TileFlag::Surface);
    for (const size_t record : {0, 32 + 30, 32 + 31})
        Put(file, kLandSection + record / 32 * 1188 + 4 + record % 32 * 37, flags);
    file.resize(kLandSection + 1188 + 1187); // item 63, the last of the second group, lacks its last byte
    WriteFile("tiledata.mul", file);
    LoadTileData();
    EXPECT_EQ(gItemTileData[0].flags, TileFlag::Surface);
    EXPECT_EQ(gItemTileData[62].flags, TileFlag::Surface);
    EXPECT_EQ(gItemTileData[63].flags, 0u);
    EXPECT_EQ(gLandTileData[0].flags, 0u);
}

TEST(TileData, SomeGraphicsShineWithoutTheFlag)
{
    gItemTileData.Edit(100).flags = TileFlag::LightSource;
    for (const int graphic : {100, 14612, 14633, 15874, 15883})
        EXPECT_TRUE(IsLightSourceGraphic(graphic)) << graphic;
    for (const int graphic : {101, 14611, 14634, 15873, 15884, -1, 0x4000})
        EXPECT_FALSE(IsLightSourceGraphic(graphic)) << graphic;
}

} // namespace
