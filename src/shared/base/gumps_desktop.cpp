// The saved desktop: each character's file of the windows that were open, where they stood, and the placement of the
// game area and the main window. Windows that the server must open are asked for, and take their places on arrival.

#include "shared/base/gumps_desktop.h"

#include "app/character_folder.h"
#include "app/core/byte_reader.h"
#include "app/core/byte_writer.h"
#include "app/core/report.h"
#include "app/game_state.h"
#include "app/main_window.h"
#include "app/named_options.h"
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "chat/browser_gump.h"
#include "chat/chat_gump.h"
#include "chat/gm_chat.h"
#include "chat/gms_sock.h"
#include "chat/messenger_gumps.h"
#include "chat/messenger_store.h"
#include "net/builders.h"
#include "net/builders_speech.h"
#include "net/client_sock.h"
#include "net/handlers/status.h"
#include "platform/files.h"
#include "platform/window.h"
#include "render/back_buffer.h"
#include "render/full_screen.h"
#include "render/graphic_manager.h"
#include "shared/base/config.h"
#include "shared/base/config_keys.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_tick.h"
#include "shared/base/settings.h"
#include "ui/icon_grid.h"
#include "ui/macros.h"
#include "ui/popup_help_gump.h"
#include "windows/character/fighting_gump.h"
#include "windows/character/skill_groups.h"
#include "windows/character/skill_gump.h"
#include "windows/character/skill_names.h"
#include "windows/character/status_gump.h"
#include "windows/items/spell_icon_gump.h"
#include "windows/items/spellbook_gump.h"
#include "windows/maps/radar_gump.h"
#include "world/player.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr std::string_view kDesktopFile = "desktop.zos";
constexpr int kSlotFiles = 5; // "desktop.zo1" to "desktop.zo5", by the selected character slot

// A double click with this bit on the player's serial asks for the paperdoll.
constexpr Serial kPaperdollRequest = 0x80000000;

namespace Record {
// These numbers are the file format and also the index into kBodySize, so a new kind goes at the
// end and needs its body size at the same index.
enum : uint8_t {
    Paperdoll = 0,
    Status = 1,
    Journal = 2,
    Container = 3,
    Skills = 4,
    Spellbook = 5,
    Options = 6,
    FightingStyle = 7,
    SpellIcon = 8,
    PopupHelp = 9,
    Chat = 10,
    OldPlacement = 11,
    GMChat = 12,
    Browser = 13,
    MessageList = 14,
    Radar = 15,
    Placement = 16,
};
} // namespace Record

// Gives no name for a slot outside 0 to 4; slot 2 gives "desktop.zo3".
std::optional<std::string> SlotFile()
{
    if (gDefaultChar < 0 || gDefaultChar >= kSlotFiles)
        return std::nullopt;
    return "desktop.zo" + std::to_string(gDefaultChar + 1);
}

// This serial heads the file, and LoadDesktop compares it to tell whose desktop it is.
Serial PlayerSerial()
{
    return pPlayerObject ? pPlayerObject->serial : 0;
}

// Writing

void WritePlace(ByteWriter& out, uint8_t kind, const CGump& window)
{
    // Writes the kind and eight bytes of place. What the caller adds must bring the body to its
    // kBodySize. A negative coordinate survives the cast, since ReadPlace takes it back as signed.
    out.u8(kind);
    out.u32le(static_cast<uint32_t>(window.position.x));
    out.u32le(static_cast<uint32_t>(window.position.y));
}

void WriteSized(ByteWriter& out, uint8_t kind, const CGump& window)
{
    // The body is 8 bytes of place, 1 for minimised and 2 for each side of the size, 13 in all.
    WritePlace(out, kind, window);
    out.u8(window.minimised);
    out.u16le(static_cast<uint32_t>(window.size.width));
    out.u16le(static_cast<uint32_t>(window.size.height));
}

