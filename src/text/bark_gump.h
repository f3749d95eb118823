// Overhead text: what stands over a world object for a while, and the system lines in the game area's corner.
#pragma once

#include "app/core/live_object.h"
#include "app/core/types.h"

#include <string>
#include <string_view>

class CBarkGump;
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

// The new text becomes the head of its owner's chain.
void ShowBark(CObj* pOwner, std::string_view text, Hue hue, int font, CGump* pAttachedTo, bool persistent);

CBarkGump* OlderBark(const CBarkGump& bark);
bool IsPersistentBark(const CBarkGump& bark);

// Leaves the rest of its chain where it stands.
void DeleteBark(CBarkGump& bark);

// Puts the object's texts over it again, and stacks them.
void RepositionBarksOf(CObj& owner);

// All that is needed to show a text again.
struct BarkCopy {
    std::u16string text;
    bool unicode = false;
    Hue hue = 0;
    int font = 0;
    Weak<CGump> attachedTo;
};

BarkCopy CopyBark(const CBarkGump& bark);
void ShowBarkAgain(CObj& owner, const BarkCopy& bark);
