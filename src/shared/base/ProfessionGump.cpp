/*
 * Runs the form in which a new character's profession is chosen, and writes the outcome into
 * NewCharSettings. The form walks a tree of records: a category fills it with buttons, a
 * profession sets its sliders and skills, and a null record stands for the top level or, on a
 * button, for the advanced form. Controls report to Notify by code, which changes the state,
 * stores the choices and repaints. Labels and values are painted into the frame's bitmap, not on
 * each Draw, so a change of state shows only after Redraw.
 */
#include "shared/base/ProfessionGump.h"

#include "LanguageSection.h"
#include "app/core/strings.h"
#include "app/main_window.h"
#include "chat/html_box.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "text/font_manager.h"
#include "text/language_manager.h"
#include "text/unicode_font.h"
#include "ui/button_gump.h"
#include "ui/frame_art.h"
#include "windows/character/skill_names.h"
#include "windows/pregame/acct_login_gump.h"
#include "windows/pregame/character_creation.h"
#include "windows/pregame/login_gump.h"
#include "windows/pregame/pregame_buttons.h"

#include <algorithm>

namespace {

constexpr Size kScreenSize{640, 480};
constexpr std::string_view kSectionName = "professn";

constexpr GumpArt kPanelArt = 2600;
constexpr Rect kPanelArea = Rect::At({80, 80}, {546, 352});
constexpr GumpArt kBannerArt = 1419;
constexpr Point kBannerAt{145, 57};
constexpr GumpArt kPictureFrameArt = 1417;
constexpr Point kPictureFrameAt{222, 44};
constexpr Point kPictureAt{231, 51};
constexpr GumpArt kFirstLevelArt = 5504;
constexpr GumpArt kBackAreaArt = 5545;

constexpr int kButtonLeft = 500;
constexpr int kButtonTop = 100;
constexpr int kButtonStep = 79;
constexpr int kLabelWidth = 145;
constexpr int kLabelHeight = 85;
constexpr int kLabelStyle = 18;
constexpr Pixel kLabelColour = 0x0C63; // dark ink on the parchment

constexpr Point kBackAt{200, 356};
constexpr GumpArt kBackArt = 4506;
constexpr GumpArt kBackHoverArt = 4509;
constexpr GumpArt kBackPressedArt = 4510;

constexpr int kStatMinimum = 10;
constexpr int kStatMaximum = 45;
// The three stats share this sum. One at its maximum forces the others to their minimum, 45 + 10 +
// 10 = 65, and the starting values 44 + 11 + 10 meet it too.
constexpr int kStatTotal = 65;
constexpr int kStatStart[] = {44, 11, 10};
constexpr int kStatTops[] = {137, 167, 197};
constexpr int kSkillMaximum = 50;
constexpr int kSkillTotal = 100;
constexpr int kSkillStart[] = {50, 50, 0};
constexpr int kSkillTops[] = {256, 289, 319};
constexpr int kSliderLeft = 500;
constexpr int kSkillFieldLeft = 350;

constexpr TextStyle kValueStyle{.font = 1, .hue = 1};
constexpr std::string_view kStatNames[] = {"Strength", "Dexterity", "Intelligence"};
constexpr int kStatNameTops[] = {146, 176, 206};
constexpr int kSkillNameTops[] = {270, 303, 333};
constexpr int kNameLeft = 360;
constexpr int kValueLeft = 460;

constexpr Rect kDescriptionArea = Rect::At({120, 137}, {219, 214});
constexpr int kDescriptionFlags = HTMLBoxFlag::SmallFrame | HTMLBoxFlag::NoLinksA | HTMLBoxFlag::ReadOnly;

constexpr std::string_view kNotUnique = "You must have three unique skills chosen!";
// Compared with skill names without regard to case.
constexpr std::string_view kUnchoosable[] = {"stealth", "remove trap", "necromancy"};

const LanguageSection* Section()
{
    return LanguageManager::loadSection(kSectionName);
}

// A missing entry reads as empty text, so callers need no test for null.
std::u16string_view Entry(const LanguageSection& section, int n)
{
    const CUnicodeString* pText = section.getStr(n, true);
    return pText ? pText->view() : std::u16string_view();
}

// The empty entry divides the section: button labels stand before it and descriptions after it. If
// none is empty, the answer is the number of entries.
int FirstEmptyEntry(const LanguageSection& section)
{
    int e = 0;
    while (e < section.getCount() && !Entry(section, e).empty())
        ++e;
    return e;
}

// Measured on a fixed text with a tall letter and one that hangs below the line, so that the
// baseline does not depend on the string to be drawn.
int BaseLineOf(int font)
{
    return FontManager::CalcInfo(font, "Aq").baseLine;
}

} // namespace

