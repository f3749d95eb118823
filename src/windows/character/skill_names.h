// The names of the skills, as the game's data gives them, with each skill's flag byte and the skills in name order.
// The words by which "prof.txt" names a skill are a fixed table of their own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int kMaxSkills = 50;
constexpr size_t kMaxSkillNameLength = 79;

// Entry i is skill id i; only the first gNumSkills are meaningful.
inline std::array<std::string, kMaxSkills> gSkillNames;
inline std::array<uint8_t, kMaxSkills> gSkillFlags{};
inline int gNumSkills = 0;
// Skill ids in ascending name order; the entries past gNumSkills are 0.
inline std::array<uint8_t, kMaxSkills> gSkillSortOrder{};

// Fills the table from the skill data again.
void LoadSkillNames();

// The name of a skill; empty past the end.
std::string_view SkillName(int id);

// The skill that a word of "prof.txt" stands for, whatever its letter case; -1 for any other word.
int SkillNameToId(std::string_view keyword);
