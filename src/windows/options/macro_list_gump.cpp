/*
 * Lets the user edit a macro as a column of lines, each with an action field and, by action, a
 * text or drop-down argument. A pick in a field reaches CMacroCmdGump::HandleChildChanged, which
 * rebuilds the argument or has the list remove the line, and the list then tells its own parent.
 * The list keeps no scroll offset: the y positions of the lines hold both their order and how far
 * the list is scrolled. Whatever adds, removes or moves lines must therefore end in ShowLines,
 * which derives the visible lines and the arrows from those positions.
 */
#include "windows/options/macro_list_gump.h"

#include "app/core/string_search.h"
#include "shared/base/mouse.h"
#include "ui/list_box_control_gump.h"
#include "windows/character/skill_names.h"
#include "windows/items/spells.h"

#include <algorithm>
#include <string>

namespace {

constexpr TextStyle kFieldStyle{.font = 1, .hue = kInkHue};
constexpr GumpArt kActionArt = 2445;
constexpr GumpArt kArgumentArt = 2446;
constexpr GumpArt kListArt = 2485;
constexpr Point kActionAt{4, 4};
constexpr int kFieldGap = 4;
constexpr int kActionLength = 16;
constexpr int kTextLength = 80;
constexpr Point kTextMargin{10, 4};
constexpr int kListRows = 10;
constexpr int kListWidening = 4; // a list is as wide as its field and this
constexpr int kLastChosenAction = 36;
constexpr int kSkillUseFlag = 1;
constexpr int kLineX = 10;
constexpr int kFirstLineY = 14;

constexpr std::string_view kDirections[] = {"NW (top)",    "N (topright)",   "NE (right)", "E (bottomright)",
                                            "SE (bottom)", "S (bottomleft)", "SW (left)",  "W (topleft)"};
struct WindowName {
    std::string_view name;
    bool resizable; // offered for Minimize and Maximize
};
constexpr WindowName kWindows[] = {
    {"Configuration", true}, {"Paperdoll", true}, {"Status", true},        {"Journal", true},
    {"Skills", true},        {"Spellbook", true}, {"Chat", true},          {"Backpack", true},
    {"Overview", false},     {"Mail", false},     {"PartyManifest", true}, {"PartyChat", true},
};
constexpr std::string_view kHands[] = {"Left Hand", "Right Hand"};
constexpr int kFirstHand = 1;

// The kind of second field an action gets: none, an editable text, or a drop-down for the other
// five.
enum class Argument { None, Text, Direction, Window, Skill, Spell, Hand };

Argument ArgumentOf(MacroType type)
{
    switch (type) {
    case MacroType::Say:
    case MacroType::Emote:
    case MacroType::Whisper:
    case MacroType::Yell:
    case MacroType::Delay:
    case MacroType::Command:
        return Argument::Text;
    case MacroType::Walk:
        return Argument::Direction;
    case MacroType::Open:
    case MacroType::Close:
    case MacroType::Minimize:
    case MacroType::Maximize:
        return Argument::Window;
    case MacroType::UseSkill:
        return Argument::Skill;
    case MacroType::CastSpell:
        return Argument::Spell;
    case MacroType::ArmDisarm:
        return Argument::Hand;
    default:
        return Argument::None;
    }
}

bool IsResizeAction(MacroType type)
{
    return type == MacroType::Minimize || type == MacroType::Maximize;
}

// The skills that can be used, in name order.
std::vector<int> UsableSkills()
{
    std::vector<int> skills;
    for (int i = 0; i < gNumSkills; ++i) {
        // The table maps a place in the order to a skill number, so the result holds skill
        // numbers, not places.
        const int skill = gSkillSortOrder[static_cast<size_t>(i)];
        if (gSkillFlags[static_cast<size_t>(skill)] & kSkillUseFlag)
            skills.push_back(skill);
    }
    return skills;
}

// The first usable skill at or after the number, else the first of all.
int UsableSkillFrom(int wanted)
{
    const std::vector<int> skills = UsableSkills();
    // The copy is sorted by number for the search, while skills keeps the name order for the
    // fallback. With usable skills 1, 4 and 9, a wanted 5 gives 9, and a wanted 10 gives whichever
    // of the three comes first by name. With no usable skill the result is 0.
    std::vector<int> sorted = skills;
    std::ranges::sort(sorted);
    const auto found = std::ranges::lower_bound(sorted, wanted);
    if (found != sorted.end())
        return *found;
    return skills.empty() ? 0 : skills.front();
}

// The choices of a drop-down argument, as id and text.
std::vector<std::pair<int, std::string>> Choices(Argument argument, MacroType type)
{
    std::vector<std::pair<int, std::string>> choices;
    switch (argument) {
    case Argument::Direction:
        for (size_t i = 0; i < std::size(kDirections); ++i)
            choices.emplace_back(static_cast<int>(i), kDirections[i]);
        break;
    case Argument::Window:
        for (size_t i = 0; i < std::size(kWindows); ++i) {
            // The id is the index in the whole table, even when entries are left out: Minimize
            // skips Overview and Mail, yet PartyManifest keeps 10. Reordering kWindows would
            // change what the index in a MacroAction means.
            if (kWindows[i].resizable || !IsResizeAction(type))
                choices.emplace_back(static_cast<int>(i), kWindows[i].name);
        }
        break;
    case Argument::Skill:
        for (const int skill : UsableSkills())
            choices.emplace_back(skill, SkillName(skill));
        break;
    case Argument::Spell:
        // The first empty name ends the list, so the ids run from 0 without gaps.
        for (int spell = 0; spell < kSpellCount && !SpellName(spell).empty(); ++spell)
            choices.emplace_back(spell, CutAtParenthesis(SpellName(spell)));
        break;
    case Argument::Hand:
        // The ids are 1 and 2, which leaves 0 for no hand chosen.
        for (size_t i = 0; i < std::size(kHands); ++i)
            choices.emplace_back(kFirstHand + static_cast<int>(i), kHands[i]);
        break;
    default:
        break;
    }
    return choices;
}

// Searches by id, not by position, and gives an empty text for a value that is not offered, such
// as window 8 for Minimize.
std::string ChoiceText(Argument argument, MacroType type, int value)
{
    for (const auto& [id, text] : Choices(argument, type)) {
        if (id == value)
            return text;
    }
    return {};
}

CInputControlGump& AddField(CGump& line, Point at, GumpArt art, InputMode mode, int length, bool editable)
{
    auto& field = line.AddChild<CInputControlGump>(at, art, 0, mode, length, kFieldStyle, editable, false);
    field.topMargin = kTextMargin.y;
    return field;
}

} // namespace

