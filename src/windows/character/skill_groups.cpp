/*
 * Keeps the player's division of skills into named groups in global arrays and stores it in a
 * file. gSkillGroupOf gives each skill slot a group index, which must stay below gNumSkillGroups;
 * group 0 is present in every state and takes the skills that have no other place. LoadSkillGroups
 * sets usable defaults before it reads anything, and SaveSkillGroups writes the layout that
 * ReadGroups expects.
 */
#include "windows/character/skill_groups.h"

#include "app/character_folder.h"
#include "app/core/byte_writer.h"
#include "app/core/report.h"
#include "platform/files.h"

#include <algorithm>
#include <optional>

namespace {

// Until the skill data is read, the window has something to show.
constexpr std::string_view kPlaceholderSkills[] = {
    "Magic Defense", "Battle Defense", "Stealing", "Hiding", "First Aid", "Peek", "Melee", "Ranged Weapons", "Alchemy",
};

void UsePlaceholderSkills()
{
    gSkillNames.fill({});
    gSkillFlags.fill(0);
    gSkillSortOrder.fill(0);
    gNumSkills = static_cast<int>(std::size(kPlaceholderSkills));
    for (int skill = 0; skill < gNumSkills; ++skill) {
        gSkillNames[skill] = kPlaceholderSkills[skill];
        gSkillSortOrder[skill] = static_cast<uint8_t>(skill);
    }
}

void UseOneGroup()
{
    gNumSkillGroups = 1;
    gSkillGroupNames.fill({});
    gSkillGroupNames[0] = kFirstSkillGroupName;
    gSkillGroupOf.fill(0);
}

std::optional<std::string> ReadGroupFile()
{
    std::optional<std::string> content;
    // The character's own file comes first, the shared one only when there is no such path or it
    // cannot be read. An own file with bad content does not lead to the shared one.
    if (const std::optional<std::string> own = CharacterFilePath(kGroupFile))
        content = platform::ReadWholeFile(*own);
    if (!content)
        content = platform::ReadWholeFile(kGroupFile);
    return content;
}

// False, with nothing changed, for a file that is cut short or counts no group or too many.
bool ReadGroups(Bytes bytes)
{
    ByteReader reader(bytes);
    const int32_t count = reader.s32le();
    if (reader.overran() || count < 1 || count > kMaxSkillGroups)
        return false;
    // The name of group 0 is not in the file, so a count of 3 is followed by two names and then
    // one number for each of the kMaxSkills slots.
    std::array<std::string, kMaxSkillGroups> names{std::string(kFirstSkillGroupName)};
    for (int group = 1; group < count; ++group)
        names[group] = reader.text(kSkillGroupNameSize);
    std::array<int32_t, kMaxSkills> groupOf{};
    for (int32_t& group : groupOf)
        group = reader.s32le();
    if (reader.overran())
        return false;
    // An index outside the groups falls back to group 0: with 3 groups, a stored 5 becomes 0.
    for (int32_t& group : groupOf)
        group = group >= 0 && group < count ? group : 0;
    gNumSkillGroups = count;
    gSkillGroupNames = names;
    gSkillGroupOf = groupOf;
    return true;
}

} // namespace

void LoadSkillGroups()
{
    UsePlaceholderSkills();
    UseOneGroup();
    const std::optional<std::string> content = ReadGroupFile();
    if (content && !ReadGroups(AsBytes(*content)))
        ZOReport::warning("LoadSkillGroups: file '%s' is not whole. using one group instead.\n", kGroupFile.data());
}

// The character's folder is made when it is missing, so that the groups stay with the character.
void SaveSkillGroups()
{
    ByteWriter writer;
    writer.u32le(static_cast<uint32_t>(gNumSkillGroups));
    for (int group = 1; group < gNumSkillGroups; ++group)
        writer.text(gSkillGroupNames[group], kSkillGroupNameSize);
    for (const int32_t group : gSkillGroupOf)
        writer.u32le(static_cast<uint32_t>(group));
    // Without a character path, or when that write fails, the groups go to the shared file.
    if (const std::optional<std::string> own = CharacterFilePath(kGroupFile)) {
        platform::MakeFolders(own->substr(0, own->rfind('/')));
        if (platform::ReplaceFile(*own, writer.written()))
            return;
    }
    if (!platform::ReplaceFile(kGroupFile, writer.written()))
        ZOReport::error("SaveSkillGroups: cannot open file '%s' for writing.\n", kGroupFile.data());
}

int SkillsInGroup(int group)
{
    // Only the slots of skills in use are counted.
    return static_cast<int>(std::count(gSkillGroupOf.begin(), gSkillGroupOf.begin() + gNumSkills, group));
}

bool AddSkillGroup(std::string_view name)
{
    if (gNumSkillGroups >= kMaxSkillGroups)
        return false;
    gSkillGroupNames[gNumSkillGroups++] = name.substr(0, kMaxSkillGroupNameLength);
    return true;
}

// Returns how many slots fell back to group 0, or -1 for a group that cannot be deleted, group 0
// among them. Later groups move down by one in both arrays: deleting 1 of 0 to 3 turns 2 into 1
// and 3 into 2.
int DeleteSkillGroup(int group)
{
    if (group <= 0 || group >= gNumSkillGroups)
        return -1;
    int moved = 0;
    for (int32_t& of : gSkillGroupOf) {
        if (of == group) {
            of = 0;
            ++moved;
        } else if (of > group) {
            --of;
        }
    }
    std::move(gSkillGroupNames.begin() + group + 1, gSkillGroupNames.begin() + gNumSkillGroups,
              gSkillGroupNames.begin() + group);
    gSkillGroupNames[--gNumSkillGroups].clear();
    return moved;
}

void RenameSkillGroup(int group, std::string_view name)
{
    if (group >= 0 && group < gNumSkillGroups && !name.empty())
        gSkillGroupNames[group] = name.substr(0, kMaxSkillGroupNameLength);
}