ProfessionGump::ProfessionGump()
    : CGump("ProfessionGump", {}, kScreenSize), statGroup(kStatTotal, this, StatsMoved),
      skillGroup(kSkillTotal, this, SkillsMoved)
{
    AddPreGameButtons(*this);
    CreateFrame(0, kScreenSize, "framedata for professiongump");
    records = ReadProfessionFile();
    // The sliders do not exist yet. This works because showValues is still false, so DrawValues,
    // which reads them, is not called.
    Redraw();
    ShowDescription();

    pBack = &AddChild<CSimpleButton>(kBackArt, kBackHoverArt, kBackPressedArt, Back, *this);
    pBack->position = kBackAt;
    for (int i = 0; i < 3; ++i) {
        statSlider[i] =
            &AddChild<CSliderGump>(Point{kSliderLeft, kStatTops[i]}, i + 1, &statGroup, kStatMinimum, kStatMaximum);
        // The value is set before the slider joins its group's list, so at that moment the list
        // holds only the sliders already placed.
        statSlider[i]->SetValue(kStatStart[i]);
        statGroup.sliders.push_back(statSlider[i]);
    }
    for (int i = 0; i < 3; ++i) {
        skillSlider[i] =
            &AddChild<CSliderGump>(Point{kSliderLeft, kSkillTops[i]}, i + 4, &skillGroup, 0, kSkillMaximum);
        skillSlider[i]->SetValue(kSkillStart[i]);
        skillGroup.sliders.push_back(skillSlider[i]);
        pSkillField[i] =
            &AddChild<CProfessionSkillField>(Point{kSkillFieldLeft, kSkillTops[i]}, FirstSkillField + i, *this);
    }
    pSkillList = &AddChild<CProfessionChoiceGump>(*this, *this);
    // The list's rows and choosableSkills_ are filled in step, so that a row number finds its
    // skill in PickSkill. A skill left out of just one of them would shift every later pick.
    for (int r = 0; r < gNumSkills; ++r) {
        const int skill = gSkillSortOrder[r];
        if (IsChoosableSkill(skill)) {
            choosableSkills_.push_back(skill);
            pSkillList->AddChoice(skill, SkillName(skill));
        }
    }
    pSkillList->Redraw();
    ShowSliders(false);
    pSkillList->visible = false;

    AddButton(*this, {.at = {610, 445},
                      .art = {.normal = 5540, .pressed = 5542, .hover = 5541},
                      .action = ProfessionAccept,
                      .helpTextId = kNoHelpText});
    AddButton(*this, {.at = {586, 445},
                      .art = {.normal = 5537, .pressed = 5539, .hover = 5538},
                      .action = ProfessionCancel,
                      .helpTextId = kNoHelpText});
    // Comes after the controls are made, since it hides the sliders, the fields and the list
    // through their pointers.
    ShowCategory(nullptr);
    // Three equal picks fail PicksUnique, so the form cannot be accepted until skills have been
    // chosen.
    pick = {0, 0, 0};
    NewCharSettings.skills = {};
}

ProfessionGump::~ProfessionGump()
{
    // The test keeps the pointer intact if it already names another chooser.
    if (gProfessionGump == this)
        gProfessionGump = nullptr;
}

void ProfessionGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    DrawPixels(frame(), clip);
    DrawChildren(clip);
}

// A click on the picture works like the back button. The clickable area starts where the picture
// is drawn but takes its size from art of its own.
void ProfessionGump::HandleLButtonDown(Point at)
{
    const Size area = GetGumpArtSize(kBackAreaArt);
    const Point inside = at - kPictureAt;
    if (inside.x > 0 && inside.y > 0 && inside.x < area.width && inside.y < area.height)
        Notify(Back);
}

