// The groups into which the player sorts the skills in the skills window. They belong to the character and are kept
// in "skillgrp.mul" in the character's folder: the group count, the names of every group but the first, each in a
// 17-byte field, and the group of each of the 50 skill ids, all little-endian.
#pragma once

#include "windows/character/skill_names.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr std::string_view kGroupFile = "skillgrp.mul";
constexpr int kMaxSkillGroups = 12;
constexpr size_t kSkillGroupNameSize = 17; // the field, with its zero
constexpr size_t kMaxSkillGroupNameLength = kSkillGroupNameSize - 1;
constexpr std::string_view kFirstSkillGroupName = "Miscellaneous";

inline int gNumSkillGroups = 1;
inline std::array<std::string, kMaxSkillGroups> gSkillGroupNames{std::string(kFirstSkillGroupName)};
// By skill id; always a group below gNumSkillGroups.
inline std::array<int32_t, kMaxSkills> gSkillGroupOf{};

// Also puts placeholder names into the skill table, which the skill data replaces when it is read. A file that is cut
// short, or whose count lies outside 1 to 12, leaves the one group that holds every skill; a skill whose group does
// not exist goes to the first group.
void LoadSkillGroups();
void SaveSkillGroups();

int SkillsInGroup(int group);

// Adds a group at the end; false when there are 12 already.
bool AddSkillGroup(std::string_view name);

// The group's skills go to the first group, and every later group moves down one place. Answers how many skills
// moved; the first group cannot be deleted, which answers -1.
int DeleteSkillGroup(int group);

void RenameSkillGroup(int group, std::string_view name);
