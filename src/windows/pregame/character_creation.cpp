/*
 * Runs the screen where a new character gets its looks and name. The constructor builds the
 * pickers, style fields and panels, then paints the first preview, which needs all of them in
 * place. Later changes come in through HandleChildChanged and HandleChildDropDown, which update
 * the hue and style members and have DrawPreview repaint frame 0 from them. CharCreationAccept
 * checks the name, stores it in CApp::name, hides the screen and opens the city map. The map reads
 * the looks from this screen when the player accepts a city, so the screen is hidden and not
 * deleted at that point.
 */
#include "windows/pregame/character_creation.h"

#include "app/character_names.h"
#include "render/skip_draw.h"
#include "shared/base/ProfessionGump.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/hue.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "ui/button_gump.h"
#include "ui/choice_list_gump.h"
#include "ui/frame_art.h"
#include "ui/input_control_gump.h"
#include "ui/list_box_control_gump.h"
#include "windows/hues/hue_control_gump.h"
#include "windows/pregame/city_choice_gump.h"
#include "windows/pregame/pregame_buttons.h"

// The row number is what hairStyle holds, and the item is what goes into the new character's
// settings. The female picture comes before the male one: "Short" is 1847 on a female and 1875 on
// a male. The last row has no male picture, so the list for a male stops before it.
const std::array<HairStyle, 11> kHairStyles = {{
    {"NONE", 0, 0, 0},
    {"Short", 8251, 1847, 1875},
    {"Long", 8252, 1842, 1876},
    {"Pony Tail", 8253, 1845, 1879},
    {"Mohawk", 8260, 1843, 1877},
    {"Pageboy", 8261, 1844, 1871},
    {"Topknot", 8266, 1840, 1874},
    {"Curly", 8263, 1839, 1873},
    {"Receding", 8264, 1846, 1880},
    {"2 Tails", 8265, 1836, 1870},
    {"Buns", 8262, 1841, 0},
}};

// The female picture is 0 in each row, as facial hair is drawn and sent for males alone. Row 0
// must stay the empty choice, because item 0 is read as "nothing to draw".
const std::array<HairStyle, 8> kFacialHairStyles = {{
    {"NONE", 0, 0, 0},
    {"Goatee", 8256, 0, 1881},
    {"Long beard", 8254, 0, 1883},
    {"Short beard", 8255, 0, 1885},
    {"Moustache", 8257, 0, 1884},
    {"Short beard/moustache", 8267, 0, 1886},
    {"Long beard/moustache", 8268, 0, 1882},
    {"Vandyke", 8269, 0, 1887},
}};

