// The journal of all that was said and told: the last lines shown over the world or as system lines, each in its hue,
// and the file they are also written to when the settings ask for one.
#pragma once

#include "app/core/types.h"

#include <deque>
#include <string>
#include <string_view>

class CGump;

// The bitmap font in which the client itself speaks.
constexpr int kSystemFont = 3;

// The bitmap font of single-byte journal lines.
constexpr int kJournalFont = 9;

// What the journal puts before the next overhead text.
enum class JournalPrefix { None = 1, Speaker, YouSee };
inline JournalPrefix gJournalPrefix = JournalPrefix::None;

// The name that the Speaker prefix puts before the next overhead text.
inline std::string gJournalSpeaker;

// While it is set, overhead texts add nothing to the journal.
inline bool gJournalSuppressed = false;

// One line of the journal. The text is single-byte, or 16-bit when `unicode` is set.
struct JournalLine {
    std::string text;
    std::u16string wideText;
    Hue hue = 0;
    int height = 0; // of the unwrapped line
    bool unicode = false;
};

namespace TextManager {

constexpr int kMaxJournalLines = 100;

void startup();
void shutdown();
void CloseJournalFile();

// Oldest first.
const std::deque<JournalLine>& JournalLines();

// Unless suppressed: to the list, to the file, and to every open journal window.
void AddMessage(std::string_view text, Hue hue);
void AddUnicodeMessage(std::u16string_view text, Hue hue);

// The list part of the above; they answer the new count.
int AddJournalLine(std::string_view text, Hue hue);
int AddUnicodeJournalLine(std::u16string_view text, Hue hue);

// The file part of the above.
void SaveJournalLine(std::string_view text);
void SaveUnicodeJournalLine(std::u16string_view text);

// Nothing while the font is not loaded; else an ownerless text, which the journal also takes.
CGump* ShowSystemMessage(Hue hue, int font, std::string_view text);

} // namespace TextManager
