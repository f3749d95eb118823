// Overhead text: what stands over a world object for a while, and the system lines in the game area's corner.
#pragma once

#include "app/core/types.h"

#include <string_view>

class CGump;
class CObj;

CGump* OpenOwnerlessBark(std::string_view text, Hue hue, int font);

// The window that the text floats over and moves with; null for text over the world.
CGump* BarkAttachedGump(const CGump& bark);

// Who or what speaks; it may be null.
CObj* BarkOwnerObject(const CGump& bark);

// Whether more than its lifetime has passed since it appeared.
bool IsBarkExpired(const CGump& bark);

// If it heads its owner's chain, places each text of the chain over the owner again and lays the chain out.
void RepositionBarkChain(CGump& bark);