// Flags take four bytes here like any other value, so the six values of a link window make 24
// bytes and the eight of the chat 32.
void WriteInts(ByteWriter& out, uint8_t kind, std::initializer_list<int> values)
{
    out.u8(kind);
    for (const int value : values)
        out.u32le(static_cast<uint32_t>(value));
}

Rect AreaOf(const CGump& window)
{
    return Rect::At(window.position, window.size);
}

template <typename PlaceRecord>
void WriteLinkWindow(ByteWriter& out, uint8_t kind, const CGump& window, PlaceRecord& place)
{
    // The place kept in memory is brought up to date along with the file. The closing 1 is the
    // flag for an open window, which holds here because the record is written from the window
    // itself.
    place.area = AreaOf(window);
    place.minimised = window.minimised;
    const Rect& area = place.area;
    WriteInts(out, kind, {area.left, area.top, area.width(), area.height(), place.minimised, 1});
}

// Writes the record of one top-level window; true for the conference chat, which is written after the walk.
bool WriteWindow(ByteWriter& out, CGump& window)
{
    const CDrawItem* pOwner = window.owner;
    // Paperdolls and status windows of others are left out: their records carry no serial, so
    // loading could only take them for the player's.
    const bool own = pOwner && pOwner == pPlayerObject;
    if (window.IsPaperdollGump() && own) {
        WritePlace(out, Record::Paperdoll, window);
        out.u8(window.minimised);
    } else if (window.IsStatusGump() && own) {
        WritePlace(out, Record::Status, window);
        out.u8(window.minimised);
    } else if (window.IsTextGump()) {
        WriteSized(out, Record::Journal, window);
    } else if (window.IsSpellIconGump()) {
        WritePlace(out, Record::SpellIcon, window);
        out.u8(static_cast<uint32_t>(static_cast<CSpellIconGump&>(window).spell()));
    } else if (&window == gSkillGump.get()) {
        WriteSized(out, Record::Skills, window);
    } else if (&window == gOptionsGump.get()) {
        WritePlace(out, Record::Options, window);
        out.u8(window.minimised);
    } else if (window.IsFightingGump()) {
        WritePlace(out, Record::FightingStyle, window);
        out.u8(window.minimised);
    } else if (window.IsGMChatGump()) {
        WriteLinkWindow(out, Record::GMChat, window, gGMChatPlace);
    } else if (&window == gBrowserGump.get()) {
        WriteLinkWindow(out, Record::Browser, window, gBrowserPlace);
    } else if (&window == gMessageListGump.get()) {
        WriteLinkWindow(out, Record::MessageList, window, gMessageListPlace);
    } else if (window.IsChatGump()) {
        const ChatGump& chat = static_cast<const ChatGump&>(window);
        // The chat's state is only noted here. Its record is written from that state whether the
        // window is open or not, so a closed chat keeps its last place.
        gChatWindowState = {.place = AreaOf(window),
                            .sideMargin = chat.sideMargin(),
                            .bottomMargin = chat.bottomMargin(),
                            .minimised = window.minimised,
                            .saved = true};
        return true;
    } else if (window.IsRadarGump()) {
        WritePlace(out, Record::Radar, window);
        // One byte tells the large radar from the small one, and loading opens the matching type.
        out.u8(window.gumpArt == GumpType::LargeRadar);
    }
    return false;
}

// Container links from the object up to the player; none when it does not lie inside the player.
std::optional<int> DepthInPlayer(const CDrawItem* pOwner)
{
    const CDynamicObj* pItem = AsDynamic(pOwner);
    if (!pItem || !pPlayerObject || !pItem->IsInContainer(*pPlayerObject))
        return std::nullopt;
    int depth = 1;
    // The walk needs no test for null, because IsInContainer has already shown that the chain
    // leads to the player. A bag in the player's backpack gives 2, the backpack itself 1.
    for (const CContainerObj* pHolder = pItem->pContainer; pHolder != pPlayerObject; pHolder = pHolder->pContainer)
        ++depth;
    return depth;
}

