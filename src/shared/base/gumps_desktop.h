// The saved layout of a character's windows.
#pragma once

// Forgets the windows that still wait to be reopened.
void ClearPendingDesktop();
