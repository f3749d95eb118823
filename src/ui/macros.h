// Keyboard macros: a key bound to a few actions, played one a tick.
#pragma once

#include "platform/keys.h"

#include <vector>

struct Macro {
    uint8_t key = 0;
    platform::Modifiers held;
};

inline std::vector<Macro> gMacroList;

// Ticks until a macro may handle an item again.
inline int gActionCooldown = 0;

namespace CApp {

void LoadMacros();

} // namespace CApp

void PlayMacro(int index);
void UpdateMacroPlayback();