// Outermost first, so that on loading each container is asked for after the one that holds it.
void WriteContainers(ByteWriter& out)
{
    bool wroteContainer = true;
    // Each turn of this loop writes the windows of one depth. With a backpack at 1 and a bag at 2
    // open, the third turn finds no container and is the last.
    for (int depth = 1; wroteContainer; ++depth) {
        wroteContainer = false;
        for (CGump* pWindow : TopLevelGumps()) {
            const bool container = pWindow->IsContainerGump();
            // An empty depth compares unequal to any number, so a window whose object is not on
            // the player is passed over here.
            if ((!container && !pWindow->IsSpellbookGump()) || DepthInPlayer(pWindow->owner) != depth)
                continue;
            // The cast cannot give null: DepthInPlayer returned a number, which it does only for a
            // dynamic object.
            const Serial serial = AsDynamic(pWindow->owner.get())->serial;
            WritePlace(out, container ? Record::Container : Record::Spellbook, *pWindow);
            if (container) {
                out.u32le(serial);
                out.u8(pWindow->minimised);
                wroteContainer = true;
            } else {
                // A spellbook puts its serial last, where a container puts it first. ApplyRecord
                // reads the two in these same orders, so a change here needs the same change
                // there.
                out.u8(pWindow->minimised);
                out.u8(static_cast<uint32_t>(static_cast<CSpellbookGump*>(pWindow)->page()));
                out.u32le(serial);
            }
        }
    }
}

// The order is the serial, the windows, the chat, the placement, the containers with the
// spellbooks, and the place of the popup help. No record carries its length; the reader relies on
// kBodySize.
std::vector<uint8_t> DesktopBytes()
{
    ByteWriter out;
    out.u32le(PlayerSerial());
    bool chatOpen = false;
    // WriteWindow must stay on the left of the `||`. On the right it would no longer be called
    // once the chat had been met, and the windows behind it would be missing from the file.
    for (CGump* pWindow : TopLevelGumps())
        chatOpen = WriteWindow(out, *pWindow) || chatOpen;

    const ChatWindowState& chat = gChatWindowState;
    const Rect& place = chat.place;
    // A left edge of -1 stands for a chat whose place was never saved; RestoreChat tests for it.
    WriteInts(out, Record::Chat,
              {chat.saved ? place.left : -1, place.top, place.width(), place.height(), chat.sideMargin,
               chat.bottomMargin, chat.minimised, chatOpen});

    const Point window = GetMainWindowPos();
    WriteInts(out, Record::Placement, {gGameAreaX, gGameAreaY, window.x, window.y, gScreenWidth, gScreenHeight});
    // This byte is what sets the record apart from OldPlacement: 24 bytes of numbers and one more
    // make 25.
    out.u8(IsMainWindowMaximised());

    WriteContainers(out);
    out.u8(Record::PopupHelp);
    out.u32le(static_cast<uint32_t>(gPopupHelpPlace.x));
    out.u32le(static_cast<uint32_t>(gPopupHelpPlace.y));
    return std::vector<uint8_t>(out.written().begin(), out.written().end());
}

// What a save writes into the character's folder; each would otherwise fall back to the shared copy in the install
// folder.
constexpr std::string_view kCharacterFiles[] = {kMacroFile, kGroupFile, kCharDataFile, kMainConfigFile, kDesktopFile};

// The folder is made before anything is saved into it, and every file that the save writes there must be writable
// before the first is written: a save that cannot be made whole ends the program with all the old files as they were.
void PrepareCharacterFolder(const std::string& desktopPath)
{
    const std::string folder = desktopPath.substr(0, desktopPath.rfind('/'));
    if (!platform::MakeFolders(folder))
        ZOReport::fatal("Could not create directory: %s\n:", folder.c_str());
    for (const std::string_view name : kCharacterFiles) {
        const std::string path = folder + "/" + std::string(name);
        if (!platform::CanReplaceFile(path))
            ZOReport::fatal("Could not open file for writing: %s\n:", path.c_str());
    }
}

// Reading

