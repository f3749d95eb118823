#include "shared/base/hue.h"

std::array<HueEntry, kHueCount> gHueTable;
