// The status window and the health bars: how they are made, composed and drawn.

#include "windows/character/status_gump.h"

#include "app/character_names.h"
#include "app/core/strings.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "net/handlers/targets.h"
#include "render/back_buffer.h"
#include "render/highlights.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "text/font_manager.h"
#include "ui/button_gump.h"
#include "ui/icon_grid.h"
#include "ui/input_control_gump.h"
#include "windows/character/party.h"
#include "world/player.h"

#include <algorithm>

// The bars of mobiles other than the player, oldest first. The handles are weak, so an entry may
// be empty until the next clean-up.
std::vector<Weak<CStatusGump>> gStatusBars;

namespace {

constexpr GumpArt kFullArt = 2050;
constexpr GumpArt kPlayerBarArt = 2051;
constexpr GumpArt kOtherBarArt = 2052;
constexpr GumpArt kPlayerWarBarArt = 2055;
constexpr GumpArt kGaugeBackArt = 2053;
constexpr GumpArt kGaugeArt = 2054;
constexpr GumpArt kPoisonedGaugeArt = 2056;
constexpr GumpArt kSecondStateGaugeArt = 2057;
constexpr GumpArt kPartyGaugeBackArt = 40;
constexpr GumpArt kPartyGaugeArt = 41;

// The size of a full gauge; DrawBar cuts the width down in proportion to the value.
constexpr Size kGauge{109, 11};
constexpr int kGaugeX = 34;
constexpr int kTextFont = 1;
constexpr int kPartyNameFont = 3;
constexpr Hue kSelfHue = 1153;
constexpr Hue kPoisonedHue = 368;
constexpr Hue kSecondStateHue = 53;
constexpr Hue kPartyManaHue = 1153;
constexpr Hue kPartyStaminaHue = 16;
// Names are clipped at this width in the bar form, so a long one does not run on past it.
constexpr int kBarTextWidth = 138;
constexpr int kTextAlign = 8; // the full picture is as wide as a whole number of these

// The notorieties whose bars keep their own colours.
constexpr int kPlainNotorieties[] = {Notoriety::CanAttack, Notoriety::Criminal};

const Rect kMinimiseArea{240, 112, 264, 137}; // the last pixel is 263, 136

struct PartyButton {
    Point at;
    GumpArt art;
};
// The index is the button's id and also picks the entry of kPartySpells, so both tables must keep
// the same order and length. The heights 20 and 33 are those of the first two party gauges in
// DrawBars.
constexpr PartyButton kPartyButtons[] = {{{16, 20}, 2360}, {{16, 33}, 2361}};
constexpr GumpArt kPartyButtonPressedArt = 2362;
const char* const kPartySpells[] = {"29", "11"};

struct FullText {
    Point at; // x, and y below the base line
    uint16_t StatusInfo::*field;
};
// Each row pairs a place with the StatusInfo field shown there, so another plain number needs only
// another row.
constexpr FullText kNumbers[] = {
    {{86, 62}, &StatusInfo::strength}, {{86, 74}, &StatusInfo::dexterity}, {{86, 86}, &StatusInfo::intelligence},
    {{86, 110}, &StatusInfo::armour},  {{173, 110}, &StatusInfo::weight},
};
struct FullGauge {
    Point at;
    uint16_t StatusInfo::*current;
    uint16_t StatusInfo::*maximum;
};
constexpr FullGauge kGaugeNumbers[] = {
    {{173, 62}, &StatusInfo::hits, &StatusInfo::maxHits},
    {{173, 74}, &StatusInfo::mana, &StatusInfo::maxMana},
    {{173, 86}, &StatusInfo::stamina, &StatusInfo::maxStamina},
};
constexpr Point kNameAt{86, 43};
constexpr Point kSexAt{86, 98};
constexpr Point kGoldAt{173, 98};

// The owner may be gone or be no mobile, so callers test the result for null.
const CMobile* MobileOf(const CGump& gump)
{
    return AsMobile(gump.owner.get());
}

Size FullSize()
{
    const Size art = GetGumpArtSize(kFullArt);
    // Rounds the width up to a multiple of 8: 433 becomes 440 and 432 stays 432.
    return {(art.width + kTextAlign - 1) / kTextAlign * kTextAlign, art.height};
}

// Another mobile's bar pushes the oldest out when there are too many.
void MakeRoomAmongBars()
{
    // Empty entries go first, so that they do not count towards the limit and cost a living bar
    // its place.
    std::erase_if(gStatusBars, [](const Weak<CStatusGump>& bar) { return !bar; });
    // The loop stops one below the limit, which leaves room for the bar that the constructor is
    // about to add.
    while (gStatusBars.size() >= kMostStatusBars) {
        CStatusGump* pOldest = gStatusBars.front();
        // The entry leaves the list before the delete, because the destructor erases from the same
        // list.
        gStatusBars.erase(gStatusBars.begin());
        delete pOldest;
    }
}

// Under the pointer, held at its middle, and wholly on the screen.
Point FirstPosition(Size bar, Size shown)
{
    // The bar's size sets the middle even when the full form opens, while the size really shown
    // decides whether it fits the screen.
    const Point mouse = MouseManager::GetPosition();
    Point at{std::max(mouse.x - bar.width / 2, 0), std::max(mouse.y - bar.height / 2, 0)};
    // On a screen 800 wide, a bar 150 wide at x 700 would reach 850, so it is moved to 649.
    if (at.x + shown.width >= gScreenWidth - 1)
        at.x = gScreenWidth - shown.width - 1;
    if (at.y + shown.height >= gScreenHeight - 1)
        at.y = gScreenHeight - shown.height - 1;
    return at;
}

// A mobile has two places for gumps and the first free one is taken. If both are in use, the
// mobile gets no link to this one.
void LinkToMobile(CObj& mobile, CGump& status)
{
    CDynamicObj* pDynamic = AsDynamic(&mobile);
    if (!pDynamic)
        return;
    if (!pDynamic->gump)
        pDynamic->gump = &status;
    else if (!pDynamic->secondGump)
        pDynamic->secondGump = &status;
}

void DrawText(Point at, TextStyle style, std::string_view text, PixelView target, const Rect& clip)
{
    FontManager::DrawStringBufLine(at, style, text, target, clip);
}

} // namespace

