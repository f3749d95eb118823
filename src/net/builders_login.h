// The packets that the client sends on its way into the world, and the one with which it leaves.
#pragma once

#include "net/client_sock.h"
#include "net/packet.h"

struct HWProfileInfo;

// The choices that make a new character, as they are sent.
struct CharacterSettings {
    struct Skill {
        uint8_t id = 0;
        uint8_t value = 0;
    };

    bool female = false;
    uint8_t strength = 0;
    uint8_t dexterity = 0;
    uint8_t intelligence = 0;
    std::array<Skill, 3> skills{};
    Hue skinHue = 0;
    Graphic hairItem = 0;
    Hue hairHue = 0;
    Graphic facialHairItem = 0; // not sent for a female
    Hue facialHairHue = 0;
    uint8_t shard = 0;
    uint8_t startLocation = 0;
    Hue shirtHue = 0;
    Hue pantsHue = 0;
};

OutPacket BuildAccountLogin(std::string_view account, std::string_view password, uint8_t loginKey);
OutPacket BuildSystemInfo(const HWProfileInfo& profile);
OutPacket BuildSelectServer(uint16_t index);
OutPacket BuildGameServerLogin(uint32_t relayKey, std::string_view account, std::string_view password);

// These three carry the local address of gClientSock.
OutPacket BuildPlayCharacter(std::string_view name, std::string_view password, uint32_t slot);
OutPacket BuildCreateCharacter(std::string_view name, std::string_view password, const CharacterSettings& settings,
                               uint32_t slot);
OutPacket BuildDeleteCharacter(uint32_t slot, std::string_view password);

OutPacket BuildVersionReply(std::string_view version);
OutPacket BuildIdReply(uint32_t id, std::string_view version);
OutPacket BuildDisconnectNotice();

// What the client tells a game server once it is in the world.
OutPacket BuildGameWindowSize(uint32_t width, uint32_t height);
OutPacket BuildClientLanguage(std::string_view code);

// A click on the quest arrow: 0 the left button, 1 the right.
OutPacket BuildQuestArrowClick(uint8_t button);
