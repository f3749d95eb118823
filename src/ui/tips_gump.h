// The window that shows the server's tips and notices, a line at a time.
#pragma once

#include <string>
#include <vector>

enum class TipKind { Tip, Notice };

void OpenTipsWindow(const std::vector<std::string>& lines, TipKind kind);
