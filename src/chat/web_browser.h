// The start of the player's web browser, for addresses that the game's own windows do not show.
#pragma once

#include <string>
#include <string_view>

// The address as it goes to the browser: "http://" put before one without a scheme. None for an address with
// control characters or of a scheme other than http and https.
std::string CheckedWebAddress(std::string_view address);

// Opens the address in the browser, as one argument and without a shell. False when the address was refused or no
// browser could be started; the player is told of the latter.
bool LaunchWebBrowser(std::string_view address);
