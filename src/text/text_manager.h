// The journal of all that was said and told.
#pragma once

#include "app/core/types.h"

#include <string_view>

// The bitmap font in which the client itself speaks.
constexpr int kSystemFont = 3;

// What the journal puts before the next overhead text.
enum class JournalPrefix { None = 1, Speaker, YouSee };
inline JournalPrefix gJournalPrefix = JournalPrefix::None;

// While it is set, overhead texts add nothing to the journal.
inline bool gJournalSuppressed = false;

namespace TextManager {

void startup();
void shutdown();
void CloseJournalFile();

void ShowSystemMessage(Hue hue, int font, std::string_view text);

} // namespace TextManager
