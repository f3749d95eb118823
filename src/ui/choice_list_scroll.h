// What the arrows of a scrolling choice list need of the list.
#pragma once

class CGump;

// The first entry shown, and how many there are. Both are 0 for a window that is no choice list.
int ChoiceListFirstShown(const CGump& list);
int ChoiceListCount(const CGump& list);

// Shows the list from that entry on, and places its thumb there.
void ShowChoiceListFrom(CGump& list, int first);
