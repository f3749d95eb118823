#include "windows/character/skill_names.h"

#include "app/core/strings.h"
#include "app/files/data_cache.h"

#include <algorithm>

namespace {

// Records past these are not read, though the table has room for one more that the server may name.
constexpr int kSkillRecords = 49;

constexpr std::string_view kSkillKeywords[kSkillRecords] = {
    "Alchemy",
    "Anatomy",
    "AnimalLore",
    "ItemID",
    "ArmsLore",
    "Parrying",
    "Begging",
    "Blacksmith",
    "Bowcraft",
    "Peacemaking",
    "Camping",
    "Carpentry",
    "Cartography",
    "Cooking",
    "DetectHidden",
    "Enticement",
    "EvaluateIntelligence",
    "Healing",
    "Fishing",
    "ForensicEvaluation",
    "Herding",
    "Hiding",
    "Provocation",
    "Inscription",
    "Lockpicking",
    "Magery",
    "ResistingSpells",
    "Tactics",
    "Snooping",
    "Musicianship",
    "Poisoning",
    "Archery",
    "SpiritSpeak",
    "Stealing",
    "Tailoring",
    "AnimalTaming",
    "TasteIdentification",
    "Tinkering",
    "Tracking",
    "Veterinary",
    "Swordsmanship",
    "MaceFighting",
    "Fencing",
    "Wrestling",
    "Lumberjacking",
    "Mining",
    "Meditation",
    "Stealth",
    "Disarm",
};

// The flag byte, then the name, which may run to the record's end without a zero.
void ReadSkillRecord(Bytes record, int skill)
{
    gSkillFlags[skill] = record[0];
    const std::string_view text(reinterpret_cast<const char*>(record.data() + 1), record.size() - 1);
    gSkillNames[skill] = text.substr(0, std::min(text.find('\0'), kMaxSkillNameLength));
}

} // namespace

// A missing record leaves no gap: the next one that is there takes its place, and every later id moves down.
void LoadSkillNames()
{
    gSkillNames.fill({});
    gSkillFlags.fill(0);
    int count = 0;
    for (int record = 0; record < kSkillRecords; ++record) {
        const CacheItem item = CDHDCache::GetCacheItem(FILEID_SKILLSIDX, FILEID_SKILLS, record);
        if (item)
            ReadSkillRecord(item.bytes, count++);
    }
    gNumSkills = count;
    gSkillSortOrder.fill(0);
    for (int skill = 0; skill < count; ++skill)
        gSkillSortOrder[skill] = static_cast<uint8_t>(skill);
    // Byte by byte, so capitals come before small letters; names that are equal keep their order.
    std::stable_sort(gSkillSortOrder.begin(), gSkillSortOrder.begin() + count,
                     [](uint8_t a, uint8_t b) { return gSkillNames[a] < gSkillNames[b]; });
}

std::string_view SkillName(int id)
{
    return id >= 0 && id < gNumSkills ? std::string_view(gSkillNames[id]) : std::string_view{};
}

int SkillNameToId(std::string_view keyword)
{
    const auto* pFound = std::find_if(std::begin(kSkillKeywords), std::end(kSkillKeywords),
                                      [&](std::string_view known) { return EqualsNoCase(known, keyword); });
    return pFound == std::end(kSkillKeywords) ? -1 : static_cast<int>(pFound - std::begin(kSkillKeywords));
}
