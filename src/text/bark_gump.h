// Overhead text: what stands over a world object for a while, and the system lines in the game area's corner.
#pragma once

#include "app/core/types.h"

#include <string_view>

class CGump;

CGump* OpenOwnerlessBark(std::string_view text, Hue hue, int font);
