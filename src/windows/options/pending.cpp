// Declared for their callers, and not built yet.

#include "windows/options/options_gump.h"

void StoreOptionsColourField(int, Hue) {}