namespace {

constexpr Size kScreenSize{640, 480};
// Rows 0 to 9 are offered to a male, which leaves out row 10. This count and kBunsRow both depend
// on that row being the last in kHairStyles, so a style added to the table means checking both.
constexpr int kMaleHairRows = 10;
constexpr int kBunsRow = 10;

constexpr Rect kPickerArea = Rect::At({489, 138}, {125, 280});
constexpr GumpArt kPickerBackground = 3604;
enum PickerLayout { kSkinLayout, kHairLayout, kFacialHairLayout, kShirtLayout, kPantsLayout };

constexpr Point kNameAt{250, 63};
constexpr Size kNameSize{210, 30};
constexpr int kNameLength = 16;
constexpr TextStyle kNameStyle{.font = 5, .hue = 902};
constexpr int kMinimumNameLength = 2;

constexpr int kCaptionFont = 9;
constexpr Hue kCaptionHue = 1153;
constexpr Size kCaptionSize{160, 30};
constexpr Point kHairCaptionAt{97, 140};
constexpr Point kFacialHairCaptionAt{97, 185};
constexpr Point kHairFieldAt{97, 154};
constexpr Point kFacialHairFieldAt{97, 199};
constexpr Size kStyleFieldSize{121, 24};
constexpr GumpArt kDropDownArrowArt = 253;
constexpr int kStyleFieldLength = 40;

constexpr GumpArt kListFrameArt = 3000;
constexpr TextStyle kListStyle{.font = 1, .hue = 902};
constexpr Size kHairListSize{130, 30};
constexpr Point kFacialHairListAt{100, 199};
constexpr Size kFacialHairListSize{170, 30};

// A panel's top is 140 + 45 * row, so the hair row (3) starts at 275. With a height of 40, that
// leaves 5 pixels between rows.
constexpr int kPanelLeft = 490;
constexpr int kPanelTop = 140;
constexpr int kRowSpacing = 45;
constexpr Size kPanelSize{130, 40};
constexpr GumpArt kPanelBackground = 3500;
// DrawSwatches lists its hues in this same order, so a row moved here must move there too. The
// facial hair row comes last so that a female's swatches can simply stop one short.
enum PanelRow { kSkinRow, kShirtRow, kPantsRow, kHairRow, kFacialHairRow };

constexpr GumpArt kSidePanelArt = 3600;
constexpr Size kSidePanelSize{151, 310};
constexpr Point kLeftPanelAt{82, 125};
constexpr Point kRightPanelAt{475, 125};
constexpr int kSwatchLeft = 490;
// It lies 14 pixels below kPanelTop and uses the same row spacing, so each swatch of height 24
// falls inside its panel's 40: the first runs from 154 to 178 in a panel from 140 to 180.
constexpr int kSwatchTop = 154;
constexpr Size kSwatchSize{121, 24};

constexpr GumpArt kFemaleBody = 1888;
constexpr GumpArt kMaleBody = 1889;
// A fixed picture and its place on the screen, painted over the backdrop and under the doll.
struct Decoration {
    GumpArt art;
    Point at;
};
constexpr Decoration kDecorations[] = {{1801, {280, 53}}, {1802, {240, 73}}, {1803, {247, 73}}, {1804, {463, 73}}};
constexpr GumpArt kDollBackdrop = 1800;

// By sex: the layer under the clothes, the legs and the shirt.
struct BodyLayers {
    GumpArt body;
    GumpArt under;
    GumpArt legs;
    GumpArt shirt;
};
constexpr BodyLayers kMaleLayers{kMaleBody, 1890, 1848, 1849};
constexpr BodyLayers kFemaleLayers{kFemaleBody, 1891, 1892, 1812};

constexpr std::string_view kTooShort = "Your character name is too short.";
constexpr std::string_view kUnacceptable = "Unacceptable name.";
constexpr GumpArt kCityMapArt = 5528;

// Hides the screen before the message opens and hands it over as pHidden, so that the box has the
// window it stands in front of.
void ShowMessage(CGump& screen, std::string_view text)
{
    screen.visible = false;
    CGumpManager::OpenWaitingGump(text, {.pHidden = &screen, .large = true});
}

// Hue 0 draws the picture as it is.
void DrawLayer(GumpArt art, int hue, Point at, PixelView canvas)
{
    // Table rows without a picture hold 0, so a style that has none for this sex draws nothing.
    if (art <= 0)
        return;
    // The hue travels to the drawing code in a global. It is put back afterwards, or whatever is
    // drawn next would inherit this layer's hue.
    const int saved = gDrawHue;
    gDrawHue = hue;
    DrawGumpArtClipped(hue != 0 ? PixelHueTransparent : PixelCopyTransparent, art, canvas.bounds(), at, canvas);
    gDrawHue = saved;
}

// Makes one caption panel of the right-hand column. The screen is passed as the panel's owner, and
// HandleChildChanged tells the panels apart by address, so the caller must keep the returned
// reference in the matching member. The single choice 0 carries the caption.
CPanelChoiceGump& AddPanel(CCharCreationGump& screen, int row, std::string_view caption, int tip)
{
    auto& panel = screen.AddChild<CPanelChoiceGump>(Rect::At({kPanelLeft, kPanelTop + kRowSpacing * row}, kPanelSize),
                                                    screen, nullptr, kPanelBackground);
    panel.AddChoice(0, caption);
    panel.helpTextId = ToolTipId(tip);
    panel.Redraw();
    return panel;
}

// Makes a field with a drop-down arrow and no list of its own: HandleChildDropDown builds the list
// when the field asks for it, and the row picked is read back in HandleChildChanged.
CFramedInputControlGump& AddStyleField(CGump& screen, Point at, int font, int tip)
{
    auto& field = screen.AddChild<CFramedInputControlGump>(at, kStyleFieldSize, InputMode::DropDown, kStyleFieldLength,
                                                           TextStyle{font, 902}, false, false, false);
    field.rightIconArt = kDropDownArrowArt;
    field.helpTextId = ToolTipId(tip);
    return field;
}

} // namespace

