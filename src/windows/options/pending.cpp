// Declared for their callers, and not built yet.

#include "windows/options/options_gump.h"

CGump* NewOptionsGump()
{
    return nullptr;
}

void ScrollOptionsLine(CGump&, bool, CGump&) {}

void SetOptionsScrollPos(CGump&, int, int, CGump&) {}

void RedrawOptionsPage() {}
void StoreOptionsColourField(int, Hue) {}
