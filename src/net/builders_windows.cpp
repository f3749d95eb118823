/*
 * Serializes what the player does in windows into packets, one builder for each kind of request or
 * answer. Most begin with the serial of the object concerned, and those with several actions under
 * one id begin with a byte for the action. Lists and texts of varying length mostly have a count
 * in front, and where a limit is applied the data is cut before it is counted, so that count and
 * content agree. Small helpers hold the layouts that more than one builder or field uses.
 */
#include "net/builders_windows.h"

#include "net/builders_shared.h"

#include <algorithm>

namespace {

constexpr uint16_t kAskForPage = 0xFFFF; // in place of a page's line count
constexpr size_t kBookTitleSize = 60;
constexpr size_t kMaxByteCount = 0xFF;
constexpr size_t kMaxGumpEntryLength = 239;

// The values go into the packet as they are, 0 to read and 1 to write, so the order of the names
// matters.
enum ProfileMode : uint8_t { kReadProfile, kWriteProfile };

// Serves both to ask for a page and to send one, which differ only in the line count and what
// follows it. A page that is sent must therefore have fewer than 0xFFFF lines, or it would read as
// a request.
OutPacket BeginBookPage(Serial book, uint16_t page, size_t lineCount)
{
    OutPacket packet = PacketWithLong(PacketId::BookPages, book);
    PacketAddShort(packet, 1); // pages in this packet
    PacketAddShort(packet, page);
    PacketAddShort(packet, lineCount);
    return packet;
}

// Its length, zero included, goes first and has to fit in a byte.
void AddBulletinLine(OutPacket& packet, std::string_view line)
{
    // Leaves room for the zero: at most 254 characters are kept, which makes the length byte 255.
    // An empty line is sent with length 1 and just its zero.
    line = line.substr(0, kMaxByteCount - 1);
    PacketAddByte(packet, line.size() + 1);
    PacketAddString(packet, line);
}

// The count is in 16-bit units, not bytes, and no terminating zero is sent or counted: "abc" goes
// as 3 and six bytes. The text has to be shorter than 65536 units for the count to hold.
void AddCountedUnicode(OutPacket& packet, std::u16string_view text)
{
    PacketAddShort(packet, text.size());
    PacketAddUnicodeChars(packet, text);
}

} // namespace

OutPacket BuildMapPlotCommand(Serial map, uint8_t command, uint8_t pin, Point at)
{
    OutPacket packet = PacketWithLong(PacketId::MapPlot, map);
    PacketAddByte(packet, command);
    PacketAddByte(packet, pin);
    // A click at (100, 80) in the window is sent as (76, 49), and one on the picture's corner as
    // (0, 0).
    PacketAddShort(packet, at.x - kMapPictureCorner.x);
    PacketAddShort(packet, at.y - kMapPictureCorner.y);
    return packet;
}

OutPacket BuildDyeResponse(Serial serial, uint16_t tag, Hue hue)
{
    OutPacket packet = PacketWithLong(PacketId::DyeResponse, serial);
    PacketAddShort(packet, tag);
    PacketAddShort(packet, hue);
    return packet;
}

OutPacket BuildMenuChoice(Serial serial, uint16_t menuId, uint16_t index, Graphic graphic, Hue hue)
{
    OutPacket packet = PacketWithLong(PacketId::MenuChoice, serial);
    PacketAddShort(packet, menuId);
    PacketAddShort(packet, index);
    PacketAddShort(packet, graphic);
    PacketAddShort(packet, hue);
    return packet;
}

OutPacket BuildTextEntryReply(Serial serial, uint16_t id, uint8_t button, std::string_view text)
{
    OutPacket packet = PacketWithLong(PacketId::TextEntryReply, serial);
    PacketAddShort(packet, id);
    PacketAddByte(packet, button);
    // Counts the terminating zero too, unlike AddCountedUnicode: "abc" is announced as 4 and an
    // empty text as 1.
    PacketAddShort(packet, text.size() + 1);
    PacketAddString(packet, text);
    return packet;
}

OutPacket BuildTipRequest(uint16_t tip, bool next)
{
    OutPacket packet = PacketBegin(PacketId::TipRequest);
    PacketAddShort(packet, tip);
    PacketAddByte(packet, next);
    return packet;
}

OutPacket BuildBookPageRequest(Serial book, uint16_t page)
{
    return BeginBookPage(book, page, kAskForPage);
}