CCharCreationGump::CCharCreationGump() : CGump("CharCreation gump", {}, kScreenSize)
{
    helpTextId = kNoHelpText;
    // DrawPreview paints into frames[0], so the frame has to exist before the first preview.
    CreateFrame(0, kScreenSize, "dumb frame0");
    AddPickers();
    AddFields();
    AddPanels();
    // hairStyle starts at row 1, so its item must be looked up here (8251). Facial hair starts at
    // row 0 with item 0, which already agree.
    hairItem = kHairStyles[static_cast<size_t>(hairStyle)].item;

    // The first two buttons lie on the same spot with the same action, and ToggleSex keeps exactly
    // one of them visible. The entries are used by index below, so their order matters.
    const ButtonLayout buttons[] = {
        {.at = {310, 408},
         .art = {.normal = 1808, .pressed = 1810, .hover = 1809},
         .action = CharCreationToggleSex,
         .helpTextId = ToolTipId(38)},
        {.at = {310, 408},
         .art = {.normal = 1805, .pressed = 1807, .hover = 1806},
         .action = CharCreationToggleSex,
         .helpTextId = ToolTipId(38)},
        {.at = {610, 445},
         .art = {.normal = 5540, .pressed = 5542, .hover = 5541},
         .action = CharCreationAccept,
         .helpTextId = ToolTipId(45)},
        {.at = {586, 445},
         .art = {.normal = 5537, .pressed = 5539, .hover = 5538},
         .action = CharCreationBack,
         .helpTextId = ToolTipId(44)},
    };
    pMaleButton = &AddButton(*this, buttons[0]);
    pFemaleButton = &AddButton(*this, buttons[1]);
    pFemaleButton->visible = false;
    AddButton(*this, buttons[2]);
    AddButton(*this, buttons[3]);
    AddPreGameButtons(*this);
    // This comes last because it also writes the names of the chosen styles into the two style
    // fields.
    DrawPreview();
}

CCharCreationGump::~CCharCreationGump()
{
    // The global is cleared only if it still points here, so that the end of an old screen does
    // not drop a newer one.
    if (gCharCreationGump == this)
        gCharCreationGump = nullptr;
}

void CCharCreationGump::AddPickers()
{
    // The five pickers share one area and start hidden; ShowPicker brings up the one whose panel
    // was chosen.
    const auto add = [this](int layout, int tip) {
        auto& picker = AddChild<CHueControlGump>(kPickerArea, layout, this, kPickerBackground, false);
        picker.visible = false;
        picker.helpTextId = ToolTipId(tip);
        return &picker;
    };
    pSkinPicker = add(kSkinLayout, 39);
    pHairPicker = add(kHairLayout, 35);
    pFacialHairPicker = add(kFacialHairLayout, 37);
    pShirtPicker = add(kShirtLayout, 40);
    pPantsPicker = add(kPantsLayout, 41);
    // The starting hues are taken from the pickers, so the first preview agrees with what each
    // picker has selected.
    skinHue = pSkinPicker->selectedHue;
    hairHue = pHairPicker->selectedHue;
    facialHairHue = pFacialHairPicker->selectedHue;
    shirtHue = pShirtPicker->selectedHue;
    pantsHue = pPantsPicker->selectedHue;
}