CStatusGump::CStatusGump(CObj& mobile, bool smallForm) : CGump({}, &mobile, 3, FullSize())
{
    typeLabel = "status gump";
    gumpArt = kFullArt;
    // Room is made before this bar enters the list, so it cannot push itself out. The player's own
    // window is neither counted nor pushed out.
    if (!mobile.IsPlayer()) {
        MakeRoomAmongBars();
        gStatusBars.emplace_back(this);
    }
    // The serial must be known before AddPartyButtons and Redraw, which look up party membership
    // by it. An owner that is not dynamic gets 0.
    info.serial = AsDynamic(&mobile) ? AsDynamic(&mobile)->serial : 0;
    needsRedraw = true;
    startedMinimised = smallForm;
    LinkToMobile(mobile, *this);

    minimisedSize = GetGumpArtSize(mobile.IsPlayer() ? kPlayerBarArt : kOtherBarArt);
    position = FirstPosition(minimisedSize, smallForm ? minimisedSize : size);
    // Both forms start from the same place.
    restorePosition = position;
    minimisedPosition = position;
    minimised = smallForm;

    CreateFrame(kFullFrame, size, "status frame0 pBMP");
    CreateFrame(kBarFrame, minimisedSize, "status frame1 pBMP");
    // The overlay has the full size because it carries the text of the full form as well as the
    // gauges of the bar.
    CreateFrame(kOverlayFrame, size, "status frame2 pBMP");
    AddPartyButtons();
    Redraw();
    // This button has no picture of its own, only an area laid over the full picture.
    AddButton(*this, {.at = kMinimiseArea.corner(), .area = kMinimiseArea.size(), .action = MinimizeGumpClearFrame});
}

CStatusGump::~CStatusGump()
{
    // Only the list entry goes here; the links that other bars hold are undone by Unsnap.
    std::erase_if(gStatusBars, [this](const Weak<CStatusGump>& bar) { return !bar || bar.get() == this; });
    Unsnap();
}

