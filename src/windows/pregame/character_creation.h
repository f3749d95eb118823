// The screens that make a new character: the profession, the looks and the starting city.
#pragma once

#include "net/builders_login.h"
#include "shared/base/gumps.h"

#include <array>

class CFramedInputControlGump;
class CHueControlGump;
class CInputControlGump;
class CPanelChoiceGump;

inline Weak<CGump> gCharCreationGump;
inline Weak<CGump> gCityChoiceGump;
inline Weak<CGump> gProfessionGump;

// What the player has chosen so far.
inline CharacterSettings NewCharSettings;

// Goes on to the making of a new character: hides the character selection and opens the profession chooser, unless
// the account has all five characters already.
void NewCharacter();

// Makes the profession chooser, keeps it in gProfessionGump and puts it in front.
void OpenProfessionGump();

// The looks and the name of the new character, with a preview of the figure between two panels of choices.
class CCharCreationGump : public CGump {
public:
    CCharCreationGump();
    ~CCharCreationGump() override;

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return HitTestFrame(at); }
    void HandleLButtonDown(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleChildChanged(CGump& child) override;
    void HandleChildDropDown(CGump& field) override;
    void HandleEnter() override;
    void HandleEscape() override;
    int GetHelpTextId(Point /*onScreen*/) const override { return kNoHelpText; }
    bool IsGameAreaRelative() const override { return true; }
    bool IsTransparent() const override { return true; }
    bool IsCharCreationGump() const override { return true; }
    bool IsClosable() const override { return false; }

    void Refresh() { DrawPreview(); }
    void DrawPreview();
    void ToggleSex();

    CFramedInputControlGump* pHairStyle = nullptr;
    CFramedInputControlGump* pFacialHairStyle = nullptr;
    CInputControlGump* pName = nullptr;
    CGump* pHairStyleCaption = nullptr;
    CGump* pFacialHairCaption = nullptr;
    CHueControlGump* pSkinPicker = nullptr;
    CHueControlGump* pHairPicker = nullptr;
    CHueControlGump* pFacialHairPicker = nullptr;
    CHueControlGump* pShirtPicker = nullptr;
    CHueControlGump* pPantsPicker = nullptr;
    CPanelChoiceGump* pSkinPanel = nullptr;
    CPanelChoiceGump* pShirtPanel = nullptr;
    CPanelChoiceGump* pPantsPanel = nullptr;
    CPanelChoiceGump* pSkirtPanel = nullptr;
    CPanelChoiceGump* pHairColorPanel = nullptr;
    CPanelChoiceGump* pFacialHairColorPanel = nullptr;
    CGump* pMaleButton = nullptr;
    CGump* pFemaleButton = nullptr;

    int skinHue = 0;
    int hairHue = 0;
    int facialHairHue = 0;
    int pantsHue = 0;
    int shirtHue = 0;
    int hairStyle = 1;
    int facialHairStyle = 0;
    int hairItem = 0;
    int facialHairItem = 0;
    int female = 0;
    Point doll{238, 98};

private:
    void AddPickers();
    void AddPanels();
    void AddFields();
    void ShowPicker(CHueControlGump& picker);
    void DrawDoll(PixelView canvas) const;
    void DrawSwatches(PixelView canvas) const;
};

// A style row of the two tables: its name, its item, and its pictures for a female and a male.
struct HairStyle {
    const char* pName;
    int item;
    GumpArt femaleArt;
    GumpArt maleArt;
};
extern const std::array<HairStyle, 11> kHairStyles;
extern const std::array<HairStyle, 8> kFacialHairStyles;

// The screen's buttons and keys; each gets the screen.
void CharCreationAccept(CGump& screen);
void CharCreationBack(CGump& screen);
void CharCreationToggleSex(CGump& screen);
