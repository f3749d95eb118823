/*
 * Shows the members of gParty in a window and turns its buttons into party requests or into the
 * start of a line in the speech window. The picture is kept in two frames: the fixed one holds the
 * background, the rows and the labels that stay, the changing one the labels that depend on
 * leadership and the loot choice. Draw puts both on the screen and then fills them again from
 * gParty, so a change shows one draw later. HandleButtonPress picks the action from the button's
 * id. OpenPartyGump reuses the window recorded in gPartyGump, which the constructor sets and the
 * destructor clears.
 */
#include "windows/character/party_gump.h"

#include "app/core/strings.h"
#include "net/handlers/targets.h"
#include "render/back_buffer.h"
#include "render/skip_draw.h"
#include "shared/base/mouse.h"
#include "text/font_manager.h"
#include "text/text_manager.h"
#include "text/unicode_string.h"
#include "ui/button_gump.h"
#include "ui/frame_art.h"
#include "ui/input_window.h"
#include "ui/toggle_control_gump.h"
#include "world/player.h"

Weak<CGump> gPartyGump;

namespace {

constexpr GumpArt kBackgroundArt = 2600;
constexpr GumpArt kRowArt = 1141;
constexpr GumpArt kLeftSideArt = 202;
constexpr GumpArt kRightSideArt = 203;
constexpr GumpArt kLabelColumnArt = 4008; // the labels stand right of a button this wide
constexpr GumpArt kOkayArt = 249;
constexpr GumpArt kCancelArt = 243;
constexpr int kBackgroundWidth = 450;
constexpr int kHeight = 480;
constexpr int kSideRoom = 455; // beside the two pieces of side art
constexpr int kRowsTop = 50;
constexpr int kRowStep = 25;
constexpr int kRowsShift = 45;
constexpr int kButtonsY = 430;
constexpr int kCancelRightEdge = 425;
constexpr int kLabelGap = 80;
constexpr size_t kShownNameLength = 30;
constexpr int kBigFont = 2;
constexpr int kSmallFont = 1;
constexpr TextStyle kRowStyle{.font = kBigFont, .hue = kInkHue};

namespace ButtonId {
enum : int {
    // A row's button id is the first id plus the row counted from 0: in row 2, Tell is 12 and Kick
    // is 22. The two ranges start ten apart, so kPartySize may not exceed 10, or the last Tell ids
    // would run into the Kick ids.
    TellFirst = 10,
    KickFirst = 20,
    AddMember = 50,
    Message = 60,
    Leave = 70,
    Cancel = 98,
    Okay = 99,
};
} // namespace ButtonId

constexpr ButtonArt kTellArt{4029, 4031, 4030};
constexpr ButtonArt kKickArt{4017, 4019, 4018};
constexpr ButtonArt kLeaveArt{4014, 4016, 4015};
constexpr ButtonArt kAddMemberArt{4008, 4010, 4009};
constexpr ButtonArt kOkayButtonArt{kOkayArt, 248, 247};
constexpr ButtonArt kCancelButtonArt{kCancelArt, 241, 0};
constexpr Point kMessageButton{70, 310};
constexpr Point kLeaveButton{70, 360};
constexpr Point kAddMemberButton{70, 385};
constexpr int kTellX = 35;
constexpr int kKickX = 80;
constexpr ToggleLayout kLootToggle{.at = {70, 335},
                                   .art = {.off = 4002, .on = 4009},
                                   .disabledArt = {.off = 4002, .on = 4009},
                                   .style = {.font = kBigFont, .hue = kInkHue}};

constexpr const char* kEmptySlot = "There is no one in that party slot.";
constexpr const char* kNotLeader = "You are not the party leader. You shouldn't have this button.";
constexpr const char* kNotInParty = "You are not in a party.";

// Which loot label frame 1 holds; it outlives the window, as the label does not.
bool gLastDrawnLoot = true;

ButtonLayout Layout(Point at, ButtonArt art, int id)
{
    return {.at = at, .art = art, .action = ForwardButtonPress, .id = id, .helpTextId = kNoHelpText};
}

int RowTop(int row)
{
    // Buttons, row art and names all take their y from here, so they stay in line. Row 3 starts at
    // 50 + 25 * 3 = 125.
    return kRowsTop + kRowStep * row;
}

Serial PlayerSerial()
{
    return pPlayerObject ? pPlayerObject->serial : 0;
}

bool PlayerIsMember()
{
    return gParty.IsMember(PlayerSerial());
}

void ShowLine(const char* pText)
{
    TextManager::ShowSystemMessage(0, kSystemFont, pText);
}

// The speech line in party mode, holding the start of what the player is to type.
void StartPartyLine(std::string_view start)
{
    // Without an input window the request is dropped and the player sees no message.
    if (!gInputWindow)
        return;
    gInputWindow->SetText(AsciiToUnicode(start));
    gInputWindow->SetMode(kPartyMode);
    gInputWindow->UpdatePrompt();
    gSkipNextChar = false;
}

// Leader and Member are told apart by gParty.isLeader alone, so Member labels also show for a
// player in no party.
enum class Shown { Always, Leader, Member };

struct Label {
    const char* pText;
    int font;
    Point at; // its top; an x of -1 centres it in the background
    int frame;
    Shown shown;
    bool besideButtons; // x counts from the right of the label column's art
};
// The disband and leave labels share one place beside one button. Their Shown values exclude each
// other, so they are never drawn together.
constexpr Label kLabels[] = {
    {"Party Manifest", kBigFont, {-1, 20}, PartyGump::kFixedFrame, Shown::Always, false},
    {"Tell", kSmallFont, {40, 30}, PartyGump::kFixedFrame, Shown::Always, false},
    {"Send the party a message", kBigFont, {kLabelGap, 307}, PartyGump::kFixedFrame, Shown::Always, true},
    {"Disband the party", kBigFont, {kLabelGap, 360}, PartyGump::kChangingFrame, Shown::Leader, true},
    {"Kick", kSmallFont, {80, 30}, PartyGump::kChangingFrame, Shown::Leader, false},
    {"Add New Member", kBigFont, {kLabelGap, 385}, PartyGump::kChangingFrame, Shown::Leader, true},
    {"Leave the party", kBigFont, {kLabelGap, 360}, PartyGump::kChangingFrame, Shown::Member, true},
};
constexpr Point kLootLabel{kLabelGap, 334};

void DrawTextAt(PixelView target, Point top, int font, std::string_view text)
{
    const TextMetrics metrics = FontManager::CalcInfo(font, text);
    // A negative x centres the text in the background, not in the wider window: text 150 wide
    // starts at (450 - 150) / 2 = 150. The font draws from the base line, so its distance from the
    // top is added to y.
    const Point at{top.x < 0 ? (kBackgroundWidth - metrics.width) / 2 : top.x, top.y + metrics.baseLine};
    FontManager::DrawStringBufLine(at, {.font = font, .hue = kInkHue}, text, target,
                                   Rect::At({}, {target.width, target.height}));
}

} // namespace

