/*
 * Shows a shop window's shopping list as a bill and lets the player change, clear and sign it. The
 * list belongs to the shop; the bill keeps a weak link to it, the first shown line and a stored
 * total. Button actions pass through small free functions to the bill's methods, which ask the
 * shop to change its list. Redraw paints from that list and then fits the quantity buttons to it,
 * but it prints the stored total, so ComputeTotal must run before it when the list has changed.
 * Signing blocks the scroll and quantity buttons while Update reveals the name, and its end makes
 * the shop send. Bill and shop are dragged together, and closing the bill deletes the shop.
 */
#include "windows/commerce/bill_gump.h"

#include "app/core/strings.h"
#include "render/skip_draw.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "ui/button_actions.h"
#include "ui/thumb_gump.h"
#include "windows/commerce/shop_gump.h"

#include <algorithm>
#include <set>

namespace {

constexpr GumpArt kBuyArt = 2161;
constexpr GumpArt kSellArt = 2163;
constexpr GumpArt kThumbArt = 2088;
constexpr GumpArt kIncreaseArt = 55;
constexpr GumpArt kDecreaseArt = 56;
constexpr Point kThumbStart{236, 66};
constexpr int kThumbTrackEnd = 154;
constexpr Rect kScrollUpArea{232, 50, 251, 62};
constexpr Rect kScrollDownArea{232, 156, 251, 171};
constexpr Rect kSignArea{34, 196, 54, 218};
constexpr Rect kClearArea{207, 200, 223, 215};
constexpr Rect kListClip{34, 68, 226, 154};
// The list area runs from 68 to 154, so lines start at 68, 96 and 124, and a fourth at 152 shows
// just its top edge before the clip cuts it.
constexpr int kLineStep = 28;
constexpr int kQuantityX = 34;
constexpr int kNameX = 64;
constexpr int kNameRight = 186;
constexpr int kPriceDrop = 13;
constexpr int kButtonTop = 76; // of the first shown line's pair
constexpr int kTallestButton = 17;
constexpr int kIncreaseX = 186;
constexpr int kDecreaseX = 206;
constexpr Point kBuyTotal{70, 171};
constexpr Point kGold{188, 171};
constexpr Point kSellTotal{188, 172};
constexpr Point kSignatureAt{72, 194};
constexpr int kFont = 9;
constexpr int kSignatureFont = 5;
constexpr Hue kLineHue = 543;
constexpr const char* kBillTag = "bill gump frame0";
constexpr const char* kNoName = "NoName";

CBillGump& BillOf(CGump& window)
{
    return static_cast<CBillGump&>(window);
}

void BillScrollUp(CGump& bill)
{
    BillOf(bill).ScrollUp();
}

void BillScrollDown(CGump& bill)
{
    BillOf(bill).ScrollDown();
}

void BillIncrease(CGump& bill)
{
    BillOf(bill).ChangeQuantity(1);
}

void BillDecrease(CGump& bill)
{
    BillOf(bill).ChangeQuantity(-1);
}

void BillSign(CGump& bill)
{
    BillOf(bill).Sign();
}

void BillClear(CGump& bill)
{
    BillOf(bill).Clear();
}

// The button gets an area but no art, since the background picture already shows what is pressed
// there.
ButtonLayout AreaButton(const Rect& area, GumpAction action, ButtonMode mode)
{
    return {.at = area.corner(),
            .area = ButtonArea(area.left, area.top, area.right, area.bottom),
            .action = action,
            .mode = mode};
}

// The scroll, sign and clear buttons are children too, so the action tells the quantity buttons
// apart. The type test comes first because the cast relies on it.
bool IsQuantityButton(const CGump& child)
{
    if (!child.IsButtonGump())
        return false;
    const GumpAction action = static_cast<const CButtonGump&>(child).action;
    return action == BillIncrease || action == BillDecrease;
}

// Measured on a fixed sample with a tall letter and a descender, so that all lines share one base
// line whatever their text.
int BaseLine()
{
    return FontManager::CalcInfo(kFont, "Aq").baseLine;
}

} // namespace

