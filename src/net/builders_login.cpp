/*
 * Puts together the packets for logging in, for choosing a server, for playing, creating or
 * deleting a character, and for a few facts the client reports about itself. A builder opens its
 * packet with an id and appends the fields one after another, so the order of the calls is the
 * layout and must not be changed for tidiness. Two helpers write the groups of fields that recur.
 * The only state read from outside the arguments is gClientSock, for the local address.
 */
#include "net/builders_login.h"

#include "app/hardware_profile.h"
#include "net/builders_shared.h"

namespace {

enum GeneralSubCommand : uint16_t { kGameWindowSize = 5, kQuestArrowClick = 7, kClientLanguage = 11 };
constexpr size_t kLanguageCodeSize = 3;

// The four packets that hold both a name and a password want them in this order and at the same
// width. BuildDeleteCharacter has a password but no name, and so writes that field itself.
void AddNameAndPassword(OutPacket& packet, std::string_view name, std::string_view password)
{
    PacketAddText(packet, name, kNameFieldSize);
    PacketAddText(packet, password, kNameFieldSize);
}

void AddSlotAndAddress(OutPacket& packet, uint32_t slot)
{
    PacketAddLong(packet, slot);
    // Without a socket the address goes out as 0, so the field keeps its place and a packet can be
    // built before there is a connection.
    PacketAddLong(packet, gClientSock ? gClientSock->localAddress() : 0);
}

} // namespace

OutPacket BuildAccountLogin(std::string_view account, std::string_view password, uint8_t loginKey)
{
    OutPacket packet = PacketBegin(PacketId::AccountLogin);
    AddNameAndPassword(packet, account, password);
    PacketAddByte(packet, loginKey);
    return packet;
}

OutPacket BuildSystemInfo(const HWProfileInfo& profile)
{
    OutPacket packet = PacketWithByte(PacketId::SystemInfo, profile.processorType);
    PacketAddShort(packet, profile.processorClock);
    PacketAddByte(packet, profile.processorCount);
    // The order of this list is the order of the fields: both video cards, then the modem's maker
    // and model. All four get the same width.
    for (const std::string& text :
         {profile.videoCard1, profile.videoCard2, profile.modemManufacturer, profile.modemModel})
        PacketAddText(packet, text, HWProfileInfo::kTextSize);
    PacketAddShort(packet, profile.totalRAMInMB);
    PacketAddShort(packet, profile.largestPartitionInMB);
    PacketAddLong(packet, profile.timeZoneBias);
    PacketAddLong(packet, 0);
    PacketAddLong(packet, 0);
    return packet;
}

OutPacket BuildSelectServer(uint16_t index)
{
    OutPacket packet = PacketBegin(PacketId::SelectServer);
    PacketAddShort(packet, index);
    return packet;
}

OutPacket BuildGameServerLogin(uint32_t relayKey, std::string_view account, std::string_view password)
{
    // The relay key goes ahead of the credentials here, whereas BuildAccountLogin puts its
    // one-byte key behind them.
    OutPacket packet = PacketWithLong(PacketId::GameServerLogin, relayKey);
    AddNameAndPassword(packet, account, password);
    return packet;
}

OutPacket BuildPlayCharacter(std::string_view name, std::string_view password, uint32_t slot)
{
    OutPacket packet = PacketWithLong(PacketId::PlayCharacter, kRequestFillWord);
    AddNameAndPassword(packet, name, password);
    AddSlotAndAddress(packet, slot);
    return packet;
}

OutPacket BuildCreateCharacter(std::string_view name, std::string_view password, const CharacterSettings& settings,
                               uint32_t slot)
{
    OutPacket packet = PacketWithLong(PacketId::CreateCharacter, kRequestFillWord);
    PacketAddShort(packet, 0xFFFF);
    PacketAddShort(packet, 0xFFFF);
    PacketAddByte(packet, 0);
    AddNameAndPassword(packet, name, password);
    PacketAddByte(packet, settings.female);
    PacketAddByte(packet, settings.strength);
    PacketAddByte(packet, settings.dexterity);
    PacketAddByte(packet, settings.intelligence);
    // The array has a fixed size of three, so three pairs are written even if fewer skills were
    // chosen; an entry left at its defaults goes as id 0 and value 0.
    for (const CharacterSettings::Skill& skill : settings.skills) {
        PacketAddByte(packet, skill.id);
        PacketAddByte(packet, skill.value);
    }
    PacketAddShort(packet, settings.skinHue);
    PacketAddShort(packet, settings.hairItem);
    PacketAddShort(packet, settings.hairHue);
    // A female gets a 0 here and the field is not left out, since that would move the hue and all
    // that follows two bytes forward. The facial hair's hue is sent as it stands for either sex.
    PacketAddShort(packet, settings.female ? 0 : settings.facialHairItem);
    PacketAddShort(packet, settings.facialHairHue);
    PacketAddByte(packet, settings.shard);
    PacketAddByte(packet, settings.startLocation);
    AddSlotAndAddress(packet, slot);
    PacketAddShort(packet, settings.shirtHue);
    PacketAddShort(packet, settings.pantsHue);
    return packet;
}

OutPacket BuildDeleteCharacter(uint32_t slot, std::string_view password)
{
    OutPacket packet = PacketBegin(PacketId::DeleteCharacter);
    PacketAddText(packet, password, kNameFieldSize);
    AddSlotAndAddress(packet, slot);
    return packet;
}

OutPacket BuildVersionReply(std::string_view version)
{
    OutPacket packet = PacketBegin(PacketId::VersionReply);
    PacketAddString(packet, version);
    return packet;
}

OutPacket BuildIdReply(uint32_t id, std::string_view version)
{
    OutPacket packet = PacketWithLong(PacketId::IdReply, id);
    PacketAddString(packet, version);
    return packet;
}

OutPacket BuildDisconnectNotice()
{
    return PacketWithLong(PacketId::DisconnectNotice, 0xFFFFFFFF);
}

OutPacket BuildGameWindowSize(uint32_t width, uint32_t height)
{
    OutPacket packet = PacketBegin(PacketId::GeneralCommand);
    PacketAddShort(packet, kGameWindowSize);
    PacketAddLong(packet, width);
    PacketAddLong(packet, height);
    return packet;
}

OutPacket BuildQuestArrowClick(uint8_t button)
{
    OutPacket packet = PacketBegin(PacketId::GeneralCommand);
    PacketAddShort(packet, kQuestArrowClick);
    PacketAddByte(packet, button);
    return packet;
}

OutPacket BuildClientLanguage(std::string_view code)
{
    OutPacket packet = PacketBegin(PacketId::GeneralCommand);
    PacketAddShort(packet, kClientLanguage);
    // Exactly three bytes go out and no terminating zero is added. A shorter code is filled up
    // with zeros, so "en" becomes 'e', 'n', 0, and an empty one becomes three zeros; of a longer
    // code only the first three characters count.
    for (size_t i = 0; i < kLanguageCodeSize; ++i)
        PacketAddByte(packet, i < code.size() ? static_cast<uint8_t>(code[i]) : 0);
    return packet;
}
