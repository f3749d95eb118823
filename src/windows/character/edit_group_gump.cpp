// The skill group window: a new name for one group, or its deletion. It stays open when all windows are closed.
#include "render/graphic_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "text/font_manager.h"
#include "ui/frame_art.h"
#include "ui/input_control_gump.h"
#include "windows/character/skill_groups.h"
#include "windows/character/skill_gump.h"

namespace {

constexpr Size kSize{200, 120};
constexpr GumpArt kFrameArt = 5100;
constexpr GumpArt kNameArt = 5210;
constexpr GumpArt kNameHoverArt = 5213;
constexpr int kNameWidth = 160;
constexpr int kNameLength = 12;
constexpr TextStyle kStyle{.font = 1, .hue = kInkHue};
constexpr Point kCaptionAt{20, 20};
constexpr Point kNameAt{20, 28};
constexpr ButtonArt kRenameArt{.normal = 5050, .pressed = 5051};
constexpr ButtonArt kOtherArt{.normal = 5052, .pressed = 5053};
// In a window 120 high the buttons start at y = 80, ten pixels below the base line of their labels
// at 70. A change of height moves the buttons but not the labels.
constexpr int kButtonRise = 40; // from the bottom

struct Label {
    Point at; // on the base line
    std::string_view text;
};
constexpr Label kLabels[] = {
    {kCaptionAt, "Group Name:"}, {{16, 70}, "Rename"}, {{84, 70}, "Delete"}, {{140, 70}, "Cancel"}};

void EditGroupAccept(CGump& window)
{
    static_cast<CEditGroupGump&>(window).Accept();
}

void EditGroupDelete(CGump& window)
{
    static_cast<CEditGroupGump&>(window).Delete();
}

// Does nothing while the skill window is closed, since this window can outlive it.
void RedrawSkillWindow()
{
    if (gSkillGump)
        RedrawSkillGump(*gSkillGump);
}

} // namespace

// The group must be a valid index, because its name is read below without a check.
CEditGroupGump::CEditGroupGump(int group) : CWindowGump("EditGroup gump"), group_(group)
{
    size = kSize;
    const Point centre{GraphicManager::getGameplayWindowCenterX(), GraphicManager::getGameplayWindowCenterY()};
    position = centre - Point{size.width / 2, size.height / 2};
    CreateFrame(kFullFrame, size, "EditGroup frame0 pBMP");
    const PixelView target = frame(kFullFrame);
    DrawResizePic(kFrameArt, target, true);
    for (const Label& label : kLabels)
        FontManager::DrawStringBufLine(label.at, kStyle, label.text, target, target.bounds());

    auto& name = AddChild<CInputControlGump>(kNameAt, kNameArt, 0, InputMode::Text, kNameLength, kStyle, true, false,
                                             kNameWidth);
    name.hoverArt = kNameHoverArt;
    name.SetText(gSkillGroupNames[group]);
    // Sends the End key so that the caret starts behind the old name and typing adds to it.
    name.HandleKeyPress(GumpKey::End);
    name_ = &name;
    const int h = size.height;
    const ButtonLayout buttons[] = {
        {.at = {20, h - kButtonRise}, .art = kRenameArt, .action = EditGroupAccept},
        {.at = {84, h - kButtonRise}, .art = kOtherArt, .action = EditGroupDelete},
        {.at = {144, h - kButtonRise}, .art = kOtherArt, .action = DeleteGumpCallback},
    };
    AddButtons(*this, buttons);
    CGumpManager::SetFocus(&name);
}

// Ends a drag like the base class but does not ask the click tracker, so this window never reports
// a double click.
void CEditGroupGump::HandleLButtonUp(Point)
{
    dragging = false;
    MouseManager::SetCapture(nullptr);
}

// An empty name keeps the old one; the window closes either way.
void CEditGroupGump::Accept()
{
    // The number of groups is checked again, as it may have shrunk while the window was open. The
    // list is saved only after a rename.
    if (name_ && !name_->text().empty() && group_ < gNumSkillGroups) {
        RenameSkillGroup(group_, name_->text());
        RedrawSkillWindow();
        SaveSkillGroups();
    }
    delete this;
}

// A negative result from DeleteSkillGroup counts as nothing deleted: the skill window is not told
// and nothing is saved.
void CEditGroupGump::Delete()
{
    // A local copy, so that the index does not depend on the window.
    const int group = group_;
    const int moved = DeleteSkillGroup(group);
    // The pointer may hold another kind of window, so the type is checked before the cast.
    if (moved >= 0 && gSkillGump && gSkillGump->IsSkillGump())
        static_cast<CSkillGump&>(*gSkillGump).GroupDeleted(group);
    // From here on only the local result may be used, no member.
    delete this;
    if (moved >= 0)
        SaveSkillGroups();
}
