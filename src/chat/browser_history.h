// The addresses that the browser window has shown.
#pragma once

void ClearBrowserHistory();
