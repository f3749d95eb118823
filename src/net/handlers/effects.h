// Effects, sound, music, weather, light, time and seasons.
#pragma once

#include "net/packet.h"

// The time of day in the world, as the server last gave it.
struct GameTime {
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;
};

inline GameTime gGameTime;

void HandleDragEffect(Packet packet);
void HandlePersonalLight(Packet packet);
void HandleGlobalLight(Packet packet);
void HandlePlaySound(Packet packet);
void HandleGameTime(Packet packet);
void HandleWeather(Packet packet);
void HandlePlayMusic(Packet packet);
void HandleGraphicEffect(Packet packet);
void HandleSequence(Packet packet);
void HandleSeasonChange(Packet packet);
void HandleHuedGraphicEffect(Packet packet);
