// The player's world with item art, a backpack on the player, and a connection to the stand-in, so that what the item
// windows send can be read back.
#pragma once

#include "net/sent_packets.h"
#include "world/world_fixture.h"

#include <optional>

class ItemWindows : public WorldFixture {
protected:
    static constexpr Graphic kBackpack = 3701; // whose window is picture 60
    static constexpr Graphic kPouch = 3702;    // picture 61
    static constexpr Graphic kHair = 1010;
    static constexpr Graphic kHat = 1011; // worn on layer 6
    static constexpr Serial kBackpackSerial = kItemSerialBit + 50;
    static constexpr Pixel kItemColour = 0x7C00;
    static constexpr Pixel kCoinColour = 0x03E0;

    void SetUp() override;
    void TearDown() override;

    // Held as a pick-up leaves it.
    static void Hold(Serial serial, Graphic graphic, int amount = 1, Hue hue = 0);

    // A sound record of one steady level, long enough to go on over a test.
    static std::vector<uint8_t> SteadySound(int16_t level);

    std::vector<std::vector<uint8_t>> Sent() { return SentSinceLastCall(*server); }

    std::optional<standin::Server> server;
};
