/*
 * Runs a bulletin board and a trader from tables of sample data. Serve registers the handlers;
 * Arrive fills messages_ and goods_ afresh and puts the board and the trader before the player.
 * Opening the board lists only serials, for which the client then asks summaries and bodies one by
 * one; opening the shop sends the goods, their prices and, last, the window that shows them.
 * Method names take the trader's side: Sell handles what the player buys and Buy what the player
 * sells.
 */
#include "standin/market.h"

#include "sampledata/content/containers.h"
#include "sampledata/content/market_stall.h"
#include "standin/belongings.h"
#include "standin/town.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace standin {
namespace {

namespace market = sample::market;

constexpr uint8_t kDoubleClick = 0x06;
constexpr uint8_t kAsciiSpeechRequest = 0x03;
constexpr uint8_t kUnicodeSpeechRequest = 0xAD;
constexpr uint8_t kAsciiSpeech = 0x1C;
constexpr uint8_t kDeleteObject = 0x1D;
constexpr uint8_t kOpenContainer = 0x24;
constexpr uint8_t kContainerItem = 0x25;
constexpr uint8_t kBuyItems = 0x3B;
constexpr uint8_t kContents = 0x3C;
constexpr uint8_t kBulletinBoard = 0x71;
constexpr uint8_t kBuyList = 0x74;
constexpr uint8_t kSellList = 0x9E;
constexpr uint8_t kSellItems = 0x9F;

constexpr uint32_t kSerialBits = 0x7FFFFFFF;
constexpr uint16_t kShopWindow = 48;
constexpr uint8_t kStockLayer = 26;
constexpr uint8_t kResaleLayer = 27;
constexpr uint8_t kCloseShop = 0;
constexpr size_t kNameSize = 30;
constexpr uint16_t kTraderHue = 53;
constexpr uint16_t kSpeechFont = 3;

enum BoardAction : uint8_t {
    kOpenBoard = 0,
    kSummary = 1,
    kBody = 2,
    kAskBody = 3,
    kAskSummary = 4,
    kPost = 5,
    kRemove = 6
};

// The client keeps a vendor's stock in the order of x, so each piece lies further right than the one before.
constexpr int kGoodsSpacing = 12;

// The length byte counts the closing zero too: "Today" goes out as 6 and then six bytes, so text
// may have at most 254 characters. Handing back the packet lets calls nest, the innermost being
// written first.
Make& Counted(Make& packet, const std::string& text)
{
    return packet.u8(static_cast<uint32_t>(text.size() + 1)).text(text);
}

// Reads what Counted writes and moves at behind it: a length of 6 at offset 12 covers 13 to 18 and
// leaves at on 19. The text is cut at its first zero byte; a length of 0 moves at by one.
std::string CountedAt(const Received& packet, size_t& at)
{
    const size_t length = packet.u8(at);
    std::string text = packet.text(at + 1, length);
    at += 1 + length;
    return text.substr(0, text.find('\0'));
}

Make& AddContentsEntry(Make& packet, uint32_t serial, uint16_t graphic, uint16_t amount, int x, uint32_t container,
                       uint16_t hue)
{
    return packet.u32(serial)
        .u16(graphic)
        .u8(0)
        .u16(amount)
        .u16(static_cast<uint32_t>(x))
        .u16(40)
        .u32(container)
        .u16(hue);
}

} // namespace

Market::Market(Server& server, std::string playerName) : server_(server), playerName_(std::move(playerName)) {}

