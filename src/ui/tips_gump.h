// The window that shows the server's tips and notices, a line at a time.
#pragma once

#include <string>
#include <vector>

enum class TipKind { Tip, Notice };

void OpenTipsWindow(const std::vector<std::string>& lines, TipKind kind);

class CGump;

// The index of the first line that the window shows; -1 for a window that shows no tips.
int TipsFirstLine(const CGump& window);