CBillGump::CBillGump(Point at, CShopGump& shopWindow, bool selling)
    : CWindowGump("bill gump", at), shop(&shopWindow), sellMode(selling)
{
    SetBackground(sellMode ? kSellArt : kBuyArt, kBillTag);
    thumb_ = &AddChild<CThumbGump>(ThumbLayout{.at = kThumbStart, .trackEnd = kThumbTrackEnd, .art = kThumbArt});
    thumb_->SetPos(0, 1);
    const ButtonLayout buttons[] = {
        AreaButton(kScrollUpArea, BillScrollUp, ButtonMode::Repeat),
        AreaButton(kScrollDownArea, BillScrollDown, ButtonMode::Repeat),
        AreaButton(kSignArea, BillSign, ButtonMode::Click),
        AreaButton(kClearArea, BillClear, ButtonMode::Click),
    };
    AddButtons(*this, buttons);
    // The total must be ready here, as Redraw prints the stored value.
    ComputeTotal();
    Redraw();
}

// The link is cut on both sides before the shop is deleted, so that its destruction does not lead
// back to this half-destroyed bill.
CBillGump::~CBillGump()
{
    if (CShopGump* pShop = shop) {
        shop = nullptr;
        pShop->DetachBill();
        delete pShop;
    }
}

// Three items at 12 and two at 5 give 36 + 10 = 46. Without a shop the total is 0.
void CBillGump::ComputeTotal()
{
    total = 0;
    if (const CShopGump* pShop = shop) {
        for (const ShopListNode& node : pShop->shoppingList)
            total += static_cast<uint32_t>(node.quantity) * pShop->PriceOf(node);
    }
}

void CBillGump::Redraw()
{
    // The frame is made anew from the art, which wipes the old text and any part of a signature.
    const PixelView target = CreateFrameFromArt(kFullFrame, sellMode ? kSellArt : kBuyArt, kBillTag).view();
    const CShopGump* pShop = shop;
    if (!pShop)
        return;
    const int baseLine = BaseLine();
    const TextStyle line{.font = kFont, .hue = kLineHue};
    const Rect nameClip{kListClip.left, kListClip.top, kNameRight, kListClip.bottom};
    const std::vector<ShopListNode>& list = pShop->shoppingList;
    for (size_t i = firstLine, y = kListClip.top; i < list.size() && static_cast<int>(y) <= kListClip.bottom;
         ++i, y += kLineStep) {
        const int top = static_cast<int>(y);
        const ShopListNode& node = list[i];
        FontManager::DrawStringBufLine({kQuantityX, top + baseLine}, line, Format("%d", node.quantity), target,
                                       kListClip);
        FontManager::DrawStringBufEllips({kNameX, top + baseLine}, line, pShop->NameOf(node), target, nameClip);
        FontManager::DrawStringBufLine({kNameX, top + baseLine + kPriceDrop}, line,
                                       Format("at %u g.p.", pShop->PriceOf(node)), target, kListClip);
    }
    const TextStyle ink{.font = kFont, .hue = kInkHue};
    const Rect all = bounds();
    if (sellMode) {
        FontManager::DrawStringBufLine({kSellTotal.x, kSellTotal.y + baseLine}, ink, Format("%u", total), target, all);
    } else {
        FontManager::DrawStringBufLine({kBuyTotal.x, kBuyTotal.y + baseLine}, ink, Format("%u", total), target, all);
        FontManager::DrawStringBufLine({kGold.x, kGold.y + baseLine}, ink, Format("%u", pShop->gold), target, all);
    }
    LayoutQuantityFields();
}

