// The vendor's window. Buying, it lists the items of the vendor's two stock containers with the names and prices that
// the buy list gave them; selling, the entries of the sell list. A double click on a line puts one step of it on the
// shopping list (shop_list.cpp), which the bill shows and sends.
#include "windows/commerce/shop_gump.h"

#include "app/core/exit_list.h"
#include "app/core/strings.h"
#include "net/handlers/targets.h"
#include "render/skip_draw.h"
#include "shared/base/mouse.h"
#include "shared/base/settings.h"
#include "text/font_manager.h"
#include "ui/button_actions.h"
#include "ui/gump_tiles.h"
#include "ui/thumb_gump.h"
#include "windows/commerce/bill_gump.h"
#include "world/container.h"
#include "world/layer.h"
#include "world/mobile.h"

#include <algorithm>

namespace {

constexpr GumpArt kBuyArt = 2160;
constexpr GumpArt kSellArt = 2162;
constexpr GumpArt kThumbArt = 2088;
constexpr GumpArt kBarArt = 57; // then its middle and its right end
constexpr Point kThumbStart{236, 66};
constexpr int kThumbTrackEnd = 188;
constexpr Rect kScrollUpArea{232, 48, 251, 61};
constexpr Rect kScrollDownArea{234, 192, 252, 206};
// Reaches two pixels beyond kListClip on each side, so a press on the rim of the drawn list still
// counts.
constexpr Rect kListArea{30, 58, 228, 236};
constexpr Rect kListClip{32, 60, 226, 234};
constexpr int kFirstLineY = 66;
// Two pixels above kFirstLineY, so the span that Select gives a line begins two pixels above where
// Redraw draws it.
constexpr int kHitTop = 64;
constexpr int kSeparatorHeight = 18;
constexpr int kLeastLineHeight = 44;
constexpr int kPictureX = 32;
constexpr Point kTextOffset{82, 2};
constexpr int kTextWrap = 100;
constexpr int kAvailableRight = 226;
constexpr int kAvailableRise = 29; // above the bottom of the line's 44 pixels
constexpr int kFont = 9;
constexpr Hue kSelectedHue = 33;
constexpr Hue kLineHue = 543;
constexpr Hue kFirstUnhuedItemHue = 60001;
constexpr int kBeyondHuesEntry = 1;
constexpr const char* kShopTag = "shop gump frame0";

// The name comes as a view that need not end in a zero, so its length goes along: "bread" at 6
// gives "bread at 6gp".
std::string LineText(std::string_view name, uint32_t price)
{
    return Format("%.*s at %ugp", static_cast<int>(name.size()), name.data(), price);
}

// Redraw and Select both measure through here; with another wrap width in one of them, presses
// would land on the wrong line.
int TextHeight(const std::string& text)
{
    return FontManager::CalcInfoWrap(kFont, text, kTextWrap).height;
}

// Missing art counts as no height, so such a line falls back on its text and the least line
// height.
int PictureHeight(const ItemArt& art)
{
    return art ? art.height() : 0;
}

// A button without art over the rectangle, edges included.
ButtonLayout AreaButton(const Rect& area, GumpAction action)
{
    return {.at = area.corner(),
            .area = ButtonArea(area.left, area.top, area.right, area.bottom),
            .action = action,
            .mode = ButtonMode::Repeat};
}

// The cast holds because Open hands this action only to a button of the shop itself.
void ShopScrollUp(CGump& shop)
{
    static_cast<CShopGump&>(shop).ScrollUp();
}

void ShopScrollDown(CGump& shop)
{
    static_cast<CShopGump&>(shop).ScrollDown();
}

// One line of the list as it is drawn and hit.
struct ShopLine {
    // May be empty: the line then shows its text and count without a picture.
    ItemArt art;
    Hue hue = 0;
    std::string text;
    // What can still be picked, with the quantity on the shopping list already taken off.
    int available = 0;
};

} // namespace

