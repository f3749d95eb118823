#include "world/regions.h"

#include "app/core/byte_writer.h"
#include "support/data_files.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class Form { First, Second, Third };

void AddRecord(ByteWriter& file, Form form, std::string_view name, int id, int base)
{
    file.text(name, 40);
    file.u16le(static_cast<uint32_t>(id));
    for (int i = 0; i < 6; ++i)
        file.u16le(static_cast<uint32_t>(base + i));
    file.u32le(0xDEADBEEF);
    if (form == Form::First)
        return;
    file.text("beyond", 40);
    file.u16le(static_cast<uint32_t>(base + 10));
    file.u16le(static_cast<uint32_t>(base + 11));
    if (form == Form::Third)
        file.u16le(static_cast<uint32_t>(base + 12));
    file.u8(7);
    if (form == Form::Third)
        file.u16le(static_cast<uint32_t>(base + 13));
}

void Load(const ByteWriter& file)
{
    const Bytes bytes = file.written();
    WriteFile("regions.mul", {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    DataFiles().Install();
    RegionManager::startup();
}

TEST(Regions, TheFirstVersionIsReadFromTheFileStartAndTheLaterRecordOfAnIdWins)
{
    const Sandbox sandbox;
    ByteWriter file;
    AddRecord(file, Form::First, "A", 5, 100); // begins with the word 0x0041
    AddRecord(file, Form::First, "Britain", 6, 200);
    AddRecord(file, Form::First, "Again", 5, 300);
    AddRecord(file, Form::First, "Too far", 8192, 400);
    AddRecord(file, Form::First, "Cut", 9, 500);
    Load(file);
    const RegionRecord* pFirst = RegionManager::Region(5);
    ASSERT_TRUE(pFirst);
    EXPECT_STREQ(pFirst->name.data(), "Again");
    EXPECT_EQ(pFirst->values[5], 305);
    EXPECT_EQ(pFirst->moreValues[0], 0) << "what the version lacks stays 0";
    ASSERT_TRUE(RegionManager::Region(6));
    EXPECT_STREQ(RegionManager::Region(6)->name.data(), "Britain");
    EXPECT_TRUE(RegionManager::Region(9)) << "an id past the table is skipped, and the rest read";
    EXPECT_EQ(RegionManager::GotoCommandIndex(), -1);
}

TEST(Regions, TheLaterVersionsFillTheirExtraFieldsAndAShortRecordEndsTheLoad)
{
    const Sandbox sandbox;
    for (const Form form : {Form::Second, Form::Third}) {
        ByteWriter file;
        file.u16le(form == Form::Second ? 0xFACE : 0xFACF);
        AddRecord(file, form, "Town", 1, 10);
        AddRecord(file, form, "Cut short", 2, 20);
        std::vector<uint8_t> bytes(file.written().begin(), file.written().end() - 1);
        ByteWriter cut;
        cut.bytes(bytes);
        Load(cut);
        const RegionRecord* pTown = RegionManager::Region(1);
        ASSERT_TRUE(pTown);
        EXPECT_STREQ(pTown->secondName.data(), "beyond");
        EXPECT_EQ(pTown->values[0], 10);
        EXPECT_EQ(pTown->moreValues[0], 20);
        EXPECT_EQ(pTown->moreValues[1], 21);
        EXPECT_EQ(pTown->moreValues[2], form == Form::Third ? 22 : 0);
        EXPECT_EQ(pTown->flag, 7);
        EXPECT_EQ(pTown->last, form == Form::Third ? 23 : 0);
        EXPECT_FALSE(RegionManager::Region(2));
    }
}

} // namespace
