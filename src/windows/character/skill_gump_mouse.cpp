// The skills window's mouse: pressing and releasing rows, opening groups, dragging a skill into another group, and
// renaming a group in place.
#include "windows/character/skill_gump.h"

#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "ui/icon_grid.h"
#include "ui/input_control_gump.h"
#include "windows/character/skill_groups.h"

// A press on a header is a click at its release; a press elsewhere waits for the double-click time, and a
// press held that long or moved far enough drags the skill under it, or else the window.

void CSkillGump::HandleLButtonDown(Point at)
{
    BringToFront(gFocusGump.get() == this);
    pressOnHeader_ = pressOnSkill_ = false;
    if (const std::optional<LineHit> hit = LineAt(at)) {
        pressed_ = hit->row;
        pressOnHeader_ = hit->row.header();
        pressOnSkill_ = !pressOnHeader_;
        renameTop_ = pressOnHeader_ ? hit->top : renameTop_;
    }
    click.Press(at);
    grab = at;
    dragging = false;
}

void CSkillGump::StartDrag()
{
    CommitAndDeselect();
    if (!pressOnSkill_) {
        dragging = true;
        return;
    }
    draggingSkill_ = true;
    dragged_ = pressed_.position;
    dropGroup_ = gSkillGroupOf[SkillAt(dragged_)];
    Redraw();
}

void CSkillGump::HandleMouseTick()
{
    const ClickTimeout timeout = click.Tick();
    if (timeout == ClickTimeout::LongPress && !pressOnHeader_)
        StartDrag();
    else if (timeout == ClickTimeout::Click && !pressOnHeader_)
        HandleLineClick(click.point);
    if (!draggingSkill_)
        return;
    const Point pointer = ScreenToGumpCoords(MouseManager::GetPosition());
    if (pointer.y < list_.top)
        ScrollUp();
    else if (pointer.y > list_.bottom)
        ScrollDown();
}

void CSkillGump::HandleMouseDrag(Point at)
{
    if (click.Drag(at) && !pressOnHeader_)
        StartDrag();
    if (dragging)
        Move(at - grab);
    if (draggingSkill_)
        UpdateDropGroup(at);
}

// Over the dragged skill's own row the drop group stays; away from every row it is the skill's own group.
void CSkillGump::UpdateDropGroup(Point at)
{
    int drop = gSkillGroupOf[SkillAt(dragged_)];
    if (const std::optional<LineHit> hit = LineAt(at))
        drop = !hit->row.header() && hit->row.position == dragged_ ? dropGroup_ : hit->row.group;
    if (drop == dropGroup_)
        return;
    dropGroup_ = drop;
    Redraw();
}

// The first shown row keeps its place in the order of rows: when the dragged skill was that row, the row after it
// takes its place.
void CSkillGump::Drop()
{
    const int skill = SkillAt(dragged_);
    const bool moved = dropGroup_ >= 0 && gSkillGroupOf[skill] != dropGroup_;
    if (moved)
        gSkillGroupOf[skill] = dropGroup_;
    draggingSkill_ = false;
    dragged_ = -1;
    dropGroup_ = -2;
    SettleFirstShown(firstShown_);
    if (moved)
        SaveSkillGroups();
}

void CSkillGump::HandleLButtonUp(Point)
{
    const bool doubleClick = click.Release();
    const bool dragged = dragging || draggingSkill_;
    dragging = false;
    MouseManager::SetCapture(nullptr);
    if (draggingSkill_)
        Drop();
    if (dragged) {
        Redraw();
        UpdateThumb();
    } else if (doubleClick && OpensGroupEditor()) {
        OpenGroupEditor();
    } else if (pressOnHeader_) {
        HandleLineClick(click.point);
    }
}

void CSkillGump::ToggleGroup(int group)
{
    if (SkillsInGroup(group) == 0)
        return;
    open_[group] = !open_[group];
    if (!open_[group] && firstShown_.group == group)
        firstShown_ = {.group = group};
    Redraw();
    UpdateThumb();
}

void CSkillGump::HandleLineClick(Point at)
{
    const std::optional<LineHit> hit = LineAt(at);
    if (!hit || !hit->row.header()) {
        CommitAndDeselect();
        return;
    }
    const int group = hit->row.group;
    if (at.x <= list_.left + kMarkWidth) {
        CommitAndDeselect();
        ToggleGroup(group);
        return;
    }
    const bool wasSelected = selected_ == group && !renaming();
    CommitAndDeselect();
    selected_ = group;
    renameTop_ = hit->top;
    if (wasSelected) {
        BeginGroupRename();
        return;
    }
    CGumpManager::SetFocus(this);
    Redraw();
}

// Renaming

void CSkillGump::BeginGroupRename()
{
    const TextMetrics line = FontManager::CalcInfo(kHeaderStyle.font, "Aq");
    // The field's text stands on the base line of the name that it replaces.
    const int nameBaseLine = renameTop_ + FontManager::CalcInfo(kRowTextFont, "Aq").baseLine;
    const Point at{list_.left + kRenameLeft, nameBaseLine - line.baseLine - kRenameTextTop};
    auto& field =
        AddChild<CInputControlGump>(at, Size{list_.width() + 1, line.height + kRenameExtraHeight}, InputMode::Text,
                                    static_cast<int>(kMaxSkillGroupNameLength), kHeaderStyle, true, false, false);
    field.SetText(gSkillGroupNames[selected_]);
    field.HandleKeyPress(GumpKey::End);
    renameField_ = &field;
    CGumpManager::SetFocus(&field);
    Redraw();
}

void CSkillGump::CommitRename(bool redraw)
{
    if (!renameField_)
        return;
    RenameSkillGroup(selected_, renameField_->text());
    delete renameField_.get();
    renameField_ = nullptr;
    selected_ = -1;
    if (redraw)
        Redraw();
    SaveSkillGroups();
}

void CSkillGump::HandleEnter()
{
    CommitRename(true);
}

void CSkillGump::CommitAndDeselect()
{
    const bool changed = renaming() || selected_ >= 0;
    CommitRename(false);
    selected_ = -1;
    if (changed)
        Redraw();
}

void CSkillGump::OpenGroupEditor()
{
    if (minimised) {
        RestoreGump(*this);
        return;
    }
    if (!OpensGroupEditor())
        return;
    CloseGroupEditors();
    OpenTopLevel<CEditGroupGump>(pressed_.group);
}

// The first group has no editor, and a double click on its name is two clicks; so is one on a group's mark, which
// opens and closes the group again.
bool CSkillGump::OpensGroupEditor() const
{
    const bool onName = pressOnHeader_ && click.point.x > list_.left + kMarkWidth;
    return minimised || (onName && pressed_.group > 0 && pressed_.group < gNumSkillGroups);
}
