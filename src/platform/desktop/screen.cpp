/*
 * Brings the client's screen surface to the window through one streaming texture. ShowScreen
 * converts the changed area into gConverted, uploads it and calls Repaint, which can also show the
 * texture again by itself. FitTexture keeps the texture and the buffer at the size of the surface.
 */
#include "platform/screen.h"

#include "platform/desktop/sdl_window.h"

#include <vector>

namespace platform {
namespace {

SDL_Renderer* gRenderer = nullptr;
SDL_Texture* gTexture = nullptr;
Extent gTextureSize;
std::vector<uint32_t> gConverted;

bool FitTexture(Extent size)
{
    if (gTexture && gTextureSize == size)
        return true;
    if (gTexture)
        SDL_DestroyTexture(gTexture);
    gTexture =
        SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, size.width, size.height);
    SDL_SetTextureScaleMode(gTexture, SDL_ScaleModeLinear);
    gTextureSize = size;
    gConverted.resize(static_cast<size_t>(size.width) * size.height);
    return gTexture != nullptr;
}

} // namespace

bool sdl::OpenRenderer()
{
    gRenderer = SDL_CreateRenderer(Window(), -1, 0);
    return gRenderer != nullptr;
}

void sdl::CloseRenderer()
{
    if (gRenderer)
        SDL_DestroyRenderer(gRenderer); // and its texture with it
    // Both pointers are cleared so that Repaint and ShowScreen do nothing until a renderer is
    // opened again.
    gRenderer = nullptr;
    gTexture = nullptr;
}

void sdl::Repaint()
{
    if (!gTexture)
        return;
    const SDL_Rect viewport = Viewport();
    // Blackens or refreshes what lies outside the viewport, which the copy does not touch.
    SDL_RenderClear(gRenderer);
    SDL_RenderCopy(gRenderer, gTexture, nullptr, &viewport);
    SDL_RenderPresent(gRenderer);
}

void ShowScreen(Position corner, Extent size)
{
    const Screen& screen = GetScreen();
    const SDL_Rect whole{0, 0, screen.size.width, screen.size.height};
    // A new texture holds nothing yet.
    const SDL_Rect asked =
        gTexture && gTextureSize == screen.size ? SDL_Rect{corner.x, corner.y, size.width, size.height} : whole;
    SDL_Rect area{};
    // The area is clipped first, so the loop never reads outside the surface, and an empty area
    // changes nothing.
    if (!gRenderer || !SDL_IntersectRect(&asked, &whole, &area) || !FitTexture(screen.size))
        return;

    const size_t width = area.w;
    for (int row = 0; row < area.h; ++row) {
        const size_t start = static_cast<size_t>(area.y + row) * whole.w + area.x;
        ConvertForDisplay(screen.pixels.subspan(start, width), screen.format, &gConverted[row * width]);
    }
    // The rows were packed without gaps, so the pitch follows the area and not the screen: 100
    // pixels make 400 bytes.
    SDL_UpdateTexture(gTexture, &area, gConverted.data(), static_cast<int>(width * sizeof gConverted[0]));
    sdl::Repaint();
}

} // namespace platform