void ProfessionGump::ShowSliders(bool show)
{
    for (CSliderGump* pSlider : statSlider)
        pSlider->visible = show;
    for (CSliderGump* pSlider : skillSlider)
        pSlider->visible = show;
}

// Destroys the buttons themselves, not just the list. A caller that was handed one of them must
// not touch it afterwards.
void ProfessionGump::DeleteButtons()
{
    for (Weak<CGump>& pButton : buttons)
        delete pButton.get();
    buttons.clear();
}

void ProfessionGump::AddProfessionButton(ProfessionRecord* pRecord)
{
    auto& button = AddChild<CProfessionButton>(pRecord, *this);
    // The number of buttons so far gives the place, so the button joins the list only afterwards:
    // the first is at 100, the next at 179, then 258.
    button.position = {kButtonLeft, kButtonTop + kButtonStep * static_cast<int>(buttons.size())};
    buttons.emplace_back(&button);
}

// Adds buttons without removing the old ones, so callers that change the page call DeleteButtons
// first. It leaves `current` alone; that is up to the caller as well.
void ProfessionGump::ShowCategory(ProfessionRecord* pCategory)
{
    ShowSliders(false);
    for (CProfessionSkillField* pField : pSkillField)
        pField->visible = false;
    pSkillList->visible = false;
    showValues = false;
    gAdvancedProfession = false;

    if (!pCategory) {
        for (const std::unique_ptr<ProfessionRecord>& pRecord : records) {
            if (pRecord->topLevel)
                AddProfessionButton(pRecord.get());
        }
        // The button without a record, last on the top level, leads to the advanced form.
        AddProfessionButton(nullptr);
    } else if (pCategory->isCategory) {
        for (const std::string& name : pCategory->children) {
            ProfessionRecord* pChild = FindProfession(records, name);
            if (!pChild) {
                ShowMessageBox(Format("Couldn't find Profession %s in profession.txt.  Please insure that ZO is fully "
                                      "installed on your computer.",
                                      name.c_str()),
                               "Profession Gump");
                // The buttons added before the missing child stay and can be used.
                break;
            }
            AddProfessionButton(pChild);
        }
    } else {
        ShowSliders(true);
        showValues = true;
        for (size_t i = 0; i < 3; ++i) {
            statSlider[i]->SetValue(pCategory->stat[i]);
            // A profession may list fewer than three skills; the places left over get value 0 and
            // id 0.
            const bool has = i < pCategory->skills.size();
            skillSlider[i]->SetValue(has ? pCategory->skills[i].value : 0);
            pick[i] = has ? pCategory->skills[i].id : 0;
        }
    }
    Redraw();
}

void ProfessionGump::ChooseProfession(CProfessionButton& button)
{
    // The record is taken out first, because DeleteButtons destroys the very button that was
    // passed in.
    if (ProfessionRecord* pRecord = button.pRecord) {
        DeleteButtons();
        ShowCategory(pRecord);
        previous = current;
        current = pRecord;
    } else {
        // The advanced button is offered only on the top level, where `current` is null, so
        // ShowDescription goes by this flag and picks text 0.
        gAdvancedProfession = true;
        DeleteButtons();
        ShowSliders(true);
        for (CProfessionSkillField* pField : pSkillField) {
            pField->visible = true;
            pField->SetText("Click here");
            pField->Redraw();
        }
        showValues = true;
        pick = {0, 0, 0};
        delete pDescription;
        // ShowDescription deletes whatever this still points to, so it must not keep the old
        // address.
        pDescription = nullptr;
        Redraw();
    }
    ShowDescription();
    // ShowCategory painted while `current` was still the old record; this pass brings in the new
    // one's picture.
    Redraw();
}

// Joins a label and its description. With the empty entry at 5, the opening text for -1 is entry
// 6, and label 3 goes with entry 5 + 2 + 3 = 10.
std::optional<std::u16string> ProfessionGump::LoadDescription(int n) const
{
    const LanguageSection* pSection = Section();
    if (!pSection)
        return std::nullopt;
    const int e = FirstEmptyEntry(*pSection);
    if (n == -1)
        return std::u16string(Entry(*pSection, e + 1));
    std::u16string text(Entry(*pSection, n));
    text += u'\n';
    text += Entry(*pSection, e + 2 + n);
    return text;
}

