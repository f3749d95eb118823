// The screens that make a new character: the profession, the looks and the starting city.
#pragma once

#include "net/builders_login.h"
#include "shared/base/gumps.h"

inline Weak<CGump> gCharCreationGump;
inline Weak<CGump> gCityChoiceGump;
inline Weak<CGump> gProfessionGump;

// What the player has chosen so far.
inline CharacterSettings NewCharSettings;

// Goes on to the making of a new character: hides the character selection and opens the profession chooser, unless
// the account has all five characters already.
void NewCharacter();

// Makes the profession chooser, keeps it in gProfessionGump and puts it in front.
void OpenProfessionGump();
