// The bars that show the current target, the attack target and the last one attacked.
#pragma once

#include "app/core/types.h"

// The mobile of the current-target bar.
inline Serial gLastTargetSerial = 0;

// Kind 1 is the current target, 2 the attack target and 3 the last attacked.
void CloseTargetGump(int kind);

class CMobile;

// Shows the mobile in the current-target bar, which makes it the current target.
void OpenTargetGump(CMobile& mobile);
