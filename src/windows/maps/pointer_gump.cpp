// The quest arrow: one window, made by the first quest packet and kept for the rest of the session, that the server
// moves, shows and hides. It is drawn only in the world, and a click on it is told to the server.
#include "windows/maps/pointer_gump.h"

#include "app/game_state.h"
#include "net/handlers/targets.h"
#include "render/back_buffer.h"
#include "render/graphic_manager.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "world/player.h"

#include <algorithm>

namespace {

// A full turn of 256 divided by 32 gives the sectors 0 to 7.
constexpr int kSectorAngle = 32; // 256ths of a turn
constexpr int kLastSector = 7;   // its picture is the base arrow
constexpr int kBlinkInterval = 10;
constexpr Hue kBlinkHue = 34;
constexpr uint8_t kLeftClick = 0;
constexpr uint8_t kRightClick = 1;

class CPointerGump : public CGump {
public:
    explicit CPointerGump(Point targetTile) : CGump("pointer gump"), target_(targetTile)
    {
        gumpArt = kOwnFrames;
        // The window's size is taken from the base arrow once. Later pictures are painted into
        // this same bitmap, and the clamp in Update keeps using this size.
        Bitmap& picture = CreateFrameFromArt(0, kFirstArrowArt, "point frame0");
        size = picture.size();
    }

    void Draw(const Rect& clip) override
    {
        if (visible && gInGame)
            DrawPixels(frame(), clip.clipped(screenRect()), PixelCopyTransparent);
    }

    bool HitTest(Point at) const override { return HitTestFramePixels(at); }

    void HandleLButtonUp(Point) override { Answer(kLeftClick); }
    void HandleRButtonUp(Point) override { Answer(kRightClick); }

    void Update() override
    {
        // The count passes 10 on the eleventh update and starts again from 0, so one update in
        // eleven paints the hued arrow.
        const bool blink = ++blinkCount_ > kBlinkInterval;
        if (blink)
            blinkCount_ = 0;
        Point at = TileToScreen(target_.x, target_.y);
        if (FindTopLevelGump(&CGump::IsMapGump)) {
            const Rect area = GameAreaRect().moved({gGameAreaX, gGameAreaY});
            at += area.corner();
            // The inner max keeps the upper bound from falling below the lower one, which
            // std::clamp does not allow. With an area from 0 to 30 and an arrow 50 wide, the bound
            // would be -20, and 0 is used instead.
            at = {std::clamp(at.x, area.left, std::max(area.left, area.right - size.width)),
                  std::clamp(at.y, area.top, std::max(area.top, area.bottom - size.height))};
        }
        // Move takes a distance, not a place, so the present position is subtracted.
        Move(at - position, false);
        // Without a player object the way is measured from the target to itself.
        const Point from = pPlayerObject ? pPlayerObject->position.tile() : target_;
        Paint(ArrowArtFor(from, target_), blink);
    }

    bool IsPointerGump() const override { return true; }
    bool IsClosable() const override { return false; }

    void SetTarget(Point tile) { target_ = tile; }

private:
    void Paint(GumpArt art, bool blink)
    {
        Bitmap& picture = frames[0];
        if (blink) {
            // The transparent drawing leaves some pixels as they were, so the arrow of the update
            // before has to be wiped first.
            picture.Clear();
            SetDrawHue(kBlinkHue);
            DrawGumpArt(PixelHueTransparent, art, {}, picture);
        } else {
            DrawGumpArt(PixelCopy, art, {}, picture);
        }
    }

    // Neither button closes the arrow: the capture is let go and the server is told which button
    // it was.
    void Answer(uint8_t button)
    {
        MouseManager::ReleaseCapture(this);
        SendQuestArrowClick(button);
    }

    Point target_;
    int blinkCount_ = 0;
};

} // namespace

int ArrowArtFor(Point from, Point to)
{
    // An angle of 70 falls in sector 2 and gives picture 4503. An angle of 230 falls in sector 7,
    // which wraps to the base picture 4500.
    const int sector = CalcArrowDirection(from, to) / kSectorAngle;
    return sector == kLastSector ? kFirstArrowArt : kFirstArrowArt + sector + 1;
}

CGump* NewPointerGump(Point targetTile, bool)
{
    return new CPointerGump(targetTile);
}

void SetQuestPointerTarget(CGump& pointer, Point targetTile)
{
    // The check must come before the cast, and any other window is left alone. The new tile shows
    // from the next Update, which works out both place and picture.
    if (pointer.IsPointerGump())
        static_cast<CPointerGump&>(pointer).SetTarget(targetTile);
}
