// The art of the secure trade and of the party manifest: the trade window with a place for each trader's offer, the
// accept check box in its four looks, and the Okay and Cancel buttons at the foot of the manifest.

#include "sampledata/kit/contribution.h"
#include "sampledata/kit/painters.h"

namespace sample {
namespace {

constexpr Size kTradeWindow{312, 206};
constexpr Size kCheckBox{20, 20};

// Where the client puts the two container windows (each 110 x 62) and the partner's check box.
constexpr Rect kOwnOffer{46, 88, 156, 150};
constexpr Rect kPartnerOffer{192, 71, 302, 133};
constexpr Point kOwnCheck{52, 29};
constexpr Point kPartnerCheck{266, 160};

constexpr TextStyle kCaption{.typeface = Typeface::SansBold, .size = 10, .colour = palette::kDarkWood};
constexpr TextStyle kSmallCaption{.typeface = Typeface::SansBold, .size = 9, .colour = palette::kDarkWood};

void Caption(Canvas& canvas, Point pen, std::string_view text, const TextStyle& style = kCaption)
{
    DrawText(canvas, pen, text, style);
}

// Each offer lies in a sunken well a little larger than its container window.
Canvas TradeWindow()
{
    Canvas window = Panel(kTradeWindow);
    DrawText(window, {176, 30}, "Secure Trade", kHeading);
    for (const Rect& offer : {kOwnOffer, kPartnerOffer})
        Well(window, Inset(offer, -3));
    Caption(window, {kOwnOffer.left, kOwnOffer.top - 7}, "Your offer");
    Caption(window, {kPartnerOffer.left, kPartnerOffer.top - 7}, "Their offer");
    Caption(window, {kOwnCheck.x - 2, kOwnCheck.y + kCheckBox.height + 10}, "Accept", kSmallCaption);
    Caption(window, {kPartnerCheck.x - 6, kPartnerCheck.y + kCheckBox.height + 10}, "Accept", kSmallCaption);
    return window;
}

Canvas CheckBox(bool ticked, bool hovered)
{
    Canvas box(kCheckBox);
    Well(box, box.bounds(), hovered ? palette::kParchment : palette::kPlaster);
    box.Frame(box.bounds(), hovered ? palette::kBlue : palette::kInk);
    if (ticked) {
        box.Line({4, 10}, {8, 15}, palette::kGreen, 2);
        box.Line({8, 15}, {16, 4}, palette::kGreen, 2);
    }
    return box;
}

void AddTradePartyArt(DataSet& set)
{
    set.AddGump(2150, TradeWindow());
    set.AddGump(2151, CheckBox(false, false));
    set.AddGump(2152, CheckBox(false, true));
    set.AddGump(2153, CheckBox(true, false));
    set.AddGump(2154, CheckBox(true, true));
    // Okay (249) and Cancel (243) are the options window's foot buttons.
}

const Contribution kTradePartyArt("trade_party_art", AddTradePartyArt);

} // namespace
} // namespace sample