CMacroCmdGump::CMacroCmdGump(Point at, const MacroAction& given) : CGump("macro cmd gump", at, kSize)
{
    CreateFrame(0, size, "macrocmd frame0");
    pAction = &AddField(*this, kActionAt, kActionArt, InputMode::DropDown, kActionLength, false);
    pAction->value = static_cast<int>(given.type);
    pAction->SetText(MacroActionName(given.type));
    pAction->Redraw();
    // The argument field is made with its default first, because the given index or text can be
    // put in only once the field exists.
    RebuildArgument();
    const Argument argument = ArgumentOf(given.type);
    if (pChoice && argument != Argument::None) {
        // A skill that is not usable moves on to the next usable number, so that the field does
        // not name a skill its drop-down lacks. Other arguments are taken as given.
        const int value = argument == Argument::Skill ? UsableSkillFrom(given.index) : given.index;
        pChoice->value = value;
        pChoice->SetText(ChoiceText(argument, given.type, value));
        pChoice->Redraw();
    }
    if (pText) {
        pText->SetText(given.text);
        pText->Redraw();
    }
}

CMacroCmdGump::~CMacroCmdGump() = default;

// Reads the action from pAction, which must exist already. The old argument field is deleted even
// if the new action needs the same kind, so an earlier text or choice is lost. Afterwards at most
// one of pChoice and pText is set, and neither for an action without an argument.
void CMacroCmdGump::RebuildArgument()
{
    delete pChoice;
    delete pText;
    pChoice = pText = nullptr;
    const auto type = static_cast<MacroType>(pAction->value);
    const Argument argument = ArgumentOf(type);
    const Point at{pAction->position.x + pAction->size.width + kFieldGap, kActionAt.y};
    if (argument == Argument::Text) {
        pText = &AddField(*this, at, kArgumentArt, InputMode::Text, kTextLength, true);
        pText->leftMargin = kTextMargin.x;
        pText->Redraw();
    } else if (argument != Argument::None) {
        pChoice = &AddField(*this, at, kArgumentArt, InputMode::DropDown, kActionLength, false);
        const auto choices = Choices(argument, type);
        // Skill ids follow the name order, so the first one offered need not be 0 and has to be
        // looked up.
        pChoice->value = argument == Argument::Skill && !choices.empty() ? choices.front().first : 0;
        // A hand field starts blank, with the value 0 that matches neither hand.
        if (!choices.empty() && argument != Argument::Hand)
            pChoice->SetText(choices.front().second);
        pChoice->Redraw();
    }
}

