// The stand-in's conference chat: one conference, "Market Square", where Brin moderates and Tamsin comes and goes.
// A player who opens the chat is asked for a chat name once, may join the conference from the window's menu, and
// hears their own lines said back.
#pragma once

#include "standin/server.h"

#include <string>
#include <vector>

namespace standin {

class Conference {
public:
    explicit Conference(Server& server);
    Conference(const Conference&) = delete;
    Conference& operator=(const Conference&) = delete;

    // Tells a player who has just arrived that the chat is there.
    void Offer();

    // Tamsin leaves or comes back every half minute.
    void Advance(uint32_t milliseconds);

    const std::u16string& chatName() const { return chatName_; }
    bool joined() const { return joined_; }

private:
    void Open(const Received& request);
    void Hear(const Received& request);
    void Join();
    void SendMessage(uint16_t type, std::u16string_view first, std::u16string_view second = u"");

    Server& server_;
    std::u16string chatName_;
    bool joined_ = false;
    bool tamsinHere_ = true;
    uint32_t sinceTamsin_ = 0;
};

} // namespace standin
