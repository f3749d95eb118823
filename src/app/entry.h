// The program's one entry: start-up in its fixed order, the main loop, and the clean-up.
#pragma once

// Returns the exit code, after the exit list has run.
int WinMain();
