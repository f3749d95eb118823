// The profession chooser, the first step of a new character: a tree of ready-made professions from "prof.txt", each
// setting the three starting stats and skills, and an advanced form in which the player sets them with sliders.
// What is chosen goes into the new character's settings.
#pragma once

#include "shared/base/profession_file.h"
#include "ui/choice_list_gump.h"
#include "ui/input_control_gump.h"
#include "ui/slider_gump.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class HTMLBox;
class ProfessionGump;

// Set while the advanced form is shown; the start-city choice then offers every city.
inline bool gAdvancedProfession = false;

// A profession or category in its frame; the advanced button has no record.
class CProfessionButton : public CGump {
public:
    CProfessionButton(ProfessionRecord* pProfession, ProfessionGump& chooser);

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;

    ProfessionRecord* pRecord;

private:
    ProfessionGump& chooser_;
    bool pressed_ = false;
};

// A picture button that answers through a callback with its id.
class CSimpleButton : public CGump {
public:
    CSimpleButton(GumpArt normal, GumpArt hover, GumpArt pressed, int id, CGumpCallback& callback);

    void Redraw();
    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override;
    void HandleLButtonDown(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleMouseMove(Point at) override;
    void HandleMouseMoveAway() override;

    GumpArt normalArt;
    GumpArt hoverArt;
    GumpArt pressedArt;
    int id;

private:
    GumpArt CurrentArt() const;

    CGumpCallback& callback_;
    bool pressed_ = false;
    bool hovered_ = false;
};

// A read-only field that, clicked, asks the chooser to open the skill list for it.
class CProfessionSkillField : public CFramedInputControlGump {
public:
    CProfessionSkillField(Point at, int code, CGumpCallback& callback);

    void HandleLButtonUp(Point at) override;

private:
    int code_;
    CGumpCallback& callback_;
};

// The list of skills to pick from; a pick hides it.
class CProfessionChoiceGump : public CScrollChoiceGump {
public:
    CProfessionChoiceGump(CGump& ownerWindow, CGumpCallback& callback);

    void ChooseAt(Point at) override;

    int pickedRow = -1;

private:
    CGumpCallback& callback_;
};

class ProfessionGump : public CGump, public CGumpCallback {
public:
    // What the controls report.
    enum Code : int {
        Back = 0,
        FirstSkillField = 7,
        SkillPicked = 10,
        StatsMoved = 11,
        SkillsMoved = 12,
    };

    ProfessionGump();
    ~ProfessionGump() override;

    void Draw(const Rect& clip) override;
    bool HitTest(Point /*at*/) const override { return true; }
    void HandleLButtonDown(Point at) override;
    bool IsTransparent() const override { return true; }
    bool IsClosable() const override { return false; }

    void Notify(int code) override;

    void ShowCategory(ProfessionRecord* pCategory);
    void ChooseProfession(CProfessionButton& button);
    // Null when the section is missing.
    std::optional<std::u16string> LoadDescription(int n) const;
    void ShowDescription();
    void ApplyChoices() const;
    void Redraw();

    // The picks differ from each other.
    bool PicksUnique() const { return pick[0] != pick[1] && pick[0] != pick[2] && pick[1] != pick[2]; }

    ProfessionRecords records;
    std::vector<Weak<CGump>> buttons;
    ProfessionRecord* current = nullptr;
    ProfessionRecord* previous = nullptr;
    HTMLBox* pDescription = nullptr;
    CProfessionChoiceGump* pSkillList = nullptr;
    CSimpleButton* pBack = nullptr;
    std::array<CProfessionSkillField*, 3> pSkillField{};
    CSliderBalance statGroup;
    CSliderBalance skillGroup;
    std::array<CSliderGump*, 3> statSlider{};
    std::array<CSliderGump*, 3> skillSlider{};
    std::array<int, 3> pick{};
    bool showValues = false;

private:
    void DeleteButtons();
    void AddProfessionButton(ProfessionRecord* pRecord);
    void ShowSliders(bool show);
    void PickSkill();
    void DrawValues(PixelView canvas) const;
    void DrawButtonLabels(PixelView canvas) const;

    int choosing_ = 0; // which of the three skills the list is open for
    std::vector<int> choosableSkills_;
};

// The chooser's two arrows; each gets the chooser.
void ProfessionAccept(CGump& chooser);
void ProfessionCancel(CGump& chooser);

// False for the skills that a new character cannot start with.
bool IsChoosableSkill(int skill);
