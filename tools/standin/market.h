// The market's bulletin board and its trader, as the stand-in keeps them. A double click on the board opens it with
// its messages; the player reads them, posts new ones and replies, and removes their own. A double click on the
// trader opens his shop, and saying "sell" near him the list of what he would buy; he answers every purchase and
// sale, and his stock shrinks by what he sold.
#pragma once

#include "standin/server.h"

#include <map>
#include <string>
#include <vector>

namespace standin {

class Market {
public:
    static constexpr uint32_t kBoard = 0x40002000;
    static constexpr uint32_t kFirstMessage = 0x40002100;
    static constexpr uint32_t kTrader = 0x00000200;
    static constexpr uint32_t kStock = 0x40002200; // the trader's two stock containers
    static constexpr uint32_t kResale = 0x40002201;
    static constexpr uint32_t kFirstGoods = 0x40002300;

    Market(Server& server, std::string playerName);
    Market(const Market&) = delete;
    Market& operator=(const Market&) = delete;

    // Joins the handlers of the packets it answers, after the others'.
    void Serve();

    // The board and the trader, as they stand at the start.
    void Arrive();

    struct Message {
        uint32_t parent = 0;
        std::string poster;
        std::string subject;
        std::string time;
        std::vector<std::string> lines;
    };
    struct Goods {
        uint32_t container = 0;
        uint16_t graphic = 0;
        uint16_t amount = 0;
        uint16_t hue = 0;
        uint32_t price = 0;
        std::string name;
    };

    const std::map<uint32_t, Message>& messages() const { return messages_; }
    const std::map<uint32_t, Goods>& goods() const { return goods_; }

private:
    void Open(const Received& request);
    void OpenBoard();
    void OpenShop();
    void OfferToBuy();
    void AnswerBoard(const Received& request);
    void Post(const Received& request);
    void Sell(const Received& request);
    void Buy(const Received& request);

    Server& server_;
    std::string playerName_;
    std::map<uint32_t, Message> messages_;
    std::map<uint32_t, Goods> goods_;
    uint32_t nextMessage_ = kFirstMessage;
};

} // namespace standin
