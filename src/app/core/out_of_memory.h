// What happens when the system has no more memory to give.
#pragma once

// Tells the player and ends the program with exit code 1, through the exit list. Fits std::set_new_handler.
[[noreturn]] void OutOfMemoryHandler();
