/*
 * Shows a trade between the player and a partner in one frame, with a container window, a name and
 * a check box for each side. The constructor links the window to the partner, puts in the
 * containers found by serial, and writes the names into the frame's picture. A click on the
 * player's box sends a request, and SetChecks later sets both boxes to the state it is given. The
 * player's container serial identifies the trade in each packet, and a serial of 0 means that this
 * side is gone. The destructor takes the containers out with the window.
 */
#include "windows/commerce/trade_gump.h"

#include "net/builders_windows.h"
#include "shared/base/mouse.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "ui/toggle_control_gump.h"
#include "windows/items/container_gump.h"
#include "world/container.h"
#include "world/mobile.h"

#include <initializer_list>

namespace {

constexpr GumpArt kTradeArt = 2150;
constexpr GumpArt kContainerArt = 82;
constexpr Point kOwnContainerAt{46, 88};
constexpr Point kPartnerContainerAt{192, 71};
constexpr ToggleArt kCheckArt{.off = 2151, .on = 2153};
constexpr ToggleArt kCheckHoverArt{.off = 2152, .on = 2154};
constexpr TextStyle kNameStyle{.font = 1, .hue = kInkHue};
constexpr ToggleLayout kOwnCheck{
    .at = {52, 29}, .art = kCheckArt, .disabledArt = kCheckArt, .hoverArt = kCheckHoverArt, .style = kNameStyle};
constexpr ToggleLayout kPartnerCheck{
    .at = {266, 160}, .art = kCheckArt, .disabledArt = kCheckArt, .hoverArt = kCheckHoverArt, .style = kNameStyle};
constexpr Point kOwnNameTop{84, 40};
constexpr Point kPartnerNameTopRight{260, 170};

// What a trade packet asks for: the end of the trade, or a new state of the player's check.
enum TradeAction : uint8_t { kClose = 1, kChecks = 2 };

// Gives 0 when the window or its item has gone, which callers read as no container.
Serial SerialOf(const Weak<CContainerGump>& window)
{
    const CDynamicObj* pItem = window ? AsDynamic(window->owner.get()) : nullptr;
    return pItem ? pItem->serial : 0;
}

} // namespace

CTradeGump::CTradeGump(CMobile& partner, Serial ownSerial, Serial partnerSerial, std::string_view name)
    : CGump("trade gump"), partnerName(name.substr(0, kNameLength))
{
    owner = &partner;
    // Replaces any earlier link, which is why the destructor checks whose link it clears.
    partner.tradeGump = this;
    // The frame must exist before DrawNames, which draws into its pixels.
    size = CreateFrameFromArt(0, kTradeArt, "Trade frame1 pBMP").size();
    ownContainer = AddContainer(ownSerial, kOwnContainerAt);
    partnerContainer = AddContainer(partnerSerial, kPartnerContainerAt);
    ownCheck = &AddChild<CToggleControlGump>(kOwnCheck, "", false);
    auto& partnerBox = AddChild<CToggleControlGump>(kPartnerCheck, "", false);
    // The partner's box takes no clicks and changes through SetChecks. Its disabled art is the
    // normal one, so it looks like the player's.
    partnerBox.disabled = true;
    partnerBox.Redraw();
    partnerCheck = &partnerBox;
    DrawNames();
}

// The containers were the trade's own: they leave the world with it.
CTradeGump::~CTradeGump()
{
    for (Weak<CContainerGump>* pSide : {&ownContainer, &partnerContainer}) {
        CContainerGump* pWindow = *pSide;
        if (!pWindow)
            continue;
        // Taken before the delete, since the window holds the link to its item. Being weak, it
        // turns null if the item goes with the window, and Release is then skipped.
        const Weak<CDrawItem> item = pWindow->owner;
        delete pWindow;
        if (item)
            item->Release();
    }
    CMobile* pPartner = AsMobile(owner.get());
    // A newer trade may have taken the partner's link already; clearing it then would cut off that
    // window.
    if (pPartner && pPartner->tradeGump.get() == this)
        pPartner->tradeGump = nullptr;
}

CContainerGump* CTradeGump::AddContainer(Serial serial, Point at)
{
    // A person holds things too, but is no box of the trade: the trade must not take them out of the world.
    CContainerObj* pContainer = FindContainer(serial);
    if (!pContainer || pContainer->IsMobile())
        return nullptr;
    auto* pWindow = static_cast<CContainerGump*>(NewContainerGump(at, *pContainer, kContainerArt));
    // The way back from a container window to its trade, which TradeOfContainer follows.
    pWindow->tradeGump = this;
    pWindow->AddToParent(this);
    return pWindow;
}