void CCharCreationGump::AddFields()
{
    pName =
        &AddChild<CInputControlGump>(kNameAt, kNameSize, InputMode::Text, kNameLength, kNameStyle, true, false, false);
    pName->leftMargin = 7;
    pName->topMargin = 2;
    pName->helpTextId = ToolTipId(43);
    pName->Redraw();
    pHairStyleCaption = AddReadOnlyInputControl(*this, Rect::At(kHairCaptionAt, kCaptionSize), kStyleFieldLength,
                                                kCaptionFont, kCaptionHue, "Hair Style");
    pHairStyleCaption->helpTextId = ToolTipId(36);
    pHairStyle = &AddStyleField(*this, kHairFieldAt, 9, 36);
    pFacialHairCaption = AddReadOnlyInputControl(*this, Rect::At(kFacialHairCaptionAt, kCaptionSize), kStyleFieldLength,
                                                 kCaptionFont, kCaptionHue, "Facial Hair Style");
    pFacialHairCaption->helpTextId = ToolTipId(37);
    pFacialHairStyle = &AddStyleField(*this, kFacialHairFieldAt, 1, 37);
}

void CCharCreationGump::AddPanels()
{
    pSkinPanel = &AddPanel(*this, kSkinRow, "Skin Tone", 39);
    pShirtPanel = &AddPanel(*this, kShirtRow, "Shirt Color", 40);
    pPantsPanel = &AddPanel(*this, kPantsRow, "Pants Color", 41);
    // The skirt panel shares the row of the pants panel and starts hidden, as the screen starts
    // with a male. ToggleSex swaps the two.
    pSkirtPanel = &AddPanel(*this, kPantsRow, "Skirt Color", 42);
    pSkirtPanel->visible = false;
    pHairColorPanel = &AddPanel(*this, kHairRow, "Hair Color", 35);
    pFacialHairColorPanel = &AddPanel(*this, kFacialHairRow, "Facial Hair Color", 37);
}

void CCharCreationGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    DrawPixels(frame(), clip);
    DrawChildren(clip);
}

void CCharCreationGump::HandleLButtonDown(Point at)
{
    grab = at;
}

// A right click just gives up the mouse capture. The screen stays open, in line with IsClosable
// returning false.
void CCharCreationGump::HandleRButtonUp(Point /*at*/)
{
    MouseManager::ReleaseRButtonCapture();
}

// The picker area runs from 138 to 418 and so lies over all five panel rows (140 to 360). The
// picker must come to the front, or the panels and other pickers could cover it.
void CCharCreationGump::ShowPicker(CHueControlGump& picker)
{
    picker.visible = true;
    picker.Redraw();
    picker.BringToFront();
}

void CCharCreationGump::HandleChildChanged(CGump& child)
{
    // Ties each panel to the picker it opens and to the hue that picker sets. The pants and skirt
    // panels share one picker and one hue, so a colour chosen for one carries over to the other
    // when the sex changes.
    const struct {
        CGump* pPanel;
        CHueControlGump* pPicker;
        int* pHue;
    } kinds[] = {
        {pSkinPanel, pSkinPicker, &skinHue},      {pShirtPanel, pShirtPicker, &shirtHue},
        {pPantsPanel, pPantsPicker, &pantsHue},   {pSkirtPanel, pPantsPicker, &pantsHue},
        {pHairColorPanel, pHairPicker, &hairHue}, {pFacialHairColorPanel, pFacialHairPicker, &facialHairHue},
    };
    for (const auto& kind : kinds) {
        if (&child == kind.pPanel) {
            // A female has no facial hair, so its picker stays shut for her.
            if (kind.pPicker != pFacialHairPicker || !female)
                ShowPicker(*kind.pPicker);
            return;
        }
        if (&child == kind.pPicker) {
            *kind.pHue = kind.pPicker->selectedHue;
            DrawPreview();
            return;
        }
    }
    if (&child == pHairStyle) {
        // The value becomes a table index here and in the drawing code, so it is held to the rows
        // that exist: 12 would become 10, and -1 would become 0.
        hairStyle = std::clamp(InputControlValue(*pHairStyle), 0, static_cast<int>(kHairStyles.size()) - 1);
        hairItem = kHairStyles[static_cast<size_t>(hairStyle)].item;
        DrawPreview();
    } else if (&child == pFacialHairStyle) {
        facialHairStyle =
            std::clamp(InputControlValue(*pFacialHairStyle), 0, static_cast<int>(kFacialHairStyles.size()) - 1);
        facialHairItem = kFacialHairStyles[static_cast<size_t>(facialHairStyle)].item;
        DrawPreview();
    }
}

