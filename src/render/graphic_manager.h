// The state that every drawing path shares, and the routine that draws one frame.
#pragma once

#include "app/core/geometry.h"
#include "app/core/live_object.h"
#include "render/colour.h"

#include <string_view>

class CMapGump;

// The size of the game area: 640x480 or 800x600.
extern int gGameplayWindowPixelWidth;
extern int gGameplayWindowPixelHeight;

// What "palette.mul" holds: red, green and blue of 256 colours. No display that the client accepts needs it.
extern std::array<uint8_t, 3 * 256> gPalette;

// 0, or the frame of the fade to black that shows the player's death. Setting it to 1 starts the fade.
extern int gDeathFadeStep;

// For each 5:5:5 colour the grey of the same brightness.
extern std::array<Pixel, kColourBits + 1> gGreyTable;

// How many frames a body takes for a step of one tile.
struct StepFrames {
    int8_t walking = 4;
    int8_t running = 2;
};

constexpr int kBodyCount = 1000;
extern std::array<StepFrames, kBodyCount> gAnimInfo;

// The usual numbers for a body outside the table.
StepFrames StepFramesOf(int body);

namespace GraphicManager {

extern Weak<CMapGump> pMapGump;

void startup();
void shutdown();
void loadAnimInfo();

// Makes the back buffer, the game area's window, which is hidden for now, and the main menu.
void createStartupGumps();

// Draws the world or the death fade, then the windows, and presents the picture.
void renderFrame();

int getGameplayWindowPixelWidth();
int getGameplayWindowPixelHeight();
int getGameplayWindowCenterX();
int getGameplayWindowCenterY();

// Any other size than the two is reported and ignored.
void setGameplayWindowPixelWidthAndHeight(int width, int height);

} // namespace GraphicManager

// The game area in its own pixels.
inline Rect GameAreaRect()
{
    return {0, 0, gGameplayWindowPixelWidth, gGameplayWindowPixelHeight};
}

// The size that a text such as "800x600" names; a side that is missing is 0.
Size ParseScreenSize(std::string_view text);

// Where a tile at height 0 lies in the game area.
Point TileToScreen(int x, int y);

// Land tile 0 stands in for one that is missing; empty when that is missing too.
Bytes GetLandTileArt(int landId);

// Lowers every channel by one step.
void DarkenPixels(std::span<Pixel> pixels);
