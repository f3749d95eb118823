// The words that are masked in speech and the people whose speech is not shown. Both lists are read at start-up and
// written by the options window.
#pragma once

#include "app/core/types.h"

#include <string>
#include <vector>

constexpr size_t kMaxObsceneWords = 80;
constexpr size_t kMaxIgnored = 20;
constexpr size_t kMaxFilterEntryLength = 29;

struct IgnoredPlayer {
    std::string name;
    Serial serial = 0;

    bool operator==(const IgnoredPlayer&) const = default;
};

extern std::vector<std::u16string> gObsceneWords;
extern std::vector<IgnoredPlayer> gIgnoreList;

enum class FilterList { ObsceneWords, Ignored };

namespace CApp {

void LoadFilterLists();
bool SaveFilterList(FilterList which);

} // namespace CApp

bool IsIgnored(Serial serial);
