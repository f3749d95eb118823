// The journal window.
#pragma once

#include "app/core/geometry.h"

#include <vector>

class CGump;

// Not yet linked to a parent.
CGump* NewTextGump(Point at);

struct TextScrollPosition;

// What the journal's arrows work on. The position is null for a window that is no journal.
TextScrollPosition* JournalScrollPosition(CGump& journal);
std::vector<int> JournalLineHeights(const CGump& journal); // as the journal wraps them
bool IsJournalHeld(const CGump& journal);
void SetJournalHeld(CGump& journal, bool held);
void ScrollJournalToEnd(CGump& journal);

// Places the thumb for the position and draws the text anew.
void ShowJournalPosition(CGump& journal);

// What the journal tells its open windows: the oldest line is about to go, and a line has come.
void JournalDroppingOldest(CGump& journal);
void RefreshJournal(CGump& journal);