void ProfessionGump::ShowDescription()
{
    // Entry 0 belongs to the advanced form, so a record's own number is moved up by one. -1 asks
    // for the opening text.
    const int n = current ? current->desc + 1 : gAdvancedProfession ? 0 : -1;
    const std::optional<std::u16string> text = LoadDescription(n);
    // The text is fetched before the old box is deleted, so a missing section leaves the old
    // description in place.
    if (!text)
        return;
    delete pDescription;
    pDescription = &AddChild<HTMLBox>(this, 0, kDescriptionFlags, false, false);
    pDescription->SetRect(kDescriptionArea);
    pDescription->SetText(*text);
}

void ProfessionGump::PickSkill()
{
    const int row = pSkillList->pickedRow;
    // The list's row is -1 until something is picked.
    if (row < 0 || row >= static_cast<int>(choosableSkills_.size()))
        return;
    const int skill = choosableSkills_[static_cast<size_t>(row)];
    pick[static_cast<size_t>(choosing_)] = skill;
    CProfessionSkillField& field = *pSkillField[static_cast<size_t>(choosing_)];
    field.SetText(SkillName(skill));
    field.Redraw();
}

void ProfessionGump::Notify(int code)
{
    switch (code) {
    case Back:
        // On the top level and in the advanced form `current` is null, so going back simply builds
        // the top level again.
        if (current) {
            previous = current;
            current = current->parent;
        }
        DeleteButtons();
        ShowCategory(current);
        ShowDescription();
        break;
    case FirstSkillField:
    case FirstSkillField + 1:
    case FirstSkillField + 2:
        // Code 8, for example, gives 1, the second skill; PickSkill later uses this to know which
        // place to fill.
        choosing_ = code - FirstSkillField;
        pSkillList->visible = true;
        pSkillList->BringToFront();
        break;
    case SkillPicked:
        PickSkill();
        break;
    case StatsMoved:
        Redraw();
        break;
    // SkillsMoved ends up here and needs no case: the two calls after the switch store and repaint
    // for any code.
    default:
        break;
    }
    ApplyChoices();
    Redraw();
}

void ProfessionGump::ApplyChoices() const
{
    // A slider below the minimum is stored as 10, so a record with a lower stat cannot pass it on
    // to the character.
    const auto stat = [this](int i) { return static_cast<uint8_t>(std::max(statSlider[i]->value, kStatMinimum)); };
    NewCharSettings.strength = stat(0);
    NewCharSettings.dexterity = stat(1);
    NewCharSettings.intelligence = stat(2);
    for (size_t i = 0; i < 3; ++i) {
        NewCharSettings.skills[i] = {.id = static_cast<uint8_t>(pick[i]),
                                     .value = static_cast<uint8_t>(skillSlider[i]->value)};
    }
}

void ProfessionGump::DrawValues(PixelView canvas) const
{
    const int baseLine = BaseLineOf(kValueStyle.font);
    const Rect whole = bounds();
    for (size_t i = 0; i < 3; ++i) {
        // The tables hold the top of each text, while the font draws from its baseline, hence the
        // sum.
        const int statLine = kStatNameTops[i] + baseLine;
        FontManager::DrawStringBufLine({kNameLeft, statLine}, kValueStyle, kStatNames[i], canvas, whole);
        FontManager::DrawStringBufLine({kValueLeft, statLine}, kValueStyle, std::to_string(statSlider[i]->value),
                                       canvas, whole);
        const int skillLine = kSkillNameTops[i] + baseLine;
        // In the advanced form the field itself names the skill, and would hide half of the name behind it.
        if (!pSkillField[i]->visible) {
            // The name must end at 456, so that a long one does not run into the value at 460.
            const Rect nameClip{kNameLeft, 0, kValueLeft - 4, whole.bottom};
            FontManager::DrawStringBufEllips({kNameLeft, skillLine}, kValueStyle, SkillName(pick[i]), canvas, nameClip);
        }
        FontManager::DrawStringBufLine({kValueLeft, skillLine}, kValueStyle, std::to_string(skillSlider[i]->value),
                                       canvas, whole);
    }
}