std::optional<std::string> ReadDesktopFile()
{
    // The character's own file comes first. The slot's file serves when there is no such path or
    // the file cannot be read.
    if (const std::optional<std::string> own = CharacterFilePath(kDesktopFile)) {
        if (std::optional<std::string> bytes = platform::ReadWholeFile(*own))
            return bytes;
    }
    if (const std::optional<std::string> slot = SlotFile())
        return platform::ReadWholeFile(*slot);
    return std::nullopt;
}

// The body of each kind after its kind byte; a record cut short by the end of the file is not applied.
constexpr size_t kBodySize[] = {9, 9, 13, 13, 13, 14, 9, 9, 9, 8, 32, 24, 24, 24, 24, 9, 25};

// A damaged file could ask for a window far beyond any screen, or one so large that it cannot be made. Places are kept
// within the largest screen's size of the origin either way, and sizes to that screen.
Size LargestScreen()
{
    const platform::Extent largest = platform::QueryDesktop().size;
    return {std::max(largest.width, gScreenWidth), std::max(largest.height, gScreenHeight)};
}

Point ReadPlace(ByteReader& in)
{
    const Size screen = LargestScreen();
    const int x = in.s32le();
    const int y = in.s32le();
    // On a largest screen 1920 wide, a saved x of 5000 becomes 1920 and one of -3000 becomes
    // -1920. An ordinary place beyond the left or top edge is kept.
    return {std::clamp(x, -screen.width, screen.width), std::clamp(y, -screen.height, screen.height)};
}

Size KeptToScreen(int width, int height)
{
    const Size screen = LargestScreen();
    // A negative side becomes 0, which matters for the 32-bit sizes; those read as 16 bits cannot
    // be negative.
    return {std::clamp(width, 0, screen.width), std::clamp(height, 0, screen.height)};
}

Size ReadSize16(ByteReader& in)
{
    const int width = in.u16le();
    const int height = in.u16le();
    return KeptToScreen(width, height);
}

Size ReadSize32(ByteReader& in)
{
    const int width = in.s32le();
    const int height = in.s32le();
    return KeptToScreen(width, height);
}

// The common body of the GM chat, browser and message list records: six numbers, 24 bytes, as
// WriteLinkWindow writes them.
struct LinkPlace {
    Rect area;
    bool minimised = false;
    bool open = false;
};

LinkPlace ReadLinkPlace(ByteReader& in)
{
    // Separate statements fix the order of the reads, which has to be the order of the fields in
    // the file.
    const Point at = ReadPlace(in);
    const Size size = ReadSize32(in);
    const bool minimised = in.s32le() != 0;
    const bool open = in.s32le() != 0;
    return {Rect::At(at, size), minimised, open};
}

template <typename PlaceRecord>
void Remember(PlaceRecord& place, const LinkPlace& saved)
{
    // The open flag is not stored; ApplyRecord acts on it at once.
    place.area = saved.area;
    place.minimised = saved.minimised;
}

void AddPending(PendingDesktopKind kind, Serial serial, Point at, bool minimised, Size size = {}, uint8_t state = 0)
{
    // Keeps the place for a window that is still to come. Kinds without a size or a spellbook
    // state leave these at their defaults.
    AddPendingDesktop({.kind = kind, .serial = serial, .place = {at, minimised, size}, .spellbookState = state});
}

void RestoreJournal(Point at, bool minimised, Size size)
{
    CGump* pJournal = CGumpManager::OpenGump(nullptr, GumpType::Journal, nullptr, false);
    if (!pJournal) {
        ZOReport::warning("CGumpManager::LoadDesktop, case 'DSK_TEXT': Prevented client crash by testing for return "
                          "value from 'CGumpManager::OpenGump(NULL,7,NULL,FALSE);'. It is NULL!\n");
        return;
    }
    pJournal->Resize(size, 0);
    if (minimised)
        MinimizeGump(*pJournal);
    // The place is set last, so that the saved one stands whatever resizing and minimising did to
    // it.
    pJournal->position = at;
}