CShopGump::CShopGump(Point at, CObj& vendor) : CWindowGump("shop gump", at)
{
    Open(at, vendor);
}

// sellMode and the entries are set before Open runs, which chooses the art, the first line and the
// kind of bill by them.
CShopGump::CShopGump(Point at, CObj& vendor, std::vector<ShopSellEntry> entries)
    : CWindowGump("shop gump", at), sellMode(true), sellEntries(std::move(entries))
{
    Open(at, vendor);
}

void CShopGump::Open(Point at, CObj& vendor)
{
    owner = &vendor;
    // Takes the vendor's gump slot when that is free, else secondGump, so a window already open on
    // the vendor keeps its place.
    if (CDynamicObj* pVendor = AsDynamic(&vendor))
        (pVendor->gump ? pVendor->secondGump : pVendor->gump) = this;
    SetBackground(sellMode ? kSellArt : kBuyArt, kShopTag);
    thumb_ = &AddChild<CThumbGump>(ThumbLayout{.at = kThumbStart, .trackEnd = kThumbTrackEnd, .art = kThumbArt});
    thumb_->SetPos(0, 1);
    AddButton(*this, AreaButton(kScrollUpArea, ShopScrollUp));
    AddButton(*this, AreaButton(kScrollDownArea, ShopScrollDown));
    // The list starts at the first item of the stock container. If there is none, firstShownItem
    // stays null and Redraw starts at index 0, which is then the first resale item.
    if (!sellMode) {
        const CContainerObj* pStock = StockContainer(Layer::VendorStock);
        firstShownItem = pStock ? pStock->contents.first() : nullptr;
    }
    Redraw();
    // With the shop at (100, 50) the bill opens at (270, 264), the same offset that PlaceBill
    // keeps when the shop moves.
    bill_ = &OpenTopLevel<CBillGump>(at + kBillOffset, *this, sellMode);
}

CShopGump::~CShopGump()
{
    // Set before the stock goes: RefreshShopItem returns at once for a sent shop, so items leaving
    // the stock can't edit the list or redraw a window that is being destroyed.
    sent = true;
    for (const int layer : {Layer::VendorStock, Layer::VendorResale}) {
        if (CContainerObj* pStock = StockContainer(layer)) {
            const TearDownScope quiet;
            pStock->DeleteContents();
        }
    }
    // Both links are cut before the delete. The bill's destructor deletes the shop it belongs to,
    // so with its link left in place this destructor would be entered a second time.
    if (CBillGump* pBill = bill_) {
        bill_ = nullptr;
        pBill->shop = nullptr;
        delete pBill;
    }
}

CBillGump* CShopGump::bill() const
{
    return bill_;
}

// While the bill is signing, the scroll buttons and AddSelected do nothing. Without a bill the
// answer is false.
bool CShopGump::isSigning() const
{
    const CBillGump* pBill = bill_;
    return pBill && pBill->signing;
}

// Null also when the owner has gone or is no mobile, so callers test the result each time.
CContainerObj* CShopGump::StockContainer(int layer) const
{
    const CMobile* pVendor = AsMobile(owner.get());
    return pVendor ? AsContainer(pVendor->worn(layer)) : nullptr;
}

// Built afresh from the world on each call. The pointers are plain ones, so use the result at once
// and don't keep it. An index runs on across both containers: with three items in the first, index
// 3 is the first item of the second.
std::vector<ShopStockItem> CShopGump::Stock() const
{
    std::vector<ShopStockItem> stock;
    for (const int layer : {Layer::VendorStock, Layer::VendorResale}) {
        if (const CContainerObj* pContainer = StockContainer(layer)) {
            for (CDynamicObj* pItem : pContainer->contents)
                stock.push_back({layer, pItem});
        }
    }
    return stock;
}

CDynamicObj* CShopGump::FindInStock(int layer, Serial item) const
{
    if (const CContainerObj* pStock = StockContainer(layer)) {
        for (CDynamicObj* pItem : pStock->contents) {
            if (pItem->serial == item)
                return pItem;
        }
    }
    return nullptr;
}