void CStatusGump::AddPartyButtons()
{
    // May be called again at any time: a bar that already has button 0, or whose mobile is not in
    // the party, is left as it is.
    if (!gParty.IsMember(info.serial) || FindButton(*this, 0))
        return;
    for (int id = 0; id < std::ssize(kPartyButtons); ++id) {
        CButtonGump& button = AddButton(*this, {.at = kPartyButtons[id].at,
                                                .art = {kPartyButtons[id].art, kPartyButtonPressedArt},
                                                .action = ForwardButtonPress,
                                                .mode = ButtonMode::Repeat,
                                                .id = id});
        // Draw compares this flag with the window's own, so the party buttons appear in the bar
        // form only.
        button.minimised = true;
    }
    Redraw();
}

bool CStatusGump::IsPartyBar() const
{
    return gParty.IsMember(info.serial);
}

// Composes the frames from info and the owner's state; Draw then only copies them to the screen.
// Once the owner is gone, the frames keep their last contents.
void CStatusGump::Redraw()
{
    const CMobile* pMobile = MobileOf(*this);
    if (!owner)
        return;
    needsRedraw = true;
    // HandleButtonPress only asks for the spell. The target cursor comes later, and the first
    // redraw that finds it up sends the answer.
    if (answerTarget && gTargeting)
        AnswerTarget();
    needsRedraw = false;
    const int baseLine = FontManager::CalcInfo(kTextFont, "Aq").baseLine;

    frames[kFullFrame].Clear();
    DrawGumpArt(PixelCopyTransparent, kFullArt, {}, frames[kFullFrame]);
    const bool partyMember = IsPartyBar();
    // A party bar has no background picture; DrawBarText clears its frame and writes the name.
    if (!partyMember) {
        frames[kBarFrame].Clear();
        if (owner->IsPlayer()) {
            const bool war = pPlayerObject && pPlayerObject->warMode;
            DrawGumpArt(PixelCopyTransparent, war ? kPlayerWarBarArt : kPlayerBarArt, {}, frames[kBarFrame]);
        } else {
            const Hue hue = GetNotorietyHue(pMobile);
            const int notoriety = pMobile ? pMobile->GetNotoriety() : 0;
            // A bar without a hue, or with one of the plain notorieties, is copied in its own
            // colours; any other is tinted with the notoriety hue.
            const bool plain =
                hue == 0 || std::ranges::find(kPlainNotorieties, notoriety) != std::end(kPlainNotorieties);
            SetDrawHue(hue);
            DrawGumpArt(plain ? PixelCopyTransparent : PixelHueGreyTransparent, kOtherBarArt, {}, frames[kBarFrame]);
        }
    }
    // Without a name there is nothing to show yet. An open rename field is the exception, because
    // BeginRename empties the name itself.
    if (info.name.empty() && !renameEntry) {
        frames[kOverlayFrame].Clear();
        return;
    }
    // DrawBars clears the overlay in either form, so it must run before DrawFullText writes there.
    DrawBars(partyMember);
    if (!minimised)
        DrawFullText(baseLine);
    else
        DrawBarText(baseLine, partyMember);
}

// A party spell cast from this bar lands on its mobile.
void CStatusGump::AnswerTarget()
{
    // The cursor's id and flag are copied into the answer before the cursor is cancelled and the
    // flag reset.
    TargetResponse response{.type = TargetType::Object, .cursorId = gTargetCursorId, .flag = gTargetFlag};
    response.serial = info.serial;
    SendPacket(BuildTargetResponse(response));
    CancelTargetCursor();
    gTargetFlag = TargetCursorFlag::Neutral;
    // One press answers one cursor; the next cursor is left to the player.
    answerTarget = false;
}

void CStatusGump::DrawFullText(int baseLine)
{
    const TextStyle style{.font = kTextFont, .hue = kInkHue};
    const PixelView target = frames[kOverlayFrame];
    const Rect clip = target.bounds();
    // The y values in the tables count from the base line: with a base line of 12, the name at 43
    // is drawn at 55.
    const auto at = [&](Point spot) { return Point{spot.x, baseLine + spot.y}; };
    DrawText(at(kNameAt), style, info.name, target, clip);
    for (const FullText& number : kNumbers)
        DrawText(at(number.at), style, Format("%u", unsigned{info.*number.field}), target, clip);
    DrawText(at(kSexAt), style, info.sex == 0 ? "M" : "F", target, clip);
    for (const FullGauge& gauge : kGaugeNumbers) {
        const std::string text = Format("%u/%u", unsigned{info.*gauge.current}, unsigned{info.*gauge.maximum});
        DrawText(at(gauge.at), style, text, target, clip);
    }
    DrawText(at(kGoldAt), style, Format("%u", info.gold), target, clip);
}

