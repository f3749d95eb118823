// The target bars: made for a mobile, kept below it on the screen, and gone with it.

#include "windows/character/target_gump.h"

#include "net/builders.h"
#include "net/handlers/targets.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/highlights.h"
#include "render/skip_draw.h"
#include "shared/base/objects.h"
#include "world/mobile.h"

#include <algorithm>

std::vector<Weak<CTargetGump>> gTargetGumps;
Weak<CTargetGump> gTargetGump;
Weak<CTargetGump> gAttackTargetGump;

namespace {

constexpr Hue kHealthyHue = 89;
constexpr Hue kPoisonedHue = 63;
constexpr int kBelowAnchor = 10;
constexpr int kBarWidth = 34;

namespace Kind {
enum : int { Building = 0, Target = 1, AttackTarget = 2 };
} // namespace Kind

// Walks the list from its oldest entry and passes over links whose bar is already gone; null when
// no live bar has that kind.
CTargetGump* FirstOfKind(int kind)
{
    for (const Weak<CTargetGump>& bar : gTargetGumps) {
        if (bar && bar->kind == kind)
            return bar;
    }
    return nullptr;
}

// The old bar goes before the new one is made, so these openers keep at most one bar of a kind.
// The kind is set after the constructor, which runs as Building.
CTargetGump& OpenBar(CMobile& mobile, int kind)
{
    delete FirstOfKind(kind);
    auto& bar = OpenTopLevel<CTargetGump>(mobile);
    bar.kind = kind;
    return bar;
}

} // namespace

// The frame has to exist before Redraw, which paints into frames[0]. Until SetTargetGumpHits
// brings real numbers, the defaults of 1 out of 1 draw a full bar.
CTargetGump::CTargetGump(CMobile& shown) : CGump({}, nullptr, 1, GetGumpArtSize(kFrameArt))
{
    typeLabel = "target gump";
    gumpArt = kFrameArt;
    serial = shown.serial;
    mobile = &shown;
    CreateFrame(0, size, "target gump");
    Redraw();
    std::erase_if(gTargetGumps, [](const Weak<CTargetGump>& bar) { return !bar; });
    gTargetGumps.emplace_back(this);
    SendPacket(BuildStatusRequest(StatusRequest::Status, serial));
}

CTargetGump::~CTargetGump()
{
    std::erase_if(gTargetGumps, [this](const Weak<CTargetGump>& bar) { return !bar || bar.get() == this; });
}

void CTargetGump::Redraw()
{
    Bitmap& picture = frames[0];
    picture.Clear();
    const CMobile* pMobile = mobile;
    SetDrawHue(GetNotorietyHue(pMobile));
    DrawGumpArt(PixelHueTransparent, kFrameArt, {}, picture);
    if (!pMobile)
        return;
    // With 25 of 50 hits the bar is 34 * 25 / 50 = 17 pixels wide. A maximum of 0 would divide by
    // zero, so it shows a full bar, as do hits above the maximum.
    const int filled = hits > maxHits || maxHits == 0 ? kBarWidth : kBarWidth * hits / maxHits;
    SetDrawHue(pMobile->statusFlags & StatusFlag::Poisoned ? kPoisonedHue : kHealthyHue);
    DrawGumpArtClipped(PixelHueTransparent, kBarArt, Rect::At({}, {filled, picture.height()}), {}, picture);
}

void CTargetGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    SkipDrawHandler::SetTarget(gBackBuffer);
    DrawPixels(frame(), clip.clipped(screenRect()), PixelBlend75Transparent);
}

// The mobile is looked up by serial on each update. Once it is not found the bar deletes itself,
// and nothing of it may be touched after that, hence the return at once.
void CTargetGump::Update()
{
    mobile = FindMobile(serial);
    CMobile* pMobile = mobile;
    if (!pMobile) {
        delete this;
        return;
    }
    Redraw();
    const Point anchor = pMobile->GetScreenAnchor();
    // Half the width is taken off to centre the bar under the anchor, and the view's corner is
    // taken off to turn the anchor into a place in the game area.
    MoveTo({gGameAreaX + anchor.x - size.width / 2 - gViewLeft, gGameAreaY + anchor.y - gViewTop + kBelowAnchor});
}

// The corner stays inside the game area.
void CTargetGump::MoveTo(Point onScreen)
{
    if (GraphicManager::pMapGump) {
        onScreen.x = std::clamp(onScreen.x, gGameAreaX, gGameAreaX + gGameplayWindowPixelWidth);
        onScreen.y = std::clamp(onScreen.y, gGameAreaY, gGameAreaY + gGameplayWindowPixelHeight);
    }
    // Move takes a distance, so the present place is subtracted from the wanted one.
    Move(onScreen - screenPosition(), false);
}

void OpenTargetGump(CMobile& mobile)
{
    CTargetGump& bar = OpenBar(mobile, Kind::Target);
    gTargetGump = &bar;
    gLastTargetKind = LastTargetKind::Object;
    gLastTargetSerial = mobile.serial;
}

bool IsCurrentTargetBar(Serial serial)
{
    const CTargetGump* pBar = FirstOfKind(Kind::Target);
    return pBar && pBar->serial == serial;
}

void OpenAttackTargetGump(CMobile& mobile)
{
    gAttackTargetGump = &OpenBar(mobile, Kind::AttackTarget);
}

void CloseTargetGump(int kind)
{
    delete FirstOfKind(kind);
}

void SetTargetGumpHits(Serial serial, int hits, int maxHits)
{
    // The loop runs over a copy, so a change of the list meanwhile cannot upset it.
    for (const Weak<CTargetGump>& bar : std::vector(gTargetGumps)) {
        if (bar && bar->serial == serial) {
            bar->hits = hits;
            bar->maxHits = maxHits;
            bar->Redraw();
        }
    }
}
