/*
 * Lets the player choose between two fighting styles and set two values that belong to one of
 * them. The window starts from the gFightingStyle globals, and its controls hold the choice until
 * Apply writes it back and sends it. The two toggles act as a pair through HandleChildChanged,
 * which also shows or hides the sliders. Closing without Apply or Accept leaves the globals
 * unchanged.
 */
#include "windows/character/fighting_gump.h"

#include "net/builders.h"
#include "net/client_sock.h"
#include "render/skip_draw.h"
#include "shared/base/multcli.h"
#include "ui/icon_grid.h"
#include "ui/thumb_gump.h"
#include "world/player.h"

CFightingGump* gFightingGump = nullptr;

namespace {

constexpr GumpArt kPicture = 2110;
constexpr GumpArt kIcon = 2131;
// The style that the right toggle stands for; the left one stands for every other.
constexpr uint8_t kSlidersStyle = 1;
constexpr uint8_t kPlainStyle = 0;
constexpr int kValueScale = 100;
constexpr int kTrackEnd = 197; // the furthest x of a thumb's left edge

constexpr GumpArt kThumbArt = 2117;
// The track end stays zero here because it depends on the width of the thumb art, which is known
// only at run time; AddSlider fills it in.
constexpr ThumbLayout Slider(int y)
{
    return {.at = {92, y}, .axis = Axis::Horizontal, .trackEnd = 0, .art = kThumbArt, .hoverArt = 2118};
}

// Binds the slider and the step into the function itself, since a button action receives nothing
// but the window.
template <int slider, int by>
void MoveSliderAction(CGump& window)
{
    CFightingGump& fighting = static_cast<CFightingGump&>(window);
    fighting.MoveSlider(slider == 1 ? *fighting.slider1 : *fighting.slider2, by);
}

constexpr ButtonLayout kButtons[] = {
    {.at = {81, 108},
     .area = ButtonArea(81, 108, 91, 121),
     .action = MoveSliderAction<1, -1>,
     .mode = ButtonMode::Repeat},
    {.at = {198, 108},
     .area = ButtonArea(198, 108, 206, 121),
     .action = MoveSliderAction<1, 1>,
     .mode = ButtonMode::Repeat},
    {.at = {81, 150},
     .area = ButtonArea(81, 150, 91, 164),
     .action = MoveSliderAction<2, -1>,
     .mode = ButtonMode::Repeat},
    {.at = {198, 150},
     .area = ButtonArea(198, 150, 206, 164),
     .action = MoveSliderAction<2, 1>,
     .mode = ButtonMode::Repeat},
    {.at = {254, 20}, .area = ButtonArea(254, 20, 277, 44), .action = MinimizeGump},
    {.at = {25, 177}, .art = {2119, 2120, 2121}, .action = DeleteGumpCallback},
    {.at = {88, 178}, .art = {2122, 2123, 2124}, .action = Call<&CFightingGump::Apply>},
    {.at = {151, 177}, .art = {2125, 2126, 2127}, .action = Call<&CFightingGump::Default>},
    {.at = {213, 177}, .art = {2128, 2129, 2130}, .action = Call<&CFightingGump::Accept>},
};
// The toggles have no action and report through HandleChildChanged. They are kept out of the table
// because the window needs a pointer to each.
constexpr ButtonLayout kRightToggle{.at = {151, 64}, .art = {2111, 2112, 2113}, .mode = ButtonMode::Toggle};
constexpr ButtonLayout kLeftToggle{.at = {85, 64}, .art = {2114, 2115, 2116}, .mode = ButtonMode::Toggle};

CThumbGump& AddSlider(CGump& window, int y, uint8_t value)
{
    ThumbLayout layout = Slider(y);
    // The track is measured to the thumb's right edge, so the thumb's width is added: with a thumb
    // 12 wide it ends at 209, and the left edge stops at 197.
    layout.trackEnd = kTrackEnd + GetGumpArtSize(kThumbArt).width;
    CThumbGump& slider = window.AddChild<CThumbGump>(layout);
    slider.SetPos(value, kValueScale);
    return slider;
}

} // namespace

