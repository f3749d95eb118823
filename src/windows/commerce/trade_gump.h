// The window of a secure trade between the player and another mobile: the two containers that the server made for
// the trade, the player's own at the upper left and the partner's at the lower right, an accept check box on each
// side and the traders' names. The player fills the own container by dragging, accepts with the own check box and
// cancels with the right button; the server decides everything else and closes the window.
#pragma once

#include "app/core/types.h"
#include "shared/base/gumps.h"

#include <string>
#include <string_view>

class CContainerGump;
class CMobile;
class CToggleControlGump;

class CTradeGump : public CGump {
public:
    static constexpr size_t kNameLength = 31;

    CTradeGump(CMobile& partner, Serial ownContainer, Serial partnerContainer, std::string_view partnerName);
    ~CTradeGump() override;

    void Draw(const Rect& clip) override;
    bool HitTest(Point at) const override { return HitTestFramePixels(at); }
    void HandleLButtonDown(Point at) override;
    void HandleMouseDrag(Point at) override;
    void HandleLButtonUp(Point at) override;
    void HandleRButtonUp(Point at) override;
    void HandleChildChanged(CGump& child) override;

    bool IsTransparent() const override { return true; }
    bool IsTradeGump() const override { return true; }
    bool IsClosable() const override { return false; } // only the server ends a trade

    // The marks that the server confirms.
    void SetChecks(bool own, bool partner);

    // The own container's serial, or 0 when it has gone.
    Serial OwnContainerSerial() const;

    bool dragging = false;
    std::string partnerName;
    Weak<CContainerGump> ownContainer;
    Weak<CContainerGump> partnerContainer;
    Weak<CToggleControlGump> ownCheck;
    Weak<CToggleControlGump> partnerCheck;

private:
    CContainerGump* AddContainer(Serial serial, Point at);
    void DrawNames();
};

// Tells the server that the trade is off, and deletes the window.
void CancelTrade(CGump& trade);

// Whether the container window is the player's own side of the trade.
bool IsOwnTradeContainer(const CGump& trade, const CGump& container);

// The trade window that a container window belongs to, or null.
CTradeGump* TradeOfContainer(Serial container);