// A held button keeps its place on its line, so its repeat goes on while the list changes around it.
void CBillGump::LayoutQuantityFields()
{
    const CShopGump* pShop = shop;
    // Each quantity button carries its item's serial as its id, and the place of that serial in
    // this list gives the row. Scrolling from A, B, C to B, C, D deletes A's pair, moves B's from
    // 104 up to 76 and makes a new pair for D at 132.
    std::vector<int> shown; // the serials of the lines that have buttons, by their row
    if (pShop) {
        for (size_t i = firstLine; i < pShop->shoppingList.size(); ++i)
            shown.push_back(static_cast<int>(pShop->shoppingList[i].item));
    }
    const auto rowOf = [&](int serial) -> int {
        const auto found = std::find(shown.begin(), shown.end(), serial);
        return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
    };
    const auto topOf = [](int row) { return kButtonTop + kLineStep * row; };
    std::set<std::pair<int, bool>> placed;
    for (CGump* pChild : children()) {
        if (!IsQuantityButton(*pChild))
            continue;
        auto& button = static_cast<CButtonGump&>(*pChild);
        const int row = rowOf(button.id.value_or(0));
        // Rows start at 76, 104 and 132; a fourth would start at 160, past the list's end at 154,
        // so it gets no buttons.
        if (row < 0 || topOf(row) > kListClip.bottom) {
            delete &button;
            continue;
        }
        button.position.y = topOf(row);
        button.size.height = std::min(kTallestButton, kListClip.bottom - topOf(row));
        placed.insert({row, button.action == BillIncrease});
    }
    // Fills in just the buttons that the first pass did not find. Making all of them anew would
    // destroy the one being held down.
    for (int row = 0; row < static_cast<int>(shown.size()) && topOf(row) <= kListClip.bottom; ++row) {
        for (const bool increase : {true, false}) {
            if (placed.contains({row, increase}))
                continue;
            CButtonGump& button = AddButton(*this, {.at = {increase ? kIncreaseX : kDecreaseX, topOf(row)},
                                                    .art = {.normal = increase ? kIncreaseArt : kDecreaseArt},
                                                    .action = increase ? BillIncrease : BillDecrease,
                                                    .mode = ButtonMode::Repeat,
                                                    .id = shown[static_cast<size_t>(row)]});
            button.size.height = std::min({button.size.height, kTallestButton, kListClip.bottom - topOf(row)});
        }
    }
}

void CBillGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    const Rect view = screenRect();
    DrawPixels(frame(), clip.clipped(view), PixelCopyTransparent);
    // Children other than the thumb are clipped to the list area, so quantity buttons do not paint
    // over the rest of the bill. The thumb lies to the right of that area and gets the whole
    // window.
    const Rect list = kListClip.moved(screenPosition()).clipped(clip);
    for (CGump* pChild : childrenBackToFront())
        pChild->Draw(pChild->IsThumbGump() ? clip.clipped(view) : list);
}

void CBillGump::SetThumb()
{
    if (const CShopGump* pShop = shop; pShop && thumb_)
        thumb_->SetPos(static_cast<int>(firstLine), static_cast<int>(pShop->shoppingList.size()));
}

void CBillGump::ScrollUp()
{
    // The index is unsigned, so stepping below 0 would wrap round to a huge line number.
    if (signing || firstLine == 0)
        return;
    --firstLine;
    Redraw();
    SetThumb();
}

void CBillGump::ScrollDown()
{
    const CShopGump* pShop = shop;
    // The last line may be scrolled up to the top: with 5 lines firstLine stops at 4. Adding 1 on
    // the left, instead of subtracting it from the size, keeps an empty list from wrapping.
    if (signing || !pShop || firstLine + 1 >= pShop->shoppingList.size())
        return;
    ++firstLine;
    Redraw();
    SetThumb();
}

void CBillGump::HandleScroll(int offset, int range, CThumbGump&)
{
    const CShopGump* pShop = shop;
    if (!pShop || pShop->shoppingList.empty())
        return;
    const auto count = static_cast<int64_t>(pShop->shoppingList.size());
    firstLine = static_cast<size_t>(std::min(int64_t{offset} * count / std::max(range, 1), count - 1));
    Redraw();
}

void CBillGump::ChangeQuantity(int sign)
{
    CShopGump* pShop = shop;
    if (signing || !pShop)
        return;
    // The id of the pressed button is the item's serial, which leads back to its line even if the
    // list has moved since.
    const ShopListNode* pNode = pShop->FindNode(static_cast<Serial>(lastButtonId));
    if (!pNode)
        return;
    // A copy, because the calls below may remove the line or move the list in memory.
    const ShopListNode node = *pNode;
    const int change = sign * NextQuantityStep(*this);
    if (pShop->sellMode)
        pShop->ChangeSellQuantity(node.entry, change);
    else
        pShop->AddToShoppingList(node.layer, node.item, change);
    // The link is read again in case the change has closed the shop.
    if (CShopGump* pStill = shop)
        pStill->Redraw();
}

