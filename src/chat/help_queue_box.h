// The game master's box that shows the current call of the help queue.
#pragma once

#include <string_view>

// Replaces the box's text, or opens the box at its remembered place with that text.
void ShowHelpQueueBox(std::u16string_view html);
