// The texts of the conference chat, by number: menus, prompts, the notices of each message type, and the command
// words that a typed line may begin with.
#pragma once

#include <string>
#include <vector>

namespace sample {

std::vector<std::string> ChatSectionTexts();

} // namespace sample
