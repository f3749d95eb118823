// The sample town's sky and its spell-caster, on the stand-in's own clock: night falls and day breaks again, it
// rains and snows now and then, and a monk in the market casts spells.
#pragma once

#include "standin/packets.h"
#include "standin/server.h"

namespace standin {

Make GlobalLight(uint8_t level);
Make Weather(uint8_t type, uint8_t count, int8_t temperature);

// What 0x70 and 0xC0 carry. Serials of 0 name no mobile.
struct Effect {
    uint8_t kind = 0; // 0 flies, 1 lightning, 2 stands, 3 clings
    uint32_t source = 0;
    uint32_t target = 0;
    uint16_t graphic = 0;
    int sourceX = 0, sourceY = 0, sourceZ = 0;
    int targetX = 0, targetY = 0, targetZ = 0;
    uint8_t speed = 0;
    uint8_t duration = 0;
    bool explodes = false;
    uint32_t hue = 0; // with a hue or a render mode, it goes as 0xC0
    uint32_t renderMode = 0;
};

Make GraphicEffect(const Effect& effect);
Make SequenceMarker(uint8_t marker);
Make SeasonChange(uint8_t season);

class Sky {
public:
    static constexpr uint32_t kDayMilliseconds = 240'000;

    explicit Sky(Server& server) : server_(server) {}

    // From the start of a day.
    void Begin();
    void Advance(uint32_t milliseconds);

private:
    void Show(uint32_t from, uint32_t to);
    void CastSpell();

    Server& server_;
    uint32_t time_ = 0;
    uint32_t spells_ = 0;
    uint8_t light_ = 0;
};

} // namespace standin