// With no argument field, index and text keep the defaults of MacroAction.
MacroAction CMacroCmdGump::action() const
{
    MacroAction result{.type = static_cast<MacroType>(pAction->value)};
    if (pChoice)
        result.index = pChoice->value;
    if (pText)
        result.text = pText->text();
    return result;
}

// The cast is unchecked, so a line that handles changes must be a direct child of a
// CMacroListGump.
CMacroListGump* CMacroCmdGump::List() const
{
    return static_cast<CMacroListGump*>(parent());
}

void CMacroCmdGump::HandleLButtonDown(Point)
{
    if (parent())
        parent()->BringToFront();
}

void CMacroCmdGump::HandleChildChanged(CGump& child)
{
    // Fetched before the line can be deleted, since List() needs a living line.
    CMacroListGump* pList = List();
    // Tested before RebuildArgument, because 99 is a mark for removal and not an action to build a
    // field for. After RemoveCommand no member may be touched, and the list is told through
    // LineRemoved, which needs no line.
    if (&child == pAction && pAction->value == kRemoveAction) {
        pList->RemoveCommand(*this); // deletes this line
        pList->LineRemoved();
        return;
    }
    if (&child == pAction)
        RebuildArgument();
    pList->HandleChildChanged(*this);
}

void CMacroCmdGump::HandleChildDropDown(CGump& child)
{
    auto& field = static_cast<CInputControlGump&>(child);
    const Point below = field.GumpToScreenCoords({-2, field.size.height + 1});
    // The action, skill, spell and hand lists ask for ten rows; directions and windows pass 0
    // instead.
    const bool limited =
        &field == pAction || (pChoice && &field == pChoice && ArgumentOf(action().type) != Argument::Direction &&
                              ArgumentOf(action().type) != Argument::Window);
    auto& list = *new CListBoxControlGump(below, kListArt, kFieldStyle, limited ? kListRows : 0);
    list.size.width = field.size.width + kListWidening;
    if (&field == pAction) {
        // "Command" is kept when the file brings it, but is not offered.
        for (int code = 1; code <= kLastChosenAction; ++code) {
            if (static_cast<MacroType>(code) != MacroType::Command)
                list.AddItem(code, MacroActionName(static_cast<MacroType>(code)));
        }
        list.AddItem(kRemoveAction, "(NONE)");
    } else {
        // The choices depend on the action as well as on the kind of argument, as Minimize and
        // Maximize offer fewer windows than Open.
        const MacroType type = action().type;
        for (const auto& [id, text] : Choices(ArgumentOf(type), type))
            list.AddItem(id, text);
    }
    list.Open(field);
    // Hands the list the present pointer position, in its own coordinates, without waiting for the
    // next mouse move.
    list.HandleMouseDrag(list.ScreenToGumpCoords(MouseManager::GetPosition()));
}

// The list.

CMacroListGump::CMacroListGump(Point at, Size extent, int maximumLines)
    : CListBackgroundGump("macro list gump", at, extent), maximumLines_(maximumLines)
{
    CreateFrame(0, size, "cfg frame0");
    pUpButton_ = &AddButton(*this, {.at = {size.width - 8, 4},
                                    .art = {.normal = 2435, .hover = 2436},
                                    .action = Call<&CMacroListGump::ScrollUp>,
                                    .mode = ButtonMode::Repeat});
    pDownButton_ = &AddButton(*this, {.at = {size.width - 8, size.height - 14},
                                      .art = {.normal = 2437, .hover = 2438},
                                      .action = Call<&CMacroListGump::ScrollDown>,
                                      .mode = ButtonMode::Repeat});
    // Both arrows stay hidden until ShowLines finds a line out of view.
    pUpButton_->visible = pDownButton_->visible = false;
}

CMacroListGump::~CMacroListGump() = default;

