// The start of the player's web browser.
#pragma once

#include <string_view>

// Opens the address in the browser; tells the player when there is none.
void LaunchWebBrowser(std::string_view address);