PartyGump::PartyGump() : CGump("PartyGump")
{
    // The frames are wider than the 450 of the background, and the centring on the screen counts
    // that extra width too.
    size = {kSideRoom + GetGumpArtSize(kLeftSideArt).width + GetGumpArtSize(kRightSideArt).width, kHeight};
    position = {(gScreenWidth - size.width) / 2, (gScreenHeight - kHeight) / 2};
    CreateFrame(kFixedFrame, size, "party frame0 pBMP");
    CreateFrame(kChangingFrame, size, "party frame1 pBMP");
    // The buttons come before the labels because DrawLabels reads the loot choice from the toggle
    // made here.
    CreateButtons();
    gPartyGump = this;
    AddToParent(nullptr);
    PaintBackground();
    DrawRows();
    DrawLabels();
}

PartyGump::~PartyGump()
{
    // The global is cleared only while it still refers to this window, so that a newer window's
    // entry survives.
    if (gPartyGump.get() == this)
        gPartyGump = nullptr;
}

void PartyGump::CreateButtons()
{
    for (int row = 0; row < kPartySize; ++row) {
        AddButton(*this, Layout({kTellX, RowTop(row)}, kTellArt, ButtonId::TellFirst + row));
        CreateKickButton(row);
    }
    AddButton(*this, Layout(kMessageButton, kTellArt, ButtonId::Message));
    AddButton(*this, Layout(kLeaveButton, kLeaveArt, ButtonId::Leave));
    CreateAddMemberButton();
    const int okayWidth = GetGumpArtSize(kOkayArt).width;
    // Okay stands one button width left of the centre position, and Cancel starts three widths
    // left of x 425. With art 60 wide that is 195 - 60 = 135 for Okay and 425 - 180 = 245 for
    // Cancel.
    AddButton(*this,
              Layout({(kBackgroundWidth - okayWidth) / 2 - okayWidth, kButtonsY}, kOkayButtonArt, ButtonId::Okay));
    const int cancelWidth = GetGumpArtSize(kCancelArt).width;
    AddButton(*this, Layout({kCancelRightEdge - 3 * cancelWidth, kButtonsY}, kCancelButtonArt, ButtonId::Cancel));
    auto& toggle = AddChild<CToggleControlGump>(kLootToggle, "", gParty.canLootMe);
    toggle.helpTextId = kNoHelpText;
    lootToggle = &toggle;
}