CFightingGump::CFightingGump(Point at) : CWindowGump("fightingstyle gump", at)
{
    gFightingGump = this;
    SetBackground(kPicture, "fightgump frame0 pBMP");
    SetIcon(kIcon, "fightgump frame1 pBMP");
    slider1 = &AddSlider(*this, 107, gFightingStyleValue1);
    slider2 = &AddSlider(*this, 150, gFightingStyleValue2);
    AddButtons(*this, kButtons);
    styleToggleRight = &AddChild<CButtonGump>(kRightToggle);
    styleToggleLeft = &AddChild<CButtonGump>(kLeftToggle);
    // Any stored style other than 1 shows as the left toggle.
    const bool sliders = gFightingStyle == kSlidersStyle;
    styleToggleRight->SetDown(sliders);
    styleToggleLeft->SetDown(!sliders);
    slider1->visible = slider2->visible = sliders;
}

CFightingGump::~CFightingGump()
{
    // Leaves the pointer alone if a newer window has replaced this one.
    if (gFightingGump == this)
        gFightingGump = nullptr;
}

// A toggle has already changed when it reports here. Pressing the right one while the left is down
// leaves the right down, raises the left and shows the sliders. Pressing the one already chosen
// has just raised it, so it is put down again and nothing else changes.
void CFightingGump::HandleChildChanged(CGump& child)
{
    CButtonGump* pButton = child.IsButtonGump() ? static_cast<CButtonGump*>(&child) : nullptr;
    if (pButton && !pButton->isDown()) {
        pButton->SetDown(true); // a style stays chosen until the other one is
        return;
    }
    for (CGump* pChild : children()) {
        if (pChild != &child && pChild->IsButtonGump())
            static_cast<CButtonGump*>(pChild)->SetDown(false);
    }
    slider1->visible = slider2->visible = styleToggleRight->isDown();
}

uint8_t CFightingGump::chosenStyle() const
{
    return styleToggleRight->isDown() ? kSlidersStyle : kPlainStyle;
}

// Turns a pixel offset into hundredths of the range, rounded down: 52 of 105 gives 49. A track
// without range gives 0 instead of dividing by zero.
uint8_t CFightingGump::SliderValue(const CThumbGump& slider)
{
    return static_cast<uint8_t>(slider.range() > 0 ? slider.offset() * kValueScale / slider.range() : 0);
}

// Both values are stored and sent even when the plain style hides the sliders.
void CFightingGump::Apply()
{
    gFightingStyle = chosenStyle();
    gFightingStyleValue1 = SliderValue(*slider1);
    gFightingStyleValue2 = SliderValue(*slider2);
    SendFightingStyle(gFightingStyle, gFightingStyleValue1, gFightingStyleValue2);
}

// Calls the handler directly to raise the other toggle and hide the sliders. The thumbs keep their
// places, and nothing is sent until Apply or Accept.
void CFightingGump::Default()
{
    styleToggleLeft->SetDown(true);
    HandleChildChanged(*styleToggleLeft);
}

void CFightingGump::Accept()
{
    // Comes first because it reads the controls, which go with the window.
    Apply();
    DeleteGumpCallback(*this);
}

// The arrows stay active while the sliders are hidden, hence the test for visibility. A step
// beyond either end is ignored. The offsets 0 to range make range + 1 positions.
void CFightingGump::MoveSlider(CThumbGump& slider, int by)
{
    const int wanted = slider.offset() + by;
    if (slider.visible && wanted >= 0 && wanted <= slider.range())
        slider.SetPos(wanted, slider.range() + 1);
}

void SendFightingStyle(uint8_t style, uint8_t value1, uint8_t value2)
{
    // The message also carries the war mode, so the player's present mode is repeated; without a
    // player it is sent as off.
    SendPacket(BuildWarMode(pPlayerObject && pPlayerObject->warMode, style, value1, value2));
}
