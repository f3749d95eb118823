/*
 * Finds the handler for an incoming packet by its id and calls it. The pairs of id and handler are
 * written as a list, and a table of 256 slots is filled from that list at compile time, so a
 * lookup is one array read with no search. CClientSock::DispatchPacket hands its packets to
 * RoutePacket, which calls whatever the table holds for the id; an id without an entry ends there
 * with nothing done. No state is kept here between packets. A handler may replace gClientSock, and
 * the connection's own loop checks for that after each call.
 */
#include "net/dispatch.h"

#include "net/handlers/chat.h"
#include "net/handlers/commerce.h"
#include "net/handlers/edit_mode.h"
#include "net/handlers/effects.h"
#include "net/handlers/general.h"
#include "net/handlers/items.h"
#include "net/handlers/login.h"
#include "net/handlers/objects.h"
#include "net/handlers/speech.h"
#include "net/handlers/status.h"
#include "net/handlers/targets.h"

#include <array>

namespace {

// Needed just while kHandlers is being filled: no lookup reads a Route afterwards, so the list can
// be laid out for the reader and not for speed.
struct Route {
    PacketId id;
    PacketHandler handler;
};

// A packet is handled once its id has an entry here; the lookup code needs no change. The order
// has no effect as long as an id occurs once. Of two entries with the same id the later would win,
// and the compiler would not complain.
constexpr Route kRoutes[] = {
    {PacketId::LoginConfirm, HandleLoginConfirm},
    {PacketId::LoginError, HandleLoginError},
    {PacketId::LoginComplete, HandleLoginComplete},
    {PacketId::CombinedList, HandleCombinedList},
    {PacketId::LoginDenied, HandleLoginDenied},
    {PacketId::DeleteCharFailed, HandleDeleteCharFailed},
    {PacketId::CharacterListUpdate, HandleCharacterListUpdate},
    {PacketId::RelayToServer, HandleRelayToServer},
    {PacketId::ServerList, HandleServerList},
    {PacketId::CharacterList, HandleCharacterList},
    {PacketId::VersionRequest, HandleVersionRequest},
    {PacketId::IdRequest, HandleIdRequest},

    {PacketId::WorldItem, HandleWorldItem},
    {PacketId::DeleteObject, HandleDeleteObject},
    {PacketId::PlayerUpdate, HandlePlayerUpdate},
    {PacketId::MoveReject, HandleMoveReject},
    {PacketId::MoveAck, HandleMoveAck},
    {PacketId::Pathfind, HandlePathfind},
    {PacketId::MobileAnimation, HandleMobileAnimation},
    {PacketId::ServerChange, HandleServerChange},
    {PacketId::UpdateMobile, HandleUpdateMobile},
    {PacketId::DrawMobile, HandleDrawMobile},
    {PacketId::CorpseEquipment, HandleCorpseEquipment},
    {PacketId::PlayerMove, HandlePlayerMove},
    {PacketId::DeathAnimation, HandleDeathAnimation},
    {PacketId::MarkObject, HandleMarkObject},

    {PacketId::OpenContainer, HandleOpenContainer},
    {PacketId::AddItemToContainer, HandleAddItemToContainer},
    {PacketId::PickUpRejected, HandlePickUpRejected},
    {PacketId::DragEndAt, HandleDragEndAt},
    {PacketId::DragEnd, HandleDragEnd},
    {PacketId::EquipItem, HandleEquipItem},
    {PacketId::ContainerContents, HandleContainerContents},
    {PacketId::OpenPaperdoll, HandleOpenPaperdoll},
    {PacketId::DyeWindow, HandleDyeWindow},

    {PacketId::AsciiSpeech, HandleAsciiSpeech},
    {PacketId::SignGump, HandleSignGump},
    {PacketId::NameResponse, HandleNameResponse},
    {PacketId::AsciiPrompt, HandleAsciiPrompt},
    {PacketId::OpenWebPage, HandleOpenWebPage},
    {PacketId::TipWindow, HandleTipWindow},
    {PacketId::UnicodeSpeech, HandleUnicodeSpeech},
    {PacketId::PopupHelpText, HandlePopupHelpText},
    {PacketId::LocalizedMessage, HandleLocalizedMessage},
    {PacketId::UnicodePrompt, HandleUnicodePrompt},

    {PacketId::StatusInfo, HandleStatusInfo},
    {PacketId::Follow, HandleFollow},
    {PacketId::DeathStatus, HandleDeathStatus},
    {PacketId::MobileAttributes, HandleMobileAttributes},
    {PacketId::CombatNotice, HandleCombatNotice},
    {PacketId::AttackTargetSet, HandleAttackTargetSet},
    {PacketId::AttackTargetClear, HandleAttackTargetClear},
    {PacketId::GroupNotice, HandleGroupNotice},
    {PacketId::Skills, HandleSkills},
    {PacketId::WarMode, HandleWarMode},
    {PacketId::HitsUpdate, HandleHitsUpdate},
    {PacketId::ManaUpdate, HandleManaUpdate},
    {PacketId::StaminaUpdate, HandleStaminaUpdate},
    {PacketId::AttackHighlight, HandleAttackHighlight},

    {PacketId::DragEffect, HandleDragEffect},
    {PacketId::PersonalLight, HandlePersonalLight},
    {PacketId::GlobalLight, HandleGlobalLight},
    {PacketId::PlaySound, HandlePlaySound},
    {PacketId::GameTime, HandleGameTime},
    {PacketId::Weather, HandleWeather},
    {PacketId::PlayMusic, HandlePlayMusic},
    {PacketId::GraphicEffect, HandleGraphicEffect},
    {PacketId::Sequence, HandleSequence},
    {PacketId::SeasonChange, HandleSeasonChange},
    {PacketId::HuedGraphicEffect, HandleHuedGraphicEffect},

    {PacketId::MapPlot, HandleMapPlot},
    {PacketId::TargetCursor, HandleTargetCursor},
    {PacketId::ItemListMenu, HandleItemListMenu},
    {PacketId::OpenMapGump, HandleOpenMapGump},
    {PacketId::MultiPlacement, HandleMultiPlacement},
    {PacketId::TextEntryGump, HandleTextEntryGump},
    {PacketId::GenericGump, HandleGenericGump},
    {PacketId::TargetObjectList, HandleTargetObjectList},
    {PacketId::QuestArrow, HandleQuestArrow},

    {PacketId::EndBuy, HandleEndBuy},
    {PacketId::BookPages, HandleBookPages},
    {PacketId::SecureTrade, HandleSecureTrade},
    {PacketId::BulletinBoard, HandleBulletinBoard},
    {PacketId::BuyList, HandleBuyList},
    {PacketId::BookHeader, HandleBookHeader},
    {PacketId::SellList, HandleSellList},

    {PacketId::GeneralCommand, HandleGeneralCommand},

    {PacketId::EditLongs, HandleEditLongs},
    {PacketId::EditStaticsBlock, HandleEditStaticsBlock},
    {PacketId::EditLandBlock, HandleEditLandBlock},
    {PacketId::EditTileData, HandleEditTileData},
    {PacketId::EditArt, HandleEditArt},
    {PacketId::EditGroupBlock, HandleEditGroupBlock},
    {PacketId::EditHueGroup, HandleEditHueGroup},
    {PacketId::EditLong, HandleEditLong},
    {PacketId::RegionRecord, HandleRegionRecord},
    {PacketId::EditModeStub, HandleEditModeStub},
    {PacketId::EditMultiData, HandleEditMultiData},
    {PacketId::EditSkillsData, HandleEditSkillsData},

    {PacketId::ChatMessage, HandleChatMessage},
    {PacketId::ChatText, HandleChatText},
    {PacketId::ChatOpenReply, HandleChatOpenReply},
    {PacketId::Profile, HandleProfile},
    {PacketId::FeatureFlags, HandleFeatureFlags},
    {PacketId::MessengerContact, HandleMessengerContact},
    {PacketId::GMHelpQueue, HandleGMHelpQueue},
};

// The lambda runs during compilation, so the table is complete before any code of the program
// runs, and nothing can alter it later.
constexpr auto kHandlers = [] {
    // The braces set every slot to null, which is how an id that no route names is told apart.
    // There are 256 slots because the index is a uint8_t: 0 to 255 all fit, and no range check is
    // needed.
    std::array<PacketHandler, 256> handlers{};
    // The numeric value of the id is its slot: an id of value 27 goes to handlers[27]. The cast
    // keeps the low eight bits, so two ids must differ within those bits to have separate slots.
    for (const Route& route : kRoutes)
        handlers[static_cast<uint8_t>(route.id)] = route.handler;
    return handlers;
}();

} // namespace

PacketHandler FindPacketHandler(PacketId id)
{
    // The cast must match the one that filled the table, or an id would be looked up in another
    // id's slot.
    return kHandlers[static_cast<uint8_t>(id)];
}

// The handler runs to its end before this returns, so packets are handled one at a time, in the
// order in which they are passed in. Nothing is reported back: a caller that must know whether the
// connection was replaced has to compare gClientSock itself, as DispatchWaitingPackets does.
void RoutePacket(Packet packet)
{
    // Calling a null function pointer is undefined behaviour, so this test has to stay in front of
    // the call.
    if (const PacketHandler handler = FindPacketHandler(packet.id()))
        handler(packet);
}