// The player's name starts at x 84 and the partner's ends at 260, so a partner's name 60 pixels
// wide starts at 200. Drawn once into the frame; Draw then only copies the picture.
void CTradeGump::DrawNames()
{
    const PixelView picture = frame();
    const TextMetrics own = FontManager::CalcInfo(kNameStyle.font, CApp::name);
    FontManager::DrawStringBufLine({kOwnNameTop.x, kOwnNameTop.y + own.baseLine}, kNameStyle, CApp::name, picture,
                                   bounds());
    const TextMetrics other = FontManager::CalcInfo(kNameStyle.font, partnerName);
    FontManager::DrawStringBufLine({kPartnerNameTopRight.x - other.width, kPartnerNameTopRight.y + other.baseLine},
                                   kNameStyle, partnerName, picture, bounds());
}

Serial CTradeGump::OwnContainerSerial() const
{
    return SerialOf(ownContainer);
}

void CTradeGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    // Children are clipped to the window as well, so nothing of a container shows outside the
    // frame.
    const Rect inside = clip.clipped(screenRect());
    DrawPixels(frame(), inside);
    DrawChildren(inside);
}

void CTradeGump::HandleLButtonDown(Point at)
{
    BringToFront();
    grab = at;
    dragging = true;
}

void CTradeGump::HandleMouseDrag(Point at)
{
    if (dragging)
        Move(at - grab);
}

void CTradeGump::HandleLButtonUp(Point)
{
    dragging = false;
    MouseManager::ReleaseCapture(this);
}

// The server ends the trade; only a window whose own side has gone closes at once.
void CTradeGump::HandleRButtonUp(Point)
{
    MouseManager::ReleaseCapture(this);
    if (const Serial own = OwnContainerSerial()) {
        SendPacket(BuildSecureTrade(kClose, own, 0, 0));
        return;
    }
    delete this;
}

// The box shows what the server confirms, so the click only asks for it.
void CTradeGump::HandleChildChanged(CGump& child)
{
    CToggleControlGump* pBox = ownCheck;
    const Serial own = OwnContainerSerial();
    if (&child != pBox || own == 0 || !IsGameConnectionOpen())
        return;
    SendPacket(BuildSecureTrade(kChecks, own, pBox->state ? 1 : 0, 0));
    // The box has flipped before this call, so the packet carries the wanted state and the box
    // then goes back. A click on an empty box sends 1 and shows it empty until SetChecks fills it.
    pBox->state = !pBox->state;
    pBox->Redraw();
}

void CTradeGump::SetChecks(bool own, bool partner)
{
    for (const auto& [pBox, state] : {std::pair{ownCheck.get(), own}, std::pair{partnerCheck.get(), partner}}) {
        if (!pBox)
            continue;
        pBox->state = state;
        pBox->Redraw();
    }
}

// Unlike a right click, this doesn't wait for the server: the window goes at once. The packet
// needs the container's serial and so comes before the delete, after which the caller must not use
// the reference.
void CancelTrade(CGump& trade)
{
    if (!trade.IsTradeGump())
        return;
    SendPacket(BuildSecureTrade(kClose, static_cast<CTradeGump&>(trade).OwnContainerSerial(), 0, 0));
    delete &trade;
}

bool IsOwnTradeContainer(const CGump& trade, const CGump& container)
{
    // Compares the windows themselves, so the partner's container gives false, and so does a trade
    // whose own container has gone.
    return trade.IsTradeGump() && static_cast<const CTradeGump&>(trade).ownContainer.get() == &container;
}

// Goes from the serial to the container, its open window and that window's trade, and gives null
// where a link is absent. Both casts follow a check of the window's kind.
CTradeGump* TradeOfContainer(Serial serial)
{
    const CContainerObj* pContainer = FindContainer(serial);
    CGump* pWindow = pContainer ? pContainer->containerGump.get() : nullptr;
    if (!pWindow || !pWindow->IsContainerGump())
        return nullptr;
    CGump* pTrade = static_cast<CContainerGump*>(pWindow)->tradeGump;
    return pTrade && pTrade->IsTradeGump() ? static_cast<CTradeGump*>(pTrade) : nullptr;
}
