// Lines of the client's text files. A line ends in CR, LF, or the two together in either order.
#pragma once

#include <string_view>

// Takes the next line from `rest`, and answers it whole, without its line end.
std::string_view ReadWholeLine(std::string_view& rest);

// The same, cut to 255 characters and at a zero byte.
std::string_view ReadTextLine(std::string_view& rest);