// Builds the list for the field that asked. Each entry's value is its row number, which
// HandleChildChanged later uses as the table index, so rows must be added under their own index. A
// female asking for facial hair gets no list.
void CCharCreationGump::HandleChildDropDown(CGump& field)
{
    CFramedListBoxControlGump* pList = nullptr;
    if (&field == pHairStyle) {
        pList = new CFramedListBoxControlGump(kHairFieldAt, kListFrameArt, kHairListSize, kListStyle);
        const int rows = female ? static_cast<int>(kHairStyles.size()) : kMaleHairRows;
        for (int row = 0; row < rows; ++row)
            pList->AddItem(row, kHairStyles[static_cast<size_t>(row)].pName);
    } else if (&field == pFacialHairStyle && !female) {
        pList = new CFramedListBoxControlGump(kFacialHairListAt, kListFrameArt, kFacialHairListSize, kListStyle);
        for (size_t row = 0; row < kFacialHairStyles.size(); ++row)
            pList->AddItem(static_cast<int>(row), kFacialHairStyles[row].pName);
    }
    if (!pList)
        return;
    // The rows have to be in the list before it is drawn and opened.
    pList->Redraw(-1);
    pList->Open(field);
    // The row under the pointer is lit at once, before the pointer moves.
    pList->HandleMouseDrag(pList->ScreenToGumpCoords(MouseManager::GetPosition()));
}

void CCharCreationGump::HandleEnter()
{
    CharCreationAccept(*this);
}

void CCharCreationGump::HandleEscape()
{
    CharCreationBack(*this);
}

// Paints from the skin outwards, each layer over the last: body, under layer, legs, shirt, hair,
// facial hair. All of them use the same point, so the pictures must line up with each other by
// their own offsets.
void CCharCreationGump::DrawDoll(PixelView canvas) const
{
    const BodyLayers& layers = female ? kFemaleLayers : kMaleLayers;
    DrawLayer(layers.body, skinHue, doll, canvas);
    DrawLayer(layers.under, 0, doll, canvas);
    DrawLayer(layers.legs, pantsHue, doll, canvas);
    DrawLayer(layers.shirt, shirtHue, doll, canvas);
    if (hairItem != 0) {
        const HairStyle& style = kHairStyles[static_cast<size_t>(hairStyle)];
        DrawLayer(female ? style.femaleArt : style.maleArt, hairHue, doll, canvas);
    }
    // The facial hair choice is kept while the figure is female and is merely not drawn, so it
    // comes back when the sex is switched again.
    if (facialHairItem != 0 && !female)
        DrawLayer(kFacialHairStyles[static_cast<size_t>(facialHairStyle)].maleArt, facialHairHue, doll, canvas);
}

// Paints a sample of each chosen hue on its panel's row: pants, at k = 2, start at 154 + 90 = 244.
// For a female the fifth, facial hair, is left out.
void CCharCreationGump::DrawSwatches(PixelView canvas) const
{
    const int hues[] = {skinHue, shirtHue, pantsHue, hairHue, facialHairHue};
    const int shown = female ? 4 : 5;
    for (int k = 0; k < shown; ++k) {
        const HueEntry* pHue = HueEntryAt(hues[k]);
        // A hue without an entry gets no swatch, and the other rows keep their places.
        if (!pHue)
            continue;
        const Rect swatch = Rect::At({kSwatchLeft, kSwatchTop + kRowSpacing * k}, kSwatchSize);
        FillPixels(canvas, swatch, ToScreenFormat(pHue->colours[kHueSwatchLevel]));
    }
}

