// The journal of all that was said and told.
#pragma once

namespace TextManager {

void startup();
void shutdown();
void CloseJournalFile();

} // namespace TextManager