void RestoreOptions(Point at, bool minimised)
{
    CGump* pOptions = CGumpManager::OpenGump(nullptr, GumpType::Options, nullptr, false);
    if (!pOptions) {
        ZOReport::warning("CGumpManager::LoadDesktop, case 'DSK_CLIENTCFG': Prevented client crash by testing for "
                          "return value from 'CGumpManager::OpenGump(NULL,5000,NULL,FALSE);'. It is NULL!\n");
        return;
    }
    if (minimised)
        MinimizeGump(*pOptions);
    pOptions->position = at;
}

void RestoreChat(ByteReader& in)
{
    ChatWindowState& chat = gChatWindowState;
    const Point at = ReadPlace(in);
    const Size size = ReadSize32(in);
    // The two margins are read as a size to get the same limits, so neither can be negative or
    // larger than the screen.
    const Size margins = ReadSize32(in);
    chat.sideMargin = margins.width;
    chat.bottomMargin = margins.height;
    chat.minimised = in.s32le() != 0;
    const bool open = in.s32le() != 0;
    // ReadPlace leaves -1 as it is, so the mark for an unsaved place comes through the clamping.
    chat.saved = at.x != -1;
    chat.place = Rect::At(at, size);
    // The window is not made here. The server is asked for it, and only when no chat is open yet
    // and there is a connection to ask over.
    if (open && !gChatGump.get() && IsGameConnectionOpen())
        SendPacket(BuildOpenChat());
}

// A size that no display can show would leave the client without a usable window, so it is not taken.
void RestorePlacement(ByteReader& in, bool withMaximised)
{
    const Point gameArea = ReadPlace(in);
    const Point window = ReadPlace(in);
    // Braces evaluate their parts from left to right, so the width is read before the height.
    // Function arguments would not promise that order.
    const Size screen{in.s32le(), in.s32le()};
    // An old record has no such byte. The `&&` then skips the read, which would otherwise eat the
    // kind of the next record.
    const bool maximised = withMaximised && in.u8() == 1;
    // The test waits until the whole record has been read, so that after a refusal the next record
    // still starts at the right byte.
    if (!platform::QueryDesktop().CanShow({screen.width, screen.height})) {
        ZOReport::warning("CGumpManager::LoadDesktop: a saved screen of %d x %d cannot be shown. it is ignored.\n",
                          screen.width, screen.height);
        return;
    }
    gScreenWidth = screen.width;
    gScreenHeight = screen.height;
    // The game area stays inside the main window, as dragging it keeps it there.
    const Size area = GameAreaRect().size();
    // An area 800 wide in a window 1024 wide may start from 0 to 224. The inner max keeps the
    // upper bound from falling below 0 when the area is the larger, since std::clamp needs its
    // bounds in order.
    gGameAreaX = gFullScreenActive ? 0 : std::clamp(gameArea.x, 0, std::max(0, screen.width - area.width));
    gGameAreaY = gFullScreenActive ? 0 : std::clamp(gameArea.y, 0, std::max(0, screen.height - area.height));
    // In full screen the main window is left where it is, and gWindowPlacementPending stays set.
    if (gFullScreenActive)
        return;
    SetMainWindowRect(window, screen);
    if (maximised)
        MaximiseMainWindow();
    gWindowPlacementPending = false;
}

void RestoreFightingGump(Point at, bool minimised)
{
    // The saved place of a minimised window is where its minimised view stood. The window is
    // therefore made at the origin, and takes that place after it has been minimised.
    CGump& window = OpenTopLevel<CFightingGump>(minimised ? Point{} : at);
    if (minimised) {
        MinimizeGump(window);
        window.position = at;
    }
}

