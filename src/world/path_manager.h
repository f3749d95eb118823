// Finds a way to a clicked place, and walks it.
#pragma once

namespace PathManager {

void startup();
void shutdown();

} // namespace PathManager

void StepAlongPath();
