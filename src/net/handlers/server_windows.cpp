// The windows that the server asks the player to answer: menus of pictures or texts, a text query and a window of
// its own layout. Each window sends its answer itself.

#include "net/handlers/targets.h"

#include "shared/base/gumps_manager.h"
#include "ui/generic_gump.h"
#include "windows/menus/obj_picker_gump.h"
#include "windows/menus/string_picker_gump.h"
#include "windows/menus/string_query_gump.h"

#include <algorithm>
#include <climits>

namespace {

// Reads the server's requests for an answer into plain structures and opens the matching window
// once the packet has proved complete. The two text readers serve the handlers: one takes 16-bit
// characters by count, the other bytes that may end early at a zero. Loops stop as soon as the
// offset overruns, so a large count in a short packet costs little. The handlers send nothing
// themselves.
std::u16string ReadUnicodeChars(Packet packet, PacketOffset& at, size_t count)
{
    std::u16string text;
    for (size_t i = 0; i < count && !at.overran(); ++i)
        text.push_back(static_cast<char16_t>(PacketGetShort(packet, at)));
    return text;
}

// The length covers the whole field, and the text ends at its first zero: five bytes holding "Axe"
// and two zeros give "Axe". Without a zero all bytes are kept.
std::string ReadCountedText(Packet packet, PacketOffset& at, size_t length)
{
    const Bytes bytes = PacketGetBytes(packet, at, length);
    std::string text(bytes.begin(), bytes.end());
    return text.substr(0, text.find('\0'));
}

} // namespace

void HandleGenericGump(Packet packet)
{
    PacketOffset at;
    const uint32_t serial = PacketGetLong(packet, at);
    const uint32_t gumpId = PacketGetLong(packet, at);
    const auto x = static_cast<int32_t>(PacketGetLong(packet, at));
    const auto y = static_cast<int32_t>(PacketGetLong(packet, at));
    // The length argument is read before the call begins, so the bytes are taken from just behind
    // it.
    const Bytes layoutBytes = PacketGetBytes(packet, at, PacketGetShort(packet, at));
    const std::string layout(layoutBytes.begin(), layoutBytes.end());
    const uint16_t textCount = PacketGetShort(packet, at);
    std::vector<std::u16string> texts;
    // Each text has its own count of characters, not of bytes, in front of it.
    for (int i = 0; i < textCount && !at.overran(); ++i)
        texts.push_back(ReadUnicodeChars(packet, at, PacketGetShort(packet, at)));
    if (at.overran())
        return;
    new GenericGump({x, y}, layout, std::move(texts), serial, gumpId);
}

void HandleItemListMenu(Packet packet)
{
    PacketOffset at;
    MenuRequest menu;
    menu.serial = PacketGetLong(packet, at);
    menu.menuId = PacketGetShort(packet, at);
    menu.title = ReadCountedText(packet, at, PacketGetByte(packet, at));
    const uint8_t count = PacketGetByte(packet, at);
    for (int i = 0; i < count && !at.overran(); ++i) {
        // The reference holds only until the next emplace_back, which may move the entries.
        MenuEntry& entry = menu.entries.emplace_back();
        entry.graphic = PacketGetShort(packet, at);
        entry.hue = PacketGetShort(packet, at);
        entry.name = ReadCountedText(packet, at, PacketGetByte(packet, at));
    }
    if (at.overran())
        return;
    // A menu without entries has no first picture, and is a text menu.
    if (!menu.entries.empty() && menu.entries.front().graphic != 0) {
        OpenTopLevel<CObjPickerGump>(Point{}, menu);
        return;
    }
    // Only the text menu becomes the modal window.
    gModalGump = &OpenTopLevel<CStringPickerGump>(menu);
}

void HandleTextEntryGump(Packet packet)
{
    PacketOffset at;
    TextQuery query;
    query.serial = PacketGetLong(packet, at);
    query.parentId = PacketGetShort(packet, at);
    query.caption = ReadCountedText(packet, at, PacketGetShort(packet, at));
    query.cancelFlag = PacketGetByte(packet, at);
    query.style = PacketGetByte(packet, at);
    // Limits the unsigned field to what an int can hold: 0xFFFFFFFF becomes INT_MAX instead of a
    // negative number.
    query.maximum = static_cast<int>(std::min<uint32_t>(PacketGetLong(packet, at), INT_MAX));
    // Read just to move past it, as PacketGetString takes no length.
    PacketGetShort(packet, at);
    query.secondText = PacketGetString(packet, at);
    if (at.overran())
        return;
    new CStringQueryGump(query);
}