// ReadRecords has made sure that the whole body is there. The kinds read by functions of their own
// come first; the rest all begin with a place, which is read once for them.
void ApplyRecord(uint8_t kind, ByteReader& in)
{
    // No paperdoll or container is asked for while the player is a ghost.
    const bool ghost = pPlayerObject && pPlayerObject->IsGhost();
    const Serial player = PlayerSerial();
    if (kind == Record::Chat) {
        RestoreChat(in);
        return;
    }
    if (kind == Record::OldPlacement || kind == Record::Placement) {
        RestorePlacement(in, kind == Record::Placement);
        return;
    }
    // The test relies on the three kinds having consecutive numbers, 12 to 14.
    if (kind >= Record::GMChat && kind <= Record::MessageList) {
        const LinkPlace saved = ReadLinkPlace(in);
        if (kind == Record::GMChat) {
            Remember(gGMChatPlace, saved);
        } else if (kind == Record::Browser) {
            Remember(gBrowserPlace, saved);
            // The place is remembered in any case, but the window opens only if it was open, is
            // not there already and the link is connected.
            if (saved.open && !gBrowserGump.get() && IsGMSLinkConnected())
                OpenBrowserGump();
        } else {
            Remember(gMessageListPlace, saved);
            if (saved.open && !gMessageListGump.get() && IsGMSLinkConnected())
                OpenMessageListGump();
        }
        return;
    }
    const Point at = ReadPlace(in);
    switch (kind) {
    case Record::Paperdoll: {
        const bool minimised = in.u8() == 1;
        if (!ghost) {
            // The place is put down before the request goes out, so that it is waiting when the
            // answer comes. For the player's serial 0x1234 the request carries 0x80001234.
            AddPending(PendingDesktopKind::Paperdoll, 0, at, minimised);
            SendPacket(BuildDoubleClick(player | kPaperdollRequest));
        }
        break;
    }
    case Record::Status:
        if (pPlayerObject) {
            // This window needs no answer to open: it is made at once from the player object, and
            // its figures are requested afterwards.
            OpenTopLevel<CStatusGump>(*pPlayerObject, in.u8() == 1).position = at;
            SendPacket(BuildStatusRequest(StatusRequest::Status, player));
        }
        break;
    case Record::Journal: {
        const bool minimised = in.u8() == 1;
        const Size size = ReadSize16(in);
        RestoreJournal(at, minimised, size);
        break;
    }
    case Record::Container: {
        const Serial serial = in.u32le();
        // The place is kept pending for a ghost too; only the reopening is left out. As the file
        // lists outer containers first, they are also queued first.
        AddPending(PendingDesktopKind::Container, serial, at, in.u8() == 1);
        if (!ghost)
            AddDesktopReopen(serial);
        break;
    }
    case Record::Skills: {
        const bool minimised = in.u8() == 1;
        const Size size = ReadSize16(in);
        AddPending(PendingDesktopKind::SkillGump, 0, at, minimised, size);
        SendPacket(BuildStatusRequest(StatusRequest::Skills, player));
        // The flag goes with the request just sent, and the place and size wait as pending until
        // the skill window is made.
        SetSkillGumpRequested(true);
        break;
    }
    case Record::Spellbook: {
        const bool minimised = in.u8() == 1;
        const uint8_t state = in.u8();
        const Serial serial = in.u32le();
        AddPending(PendingDesktopKind::Spellbook, serial, at, minimised, {}, state);
        if (!ghost)
            AddDesktopReopen(serial);
        break;
    }
    case Record::Options:
        RestoreOptions(at, in.u8() == 1);
        break;
    case Record::FightingStyle:
        RestoreFightingGump(at, in.u8() == 1);
        break;
    case Record::SpellIcon:
        OpenTopLevel<CSpellIconGump>(at, in.u8());
        break;
    case Record::PopupHelp:
        gPopupHelpPlace = at;
        break;
    case Record::Radar:
        // OpenGump may return null, and the saved place is then dropped.
        if (CGump* pRadar = CGumpManager::OpenGump(nullptr, in.u8() == 1 ? GumpType::LargeRadar : GumpType::SmallRadar,
                                                   nullptr, false))
            pRadar->position = at;
        break;
    default:
        break;
    }
}