void Market::Serve()
{
    server_.AlsoOn(kDoubleClick, [this](const Received& request) { Open(request); });
    server_.AlsoOn(kBulletinBoard, [this](const Received& request) { AnswerBoard(request); });
    server_.AlsoOn(kBuyItems, [this](const Received& request) { Sell(request); });
    server_.AlsoOn(kSellItems, [this](const Received& request) { Buy(request); });
    for (const uint8_t speech : {kAsciiSpeechRequest, kUnicodeSpeechRequest}) {
        server_.AlsoOn(speech, [this, speech](const Received& request) {
            const bool ascii = speech == kAsciiSpeechRequest;
            std::string said;
            if (ascii) {
                said = request.text(8);
            } else {
                for (const char16_t c : request.unicode(12))
                    said += c < 0x80 ? static_cast<char>(c) : '?';
            }
            std::transform(said.begin(), said.end(), said.begin(), [](unsigned char c) { return std::tolower(c); });
            if (said.find("sell") != std::string::npos)
                OfferToBuy();
        });
    }
}

void Market::Arrive()
{
    messages_.clear();
    nextMessage_ = kFirstMessage;
    std::vector<uint32_t> serials;
    for (const market::Post& post : market::kPosts) {
        // replyTo is an index into the posts handled so far, or below zero for one that begins a
        // thread. A reply must therefore come after its parent in the table; at() throws
        // otherwise.
        Message message{.parent = post.replyTo < 0 ? 0 : serials.at(static_cast<size_t>(post.replyTo)),
                        .poster = post.pPoster,
                        .subject = post.pSubject,
                        .time = post.pTime};
        for (const char* pLine : post.lines) {
            if (pLine)
                message.lines.emplace_back(pLine);
        }
        serials.push_back(nextMessage_);
        messages_[nextMessage_++] = std::move(message);
    }
    goods_.clear();
    uint32_t serial = kFirstGoods;
    using Shelf = std::pair<uint32_t, std::span<const market::Goods>>;
    // The serial runs on from the first shelf into the second, so no two goods share one, and the
    // container tells the shelves apart.
    for (const auto& [container, list] : {Shelf{kStock, market::kStock}, Shelf{kResale, market::kResale}}) {
        for (const market::Goods& goods : list) {
            goods_[serial++] = Goods{.container = container,
                                     .graphic = static_cast<uint16_t>(goods.graphic),
                                     .amount = static_cast<uint16_t>(goods.amount),
                                     .hue = goods.hue,
                                     .price = goods.price,
                                     .name = goods.pName};
        }
    }

    server_.Send(GroundItem({.serial = kBoard,
                             .graphic = market::BoardGraphic,
                             .x = market::kBoardAt.x,
                             .y = market::kBoardAt.y,
                             .z = market::kBoardAt.z}));
    namespace town = sample::town;
    // The trader wears the two containers like clothes, on layers of their own. The client so
    // knows kStock and kResale before OpenShop sends contents and prices for them.
    server_.Send(DressedMobile({.serial = kTrader,
                                .body = town::body::Man,
                                .x = market::kTraderAt.x,
                                .y = market::kTraderAt.y,
                                .z = market::kTraderAt.z,
                                .direction = market::kTraderDirection,
                                .hue = town::hue::Tanned,
                                .notoriety = 1},
                               {{kTrader + 1, town::item::Shirt, town::slot::Shirt, town::hue::Green},
                                {kTrader + 2, town::item::Trousers, town::slot::Trousers, town::hue::Brown},
                                {kTrader + 3, town::item::Shoes, town::slot::Shoes, 0},
                                {kTrader + 4, town::item::ShortHair, town::slot::Hair, town::hue::Brown},
                                {kStock, market::StockGraphic, kStockLayer, 0},
                                {kResale, market::StockGraphic, kResaleLayer, 0}}));
}

void Market::Open(const Received& request)
{
    const uint32_t serial = request.u32(1) & kSerialBits;
    if (serial == kBoard)
        OpenBoard();
    else if (serial == kTrader)
        OpenShop();
}

void Market::OpenBoard()
{
    server_.Send(Make(kBulletinBoard).u8(kOpenBoard).u32(kBoard).text(market::kBoardTitle));
    Make contents(kContents);
    contents.u16(static_cast<uint32_t>(messages_.size()));
    for (const auto& [serial, message] : messages_)
        AddContentsEntry(contents, serial, market::MessageGraphic, 1, 0, kBoard, 0);
    server_.Send(contents);
}