// Writes into the bar frame, not the overlay, so the gauges lie over it. The player's own bar gets
// text only in a party, and another mobile's name stands lower outside a party, at 14 instead of
// 4.
void CStatusGump::DrawBarText(int baseLine, bool partyMember)
{
    const PixelView target = frames[kBarFrame];
    const Rect clip{0, 0, kBarTextWidth, target.height};
    if (partyMember) {
        frames[kBarFrame].Clear();
        if (owner->IsPlayer()) {
            DrawText({16, baseLine + 4}, {.font = kPartyNameFont, .hue = kSelfHue}, "[* SELF *]", target, clip);
        } else {
            const TextStyle style{.font = kPartyNameFont, .hue = GetNotorietyHue(MobileOf(*this))};
            DrawText({16, baseLine + 4}, style, info.name, target, clip);
        }
    } else if (!owner->IsPlayer()) {
        DrawText({16, baseLine + 14}, {.font = kTextFont, .hue = kInkHue}, info.name, target, clip);
    }
}

void CStatusGump::DrawBars(bool partyMember)
{
    frames[kOverlayFrame].Clear();
    // In the full form the overlay stays empty here, ready for the text.
    if (!minimised)
        return;
    const CMobile* pMobile = MobileOf(*this);
    const uint8_t flags = pMobile ? pMobile->statusFlags : 0;
    const bool poisoned = flags & StatusFlag::Poisoned;
    const bool secondState = flags & StatusFlag::AlternateBar;
    if (partyMember) {
        // Poison wins when both flags are set. Party gauges show the state by hue, the player's
        // own bar by a different picture.
        const Hue hitsHue = poisoned ? kPoisonedHue : secondState ? kSecondStateHue : 0;
        DrawBar({kGaugeX, 20}, info.hits, info.maxHits, kPartyGaugeArt, hitsHue, true);
        DrawBar({kGaugeX, 33}, info.mana, info.maxMana, kPartyGaugeArt, kPartyManaHue, true);
        DrawBar({kGaugeX, 46}, info.stamina, info.maxStamina, kPartyGaugeArt, kPartyStaminaHue, true);
    } else if (owner->IsPlayer()) {
        const GumpArt hitsArt = poisoned ? kPoisonedGaugeArt : secondState ? kSecondStateGaugeArt : kGaugeArt;
        DrawBar({kGaugeX, 12}, info.hits, info.maxHits, hitsArt, 0, false);
        DrawBar({kGaugeX, 25}, info.mana, info.maxMana, kGaugeArt, 0, false);
        DrawBar({kGaugeX, 38}, info.stamina, info.maxStamina, kGaugeArt, 0, false);
    } else {
        // A mobile outside the party shows its hits only.
        DrawBar({kGaugeX, 38}, info.hits, info.maxHits, kGaugeArt, 0, false);
    }
}

// Over the maximum, or of no maximum, the gauge is full.
void CStatusGump::DrawBar(Point at, int current, int maximum, GumpArt art, Hue hue, bool partyMember)
{
    // The test for a maximum of 0 also keeps the division from failing. Otherwise the result is
    // rounded down: 25 of 50 fills 109 * 25 / 50 = 54 pixels.
    const int filled = current > maximum || maximum == 0 ? kGauge.width : kGauge.width * current / maximum;
    const PixelView target = frames[kOverlayFrame];
    DrawGumpArt(PixelCopyTransparent, partyMember ? kPartyGaugeBackArt : kGaugeBackArt, at, target);
    SetDrawHue(hue);
    const PixelOp operation = partyMember && hue != 0 ? PixelHueTransparent : PixelCopyTransparent;
    // The picture is cut off at the filled width, not squeezed, and the gauge's background shows
    // beyond it.
    DrawGumpArtClipped(operation, art, Rect::At(at, {filled, kGauge.height}), at, target);
}

void CStatusGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    SkipDrawHandler::SetTarget(gBackBuffer);
    const Rect shown = clip.clipped(Rect::At(screenPosition(), viewSize()));
    DrawPixels(frame(minimised ? kBarFrame : kFullFrame), shown);
    DrawPixels(frame(kOverlayFrame), shown);
    for (CGump* pChild : childrenBackToFront()) {
        // Buttons belong to the form that their flag names. Any other child, such as the rename
        // field, is drawn in the bar form only.
        if (pChild->IsButtonGump() ? pChild->minimised == minimised : minimised)
            pChild->Draw(clip);
    }
}

bool CStatusGump::HitTest(Point at) const
{
    if (!owner)
        return false;
    const int shown = minimised ? kBarFrame : kFullFrame;
    // A party bar's frame holds little but its name, so the whole rectangle takes the mouse; a
    // test by pixels would miss the gaps between the letters.
    if (minimised && IsPartyBar())
        return HitTestFrame(at, shown);
    return HitTestFramePixels(at, shown);
}

void CStatusGump::HandleMouseMove(Point /*at*/)
{
    MouseManager::SetCursor(gTargeting ? CursorType::Target : CursorType::Pointer);
}

void CStatusGump::BeginRename()
{
    if (renameEntry)
        return;
    const TextStyle style{.font = kTextFont, .hue = kInkHue};
    auto& entry = AddChild<CInputControlGump>(Point{13, 12}, Size{minimisedSize.width - 32, 16}, InputMode::Text,
                                              static_cast<int>(StatusInfo::kNameLength) - 1, style, true, false, false);
    entry.SetText(info.name);
    entry.minimised = true;
    renameEntry = &entry;
    // The name is emptied only after the field has copied it, so that the old text is not drawn
    // behind the field.
    info.name.clear();
}

void CStatusGump::HandleEnter()
{
    if (!renameEntry)
        return;
    const std::string name(renameEntry->text());
    // A refused name returns before the focus is given up, so the field stays open for another
    // try.
    if (IsInvalidCharacterName(name)) {
        CGumpManager::OpenWaitingGump("Unacceptable name.");
        return;
    }
    SendPacket(BuildRenameMobile(info.serial, name));
    CGumpManager::KillFocus();
}

void CStatusGump::HandleButtonPress(int buttonId)
{
    // The buttons may outlast the membership; a press then casts nothing and drops any answer
    // still waiting.
    if (!IsPartyBar()) {
        answerTarget = false;
        return;
    }
    if (buttonId < 0 || buttonId >= std::ssize(kPartySpells))
        return;
    SendPacket(BuildTextCommand(TextCommand::CastSpell, kPartySpells[buttonId]));
    // From here the next target cursor counts as this spell's, and Redraw answers it with this
    // bar's serial.
    answerTarget = true;
}

CGump* NewStatusGump(CObj& mobile, bool smallForm)
{
    return new CStatusGump(mobile, smallForm);
}

void AddStatusPartyButtons(CGump& status)
{
    if (status.IsStatusGump())
        static_cast<CStatusGump&>(status).AddPartyButtons();
}

void RedrawStatusGump(CGump& status)
{
    if (status.IsStatusGump())
        static_cast<CStatusGump&>(status).Redraw();
}

StatusInfo& StatusInfoOf(CGump& status)
{
    // Nothing is checked here, so the caller must know that this is a status gump;
    // RememberDraggedStatus tests it first.
    return static_cast<CStatusGump&>(status).info;
}

void BeginStatusRename(CGump& status)
{
    if (status.IsStatusGump())
        static_cast<CStatusGump&>(status).BeginRename();
}

void RememberDraggedStatus(CObj& mobile, CGump& status)
{
    // The serial decides party membership and goes into rename and target packets, so it is taken
    // again from the mobile; an object that is not dynamic leaves the old one in place.
    if (status.IsStatusGump() && AsDynamic(&mobile))
        StatusInfoOf(status).serial = AsDynamic(&mobile)->serial;
}
