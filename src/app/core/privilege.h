// The test that guards what only a game master may do.
#pragma once

// This is the players' client, so it never passes.
constexpr int ReturnZero()
{
    return 0;
}