// Repaints the whole of frame 0 from the current choices, back to front, then brings the style
// fields into line. Whoever changes a hue, a style or the sex must call it, as nothing else
// updates the picture.
void CCharCreationGump::DrawPreview()
{
    Bitmap& canvas = frames[0];
    canvas.Clear(0);
    // Without the body picture the frame stays blank and the style fields keep their old text.
    if (GetGumpArtSize(female ? kFemaleBody : kMaleBody).width == 0)
        return;
    DrawResizePicRect(Rect::At(kLeftPanelAt, kSidePanelSize), kSidePanelArt, canvas, false);
    DrawResizePicRect(Rect::At(kRightPanelAt, kSidePanelSize), kSidePanelArt, canvas, false);
    DrawGumpArt(PixelCopyTransparent, kDollBackdrop, doll, canvas);
    for (const Decoration& decoration : kDecorations)
        DrawGumpArt(PixelCopyTransparent, decoration.art, decoration.at, canvas);
    DrawDoll(canvas);
    DrawSwatches(canvas);
    SetInputControlChoice(*pHairStyle, hairItem, kHairStyles[static_cast<size_t>(hairStyle)].pName);
    SetInputControlChoice(*pFacialHairStyle, facialHairItem,
                          kFacialHairStyles[static_cast<size_t>(facialHairStyle)].pName);
}

// Switches the sex, shows the controls that belong to it and repaints. Hues and facial hair are
// kept; hair changes in one case, below.
void CCharCreationGump::ToggleSex()
{
    female = !female;
    pMaleButton->visible = !female;
    pFemaleButton->visible = female;
    if (female) {
        pFacialHairStyle->visible = false;
        pFacialHairCaption->visible = false;
        pFacialHairColorPanel->visible = false;
        pPantsPanel->visible = false;
        pSkirtPanel->visible = true;
    } else {
        // This style has no male picture and is not in the male list, so it falls back to row 0.
        // The style and its item must change together, since one selects the picture and the other
        // is sent.
        if (hairStyle == kBunsRow) {
            hairStyle = 0;
            hairItem = 0;
        }
        pFacialHairStyle->visible = true;
        pFacialHairStyle->Redraw();
        pFacialHairCaption->visible = true;
        pFacialHairColorPanel->visible = true;
        pPantsPanel->visible = true;
        pSkirtPanel->visible = false;
    }
    Refresh();
}

// Takes the name if it passes both checks, then moves on to the city map. The window must be a
// CCharCreationGump, as the cast is unchecked.
void CharCreationAccept(CGump& window)
{
    auto& screen = static_cast<CCharCreationGump&>(window);
    const std::string_view name = screen.pName->text();
    // One character is refused and two are enough; the field itself is made with a length of 16.
    if (name.size() < kMinimumNameLength) {
        ShowMessage(screen, kTooShort);
        return;
    }
    if (IsInvalidCharacterName(name)) {
        ShowMessage(screen, kUnacceptable);
        return;
    }
    screen.visible = false;
    CApp::name = std::string(name);
    // One map at a time: while one exists, no second is made.
    if (gCityChoiceGump)
        return;
    // The map is given this screen so that it can read the looks from it later.
    auto& cities = OpenTopLevel<CQuarMapGump>(screen, kCityMapArt);
    gCityChoiceGump = &cities;
    AddPreGameButtons(cities);
}

// Goes back to the profession chooser, reusing the hidden one if it still exists. This screen is
// hidden, not deleted, so its choices stay in it.
void CharCreationBack(CGump& screen)
{
    if (CGump* pChooser = gProfessionGump)
        pChooser->visible = true;
    else
        OpenProfessionGump();
    screen.visible = false;
}

void CharCreationToggleSex(CGump& screen)
{
    static_cast<CCharCreationGump&>(screen).ToggleSex();
}
