// What the server says of books: the header that opens one, and the lines of its pages.

#include "net/handlers/commerce.h"

#include "shared/base/objects.h"
#include "windows/items/book_gump.h"
#include "world/dynamic_obj.h"

#include <string>
#include <vector>

namespace {

// The widths passed to PacketGetText for the two texts of the header. The author is read from
// where the title's read leaves the offset, so a wrong title width would spoil both.
constexpr size_t kTitleSize = 60;
constexpr size_t kAuthorSize = 30;

} // namespace

// Reads the whole header first and judges it afterwards. Nothing that was read is used until the
// overrun test has passed.
void HandleBookHeader(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const bool writable = PacketGetByte(packet, at) != 0;
    const bool editable = PacketGetByte(packet, at) != 0;
    const int pageCount = PacketGetShort(packet, at);
    const std::string title(PacketGetText(packet, at, kTitleSize));
    const std::string author(PacketGetText(packet, at, kAuthorSize));
    CDynamicObj* pBook = CObjectManager::FindObject(serial);
    if (at.overran() || !pBook)
        return;

    // A book that is already open gets its new title and author in the same window; the page count
    // and the two flags of this packet are then left unused.
    if (CBookGump* pOpen = FindBookGump(*pBook)) {
        pOpen->SetHeader(title, author);
        return;
    }
    OpenTopLevel<CBookGump>(
        Point{}, CBookGump::kBookArt, *pBook,
        BookHeader{
            .title = title, .author = author, .pageCount = pageCount, .writable = writable, .editable = editable});
}

// The pages are read through even without a window, so that a short packet is told apart.
void HandleBookPages(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const int count = PacketGetShort(packet, at);
    struct Page {
        int number;
        std::vector<std::string> lines;
    };
    // Pages are gathered here and handed over after the last read, so a packet that breaks off
    // halfway changes no page of the window.
    std::vector<Page> pages;
    // The count comes from the packet and may promise more than it holds. Testing for an overrun
    // on each round ends the loop soon after the data does, instead of building thousands of empty
    // pages.
    for (int i = 0; i < count && !at.overran(); ++i) {
        // The reference holds until the next emplace_back, which may move the vector's elements,
        // so it must not be kept beyond this round.
        Page& page = pages.emplace_back(Page{.number = PacketGetShort(packet, at)});
        const int lineCount = PacketGetShort(packet, at);
        for (int line = 0; line < lineCount && !at.overran(); ++line)
            page.lines.emplace_back(PacketGetString(packet, at));
    }
    CDynamicObj* pBook = CObjectManager::FindObject(serial);
    CBookGump* pWindow = pBook ? FindBookGump(*pBook) : nullptr;
    if (at.overran() || !pWindow)
        return;
    for (Page& page : pages)
        pWindow->ReceivePage(page.number, std::move(page.lines));
}