// Just starts the signature; Update writes it and then has the list sent. A second press while it
// is being written is ignored, so it cannot start over.
void CBillGump::Sign()
{
    if (signing)
        return;
    signing = true;
    signatureWidth = 0;
}

// The list empties line by line, as the minus buttons would empty it.
void CBillGump::Clear()
{
    CShopGump* pShop = shop;
    if (!pShop)
        return;
    while (!pShop->shoppingList.empty()) {
        // Copied for the same reason as in ChangeQuantity: the line is still compared after the
        // shop may have dropped it.
        const ShopListNode node = pShop->shoppingList.front();
        if (pShop->sellMode)
            pShop->ChangeSellQuantity(node.entry, -node.quantity);
        else
            pShop->AddToShoppingList(node.layer, node.item, -node.quantity);
        // Without this the loop would never end on a line that the shop leaves in place.
        if (!pShop->shoppingList.empty() && pShop->shoppingList.front().item == node.item)
            pShop->shoppingList.erase(pShop->shoppingList.begin()); // one whose stock has gone
    }
    firstLine = 0;
    ComputeTotal();
    Redraw();
    pShop->Redraw();
    if (thumb_)
        thumb_->SetPos(0, 1);
}

void CBillGump::Update()
{
    if (!signing)
        return;
    if (CApp::name.empty())
        CApp::name = kNoName;
    // A name 60 pixels wide gives 62. Updates reveal 6, 12 and so on up to 60, and the eleventh
    // reaches 62 and finishes. Names too wide for the space stop at 124.
    const int wanted = std::min(FontManager::CalcInfo(kSignatureFont, CApp::name).width + 2, kWidestSignature);
    const int before = signatureWidth;
    signatureWidth = std::min(signatureWidth + kSignatureStep, wanted);
    DrawSignature();
    if (before + kSignatureStep < wanted)
        return;
    // The state is reset before the shop sends, and nothing of the bill is used afterwards, so it
    // does not matter here what sending does to the windows.
    signing = false;
    if (CShopGump* pShop = shop)
        pShop->Send();
}

// The whole name is drawn into a scratch bitmap and its left part copied to the bill. As each step
// copies from the left edge again, a Redraw in the middle of signing loses nothing for long.
void CBillGump::DrawSignature()
{
    const TextMetrics metrics = FontManager::CalcInfo(kSignatureFont, CApp::name);
    const int width = std::min(metrics.width + 2, kWidestSignature);
    Bitmap scratch({width, metrics.height}, "signature");
    FontManager::DrawStringBufLine({0, metrics.baseLine}, {.font = kSignatureFont, .hue = kInkHue}, CApp::name, scratch,
                                   scratch.view().bounds());
    const Rect shown = Rect::At(kSignatureAt, {signatureWidth, metrics.height});
    BlitBitmapClipped(PixelCopyTransparent, scratch, shown, kSignatureAt, frame());
}

void CBillGump::HandleLButtonDown(Point at)
{
    if (CShopGump* pShop = shop)
        pShop->BringToFront();
    else
        BringToFront();
    click.Press(at);
    BeginDrag(at);
}

void CBillGump::HandleMouseDrag(Point at)
{
    click.Drag(at);
    if (!dragging)
        return;
    // The pointer's place is relative to the bill, so its distance from the grabbed point is how
    // far to move.
    Move(at - grab);
    // The shop is moved by the gap between where it should lie beside the bill and where it is, so
    // the two cannot drift apart.
    if (CShopGump* pShop = shop)
        pShop->Move(position - CShopGump::kBillOffset - pShop->position, false);
}

void CBillGump::HandleLButtonUp(Point)
{
    dragging = false;
    click.Release();
    MouseManager::SetCapture(nullptr);
}