void Market::AnswerBoard(const Received& request)
{
    const uint8_t action = request.u8(3);
    const uint32_t message = request.u32(8);
    const auto found = messages_.find(message);
    // Posting comes before the lookup is tested: its request names the message replied to, and for
    // a new thread there is none to find.
    if (action == kPost)
        return Post(request);
    if (found == messages_.end())
        return;
    const Message& shown = found->second;
    if (action == kAskSummary) {
        Make summary(kBulletinBoard);
        summary.u8(kSummary).u32(kBoard).u32(message).u32(shown.parent);
        Counted(Counted(Counted(summary, shown.poster), shown.subject), shown.time);
        server_.Send(summary);
    } else if (action == kAskBody) {
        Make body(kBulletinBoard);
        body.u8(kBody).u32(kBoard).u32(message);
        Counted(Counted(Counted(body, shown.poster), shown.subject), shown.time);
        body.u16(sample::town::body::Man)
            .u16(sample::town::hue::Fair)
            .u8(0)
            .u8(static_cast<uint32_t>(shown.lines.size()));
        for (const std::string& line : shown.lines)
            Counted(body, line);
        server_.Send(body);
    } else if (action == kRemove) {
        const bool replied = std::any_of(messages_.begin(), messages_.end(),
                                         [&](const auto& entry) { return entry.second.parent == message; });
        // The player may remove only their own message, and only while nobody has replied, since
        // the replies would be left with a parent that is gone.
        if (shown.poster != playerName_ || replied)
            return;
        messages_.erase(found);
        server_.Send(Make(kDeleteObject).u32(message));
    }
}

// A reply to a reply is put under the message that began the thread.
void Market::Post(const Received& request)
{
    uint32_t parent = request.u32(8);
    // If message 2 answers message 1, a reply to 2 gets parent 1. A parent that is not on the
    // board becomes 0, and the post begins a thread.
    const auto replied = messages_.find(parent);
    if (replied == messages_.end())
        parent = 0;
    else if (replied->second.parent != 0)
        parent = replied->second.parent;
    // The subject starts at 12, then comes a byte with the number of lines, then the lines, each
    // with its own length; at must pass them in this order.
    size_t at = 12;
    Message message{.parent = parent, .poster = playerName_, .time = "Today"};
    message.subject = CountedAt(request, at);
    const int count = request.u8(at++);
    for (int i = 0; i < count; ++i)
        message.lines.push_back(CountedAt(request, at));
    const uint32_t serial = nextMessage_++;
    messages_[serial] = std::move(message);
    server_.Send(
        Make(kContainerItem).u32(serial).u16(market::MessageGraphic).u8(0).u16(1).u16(0).u16(0).u32(kBoard).u16(0));
}

void Market::OpenShop()
{
    Make contents(kContents);
    contents.u16(static_cast<uint32_t>(goods_.size()));
    int x = kGoodsSpacing;
    for (const auto& [serial, goods] : goods_) {
        // The x count runs on over both containers: 12, 24, 36 and so on. It still rises within
        // each, which is all that the order needs.
        AddContentsEntry(contents, serial, goods.graphic, goods.amount, x, goods.container, goods.hue);
        x += kGoodsSpacing;
    }
    server_.Send(contents);
    for (const uint32_t container : {kStock, kResale}) {
        Make prices(kBuyList);
        prices.u32(container);
        std::vector<const Goods*> listed;
        // The price list gives no serials for the goods, so prices are matched to goods by their
        // order. Both loops walk goods_ unchanged to keep the two in step.
        for (const auto& [serial, goods] : goods_) {
            if (goods.container == container)
                listed.push_back(&goods);
        }
        prices.u8(static_cast<uint32_t>(listed.size()));
        for (const Goods* pGoods : listed)
            Counted(prices.u32(pGoods->price), pGoods->name);
        server_.Send(prices);
    }
    server_.Send(Make(kOpenContainer).u32(kTrader).u16(kShopWindow));
}

