// The texts of the new-character screens: the labels and descriptions of the professions, and the descriptions of
// the start cities.
#pragma once

#include <string>
#include <vector>

namespace sample {

std::vector<std::string> ProfessionSectionTexts();
std::vector<std::string> CitySectionTexts();

} // namespace sample
