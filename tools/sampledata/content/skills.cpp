// "skills.mul": the name of each skill, behind a flag byte that tells whether the skill can be used at will (bit 0)
// and whether its row in the skills window needs a wider place to click (bit 1).

#include "sampledata/kit/contribution.h"

namespace sample {
namespace {

constexpr uint8_t kUsable = 1;
constexpr uint8_t kWideRow = 2;

struct Skill {
    const char* pName;
    uint8_t flags = 0;
};

// By skill id, in the order of the words that the profession file uses for them.
constexpr Skill kSkills[] = {
    {"Alchemy"},
    {"Anatomy", kUsable},
    {"Animal Lore", kUsable},
    {"Item Appraisal", kUsable},
    {"Arms Lore", kUsable},
    {"Parrying"},
    {"Begging", kUsable},
    {"Blacksmithing"},
    {"Bowcraft"},
    {"Peacemaking", kUsable},
    {"Camping"},
    {"Carpentry"},
    {"Cartography"},
    {"Cooking"},
    {"Finding Hidden", kUsable},
    {"Enticement", kUsable},
    {"Reading Minds", kUsable},
    {"Healing"},
    {"Fishing"},
    {"Forensics", kUsable},
    {"Herding"},
    {"Hiding", kUsable},
    {"Provocation", kUsable},
    {"Scribing", kUsable},
    {"Lockpicking"},
    {"Magery"},
    {"Spell Warding"},
    {"Tactics"},
    {"Snooping"},
    {"Music"},
    {"Poisoning", kUsable},
    {"Archery"},
    {"Speaking with Spirits", kUsable | kWideRow},
    {"Stealing", kUsable},
    {"Tailoring"},
    {"Taming", kUsable},
    {"Tasting", kUsable},
    {"Tinkering"},
    {"Tracking", kUsable},
    {"Animal Healing"},
    {"Swordplay"},
    {"Mace Fighting"},
    {"Fencing"},
    {"Wrestling"},
    {"Woodcutting"},
    {"Mining"},
    {"Meditation", kUsable},
    {"Stealth", kUsable},
    {"Disarming"},
};

void AddSkills(DataSet& set)
{
    for (size_t id = 0; id < std::size(kSkills); ++id) {
        const std::string_view name = kSkills[id].pName;
        Blob record = {kSkills[id].flags};
        record.insert(record.end(), name.begin(), name.end());
        record.push_back(0);
        set.AddRecord(Archive::Skills, static_cast<int>(id), std::move(record));
    }
}

const Contribution kSkillNames("skills", AddSkills);

} // namespace
} // namespace sample
