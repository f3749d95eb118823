// Finds a way to a clicked place, and walks it.
#pragma once

#include "world/location.h"

namespace PathManager {

void startup();
void shutdown();

} // namespace PathManager

// Searches a path from the view centre and starts to walk it. False when there is none.
bool StartPathWalk(Location goal, int nodeLimit, int tolerance);
void StopPathWalk();
void StepAlongPath();
