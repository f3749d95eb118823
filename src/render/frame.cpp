// The part of GraphicManager that brings world and windows together: the first windows, and the frame routine.
#include "render/graphic_manager.h"

#include "net/builders.h"
#include "net/client_sock.h"
#include "render/back_buffer.h"
#include "render/dirty_rects.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mapgump.h"
#include "shared/base/multcli.h"
#include "text/bark_gump.h"
#include "windows/pregame/main_menu_gump.h"

namespace {

constexpr int kDeathTextStep = 16;
constexpr int kDeathFadeEnd = 32;
constexpr int kDeathTextFont = 3;
constexpr uint8_t kPlayAsGhost = 2;

void DarkenGameArea()
{
    // The area is handled in pieces because the ring buffer may wrap inside it; within a piece a
    // row is contiguous.
    ForEachRingPiece(RingSpace::GameArea, GameAreaRect(), [](const Rect& piece) {
        for (int y = piece.top; y < piece.bottom; ++y)
            DarkenPixels(std::span(gBackBuffer.row(y) + piece.left, piece.width()));
    });
}

void ShowDeathText()
{
    // Without a window there is nothing to centre, and the fade goes on without the text.
    if (CGump* pText = OpenOwnerlessBark("You are dead.", 0, kDeathTextFont)) {
        pText->position = {GraphicManager::getGameplayWindowCenterX() - pText->size.width / 2,
                           GraphicManager::getGameplayWindowCenterY() - pText->size.height / 2};
    }
}

void StepDeathFade()
{
    // The world is not redrawn during the fade, so the darkening adds up. From step 1 to 32 there
    // are 31 passes, which bring a full channel of 31 down to 0.
    DarkenGameArea();
    ++gDeathFadeStep;
    if (gDeathFadeStep == kDeathTextStep)
        ShowDeathText();
    if (gDeathFadeStep >= kDeathFadeEnd) {
        gDeathFadeStep = 0;
        // With the step back at 0 the next frame redraws dirty parts only, and the fade has
        // blackened the whole game area.
        DirtyWholeScreen();
        SendPacket(BuildDeathMenuChoice(kPlayAsGhost));
    }
}

} // namespace

void GraphicManager::createStartupGumps()
{
    pMapGump = new CMapGump; // links itself among the top-level windows, which own it
    pMapGump->visible = false;
    CGumpManager::RebuildDC();
    OpenMainMenu();
}

void GraphicManager::renderFrame()
{
    if (!gClientSock)
        return;
    if (gDeathFadeStep == 0)
        RedrawDirtyRects();
    else
        StepDeathFade();
    // Windows come after the world so that they lie on top of it, during the fade too.
    CGumpManager::DrawAllGumps({0, 0, gScreenWidth, gScreenHeight});
    RedrawSpeechInput();
}