// Gives -1 when the top item has left the stock or was never set. Redraw, Select and SetThumb then
// take index 0, while the scroll buttons return without a change.
int CShopGump::FirstShownIndex(const std::vector<ShopStockItem>& stock) const
{
    const CDynamicObj* pFirst = firstShownItem;
    for (size_t i = 0; i < stock.size(); ++i) {
        if (stock[i].pItem == pFirst)
            return static_cast<int>(i);
    }
    return -1;
}

// Works in two passes: both modes first fill the same ShopLine list from the top line on, then one
// loop draws it without knowing the mode.
void CShopGump::Redraw()
{
    const PixelView target = CreateFrameFromArt(kFullFrame, sellMode ? kSellArt : kBuyArt, kShopTag).view();
    std::vector<ShopLine> lines;
    int selectedLine = -1;
    if (sellMode) {
        for (int i = firstShownEntry; i < static_cast<int>(sellEntries.size()); ++i) {
            const ShopSellEntry& entry = sellEntries[static_cast<size_t>(i)];
            // The mark is an index into the lines gathered here, not into the entries: with entry
            // 4 on top and entry 6 selected, selectedLine is 2. It stays -1 when the selection is
            // scrolled off above.
            if (selected && i == selectedEntry)
                selectedLine = static_cast<int>(lines.size());
            lines.push_back({GetItemArt(entry.graphic), entry.hue, LineText(entry.name, entry.price), Available(i)});
        }
    } else {
        const std::vector<ShopStockItem> stock = Stock();
        for (int i = std::max(FirstShownIndex(stock), 0); i < static_cast<int>(stock.size()); ++i) {
            const CDynamicObj& item = *stock[static_cast<size_t>(i)].pItem;
            if (selected && &item == selectedItem.get())
                selectedLine = static_cast<int>(lines.size());
            lines.push_back({ItemArt(item.GetArtImage()), item.hue, LineText(item.shopName, item.shopPrice),
                             Available(stock[static_cast<size_t>(i)])});
        }
    }

    int y = kFirstLineY;
    // Moves y on even when the bar no longer fits, so the layout doesn't depend on what is
    // visible. The bar needs its 18 pixels above the clip's bottom of 234, so the last y that
    // draws one is 215.
    const auto drawBar = [&] {
        if (y + kSeparatorHeight < kListClip.bottom)
            DrawSeparatorBar(kBarArt, kListClip, {kPictureX, y}, kListClip.width(), 0, target);
        y += kSeparatorHeight;
    };
    // A line that begins inside the clip is still drawn, cut off at the bottom; the first one that
    // begins below it ends the loop.
    for (size_t i = 0; i < lines.size() && y <= kListClip.bottom; ++i) {
        const ShopLine& line = lines[i];
        if (i > 0)
            drawBar();
        const int textHeight = TextHeight(line.text);
        const int tallest = std::max(PictureHeight(line.art), textHeight);
        const int lineHeight = std::max(tallest, kLeastLineHeight);
        if (line.art) {
            const Hue hue = line.hue;
            // The table entry is one below the hue, so hue 34 uses 33; hues from
            // kFirstUnhuedItemHue up share one fixed entry. Hue 0 is drawn with the plain
            // operation below instead of PixelHue.
            gDrawHue = hue < kFirstUnhuedItemHue ? hue - 1 : kBeyondHuesEntry;
            SkipDrawHandler::SetTarget(target);
            // Centres by the taller of picture and text: with tallest 30 the picture starts 7
            // pixels down. Lines of 44 or more get no drop.
            const int drop = tallest < kLeastLineHeight ? (kLeastLineHeight - tallest) / 2 : 0;
            const PixelOp plain = gUse565 ? PixelTo565 : PixelCopy;
            SkipDrawHandler::DrawClipped(hue == 0 ? plain : PixelHue, line.art, kListClip, {kPictureX, y + drop});
        }
        const TextStyle style{.font = kFont, .hue = static_cast<int>(i) == selectedLine ? kSelectedHue : kLineHue};
        FontManager::DrawstringBuf({kTextOffset.x, y + kTextOffset.y}, style, line.text, {.width = kTextWrap}, target,
                                   kListClip);
        const std::string available = Format("%d", line.available);
        const TextMetrics metrics = FontManager::CalcInfo(kFont, available);
        // Right-aligned, so counts of different widths end at the same x. In a line of 44 the
        // baseline lies 15 pixels plus the font's own below y; in a taller line it moves down with
        // the bottom.
        FontManager::DrawStringBufLine({kAvailableRight - metrics.width,
                                        y + std::max(lineHeight, kLeastLineHeight) + metrics.baseLine - kAvailableRise},
                                       style, available, target, kListClip);
        y += lineHeight;
    }
    // The loop draws bars between lines only; this one closes the list under its last line.
    if (!lines.empty())
        drawBar();
}

