/*
 * Keeps one table of skill values and locks, and answers three requests from it: the full list, a
 * lock change and the use of a skill. The handlers share the table through a shared_ptr, so it
 * lives as long as they do and a change made by one shows in the next list. List requests and text
 * commands are added with AlsoOn, as other parts may answer the same ids.
 */
#include "standin/skills.h"

#include <array>
#include <cstdlib>
#include <memory>

namespace standin {
namespace {

constexpr uint8_t kTextCommand = 0x12;
constexpr uint8_t kStatusRequest = 0x34;
constexpr uint8_t kSkills = 0x3A;
constexpr uint8_t kSkillsAsked = 5;
constexpr uint8_t kUseSkill = 36;
constexpr uint8_t kFullList = 0;
constexpr uint8_t kOneSkill = 0xFF;
constexpr size_t kSkillCount = 49;
constexpr uint8_t kLockStates = 3;
constexpr uint16_t kMaxValue = 1000; // tenths

struct Skill {
    uint16_t value = 0; // tenths, the same with and without what modifies it
    uint8_t lock = 0;
};
using Skills = std::array<Skill, kSkillCount>;

// A few skills that a townsman would have; the rest start at nothing.
Skills FirstSkills()
{
    Skills skills{};
    constexpr std::pair<size_t, uint16_t> kKnown[] = {{1, 452}, {17, 300}, {21, 125}, {25, 508}, {27, 611}, {40, 733}};
    for (const auto& [id, value] : kKnown)
        skills[id].value = value;
    return skills;
}

Make OneSkill(size_t id, const Skill& skill)
{
    Make packet(kSkills);
    packet.u8(kOneSkill).u16(static_cast<uint32_t>(id)).u16(skill.value).u16(skill.value).u8(skill.lock);
    return packet;
}

} // namespace

void ServeSkills(Server& server)
{
    auto skills = std::make_shared<Skills>(FirstSkills());
    server.AlsoOn(kStatusRequest, [&server, skills](const Received& request) {
        if (request.u8(5) != kSkillsAsked)
            return;
        Make list(kSkills);
        list.u8(kFullList);
        // The list counts skills from 1 because an id of 0 ends it: skill 0 goes as 1 and skill 48
        // as 49. The single-skill packet and the client's requests count from 0.
        for (size_t id = 0; id < kSkillCount; ++id)
            list.u16(static_cast<uint32_t>(id + 1))
                .u16((*skills)[id].value)
                .u16((*skills)[id].value)
                .u8((*skills)[id].lock);
        server.Send(list.u16(0));
    });
    server.On(kSkills, [&server, skills](const Received& change) {
        const size_t id = change.u16(3);
        const uint8_t lock = change.u8(5);
        if (id >= kSkillCount || lock >= kLockStates)
            return;
        (*skills)[id].lock = lock;
        server.Send(OneSkill(id, (*skills)[id]));
    });
    server.AlsoOn(kTextCommand, [&server, skills](const Received& command) {
        if (command.u8(3) != kUseSkill)
            return;
        // strtoul stops at the first character that is no digit, so "21 0" gives 21; text without
        // a number gives skill 0.
        const size_t id = std::strtoul(command.text(4).c_str(), nullptr, 10);
        // A skill rises only while its lock is 0 and its value is below the cap: 999 becomes 1000,
        // and the next use gets no answer.
        if (id >= kSkillCount || (*skills)[id].lock != 0 || (*skills)[id].value >= kMaxValue)
            return;
        ++(*skills)[id].value;
        server.Send(OneSkill(id, (*skills)[id]));
    });
}

} // namespace standin