OutPacket BuildBookPage(Serial book, uint16_t page, std::span<const std::string> lines)
{
    OutPacket packet = BeginBookPage(book, page, lines.size());
    for (const std::string& line : lines)
        PacketAddString(packet, line);
    return packet;
}

OutPacket BuildBookHeader(Serial book, std::string_view title, std::string_view author)
{
    OutPacket packet = PacketWithLong(PacketId::BookHeader, book);
    PacketAddLong(packet, 0); // the flags and the page count, which only the server states
    PacketAddText(packet, title, kBookTitleSize);
    PacketAddText(packet, author, kNameFieldSize);
    return packet;
}

OutPacket BuildBulletinRequest(BulletinAction action, Serial board, Serial message)
{
    OutPacket packet = PacketWithByte(PacketId::BulletinBoard, static_cast<uint8_t>(action));
    PacketAddLong(packet, board);
    PacketAddLong(packet, message);
    return packet;
}

OutPacket BuildBulletinPost(Serial board, Serial replyTo, std::string_view subject, std::span<const std::string> lines)
{
    // The number of lines is sent as one byte, so of 300 lines the first 255 are posted. The cut
    // comes before both the count and the loop, which have to agree.
    lines = lines.first(std::min(lines.size(), kMaxByteCount));
    // A post starts like any other request to the board, with the message it replies to in the
    // place of the message asked for.
    OutPacket packet = BuildBulletinRequest(BulletinAction::Post, board, replyTo);
    AddBulletinLine(packet, subject);
    PacketAddByte(packet, lines.size());
    for (const std::string& line : lines)
        AddBulletinLine(packet, line);
    return packet;
}

OutPacket BuildSecureTrade(uint8_t action, Serial container, uint32_t value1, uint32_t value2)
{
    OutPacket packet = PacketWithByte(PacketId::SecureTrade, action);
    PacketAddLong(packet, container);
    PacketAddLong(packet, value1);
    PacketAddLong(packet, value2);
    PacketAddByte(packet, 0);
    return packet;
}

OutPacket BuildBuyItems(Serial vendor, uint8_t flag, std::span<const ShopOrder> orders)
{
    OutPacket packet = PacketWithLong(PacketId::BuyItems, vendor);
    PacketAddByte(packet, flag);
    // No count of orders is written, unlike in BuildSellItems. Each order takes seven bytes: one
    // for the layer, four for the item and two for the amount.
    for (const ShopOrder& order : orders) {
        PacketAddByte(packet, order.layer);
        PacketAddLong(packet, order.item);
        PacketAddShort(packet, order.amount);
    }
    return packet;
}

OutPacket BuildSellItems(Serial vendor, std::span<const ShopOrder> orders)
{
    OutPacket packet = PacketWithLong(PacketId::SellItems, vendor);
    // The count comes first here and the layer is dropped, which leaves six bytes for an order.
    PacketAddShort(packet, orders.size());
    for (const ShopOrder& order : orders) {
        PacketAddLong(packet, order.item);
        PacketAddShort(packet, order.amount);
    }
    return packet;
}

OutPacket BuildGenericGumpReply(const GenericGumpReply& reply)
{
    OutPacket packet = PacketWithLong(PacketId::GenericGumpReply, reply.serial);
    PacketAddLong(packet, reply.gumpId);
    PacketAddLong(packet, reply.buttonId);
    // Both lists are preceded by a 32-bit count, which is written even when it is 0, so that a
    // reader finds the text entries behind an empty list of switches.
    PacketAddLong(packet, reply.switchesOn.size());
    for (const uint32_t id : reply.switchesOn)
        PacketAddLong(packet, id);
    PacketAddLong(packet, reply.textEntries.size());
    for (const GenericGumpReply::TextEntry& entry : reply.textEntries) {
        PacketAddShort(packet, entry.id);
        // Cut before it is counted: a text of 300 units is sent as 239 with a count of 239.
        AddCountedUnicode(packet, entry.text.substr(0, kMaxGumpEntryLength));
    }
    return packet;
}

OutPacket BuildProfileRequest(Serial serial)
{
    OutPacket packet = PacketWithByte(PacketId::Profile, kReadProfile);
    PacketAddLong(packet, serial);
    return packet;
}

OutPacket BuildProfileUpdate(Serial serial, uint16_t editable, std::u16string_view text)
{
    OutPacket packet = PacketWithByte(PacketId::Profile, kWriteProfile);
    PacketAddLong(packet, serial);
    PacketAddShort(packet, editable);
    AddCountedUnicode(packet, text);
    return packet;
}
