// Declared for their callers, and not built yet.

#include "app/web_browser.h"

void LaunchWebBrowser(std::string_view) {}
