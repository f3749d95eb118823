// Opening an address in the system's web browser, once it has been checked.
#pragma once

#include <string_view>

void LaunchWebBrowser(std::string_view address);