// For the scroll buttons, which move the list and must bring the thumb after it. HandleScroll
// doesn't call it, since there the thumb has moved first.
void CShopGump::SetThumb()
{
    if (!thumb_)
        return;
    if (sellMode) {
        thumb_->SetPos(firstShownEntry, static_cast<int>(sellEntries.size()));
        return;
    }
    const std::vector<ShopStockItem> stock = Stock();
    thumb_->SetPos(std::max(FirstShownIndex(stock), 0), static_cast<int>(stock.size()));
}

void CShopGump::ScrollUp()
{
    if (isSigning())
        return;
    if (sellMode) {
        firstShownEntry -= firstShownEntry > 0 ? 1 : 0;
    } else {
        const std::vector<ShopStockItem> stock = Stock();
        const int index = FirstShownIndex(stock);
        if (index < 0)
            return;
        ShowFrom(stock, std::max(index - 1, 0));
    }
    Redraw();
    SetThumb();
}

void CShopGump::ScrollDown()
{
    if (isSigning())
        return;
    if (sellMode) {
        // Stops with the last entry on top. The size is cast before the subtraction: for an empty
        // list the limit is -1 and nothing moves, where an unsigned 0 - 1 would wrap to a huge
        // limit.
        firstShownEntry += firstShownEntry < static_cast<int>(sellEntries.size()) - 1 ? 1 : 0;
    } else {
        const std::vector<ShopStockItem> stock = Stock();
        const int index = FirstShownIndex(stock);
        if (index < 0)
            return;
        // A found index means that the stock isn't empty, so the upper limit is at least 0.
        ShowFrom(stock, std::min(index + 1, static_cast<int>(stock.size()) - 1));
    }
    Redraw();
    SetThumb();
}

// Buying remembers the item and not its index, so the same item stays on top when others enter or
// leave the stock. The index must lie within the stock unless that is empty.
void CShopGump::ShowFrom(const std::vector<ShopStockItem>& stock, int index)
{
    firstShownItem = stock.empty() ? nullptr : stock[static_cast<size_t>(index)].pItem;
}

void CShopGump::HandleScroll(int offset, int range, CThumbGump&)
{
    const int count = sellMode ? static_cast<int>(sellEntries.size()) : static_cast<int>(Stock().size());
    if (count == 0)
        return;
    // Offset 50 of range 120 over 10 lines gives 500 / 120 = 4. At the full range the quotient
    // equals the count, hence the limit to the last line; the 64-bit product can't overflow, and a
    // range of 0 divides by 1.
    const int index = std::min(static_cast<int>(static_cast<int64_t>(offset) * count / std::max(range, 1)), count - 1);
    if (sellMode)
        firstShownEntry = index;
    else
        ShowFrom(Stock(), index);
    Redraw();
}

