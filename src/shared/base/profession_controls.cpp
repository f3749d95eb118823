// The controls of the profession chooser: its profession buttons, the back button, the skill fields and the list of
// skills to pick from.

#include "render/skip_draw.h"
#include "shared/base/ProfessionGump.h"
#include "shared/base/mouse.h"

namespace {

constexpr GumpArt kButtonFrameArt = 1417;
constexpr GumpArt kAdvancedArt = 5504;
constexpr GumpArt kAdvancedPressedArt = 5506;
// Where the profession's picture goes within the button frame.
constexpr Point kPictureInFrame{9, 8};
constexpr Point kSimpleButtonArtAt{10, 7};

constexpr Size kSkillFieldSize{105, 25};
constexpr std::string_view kSkillFieldText = "Click here";
constexpr int kSkillFieldLength = 40;
constexpr TextStyle kSkillFieldStyle{.font = 1, .hue = 902};
constexpr Hue kSkillFieldHoverHue = 696;
constexpr Hue kSkillFieldActiveHue = 35;

constexpr GumpArt kSkillListArt = 3000;
constexpr Rect kSkillListArea = Rect::At({120, 137}, {224, 214});
constexpr int kSkillListFont = 9;

// The frame is copied whole and so covers the bitmap; the picture goes over it and lets the frame
// show through its transparent pixels.
void PaintButtonFrame(Bitmap& picture, GumpArt art)
{
    DrawGumpArt(PixelCopy, kButtonFrameArt, {}, picture);
    DrawGumpArt(PixelCopyTransparent, art, kPictureInFrame, picture);
}

} // namespace

CProfessionButton::CProfessionButton(ProfessionRecord* pProfession, ProfessionGump& chooser)
    : CGump("profession button", {}, GetGumpArtSize(kButtonFrameArt)), pRecord(pProfession), chooser_(chooser)
{
    // A null record makes the advanced button. For a profession the pressed art is the number
    // after the normal one, but the advanced art goes from 5504 to 5506 and needs its own
    // constant.
    const GumpArt art = pRecord ? pRecord->gumpArt : kAdvancedArt;
    const GumpArt pressedArt = pRecord ? pRecord->gumpArt + 1 : kAdvancedPressedArt;
    PaintButtonFrame(CreateFrame(0, size, "profession button frame0"), art);
    PaintButtonFrame(CreateFrame(1, size, "profession button frame1"), pressedArt);
}

void CProfessionButton::Draw(const Rect& clip)
{
    // Both pictures were painted by the constructor, so a press only changes which one is shown.
    DrawPixels(frame(pressed_ ? 1 : 0), clip);
}

void CProfessionButton::HandleLButtonDown(Point /*at*/)
{
    pressed_ = true;
}

void CProfessionButton::HandleLButtonUp(Point /*at*/)
{
    // The state and the capture are settled first, as no member may be touched once the choice is
    // made.
    pressed_ = false;
    MouseManager::ReleaseCapture(this);
    // The chooser deletes this button with the rest of its level.
    chooser_.ChooseProfession(*this);
}

CSimpleButton::CSimpleButton(GumpArt normal, GumpArt hover, GumpArt pressed, int buttonId, CGumpCallback& callback)
    : CGump("Simple button", {}, GetGumpArtSize(normal)), normalArt(normal), hoverArt(hover), pressedArt(pressed),
      id(buttonId), callback_(callback)
{
    // The frame has to exist before Redraw, which paints into frames[0].
    CreateFrame(0, size, "Simple button frame0");
    Redraw();
}

GumpArt CSimpleButton::CurrentArt() const
{
    // Pressed wins over hovered, so a button held down under the mouse shows its pressed art.
    return pressed_ ? pressedArt : hovered_ ? hoverArt : normalArt;
}

void CSimpleButton::Redraw()
{
    Bitmap& picture = frames[0];
    picture.Clear(0);
    DrawGumpArt(PixelCopyTransparent, CurrentArt(), kSimpleButtonArtAt, picture);
}

void CSimpleButton::Draw(const Rect& clip)
{
    DrawArt(CurrentArt(), clip);
}

bool CSimpleButton::HitTest(Point at) const
{
    // Tests the rectangle and not the picture, so a click on a transparent pixel inside it counts
    // as well.
    return at.x > 0 && at.y > 0 && at.x < size.width && at.y < size.height;
}

void CSimpleButton::HandleLButtonDown(Point /*at*/)
{
    pressed_ = true;
}

void CSimpleButton::HandleLButtonUp(Point /*at*/)
{
    // Cleared before Redraw, which chooses the art by this flag; the callback comes last, when the
    // button is back in its resting state.
    pressed_ = false;
    MouseManager::ReleaseCapture(this);
    Redraw();
    callback_.Notify(id);
}

void CSimpleButton::HandleMouseMove(Point /*at*/)
{
    hovered_ = true;
}

void CSimpleButton::HandleMouseMoveAway()
{
    hovered_ = false;
    // The base class still gets the event, as this override only adds the hover flag.
    CGump::HandleMouseMoveAway();
}

CProfessionSkillField::CProfessionSkillField(Point at, int code, CGumpCallback& callback)
    : CFramedInputControlGump(at, kSkillFieldSize, InputMode::Text, kSkillFieldLength, kSkillFieldStyle, false, false,
                              false),
      code_(code), callback_(callback)
{
    // The field looks like an input but takes no typing: it shows a text and acts as a button.
    readOnly = true;
    hoverHue = kSkillFieldHoverHue;
    pressedHue = kSkillFieldActiveHue;
    helpTextId = kNoHelpText;
    SetText(kSkillFieldText);
    Redraw();
}

void CProfessionSkillField::HandleLButtonUp(Point /*at*/)
{
    // The click is not passed on to the input control. The callback gets the code given at
    // construction, which tells it which field was clicked.
    MouseManager::ReleaseCapture(this);
    callback_.Notify(code_);
}

CProfessionChoiceGump::CProfessionChoiceGump(CGump& ownerWindow, CGumpCallback& callback)
    : CScrollChoiceGump(ownerWindow, kSkillListArt, kSkillListArea, nullptr, false), callback_(callback)
{
    // The font can only be set once the base class has been constructed, so the list is drawn
    // again with it.
    font_ = kSkillListFont;
    Redraw();
}

void CProfessionChoiceGump::ChooseAt(Point at)
{
    const int entry = EntryAt(at);
    // A click beside the entries leaves the list open and the earlier pick unchanged.
    if (entry < 0)
        return;
    visible = false;
    // Stored before the callback is notified, because SkillPicked says only that a row was chosen
    // and not which one.
    pickedRow = entry;
    callback_.Notify(ProfessionGump::SkillPicked);
}