void Market::OfferToBuy()
{
    Make offer(kSellList);
    offer.u32(kTrader).u16(static_cast<uint32_t>(std::size(market::kWanted)));
    for (const market::Wanted& wanted : market::kWanted) {
        const sample::Belonging& belonging = sample::kBackpackContents[wanted.belonging];
        const std::string name = wanted.pName;
        // The serial is rebuilt from the index in the backpack table, so Belongings must number
        // its items from kFirstBelonging in the same order.
        offer.u32(Belongings::kFirstBelonging + static_cast<uint32_t>(wanted.belonging))
            .u16(static_cast<uint32_t>(belonging.graphic))
            .u16(belonging.hue)
            .u16(static_cast<uint32_t>(belonging.amount))
            .u16(wanted.price)
            .u16(static_cast<uint32_t>(name.size()))
            .bytes(DataView(reinterpret_cast<const uint8_t*>(name.data()), name.size()));
    }
    server_.Send(offer);
}

// The player buys: the stock shrinks by what was bought, and the trader names the price.
void Market::Sell(const Received& request)
{
    if (request.u32(3) != kTrader)
        return;
    uint32_t total = 0;
    // Each entry has 7 bytes: one not read here, then the serial and the amount. A request of 22
    // bytes holds two, at 8 and 15; an incomplete one at the end is ignored.
    for (size_t at = 8; at + 7 <= request.size(); at += 7) {
        const auto found = goods_.find(request.u32(at + 1));
        if (found == goods_.end())
            continue;
        // No more is sold than is left: 10 asked of 4 gives 4, at the price of 4. An entry that
        // repeats a serial meets the smaller amount, or finds nothing once the goods are sold out.
        const uint16_t bought = std::min(request.u16(at + 5), found->second.amount);
        found->second.amount = static_cast<uint16_t>(found->second.amount - bought);
        total += bought * found->second.price;
        // Sold-out goods leave the map, so the shop lists them no more until Arrive fills it
        // again; found must not be used after this.
        if (found->second.amount == 0)
            goods_.erase(found);
    }
    server_.Send(Make(kBuyItems).u32(kTrader).u8(kCloseShop));
    server_.Send(Make(kAsciiSpeech)
                     .u32(kTrader)
                     .u16(sample::town::body::Man)
                     .u8(0)
                     .u16(kTraderHue)
                     .u16(kSpeechFont)
                     .text(market::kTraderName, kNameSize)
                     .text("That comes to " + std::to_string(total) + " gold. Thank you!"));
}

void Market::Buy(const Received& request)
{
    if (request.u32(3) != kTrader)
        return;
    uint32_t total = 0;
    // Entries here have 6 bytes, a serial and an amount, and begin at 9. Serials that match
    // nothing in kWanted add nothing to the total.
    for (size_t at = 9; at + 6 <= request.size(); at += 6) {
        for (const market::Wanted& wanted : market::kWanted) {
            // The price is taken as uint32_t so that the product is unsigned: 65535 * 65535 is
            // 4294836225, which fits there but would overflow a 32-bit int.
            if (request.u32(at) == Belongings::kFirstBelonging + static_cast<uint32_t>(wanted.belonging))
                total += request.u16(at + 4) * uint32_t{wanted.price};
        }
    }
    server_.Send(Make(kBuyItems).u32(kTrader).u8(kCloseShop));
    server_.Send(Make(kAsciiSpeech)
                     .u32(kTrader)
                     .u16(sample::town::body::Man)
                     .u8(0)
                     .u16(kTraderHue)
                     .u16(kSpeechFont)
                     .text(market::kTraderName, kNameSize)
                     .text("I will give you " + std::to_string(total) + " gold for that."));
}

} // namespace standin
