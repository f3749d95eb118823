/*
 * Keeps the player's party as a list of serials, the leader first, and answers the packets that
 * change it. Party commands reach Answer, which acts at once or, when a request to add or remove
 * names nobody, sends a target cursor and leaves the rest to Target. Both ways end in Add or
 * Remove, which change the list and send the result. Arrive must run before the resident's
 * invitation can be accepted, since it opens the invitation.
 */
#include "standin/party.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

constexpr uint8_t kGeneralCommand = 0xBF;
constexpr uint8_t kTargetPacket = 0x6C;
constexpr uint16_t kPartyCommand = 6;
constexpr size_t kSubAt = 3;
constexpr size_t kPartyAt = 5;
constexpr size_t kSerialAt = 6;
constexpr size_t kTellTextAt = 10;
// The same offset as the serial's: a message to the whole party names no member, so its text
// begins there.
constexpr size_t kMessageTextAt = 6;
constexpr size_t kCursorAt = 2;
constexpr size_t kTargetAt = 7;
// Counts the leader too, as the list holds the player along with the residents.
constexpr size_t kMostMembers = 10;
constexpr uint8_t kStatusRequest = 0x34;
constexpr uint8_t kStatusInfo = 0x11;
constexpr size_t kStatusTypeAt = 5;
constexpr size_t kStatusSerialAt = 6;
constexpr uint8_t kStatusType = 4;
constexpr size_t kNameField = 30;
constexpr uint16_t kHits = 100;

enum PartyCommand : uint8_t {
    kAddMember = 1,
    kRemoveMember = 2,
    kTellMember = 3,
    kMessage = 4,
    kLootPermission = 6,
    kInvite = 7,
    kAccept = 8,
    kDecline = 9,
};

Make PartyPacket(PartyCommand command)
{
    Make packet(kGeneralCommand);
    packet.u16(kPartyCommand).u8(command);
    return packet;
}

} // namespace

Party::Party(Server& server, uint32_t player, uint32_t inviter, Names names)
    : server_(server), player_(player), inviter_(inviter), names_(std::move(names))
{
    server_.AlsoOn(kGeneralCommand, [this](const Received& request) { Answer(request); });
    server_.AlsoOn(kTargetPacket, [this](const Received& response) { Target(response); });
    server_.AlsoOn(kStatusRequest, [this](const Received& request) {
        if (request.u8(kStatusTypeAt) == kStatusType)
            SendStatus(request.u32(kStatusSerialAt));
    });
}

void Party::Arrive()
{
    members_.clear();
    targeting_ = Targeting::None;
    lootAllowed_ = true;
    invited_ = true;
    server_.Send(PartyPacket(kInvite).u32(inviter_));
}

void Party::Answer(const Received& request)
{
    if (request.u16(kSubAt) != kPartyCommand)
        return;
    const uint32_t serial = request.u32(kSerialAt);
    switch (request.u8(kPartyAt)) {
    case kAddMember:
    case kRemoveMember: {
        const bool adding = request.u8(kPartyAt) == kAddMember;
        if (serial != 0)
            return adding ? Add(serial) : Remove(serial);
        targeting_ = adding ? Targeting::Add : Targeting::Remove;
        server_.Send(Make(kTargetPacket).u8(0).u32(kTargetCursor).u8(0));
        break;
    }
    case kTellMember:
        SendText(kTellMember, player_, request.unicode(kTellTextAt));
        if (std::count(members_.begin(), members_.end(), serial) != 0)
            SendText(kTellMember, serial, kAnswer);
        break;
    case kMessage:
        SendText(kMessage, player_, request.unicode(kMessageTextAt));
        break;
    case kLootPermission:
        lootAllowed_ = request.u8(kSerialAt) != 0;
        break;
    case kAccept:
        // Needs the open invitation, its own inviter and no present party. Whatever the outcome,
        // the invitation is then spent, so a second acceptance does nothing until Arrive opens it
        // again.
        if (invited_ && serial == inviter_ && members_.empty()) {
            members_ = {inviter_, player_};
            SendMembers();
        }
        invited_ = false;
        break;
    case kDecline:
        invited_ = false;
        break;
    default:
        break;
    }
}

void Party::Target(const Received& response)
{
    if (targeting_ == Targeting::None || response.u32(kCursorAt) != kTargetCursor)
        return;
    // Cleared before acting, so one cursor gives one change and a repeated answer is dropped. A
    // serial of zero, as for bare ground, uses the cursor up but changes nothing.
    const Targeting was = std::exchange(targeting_, Targeting::None);
    const uint32_t serial = response.u32(kTargetAt);
    if (serial != 0)
        was == Targeting::Add ? Add(serial) : Remove(serial);
}

// Only a leader adds; a player who is in no party starts one.
void Party::Add(uint32_t mobile)
{
    // Tested before the player is put in, so a refused resident does not leave a party of one
    // behind.
    if (!names_(mobile) || members_.size() >= kMostMembers || std::count(members_.begin(), members_.end(), mobile))
        return;
    if (members_.empty())
        members_.push_back(player_);
    if (members_.front() != player_)
        return;
    // SendStatus sends nothing for a serial outside the list, so the member goes in first.
    members_.push_back(mobile);
    SendMembers();
    SendStatus(mobile); // so that its greeting has a name
    SendText(kMessage, mobile, kAnswer);
}

// A party of one is none: the player's leaving, or the last resident's, ends it.
void Party::Remove(uint32_t mobile)
{
    const auto found = std::find(members_.begin(), members_.end(), mobile);
    if (found == members_.end())
        return;
    // Worked out before the erase, which would change both the front and the size. With the
    // player, A and B, removing A sends a count of 2, A, then the player and B; removing the
    // player sends 2, the player, then A and B, and the list is cleared.
    const bool ends = mobile == player_ || mobile == members_.front() || members_.size() <= 2;
    members_.erase(found);
    std::vector<uint32_t> listed;
    for (const uint32_t member : members_) {
        if (!ends || member != player_)
            listed.push_back(member);
    }
    Make packet = PartyPacket(kRemoveMember);
    packet.u8(static_cast<uint32_t>(listed.size())).u32(ends ? player_ : mobile);
    for (const uint32_t member : listed)
        packet.u32(member);
    server_.Send(packet);
    if (ends)
        members_.clear();
}

void Party::SendMembers()
{
    Make packet = PartyPacket(kAddMember);
    packet.u8(static_cast<uint32_t>(members_.size()));
    for (const uint32_t member : members_)
        packet.u32(member);
    server_.Send(packet);
}

// Only members that the town knows by name: the player's status is the arena's to give.
void Party::SendStatus(uint32_t member)
{
    const std::optional<std::string> name = names_(member);
    if (!name || std::count(members_.begin(), members_.end(), member) == 0)
        return;
    server_.Send(Make(kStatusInfo).u32(member).text(*name, kNameField).u16(kHits).u16(kHits).u8(0).u8(0));
}

// Takes a plain number because the header cannot name PartyCommand, which is local to this source.
void Party::SendText(uint8_t kind, uint32_t sender, std::u16string_view text)
{
    server_.Send(PartyPacket(static_cast<PartyCommand>(kind)).u32(sender).unicode(text));
}

} // namespace standin
