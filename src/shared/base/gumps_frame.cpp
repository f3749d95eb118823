// The windows' share of a frame. They are painted over the world, presented, and taken off again, so that between
// frames the back buffer holds only the world and its redraw need not know of them.
#include "shared/base/gumps_manager.h"

#include "platform/clock.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/skip_draw.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "ui/tool_tip_gump.h"
#include "windows/character/status_gump.h"

namespace {

constexpr size_t kMaxSavedRects = 0x8000;

// Past this point a tool tip opens toward the left or the top.
constexpr Point kToolTipTurn{320, 240};
constexpr int kWidestCursorBesideTip = 250;

// Each lies within one piece of the ring, and has its pixels at the same index of the scratch buffer.
struct SavedBackground {
    std::ptrdiff_t index = 0;
    Size size;
};

std::vector<SavedBackground> gSavedRects;
Weak<CGump> gHoverGump;
uint32_t gHoverStart = 0;

void CopyBackground(const SavedBackground& saved, const Pixel* pFrom, Pixel* pTo)
{
    for (int y = 0; y < saved.size.height; ++y) {
        const std::ptrdiff_t row = saved.index + std::ptrdiff_t{y} * gBackBufferBits.pitch;
        std::copy_n(pFrom + row, saved.size.width, pTo + row);
    }
}

void RestoreBackgrounds()
{
    for (; !gSavedRects.empty(); gSavedRects.pop_back())
        CopyBackground(gSavedRects.back(), gGumpScratch.data(), gBackBufferBits.pPixels);
}

// The help text of the gump under the pointer, once the pointer has rested on it for long enough.
std::u16string_view DueHelpText(Point pointer)
{
    CGump* pGump = CGumpManager::GetGumpAt(pointer);
    if (!pGump || pGump->typeLabel == "tutorial gump")
        return {};
    const int id = pGump->GetHelpTextId(pointer);
    if (pGump != gHoverGump) {
        gHoverGump = pGump;
        gHoverStart = platform::TickCount();
        return {};
    }
    const int64_t rested = platform::TickCount() - gHoverStart;
    return id != kNoHelpText && rested > gToolTipPreDelay ? CGumpManager::GetHelpText(id) : std::u16string_view{};
}

void OpenDueToolTip()
{
    const Point pointer = MouseManager::GetPosition();
    const std::u16string_view text = DueHelpText(pointer);
    if (text.empty())
        return;

    auto& tip = OpenTopLevel<ToolTipGump>(pointer, text);
    gToolTipGump = &tip;
    const int cursorWidth = MouseManager::GetCursorSize().width;
    if (pointer.x > kToolTipTurn.x)
        tip.position.x -= tip.size.width;
    else if (cursorWidth <= kWidestCursorBesideTip)
        tip.position.x += cursorWidth;
    if (pointer.y > kToolTipTurn.y)
        tip.position.y -= tip.size.height;
    if (tip.position.x >= gScreenWidth || tip.position.y >= gScreenHeight)
        delete &tip;
}

void BackToFrontPass(void (CGump::*step)(const Rect&), const Rect& clip, const char* pInstead)
{
    for (CGump* pGump : GumpWalk::BackToFront(gBackGump)) {
        if (!CheckPointer(pGump, "CGumpManager::DrawAllGumps", "pGump", pInstead))
            break;
        (pGump->*step)(clip);
    }
}

} // namespace

void CGumpManager::RebuildDC()
{
    gSavedRects.clear();
    RecreateBackBuffer();
}

void CGumpManager::SaveBackgroundRect(const Rect& area)
{
    const Rect inPiece = area.clipped(gBackBuffer.bounds());
    if (inPiece.empty() || gSavedRects.size() >= kMaxSavedRects)
        return;
    gSavedRects.push_back({&gBackBuffer.row(inPiece.top)[inPiece.left] - gBackBufferBits.pPixels, inPiece.size()});
    CopyBackground(gSavedRects.back(), gBackBufferBits.pPixels, gGumpScratch.data());
}

void CGumpManager::DrawAllGumps(const Rect& clip, bool final)
{
    if (gUseToolTips && !clip.empty())
        OpenDueToolTip();
    ForEachRingPiece(RingSpace::Screen, clip, [](const Rect& piece) {
        SkipDrawHandler::SetTarget(gBackBuffer);
        BackToFrontPass(&CGump::SaveBackground, piece, "breaking out of pre-draw loop.");
        BackToFrontPass(&CGump::Draw, piece, "breaking out of draw loop.");
    });
    delete gToolTipGump.get();

    if (final) {
        PresentFrame();
        RestoreBackgrounds();
    }
}

void CGumpManager::PresentFrame()
{
    if (!gBackBufferBits.pPixels)
        return;
    DrawManager::UpdateAnimations();
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsStatusGump())
            RedrawStatusGump(*pGump);
    }
    PresentBackBuffer();
}
