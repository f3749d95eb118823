// The names of the skills.
#pragma once

void LoadSkillNames();

#include <string_view>

// How many skills the table holds, and the name of one; empty past the end.
inline int gNumSkills = 0;
std::string_view SkillName(int id);