void ProfessionGump::DrawButtonLabels(PixelView canvas) const
{
    const LanguageSection* pSection = Section();
    if (!pSection)
        return;
    // The style is shared by later text and has to be restored below. The return for a missing
    // section therefore comes before this line.
    UnicodeSetStyle(kLabelStyle);
    for (const Weak<CGump>& pButton : buttons) {
        if (!pButton)
            continue;
        // The cast holds because AddProfessionButton, which fills the list, puts nothing else into
        // it.
        const auto& button = static_cast<const CProfessionButton&>(*pButton.get());
        const std::u16string_view label = Entry(*pSection, button.pRecord ? button.pRecord->desc + 1 : 0);
        const Size measured = UnicodeCalcInfoWrap(label, kLabelWidth);
        // Centres the label in the button's height: a text 25 high starts (85 - 25) / 2 = 30 below
        // the button's top.
        const Point at{button.position.x - kLabelWidth, button.position.y + (kLabelHeight - measured.height) / 2};
        UnicodeDrawStringWrap(canvas, kLabelWidth, label, at, kLabelColour, bounds(), false);
    }
    UnicodeRestoreStyle();
}

void ProfessionGump::Redraw()
{
    Bitmap& canvas = frames[0];
    // Painting goes from back to front: the panel, then banner and picture frame, then the text,
    // and the picture last, over its frame. The clearing removes old labels and values before new
    // ones are drawn.
    canvas.Clear(0);
    DrawResizePicRect(kPanelArea, kPanelArt, canvas, false);
    DrawGumpArt(PixelCopy, kBannerArt, kBannerAt, canvas);
    DrawGumpArt(PixelCopyTransparent, kPictureFrameArt, kPictureFrameAt, canvas);
    if (showValues)
        DrawValues(canvas);
    DrawButtonLabels(canvas);
    DrawGumpArt(PixelCopyTransparent, current ? current->gumpArt : kFirstLevelArt, kPictureAt, canvas);
}

void ProfessionAccept(CGump& window)
{
    auto& chooser = static_cast<ProfessionGump&>(window);
    // With two equal picks nothing is opened or stored here; the chooser is hidden and handed to
    // the message that takes its place.
    if (!chooser.PicksUnique()) {
        chooser.visible = false;
        CGumpManager::OpenWaitingGump(kNotUnique, {.pHidden = &chooser, .large = true});
        return;
    }
    // A creation window that is already there is shown again, not opened a second time.
    if (CGump* pCreation = gCharCreationGump) {
        pCreation->visible = true;
    } else {
        gCharCreationGump = &OpenTopLevel<CCharCreationGump>();
    }
    chooser.visible = false;
    // Written last, so the chooser's stats and skills stand whatever opening the window did to the
    // settings. The chooser is only hidden and keeps its state.
    chooser.ApplyChoices();
}

void ProfessionCancel(CGump& chooser)
{
    CGump* pSelection = gLoginGump;
    if (pSelection && HoldsCharacter(*pSelection)) {
        pSelection->visible = true;
    } else {
        // Should the login fail, its message leads back to the account form: the chooser is gone by then.
        CGump* pForm = gAcctLoginGump;
        ReconnectToLoginServer(pForm ? *pForm : chooser);
    }
    // The window passed in is gone after this, and its destructor clears gProfessionGump; the
    // caller must not use it again.
    delete &chooser;
}

// Decides by name, not by number, so it depends on the text that SkillName returns: "Stealth" is
// refused in any mix of capitals.
bool IsChoosableSkill(int skill)
{
    const std::string_view name = SkillName(skill);
    return std::none_of(std::begin(kUnchoosable), std::end(kUnchoosable),
                        [name](std::string_view refused) { return EqualsNoCase(name, refused); });
}

void OpenProfessionGump()
{
    auto& chooser = OpenTopLevel<ProfessionGump>();
    // Set once the constructor has finished, so code that runs during construction does not find
    // the new window through this pointer.
    gProfessionGump = &chooser;
}
