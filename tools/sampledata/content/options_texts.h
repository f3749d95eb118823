// The texts of the options window, in the order it reads them: the restart notice, then each tab's title and
// description followed by its entries, a label and a directive each.
#pragma once

#include <string>
#include <vector>

namespace sample {

std::vector<std::string> OptionsSectionTexts();

} // namespace sample
