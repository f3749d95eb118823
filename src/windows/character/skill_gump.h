// The skills window: the player's skills in their groups, with their values and locks.
#pragma once

#include "app/core/geometry.h"
#include "app/core/live_object.h"
#include "net/handlers/status.h"
#include "text/font_manager.h"
#include "ui/window_gump.h"
#include "windows/character/skill_groups.h"
#include "windows/character/skill_names.h"

#include <array>
#include <cstdint>
#include <optional>

class CInputControlGump;
class CThumbGump;
class CToggleControlGump;

// The player's skills window, while it is open.
extern Weak<CGump> gSkillGump;

// The skill that the last use button or macro used, which the macro for the last skill uses again; -1 for none.
inline int gLastSkillUsed = -1;

// With 50 empty skills, and not yet linked to a parent.
CGump* NewSkillGump(Point at);

// Ids above 49 are ignored.
void SetSkill(CGump& skills, int id, uint16_t value, uint16_t base, uint8_t lock);

// The whole window: a single skill's update redraws it too.
void RedrawSkillGump(CGump& skills);

// Adds the change in tenths to what the skill has gained or lost, and reports it once that reaches SkillReportDiff.
void ShowSkillChange(int id, uint16_t value);

// A row of the list: a group's header, or a skill's row under its group. Rows lie in the order of their keys.
struct SkillRow {
    static constexpr int kHeader = -1;
    int group = 0;
    int position = kHeader; // in the skills' name order

    bool header() const { return position == kHeader; }
    auto operator<=>(const SkillRow&) const = default;
};

// The skills under the groups that the player names and fills. A group opens and closes at its mark, is selected
// and then renamed by clicks on its name, is deleted with the Delete key and edited in a window of its own after a
// double click; skills are dragged from group to group.
class CSkillGump : public CWindowGump {
public:
    static constexpr int kRowHeight = 17;

    explicit CSkillGump(Point at);
    ~CSkillGump() override;

    bool HitTest(Point at) const override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleMouseTick() override;
    void HandleScroll(int offset, int range, CThumbGump& thumb) override;
    void Resize(Size extent, int argument) override;
    void HandleKeyPress(int code) override;
    void HandleChildChanged(CGump& child) override;
    void HandleEnter() override;

    bool IsDropTarget() const override { return true; }
    bool IsSkillGump() const override { return true; }

    void SetSkill(int id, uint16_t value, uint16_t base, uint8_t lock);
    void Redraw();
    void BuildLockButtons();

    struct LineHit {
        SkillRow row;
        int top = 0;
    };
    std::optional<LineHit> LineAt(Point at) const;
    void HandleLineClick(Point at);
    void BeginGroupRename();
    void OpenGroupEditor();

    void ScrollUp();
    void ScrollDown();
    void NewGroup();
    // After a group was deleted here or in its editor: the open flags follow their groups, and the first shown row
    // is the one at the thumb's place from before.
    void GroupDeleted(int group, int thumbBefore);

    // Every row as it is without a drag.
    std::vector<SkillRow> Rows() const;
    SkillRow firstShown() const { return firstShown_; }
    int thumbPosition() const;
    int totalRows() const { return static_cast<int>(Rows().size()); }
    bool isOpen(int group) const { return open_[group]; }
    int selectedGroup() const { return selected_; }
    bool renaming() const { return renameField_ != nullptr; }
    bool showReal() const { return showReal_; }
    Rect listArea() const { return list_; }
    uint16_t value(int id) const { return values_[id]; }

private:
    static constexpr TextStyle kHeaderStyle{.font = 6, .hue = 0};
    static constexpr int kRowTextFont = 9; // whose base line places the text of every row
    static constexpr int kMarkWidth = 20;
    static constexpr int kRenameLeft = 13;
    static constexpr int kRenameTextTop = 2; // the field's margin above its text
    static constexpr int kRenameExtraHeight = 4;

    // The skill at that place of the name order.
    static int SkillAt(int position) { return gSkillSortOrder[static_cast<size_t>(position)]; }

    // The rows as they are drawn, with a dragged skill in the group under the pointer.
    std::vector<SkillRow> ShownRows() const;
    size_t FirstShownIndex(const std::vector<SkillRow>& rows) const;
    // The first row at or after the key, or the last row.
    void SettleFirstShown(SkillRow wanted);
    void UpdateThumb();
    void CommitAndDeselect();
    void CommitRename(bool redraw);
    void ToggleGroup(int group);
    void StartDrag();
    void UpdateDropGroup(Point at);
    void Drop();
    void DeleteSelectedGroup();
    bool OpensGroupEditor() const;
    void DrawHeader(PixelView target, SkillRow row, int top);
    void DrawSkill(PixelView target, SkillRow row, int top);
    void DrawBackground(PixelView target);
    void DrawTotal(PixelView target);
    int RowBottomLimit() const { return list_.bottom - 2; }
    int ListBottom() const;

    Weak<CThumbGump> thumb_;
    Weak<CInputControlGump> renameField_;
    Weak<CToggleControlGump> showRealBox_;
    Rect list_;
    std::array<bool, kMaxSkillGroups> open_{};
    bool pressOnHeader_ = false;
    bool pressOnSkill_ = false;
    SkillRow firstShown_;
    SkillRow pressed_;
    int renameTop_ = 0;
    int dragged_ = -1;   // name-order position
    int dropGroup_ = -2; // none
    int selected_ = -1;
    bool draggingSkill_ = false;
    bool showReal_ = false;
    GumpArt art_ = 0;
    std::array<uint16_t, kSkillSlots> values_{};
    std::array<uint16_t, kSkillSlots> realValues_{};
    std::array<uint8_t, kSkillSlots> locks_{};
};

// Deletes a group, as the skills windows show it, and saves the groups. Every group editor closes,
// since a later group's editor would now stand for another group. Answers as DeleteSkillGroup.
int RemoveSkillGroup(int group);

void CloseGroupEditors();

// The small window that gives a group a new name or deletes it.
class CEditGroupGump : public CWindowGump {
public:
    explicit CEditGroupGump(int group);

    void HandleLButtonUp(Point at) override;
    void HandleEnter() override { Accept(); }
    void HandleEscape() override { delete this; }

    bool IsClosable() const override { return false; }

    void Accept();
    void Delete();

    int group() const { return group_; }

private:
    int group_;
    Weak<CInputControlGump> name_;
};