void PartyGump::CreateKickButton(int row)
{
    // Both tests make the call repeatable: a player who does not lead gets no button, and a row
    // that has one gets no second.
    if (gParty.isLeader && !kickButtons[row])
        kickButtons[row] = &AddButton(*this, Layout({kKickX, RowTop(row)}, kKickArt, ButtonId::KickFirst + row));
}

void PartyGump::CreateKickButtons()
{
    for (int row = 0; row < kPartySize; ++row)
        CreateKickButton(row);
}

void PartyGump::DestroyKickButtons()
{
    for (Weak<CButtonGump>& button : kickButtons) {
        // The child is deleted outright and the reference reset, so that CreateKickButton finds
        // the row free again. Rows without a button hold null, which delete ignores.
        delete button.get();
        button = nullptr;
    }
}

void PartyGump::CreateAddMemberButton()
{
    if (gParty.isLeader && !addMemberButton)
        addMemberButton = &AddButton(*this, Layout(kAddMemberButton, kAddMemberArt, ButtonId::AddMember));
}

void PartyGump::DestroyAddMemberButton()
{
    delete addMemberButton.get();
    addMemberButton = nullptr;
}

void PartyGump::ClearLabels()
{
    // Labels are drawn over what the frame already holds, so a text that changes would otherwise
    // mix with the old one.
    frames[kChangingFrame].Clear();
}

void PartyGump::PaintBackground()
{
    DrawResizePicRect({0, 0, kBackgroundWidth, kHeight}, kBackgroundArt, frames[kFixedFrame], false);
}

void PartyGump::DrawRows()
{
    const Size art = GetGumpArtSize(kRowArt);
    for (int row = 0; row < kPartySize; ++row) {
        DrawGumpArt(PixelCopyTransparent, kRowArt, {(kBackgroundWidth - art.width) / 2 + kRowsShift, RowTop(row)},
                    frames[kFixedFrame]);
        DrawMemberLine(row);
    }
}

void PartyGump::DrawMemberLine(int row)
{
    const std::string& name = gParty.members[row].name;
    // An empty slot still gets its number. Row 2 reads "[3] " followed by at most 30 bytes of the
    // name.
    const std::string text = Format("[%d] %s", row + 1, name.substr(0, kShownNameLength).c_str());
    const TextMetrics metrics = FontManager::CalcInfo(kRowStyle.font, text);
    const Size art = GetGumpArtSize(kRowArt);
    // The text is centred in the row's art both ways, after the art itself is centred in the
    // background and shifted right by 45.
    const Point at{(kBackgroundWidth - art.width) / 2 + kRowsShift + (art.width - metrics.width) / 2,
                   RowTop(row) + (art.height - metrics.height) / 2 + metrics.baseLine};
    FontManager::DrawStringBufLine(at, kRowStyle, text, frames[kFixedFrame], bounds());
}

void PartyGump::DrawLabels()
{
    const int column = GetGumpArtSize(kLabelColumnArt).width;
    for (const Label& label : kLabels) {
        if ((label.shown == Shown::Leader && !gParty.isLeader) || (label.shown == Shown::Member && gParty.isLeader))
            continue;
        const Point at{label.besideButtons ? column + label.at.x : label.at.x, label.at.y};
        DrawTextAt(frames[label.frame], at, label.font, label.pText);
    }
    // The toggle holds the choice the player has not confirmed yet; gParty keeps the old one until
    // Accept.
    const bool canLoot = lootToggle ? lootToggle->state : gParty.canLootMe;
    DrawTextAt(frames[kChangingFrame], {column + kLootLabel.x, kLootLabel.y}, kBigFont,
               canLoot ? "Party can loot me" : "Party CANNOT loot me");
}

void PartyGump::Draw(const Rect& clip)
{
    // A hidden window skips the refresh below as well, so its frames stay as they were until it is
    // drawn again.
    if (!visible)
        return;
    const Rect view = clip.clipped(Rect::At(screenPosition(), viewSize()));
    DrawPixels(frame(kFixedFrame), view);
    DrawPixels(frame(kChangingFrame), view);
    DrawChildren(clip);

    // Afresh for the next frame: a new loot state needs its label drawn on a clear frame.
    if (lootToggle && lootToggle->state != gLastDrawnLoot) {
        ClearLabels();
        gLastDrawnLoot = lootToggle->state;
    }
    DrawRows();
    DrawLabels();
}

