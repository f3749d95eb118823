// The names of the skills.
#pragma once

void LoadSkillNames();
