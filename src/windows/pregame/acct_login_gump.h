// The form in which the player gives the account name and password.
#pragma once

#include "shared/base/gumps.h"

inline Weak<CGump> gAcctLoginGump;