void ReadRecords(ByteReader& in)
{
    while (in.remaining() > 0) {
        const uint8_t kind = in.u8();
        if (kind >= std::size(kBodySize))
            continue;
        // The check comes before anything is applied, so a cut record cannot open a window from
        // half of its fields. Nothing after it could be a whole record, so reading ends.
        if (in.remaining() < kBodySize[kind]) {
            ZOReport::warning("CGumpManager::LoadDesktop: record %d is cut short. it is not applied.\n", kind);
            return;
        }
        ApplyRecord(kind, in);
    }
}

// LoadDesktop runs this before it looks for the file, so macros, skill groups and sound are set up
// even for a character without a saved desktop.
void PrepareForDesktop()
{
    StartDesktopReopenClock();
    // RestorePlacement clears this once it has placed the main window; it stays set if no
    // placement is found or the saved one is refused.
    gWindowPlacementPending = true;
    CApp::LoadMacros();
    LoadSkillGroups();
    LoadSkillNames();
    CApp::LoadCharData();
    if (gForgetAcctPassword) {
        saveConfigDirective(ConfigKey::RememberAcctPW, "no");
        saveConfigDirective(ConfigKey::AcctPassword, "");
        saveConfigDirective(ConfigKey::NumPassTries, "-1");
    }
    MusicManager::Enable(gMusic);
    SoundManager::Enable(gSound);
    if (gSound)
        SoundManager::SetVolume(gSoundVol);
}

} // namespace

void CGumpManager::LoadDesktop()
{
    PrepareForDesktop();
    const std::optional<std::string> file = ReadDesktopFile();
    if (!file)
        return;
    ByteReader in(Bytes(reinterpret_cast<const uint8_t*>(file->data()), file->size()));
    // A slot's file may belong to another character who had that slot, and is then ignored. The
    // overrun test catches a file of fewer than four bytes, which has no serial at all.
    if (in.u32le() != PlayerSerial() || in.overran())
        return;
    // The flag and the pending list are set up before the records are read, because reading them
    // adds pending places and sends requests.
    gDesktopRestoreActive = true;
    StartPendingDesktop();
    ReadRecords(in);
    // With nothing left to wait for, the restore is over here. Otherwise the flag stays set after
    // this function returns.
    if (CountPendingDesktop() == 0)
        gDesktopRestoreActive = false;
}

void CGumpManager::SaveDesktop()
{
    // Before the world is entered there is no desktop to describe, and saving would replace the
    // last good file.
    if (!gWorldEntered)
        return;
    const std::optional<std::string> own = CharacterFilePath(kDesktopFile);
    // The slot's file is considered only without a path of the character's own, so at most one of
    // the two is set from here on.
    const std::optional<std::string> slot = own ? std::nullopt : SlotFile();
    if (own) {
        PrepareCharacterFolder(*own);
    } else if (!slot) {
        return; // no file to save to: nothing is saved, and the messenger keeps what it holds
    } else if (!platform::CanReplaceFile(*slot)) {
        // This is found out before the macros and skill groups are saved, so they stay as they
        // were too. Unlike a failure in the character's folder, it does not end the program.
        ZOReport::warning("CGumpManager::SaveDesktop: cannot write '%s'. the desktop is not saved.\n", slot->c_str());
        return;
    }
    CApp::SaveMacros();
    SaveSkillGroups();
    SaveConfigOptions();
    // Building the bytes also refreshes the remembered places of the chat and the link windows.
    const std::vector<uint8_t> bytes = DesktopBytes();
    if (own && !platform::ReplaceFile(*own, bytes))
        ZOReport::fatal("Could not open file for writing: %s\n:", own->c_str());
    if (slot && !platform::ReplaceFile(*slot, bytes)) {
        ZOReport::warning("CGumpManager::SaveDesktop: cannot write '%s'. the desktop is not saved.\n", slot->c_str());
        return;
    }
    // The messenger's data is reset only after the desktop has been written; the returns above
    // leave it in place.
    ResetAddressBook();
    ResetMessageStore();
}
