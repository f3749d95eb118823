// Bulletin boards: the server opens a board, sends a header for each message on it, and the body of a message that
// the player asked to read.

#include "net/handlers/commerce.h"
#include "shared/base/objects.h"
#include "windows/commerce/bulletin_board_gump.h"
#include "windows/commerce/bulletin_message_gump.h"
#include "world/container.h"

#include <string>

namespace {

enum BoardAction : uint8_t { kOpenBoard = 0, kSummary = 1, kBody = 2 };

constexpr size_t kEquipmentEntrySize = 4; // art and hue

// A length byte and that many bytes, which end early at a zero.
std::string CountedText(Packet packet, PacketOffset& at, size_t longest)
{
    // The inner call runs first and moves the offset past the length byte, so the text is taken
    // from the byte after it. All the counted bytes are consumed, even those cut off below, and
    // the next field is found in its place.
    const Bytes bytes = PacketGetBytes(packet, at, PacketGetByte(packet, at));
    std::string text(bytes.begin(), bytes.end());
    // With no zero in the text, find gives npos, the largest size_t, and the limit decides. Four
    // bytes holding "Bob" and a zero give min(3, longest), so "Bob" when the limit is 3 or more.
    return text.substr(0, std::min(text.find('\0'), longest));
}

// Gives null unless the object is a container whose open window is a board. The IsBBGump test must
// precede the cast, since static_cast checks nothing and a container's window may be of another
// kind.
CBBGump* BoardWindowOf(const CDynamicObj* pBoard)
{
    const CContainerObj* pContainer = AsContainer(const_cast<CDynamicObj*>(pBoard));
    CGump* pWindow = pContainer ? pContainer->containerGump.get() : nullptr;
    return pWindow && pWindow->IsBBGump() ? static_cast<CBBGump*>(pWindow) : nullptr;
}

void OpenBoard(Packet packet, PacketOffset& at)
{
    const Serial serial = PacketGetLong(packet, at);
    const std::string title(PacketGetString(packet, at));
    CDynamicObj* pBoard = CObjectManager::FindObject(serial);
    if (at.overran() || !pBoard)
        return;
    // One board has one window: a second opening raises the first and does not use the title just
    // read.
    if (CBBGump* pWindow = BoardWindowOf(pBoard))
        pWindow->BringToFront();
    else
        OpenTopLevel<CBBGump>(*pBoard, title);
}

void AddSummary(Packet packet, PacketOffset& at)
{
    const Serial board = PacketGetLong(packet, at);
    const Serial message = PacketGetLong(packet, at);
    const Serial parent = PacketGetLong(packet, at);
    const std::string poster = CountedText(packet, at, CBBMsgGump::kPosterLength);
    const std::string subject = CountedText(packet, at, CBBMsgGump::kSubjectLength);
    const std::string time = CountedText(packet, at, CBBMsgGump::kTimeLength);
    CBBGump* pWindow = BoardWindowOf(CObjectManager::FindObject(board));
    CDynamicObj* pMessage = CObjectManager::FindObject(message);
    // The line is tied to the message's object, so a summary whose message or board window cannot
    // be found is dropped.
    if (at.overran() || !pWindow || !pMessage)
        return;
    // A parent of 0 means that the message answers no other. A parent that is named but not found
    // ends the same way, as null.
    CDynamicObj* pParent = parent != 0 ? CObjectManager::FindObject(parent) : nullptr;
    pWindow->AddMessageLine(*pMessage, pParent, poster, subject, time);
}

// The poster's picture that comes with the body is read past; the view does not show it.
void OpenBody(Packet packet, PacketOffset& at)
{
    // Cleared before anything can return, so that a short packet or an unknown message also ends
    // the wait.
    gBBBodyPending = false;
    PacketGetLong(packet, at); // the board
    const Serial message = PacketGetLong(packet, at);
    BBMessage view;
    view.poster = CountedText(packet, at, CBBMsgGump::kPosterLength);
    view.subject = CountedText(packet, at, CBBMsgGump::kSubjectLength);
    view.time = CountedText(packet, at, CBBMsgGump::kTimeLength);
    PacketSkip(packet, at, 4); // body art and hue
    // The count byte is read first, then its entries are skipped: a count of 3 passes over 3 * 4 =
    // 12 bytes.
    PacketSkip(packet, at, PacketGetByte(packet, at) * kEquipmentEntrySize);
    const int lineCount = PacketGetByte(packet, at);
    std::vector<std::string> lines;
    for (int i = 0; i < lineCount && !at.overran(); ++i)
        lines.push_back(CountedText(packet, at, CBBMsgGump::kLineLength));
    view.pOwner = CObjectManager::FindObject(message);
    if (at.overran() || !view.pOwner)
        return;
    // The parent is not in this packet; it is taken from the global as it stands when the body
    // arrives.
    view.replyTo = gBBReplyParent;
    CBBMsgGump& window = OpenTopLevel<CBBMsgGump>(view);
    for (const std::string& line : lines)
        window.AddBodyLine(line);
    // Once, after the last line has been added, and not for each line.
    window.RedrawBody();
}

} // namespace

void HandleBulletinBoard(Packet packet)
{
    PacketOffset at;
    const uint8_t action = PacketGetByte(packet, at);
    // Without an action byte there is nothing to choose by. Each action goes on reading from the
    // same offset, just behind that byte.
    if (at.overran())
        return;
    switch (action) {
    case kOpenBoard:
        return OpenBoard(packet, at);
    case kSummary:
        return AddSummary(packet, at);
    case kBody:
        return OpenBody(packet, at);
    default:
        return;
    }
}
