// A party with the town's residents. The player's request to add a member raises a target cursor, and the resident
// who is targeted joins at once, with the player as leader; a resident also invites the player on arrival, and an
// accepted invitation makes a party that the resident leads. Members are kicked, the player leaves, and what the
// player says to the party or tells a member comes back as the party's text, a told member answering. Members'
// names come with their status.
#pragma once

#include "standin/server.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace standin {

class Party {
public:
    static constexpr uint32_t kTargetCursor = 0x0000BF06;
    static constexpr char16_t kAnswer[] = u"Gladly.";

    // The names of those who may join a party; none for a mobile that may not.
    using Names = std::function<std::optional<std::string>(uint32_t mobile)>;

    Party(Server& server, uint32_t player, uint32_t inviter, Names names);
    Party(const Party&) = delete;
    Party& operator=(const Party&) = delete;

    // The party is gone, and the inviter asks again.
    void Arrive();

    const std::vector<uint32_t>& members() const { return members_; }
    bool lootAllowed() const { return lootAllowed_; }

private:
    enum class Targeting { None, Add, Remove };

    void Answer(const Received& request);
    void Target(const Received& response);
    void Add(uint32_t mobile);
    void Remove(uint32_t mobile);
    void SendMembers();
    void SendText(uint8_t kind, uint32_t sender, std::u16string_view text);
    void SendStatus(uint32_t member);

    Server& server_;
    uint32_t player_;
    uint32_t inviter_;
    Names names_;
    std::vector<uint32_t> members_; // the leader first
    Targeting targeting_ = Targeting::None;
    bool invited_ = false;
    bool lootAllowed_ = true;
};

} // namespace standin