// Each line takes its height and the separator's from where the first line's span begins.
void CShopGump::Select(Point at)
{
    if (!kListArea.contains(at) || at.y < kHitTop)
        return;
    int y = kHitTop;
    // Adds up heights from call to call, so it must be asked once for each line, in order from the
    // top one. With lines of 44 the first takes y 64 to 125 and the second 126 to 187; the
    // separator belongs to the line above it.
    const auto hit = [&](const ItemArt& art, const std::string& text) {
        y += std::max({PictureHeight(art), TextHeight(text), kLeastLineHeight}) + kSeparatorHeight;
        return at.y < y;
    };
    if (sellMode) {
        for (int i = firstShownEntry; i < static_cast<int>(sellEntries.size()); ++i) {
            const ShopSellEntry& entry = sellEntries[static_cast<size_t>(i)];
            if (hit(GetItemArt(entry.graphic), LineText(entry.name, entry.price))) {
                selectedEntry = i;
                selected = true;
                break;
            }
        }
    } else {
        const std::vector<ShopStockItem> stock = Stock();
        for (int i = std::max(FirstShownIndex(stock), 0); i < static_cast<int>(stock.size()); ++i) {
            const CDynamicObj& item = *stock[static_cast<size_t>(i)].pItem;
            if (hit(ItemArt(item.GetArtImage()), LineText(item.shopName, item.shopPrice))) {
                selectedItem = stock[static_cast<size_t>(i)].pItem;
                // Kept with the item because AddToShoppingList looks in one container only and
                // needs to know which.
                selectedLayer = stock[static_cast<size_t>(i)].layer;
                selected = true;
                break;
            }
        }
    }
    if (selected)
        Redraw();
}

void CShopGump::HandleLButtonDown(Point at)
{
    BringToFront();
    // Cleared before Select, which only ever sets it. HandleMouseDrag reads it: a press on a line
    // picks that line, a press elsewhere lets the player drag the window.
    selected = false;
    click.Press(at);
    BeginDrag(at);
    Select(at);
}

void CShopGump::PlaceBill()
{
    // Move takes a distance, so this is the wanted place less the present one. A shop dragged to
    // (120, 80) with its bill still at (270, 264) moves the bill by (20, 30).
    if (CBillGump* pBill = bill_)
        pBill->Move(position + kBillOffset - pBill->position, false);
}

void CShopGump::HandleMouseDrag(Point at)
{
    click.Drag(at);
    if (!dragging || selected)
        return;
    Move(at - grab);
    PlaceBill();
}

void CShopGump::HandleLButtonUp(Point)
{
    dragging = false;
    // Watches the window across AddSelected: should that end it, self is null and the mouse
    // capture is left alone.
    const Weak<CGump> self = this;
    if (click.Release() && selected && !isSigning())
        AddSelected();
    if (self)
        MouseManager::SetCapture(nullptr);
}

void CShopGump::HandleMouseTick()
{
    if (click.Tick() != ClickTimeout::Click)
        return;
    // A single click on a stock line answers a waiting target cursor with that item. Sell entries
    // are plain data without an object to hand over, so selling is left out.
    if (gTargeting && gTargetCallback && selected && !sellMode && selectedItem)
        gTargetCallback(selectedItem.get());
}

void CShopGump::AddSelected()
{
    if (isSigning())
        return;
    const int step = NextQuantityStep(*this);
    if (sellMode) {
        if (!sellEntries.empty())
            ChangeSellQuantity(selectedEntry, step);
    } else if (selected && selectedItem) {
        AddToShoppingList(selectedLayer, selectedItem->serial, step);
    }
    // The available count on the line depends on the shopping list: with 20 in stock and a step of
    // 5, the line now shows 15.
    Redraw();
}

CGump* NewShopGump(Point at, CObj& vendor)
{
    return new CShopGump(at, vendor);
}

CGump* BillOfShop(const CGump& shop)
{
    // The type is checked before the cast, so any other window may be passed and gives null.
    return shop.IsShopGump() ? static_cast<const CShopGump&>(shop).bill() : nullptr;
}