// Picks the command lines out from among the other children, such as the two arrows, and returns
// pointers in a vector of its own. Callers can thus delete lines while walking it, but must not
// use a pointer after its line is deleted.
std::vector<CMacroCmdGump*> CMacroListGump::commandLines() const
{
    std::vector<CMacroCmdGump*> lines;
    for (CGump* pChild : children()) {
        if (pChild->IsMacroCmdGump())
            lines.push_back(static_cast<CMacroCmdGump*>(pChild));
    }
    std::ranges::sort(lines, {}, [](const CMacroCmdGump* pLine) { return pLine->position.y; });
    return lines;
}

// A line shows whole or not at all. The first line starts at 14; one scroll step puts it at -12,
// above the margin of 8, and the second line moves from 40 to 14.
bool CMacroListGump::Fits(int y) const
{
    return y >= kTopMargin && y + kLineStep <= size.height;
}

bool CMacroListGump::HiddenBelow(const CMacroCmdGump& line) const
{
    return line.position.y + kLineStep > size.height;
}

// The arrows show only while a line is hidden on their side.
void CMacroListGump::ShowLines()
{
    bool above = false;
    bool below = false;
    for (CMacroCmdGump* pLine : commandLines()) {
        pLine->visible = Fits(pLine->position.y);
        above |= pLine->position.y < kTopMargin;
        below |= HiddenBelow(*pLine);
    }
    pUpButton_->visible = above;
    pDownButton_->visible = below;
}

void CMacroListGump::AddCommand(const MacroAction& action)
{
    const std::vector<CMacroCmdGump*> lines = commandLines();
    if (static_cast<int>(lines.size()) >= maximumLines_)
        return;
    // Counted from the lowest line, not from the number of lines, so a new line lands in the right
    // place in a scrolled list too. It may land below the edge, where ShowLines hides it and shows
    // the down arrow.
    const int y = lines.empty() ? kFirstLineY : lines.back()->position.y + kLineStep;
    AddChild<CMacroCmdGump>(Point{kLineX, y}, action);
    ShowLines();
}

// Closes the gap by moving up the lines below, then deletes the line. The tests for lowest and
// full have to come before the deletion, as they look at the lines as they were.
void CMacroListGump::RemoveCommand(CMacroCmdGump& line)
{
    std::vector<CMacroCmdGump*> lines = commandLines();
    const bool lowest = !lines.empty() && lines.back() == &line;
    // A full list whose last line has an action has no empty line left. With a maximum of ten and
    // ten used lines, removing the third frees a place, and an empty line is added as the tenth.
    const bool full = static_cast<int>(lines.size()) == maximumLines_ && lines.back()->action().type != MacroType::None;
    for (CMacroCmdGump* pLine : lines) {
        if (pLine->position.y > line.position.y)
            pLine->position.y -= kLineStep;
    }
    delete &line;
    if (lowest || full)
        AddCommand({});
    ShowLines();
}

// Leaves no line at all, not even an empty one; the next AddCommand starts again at the first
// line's place.
void CMacroListGump::RemoveAllCommands()
{
    for (CMacroCmdGump* pLine : commandLines())
        delete pLine;
    ShowLines();
}

void CMacroListGump::HandleChildChanged(CGump& child)
{
    const std::vector<CMacroCmdGump*> lines = commandLines();
    // A change in the lowest line means it is no longer the spare one, so another goes below it,
    // unless the list is full.
    if (!lines.empty() && lines.back() == &child && static_cast<int>(lines.size()) < maximumLines_)
        AddCommand({});
    LineRemoved();
}

// Takes no line, so that it can also be called when the line that caused the change is already
// deleted.
void CMacroListGump::LineRemoved()
{
    if (parent())
        parent()->HandleChildChanged(*this);
}

void CMacroListGump::ScrollUp()
{
    const std::vector<CMacroCmdGump*> lines = commandLines();
    if (std::ranges::none_of(lines, [](const CMacroCmdGump* pLine) { return pLine->position.y < kTopMargin; }))
        return;
    // Hidden lines move as well; all keep their distance of 26, on which the order and the next
    // scroll rest.
    for (CMacroCmdGump* pLine : lines)
        pLine->position.y += kLineStep;
    ShowLines();
}

// Down goes only as far as the lowest line, so that the list never shows fewer lines than fit.
void CMacroListGump::ScrollDown()
{
    const std::vector<CMacroCmdGump*> lines = commandLines();
    if (std::ranges::none_of(lines, [this](const CMacroCmdGump* pLine) { return HiddenBelow(*pLine); }))
        return;
    for (CMacroCmdGump* pLine : lines)
        pLine->position.y -= kLineStep;
    ShowLines();
}
