// The player's skills as the server lists them, and the skills windows that show them.

#include "net/handlers/status.h"

#include "shared/base/gumps_manager.h"
#include "ui/icon_grid.h"
#include "windows/character/skill_gump.h"

namespace {

namespace SkillList {
// Sorts skill packets by their type byte into names, a single change or a list, and brings the
// stored skills and the open windows up to date. A full list replaces all the stored skills, a
// single change touches one slot, and a list of type Another goes to a separate window without
// being stored. A skills window that was asked for earlier opens when the next list arrives,
// through the flag that SetSkillGumpRequested sets.
enum : uint8_t { Full = 0, Another = 1, Names = 0xFE, One = 0xFF };
} // namespace SkillList

constexpr Point kSkillGumpPosition{100, 100};

// Stays set until a list arrives, and OpenRequestedSkillGump then clears it.
bool gSkillGumpRequested = false;

struct SkillEntry {
    int id = 0; // counting from 0
    uint16_t value = 0;
    uint16_t base = 0;
    uint8_t lock = 0;
};

// Ids past the last slot are left out.
void StoreSkill(const SkillEntry& entry)
{
    // The id is used as an index into three arrays, so both ends are checked here for all callers.
    if (entry.id < 0 || entry.id >= kSkillSlots)
        return;
    gSkillValues[entry.id] = entry.value;
    gSkillRealValues[entry.id] = entry.base;
    gSkillLocks[entry.id] = entry.lock;
}

// Names read before a cut in the packet are kept, and the count is set to match them. Names beyond
// kSkillSlots are dropped.
void ReadNames(Packet packet, PacketOffset& at)
{
    const uint16_t count = PacketGetShort(packet, at);
    int kept = 0;
    for (int i = 0; i < count && !at.overran(); ++i) {
        const uint8_t flag = PacketGetByte(packet, at);
        const uint8_t length = PacketGetByte(packet, at);
        const Bytes name = PacketGetBytes(packet, at, length);
        if (at.overran() || kept == kSkillSlots)
            break;
        std::string text(name.begin(), name.end());
        // Cuts at the first zero and at kSkillNameSize - 1 characters, whichever comes first.
        text = text.substr(0, std::min(text.find('\0'), kSkillNameSize - 1));
        gAnnouncedSkills[kept++] = {.flag = flag, .name = std::move(text)};
    }
    gAnnouncedSkillCount = kept;
}

void ReadOne(Packet packet, PacketOffset& at)
{
    SkillEntry entry;
    entry.id = PacketGetShort(packet, at);
    entry.value = PacketGetShort(packet, at);
    entry.base = PacketGetShort(packet, at);
    entry.lock = PacketGetByte(packet, at);
    if (at.overran())
        return;
    // Has to run before StoreSkill, while the old value is still stored and can be compared with
    // the new one.
    if (entry.id < kSkillSlots)
        ShowSkillChange(entry.id, entry.value);
    StoreSkill(entry);
    if (gSkillGump && entry.id < kSkillSlots) {
        SetSkill(*gSkillGump, entry.id, entry.value, entry.base, entry.lock);
        RedrawSkillGump(*gSkillGump);
    }
}

// Ids in a list count from 1, and 0 ends it.
std::vector<SkillEntry> ReadList(Packet packet, PacketOffset& at)
{
    std::vector<SkillEntry> entries;
    while (entries.size() < kSkillSlots) {
        // Running out of packet ends the list just as a zero id does, and the entries completed so
        // far are kept.
        const uint16_t id = PacketGetShort(packet, at);
        if (at.overran() || id == 0)
            break;
        // The first skill is sent as 1 and goes into slot 0. ReadOne takes its id as sent, without
        // this shift.
        SkillEntry entry{.id = id - 1};
        entry.value = PacketGetShort(packet, at);
        entry.base = PacketGetShort(packet, at);
        entry.lock = PacketGetByte(packet, at);
        if (at.overran())
            break;
        entries.push_back(entry);
    }
    return entries;
}

// The player's own window shows the stored skills, also those that a list left out and so cleared.
void ShowStoredSkills(CGump& skills)
{
    for (int id = 0; id < kSkillSlots; ++id)
        SetSkill(skills, id, gSkillValues[id], gSkillRealValues[id], gSkillLocks[id]);
}

void OpenRequestedSkillGump()
{
    if (!gSkillGumpRequested)
        return;
    // Cleared before anything opens, so one request brings up a window once.
    gSkillGumpRequested = false;
    if (const Weak<CGump> open = gSkillGump.get()) {
        open->BringToFront();
        // The pointer is weak and is tested again, as the window might not outlast being brought
        // to the front.
        if (open && open->minimised)
            RestoreGump(*open);
        return;
    }
    if (CGump* pSkills = NewSkillGump(kSkillGumpPosition)) {
        gSkillGump = pSkills;
        pSkills->AddToParent(nullptr);
        ShowStoredSkills(*pSkills);
    }
}

// Sets only the skills in the list, where ShowStoredSkills goes through every slot.
void SetSkills(CGump& skills, const std::vector<SkillEntry>& entries)
{
    for (const SkillEntry& entry : entries) {
        if (entry.id < kSkillSlots)
            SetSkill(skills, entry.id, entry.value, entry.base, entry.lock);
    }
}

// The requested window opens before the values are stored, so a full list then fills it together
// with one that was open already. Types other than Full and Another store nothing and just redraw
// the open window.
void ReadLists(Packet packet, PacketOffset& at, uint8_t type)
{
    const std::vector<SkillEntry> entries = ReadList(packet, at);
    OpenRequestedSkillGump();
    Weak<CGump> another;
    if (type == SkillList::Another) {
        another = NewSkillGump(kSkillGumpPosition);
        if (another)
            another->AddToParent(nullptr);
    }
    if (type == SkillList::Full) {
        // Zeroing first means that a skill missing from a full list ends up as 0 instead of
        // keeping its old value.
        gSkillValues.fill(0);
        gSkillRealValues.fill(0);
        gSkillLocks.fill(0);
        for (const SkillEntry& entry : entries)
            StoreSkill(entry);
        if (gSkillGump)
            ShowStoredSkills(*gSkillGump);
    }
    if (another)
        SetSkills(*another, entries);
    if (gSkillGump)
        RedrawSkillGump(*gSkillGump);
    if (another)
        RedrawSkillGump(*another);
}

} // namespace

void SetSkillGumpRequested(bool requested)
{
    gSkillGumpRequested = requested;
}

bool IsSkillGumpRequested()
{
    return gSkillGumpRequested;
}

void HandleSkills(Packet packet)
{
    PacketOffset at;
    const uint8_t type = PacketGetByte(packet, at);
    if (at.overran())
        return;
    switch (type) {
    case SkillList::Names:
        ReadNames(packet, at);
        break;
    case SkillList::One:
        ReadOne(packet, at);
        break;
    // Any type that is neither Names nor One is read as a list.
    default:
        ReadLists(packet, at, type);
        break;
    }
}
