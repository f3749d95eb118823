// The packets of moving and acting in the world. A builder only makes its packet, and the caller sends it:
//
//     SendPacket(BuildDoubleClick(serial));
//
// The others are in builders_login.h, builders_speech.h and builders_windows.h.
#pragma once

#include "net/client_sock.h"
#include "net/packet.h"

// A place as the server is told it: in the world, or inside a container's window.
struct PacketPlace {
    int x = 0;
    int y = 0;
    int z = 0;
};

// Bit 7 of the direction means running.
OutPacket BuildWalkRequest(uint8_t direction, uint8_t sequence, uint32_t walkKey);
OutPacket BuildResyncRequest();
OutPacket BuildKeepAlive();

// A double click on the player's serial with this bit set asks for the paperdoll.
constexpr Serial kPaperdollRequestBit = 0x80000000;

OutPacket BuildSingleClick(Serial serial);
OutPacket BuildDoubleClick(Serial serial);
OutPacket BuildAttackRequest(Serial serial);
OutPacket BuildWarMode(bool atWar, uint8_t fightingStyle, uint8_t styleValue1, uint8_t styleValue2);
OutPacket BuildDeathMenuChoice(uint8_t choice);

constexpr Serial kDropOnGround = 0xFFFFFFFF;

OutPacket BuildPickUpItem(Serial item, uint16_t amount);
OutPacket BuildDropItem(Serial item, PacketPlace place, Serial container);
OutPacket BuildWearItem(Serial item, uint8_t layer, Serial mobile);

enum class TextCommand : uint8_t {
    UseSkill = 36, // the text is the skill's number, a blank and 0
    CastSpell = 86,
    VisibleList = 107, // the text is "vislist" and the decimal serial of a mobile
    Action = 199,      // such as "salute"
};

OutPacket BuildTextCommand(TextCommand type, std::string_view text);

enum class StatusRequest : uint8_t { Status = 4, Skills = 5 };

OutPacket BuildStatusRequest(StatusRequest type, Serial serial);
OutPacket BuildSkillLock(uint16_t skill, uint8_t lockState);
OutPacket BuildRenameMobile(Serial mobile, std::string_view name);
OutPacket BuildNameRequest(Serial serial);
OutPacket BuildHelpTextRequest(Serial serial, uint8_t flag, std::string_view language);
OutPacket BuildMessengerContact(Serial serial);
OutPacket BuildHelpRequest(std::string_view text = {});

enum class TargetType : uint8_t { Object, Location };

struct TargetResponse {
    TargetType type = TargetType::Object;
    uint32_t cursorId = 0; // this and the flag are those of the pending target
    uint8_t flag = 0;
    Serial serial = 0;
    PacketPlace place;
    Graphic graphic = 0;
};

OutPacket BuildTargetResponse(const TargetResponse& response);
