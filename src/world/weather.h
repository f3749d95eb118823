// Rain, storm and snow: up to 70 small particle windows that drift over the game area, with storm sounds, lightning
// and, in snow, gusts of wind.
#pragma once

#include "app/core/geometry.h"
#include "ui/dumb_gump.h"

#include <array>

// A rain drop or a snow flake, 3 by 3 pixels. It frees its slot of the weather's table when it goes.
class CWeatherParticleGump : public CDumbGump {
public:
    CWeatherParticleGump(Point at, bool snow, size_t slot);
    ~CWeatherParticleGump() override;

    // One tick: it drifts, and where its life ends or it leaves the game area it starts again somewhere inside.
    void Step(int gustStrength);

    bool isSnow() const { return snow_; }

    int lifetime = 0; // ticks
    int dx = 0;       // pixels a tick, to the left
    int dy = 0;       // and down

private:
    void SetPicture(const std::array<Pixel, 9>& pixels);
    void Recycle(Point at);

    bool snow_;
    size_t slot_;
};

namespace WeatherManager {

constexpr int kMostParticles = 70;

// The weather's states, which are also the types of the weather packet.
enum : int { kRain = 0, kStorm = 1, kSnow = 2, kStormBrewing = 3, kSeasonNotice = 254, kNone = 255 };

void startup();
void shutdown();

// As the weather packet asks: a type, how many particles, and the temperature.
void SetWeather(int type, int count, int temperature);

// Once a game tick.
void Update();

// No weather, and no particle left.
void Stop();

// The view has scrolled by so many pixels; the particles keep their place in the world.
void ScrollParticles(Point by);

void AddRainDrop();
void AddSnowFlake();
void LightningStrike();
void PlayThunder();
void PlayWind();
void RandomStormEvent();

int ParticleCount();
int State();
int Level();

// How far a gust blows the snow to the left, in pixels a tick.
int GustStrength();

} // namespace WeatherManager