// Right of the background only the buttons take clicks.
bool PartyGump::HitTest(Point at) const
{
    return HitTestFramePixels(at, minimised ? kChangingFrame : kFixedFrame);
}

void PartyGump::HandleLButtonDown(Point at)
{
    grab = at;
    dragging = true;
    BringToFront();
    click.Press(at);
}

void PartyGump::HandleMouseDrag(Point at)
{
    // Move gets the distance from the point where the button went down: a grab at (30, 20) and a
    // drag to (35, 22) give (5, 2).
    if (dragging)
        Move(at - grab);
}

void PartyGump::HandleLButtonUp(Point)
{
    dragging = false;
    MouseManager::ReleaseCapture(this);
}

void PartyGump::HandleRButtonUp(Point)
{
    // The capture is given up while the window still exists; after the delete no member may be
    // touched.
    MouseManager::ReleaseCapture(this);
    delete this;
}

void PartyGump::HandleButtonPress(int buttonId)
{
    if (buttonId >= ButtonId::TellFirst && buttonId < ButtonId::TellFirst + kPartySize)
        return Tell(buttonId - ButtonId::TellFirst);
    if (buttonId >= ButtonId::KickFirst && buttonId < ButtonId::KickFirst + kPartySize)
        return Kick(buttonId - ButtonId::KickFirst);
    switch (buttonId) {
    case ButtonId::AddMember:
        // While gTargeting is set the press is ignored, so a target request under way is not
        // joined by another.
        if (!gTargeting)
            SendPartyAddMember(0);
        break;
    case ButtonId::Message:
        TalkToParty();
        break;
    case ButtonId::Leave:
        Leave();
        break;
    case ButtonId::Cancel:
        // Closing this way, or with the right button, drops the loot choice: nothing is stored in
        // gParty and nothing is sent.
        delete this;
        break;
    case ButtonId::Okay:
        Accept();
        break;
    default:
        break;
    }
}

void PartyGump::Tell(int row)
{
    // A serial of 0 marks an empty slot. The speech line gets the number shown in the row, so row
    // 2 starts it with "3 ".
    if (gParty.members[row].serial == 0)
        return ShowLine(kEmptySlot);
    StartPartyLine(Format("%d ", row + 1));
}

void PartyGump::Kick(int row)
{
    // Taken by value, since the loop below resets the slot it came from and still has to compare
    // the others with it.
    const Serial serial = gParty.members[row].serial;
    if (serial == 0)
        return ShowLine(kEmptySlot);
    if (!gParty.isLeader)
        return ShowLine(kNotLeader);
    SendPartyRemoveMember(serial);
    // The slot is emptied at once, without waiting for an answer. The members after it are not
    // moved up, so they keep their row numbers.
    for (PartyMember& member : gParty.members) {
        if (member.serial == serial)
            member = {};
    }
    // Painting over the fixed frame removes the old name; the end of the next Draw puts the rows
    // back from gParty.
    PaintBackground();
}

void PartyGump::TalkToParty()
{
    if (!PlayerIsMember())
        return ShowLine(kNotInParty);
    StartPartyLine(" ");
}

void PartyGump::Leave()
{
    if (!PlayerIsMember())
        return ShowLine(kNotInParty);
    // Leaving and disbanding send the same request, the removal of the player's own serial; only
    // the label beside the button differs. The member list is left as it is here.
    SendPartyRemoveMember(PlayerSerial());
    PaintBackground();
}

void PartyGump::Accept()
{
    const bool canLoot = lootToggle ? lootToggle->state : gParty.canLootMe;
    gParty.canLootMe = canLoot;
    // The choice is stored in any case, but sent only for a member and only when it differs from
    // the last one sent. A window opened with looting allowed and closed unchanged sends nothing.
    if (PlayerIsMember() && canLoot != lootFlagSent) {
        SendPartyLootPermission();
        lootFlagSent = canLoot;
    }
    delete this;
}

CGump* OpenPartyGump()
{
    if (CGump* pWindow = gPartyGump) {
        pWindow->BringToFront(true); // an edit open elsewhere stays open
        return pWindow;
    }
    auto* pWindow = new PartyGump;
    // Set right after construction, as the member starts as true whatever gParty says. Without it
    // Accept would compare the choice with the wrong value.
    pWindow->lootFlagSent = gParty.canLootMe;
    return pWindow;
}
