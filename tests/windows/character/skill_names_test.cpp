/*
 * Loads skill names from records, then checks how they are counted, sorted and looked up. The
 * first test installs records in a sandbox, loads them and reads the shared tables, twice over;
 * the second loads nothing, so its words are found without any data files.
 */
#include "windows/character/skill_names.h"

#include "support/data_files.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// One flag byte, then the raw bytes of the name with no terminator added, so a zero byte inside
// the name goes in as given.
std::vector<uint8_t> Record(uint8_t flag, std::string_view name)
{
    std::vector<uint8_t> bytes = {flag};
    bytes.insert(bytes.end(), name.begin(), name.end());
    return bytes;
}

std::vector<std::string_view> Names()
{
    std::vector<std::string_view> names;
    for (int id = 0; id < gNumSkills; ++id)
        names.push_back(SkillName(id));
    return names;
}

std::vector<int> Order()
{
    return {gSkillSortOrder.begin(), gSkillSortOrder.begin() + gNumSkills};
}

TEST(SkillNames, AMissingRecordShiftsTheLaterSkillsDownAndTheOrderPutsCapitalsFirst)
{
    const Sandbox sandbox;
    DataFiles files;
    // The explicit length keeps the zero byte and the text after it, which the loaded name must
    // drop.
    files.Put(FILEID_SKILLS, 0, Record(1, std::string_view("lore\0junk", 9)));
    files.Put(FILEID_SKILLS, 1, Record(0, "Lore"));
    files.Put(FILEID_SKILLS, 3, Record(3, "Axe"));                // record 2 is missing
    files.Put(FILEID_SKILLS, 4, Record(2, std::string(90, 'z'))); // longer than an entry holds
    files.Put(FILEID_SKILLS, 48, Record(5, "Lorf"));
    files.Put(FILEID_SKILLS, 49, Record(0, "never read"));
    files.Install();
    LoadSkillNames();

    EXPECT_EQ(gNumSkills, 5);
    EXPECT_THAT(Names(), ElementsAre("lore", "Lore", "Axe", std::string(79, 'z'), "Lorf"));
    EXPECT_THAT(std::vector<int>(gSkillFlags.begin(), gSkillFlags.begin() + 6), ElementsAre(1, 0, 3, 2, 5, 0));
    // Names sort by character code: Axe (2), Lore (1), Lorf (4), lore (0), then the long one (3).
    EXPECT_THAT(Order(), ElementsAre(2, 1, 4, 0, 3));
    EXPECT_EQ(gSkillSortOrder[5], 0);
    EXPECT_EQ(SkillName(5), "");
    EXPECT_EQ(SkillName(-1), "");

    files.Put(FILEID_SKILLS, 0, Record(0, "Axe")).Install(); // the table is filled anew
    LoadSkillNames();
    EXPECT_EQ(gNumSkills, 5);
    EXPECT_EQ(SkillName(0), "Axe");
    EXPECT_THAT(Order(), ElementsAre(0, 2, 1, 4, 3)); // equal names keep their order
}

TEST(SkillNames, TheWordsOfTheProfessionFileNameSkillsWhateverTheirCase)
{
    // Case is ignored, but the whole word must match: an inner or trailing blank gives -1.
    const std::pair<std::string_view, int> cases[] = {
        {"Alchemy", 0}, {"aLCHEMY", 0},      {"ItemID", 3},
        {"itemid", 3},  {"Bowcraft", 8},     {"EvaluateIntelligence", 16},
        {"Disarm", 48}, {"Animal Lore", -1}, {"AnimalLore ", -1},
        {"", -1},       {"Alchemist", -1},   {"Swordsmanship", 40},
    };
    for (const auto& [keyword, id] : cases)
        EXPECT_EQ(SkillNameToId(keyword), id) << keyword;
}

} // namespace
