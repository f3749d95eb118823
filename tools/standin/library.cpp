/*
 * Registers four request handlers and answers them from two books held in memory, one of which the
 * player may write in. Each book request goes through Find, which turns a serial into a pointer to
 * one of the two; comparing that pointer with the notebook decides what may be changed. Opening a
 * book sends its header, and later requests fetch or replace single pages or set the title and
 * author. Spell casts touch neither book.
 */
#include "standin/library.h"

#include "sampledata/content/town_plan.h"

#include <string_view>

namespace standin {
namespace {

constexpr uint8_t kDoubleClick = 0x06;
constexpr uint8_t kTextCommand = 0x12;
constexpr uint8_t kAsciiSpeech = 0x1C;
constexpr uint8_t kBookPage = 0x66;
constexpr uint8_t kBookHeader = 0x93;
constexpr uint16_t kAskForPage = 0xFFFF;
constexpr uint8_t kCastFromBook = 39;
constexpr uint8_t kCastFromIcon = 86;
constexpr size_t kTitleSize = 60;
constexpr size_t kAuthorSize = 30;
constexpr uint32_t kSystem = 0xFFFFFFFF;
constexpr uint8_t kSystemMode = 6;
constexpr uint16_t kSystemHue = 0x3B2;
constexpr uint16_t kSystemFont = 3;

// The book on the ground: four pages, the last of them one long run of text that the client wraps for itself.
const char* const kTale[Library::kBookPages][4] = {
    {"In the first year of", "the market, a stranger", "came through the gate", "with an empty cart."},
    {"He asked for nothing", "but a place to sleep,", "and the baker gave him", "the room above the oven."},
    {"By spring the cart", "was full of books, and", "the town had a library.", ""},
    {"Nobody saw him leave.", "", "", ""},
};

} // namespace

Library::Library(Server& server, const Town& town, const Belongings& belongings)
    : server_(server), town_(town), belongings_(belongings)
{
    tale_.title = "The Stranger's Cart";
    tale_.author = "Town Scribe";
    for (uint16_t page = 0; page < kBookPages; ++page) {
        for (const char* pLine : kTale[page]) {
            // The empty strings only pad the table to four lines a page and are left out, so the
            // third page holds three lines and the last holds one.
            if (*pLine != 0)
                tale_.pages[page].push_back(pLine);
        }
    }
    Arrive();
    server_.AlsoOn(kDoubleClick, [this](const Received& request) { Open(request); });
    server_.On(kBookPage, [this](const Received& request) { Page(request); });
    server_.On(kBookHeader, [this](const Received& request) { Header(request); });
    server_.AlsoOn(kTextCommand, [this](const Received& request) { Cast(request); });
}

void Library::Arrive()
{
    notebook_ = {.title = "My notes", .author = "", .pages = {}};
    notebook_.pages[0] = {"Write here."};
}

// Which of the two books a serial names: the ground book is the town's, the backpack's is the player's.
Library::Book* Library::Find(uint32_t serial)
{
    // Any belonging with the book graphic leads to the one notebook, whatever its serial, so two
    // such items would show the same text.
    if (const Belongings::Item* pItem = belongings_.Find(serial); pItem && pItem->graphic == sample::town::item::Book)
        return &notebook_;
    if (const std::optional<Thing> thing = town_.Find(serial); thing && thing->graphic == sample::town::item::Book)
        return &tale_;
    return nullptr;
}

void Library::Open(const Received& request)
{
    const uint32_t serial = request.u32(1) & 0x7FFFFFFF;
    const Book* pBook = Find(serial);
    if (!pBook)
        return;
    const bool writable = pBook == &notebook_;
    server_.Send(Make(kBookHeader)
                     .u32(serial)
                     .u8(writable)
                     .u8(writable)
                     .u16(kBookPages)
                     .text(pBook->title, kTitleSize)
                     .text(pBook->author, kAuthorSize));
    if (!writable)
        return; // the client asks for the pages it shows
    for (uint16_t page = 1; page <= kBookPages; ++page)
        SendPage(serial, *pBook, page);
}

// Sends one page in a packet of its own. Pages count from 1 on the wire and from 0 in the array,
// so page must lie between 1 and kBookPages; page 4 reads pages[3].
void Library::SendPage(uint32_t serial, const Book& book, uint16_t page)
{
    Make packet(kBookPage);
    packet.u32(serial).u16(1).u16(page);
    const std::vector<std::string>& lines = book.pages[page - 1];
    packet.u16(static_cast<uint32_t>(lines.size()));
    for (const std::string& line : lines)
        packet.text(line);
    server_.Send(packet);
}

// A request carries 0xFFFF in place of the line count; anything else is a page that the player wrote.
void Library::Page(const Received& request)
{
    const uint32_t serial = request.u32(3);
    const uint16_t page = request.u16(9);
    const uint16_t lineCount = request.u16(11);
    Book* pBook = Find(serial);
    if (!pBook || page < 1 || page > kBookPages)
        return;
    // Reading comes before the ownership test, since pages of either book may be asked for but
    // only the notebook may be written.
    if (lineCount == kAskForPage) {
        SendPage(serial, *pBook, page);
        return;
    }
    if (pBook != &notebook_)
        return;
    std::vector<std::string>& lines = pBook->pages[page - 1];
    lines.clear();
    size_t at = 13;
    for (uint16_t i = 0; i < lineCount && at < request.size(); ++i) {
        lines.push_back(request.text(at));
        // Each line ends in a zero byte, which the extra 1 steps over: "Write here." has 11
        // characters, so from 13 the next line starts at 25. The loop also stops at the end of the
        // packet when the line count promises more.
        at += lines.back().size() + 1;
    }
}

void Library::Header(const Received& request)
{
    if (Find(request.u32(1)) != &notebook_)
        return;
    // The fields lie as Open sends them: 1 byte of packet id, 4 of serial, 2 flags and 2 for the
    // page count put the title at 9, and its 60 bytes put the author at 69.
    notebook_.title = request.text(9, kTitleSize);
    notebook_.author = request.text(69, kAuthorSize);
}

void Library::Cast(const Received& request)
{
    const uint8_t type = request.u8(3);
    if (type != kCastFromBook && type != kCastFromIcon)
        return;
    const std::string words = request.text(4);
    // Without a space, find gives npos and substr keeps the whole text; "12 345" gives "12".
    const std::string spell = words.substr(0, words.find(' '));
    server_.Send(Make(kAsciiSpeech)
                     .u32(kSystem)
                     .u16(0xFFFF)
                     .u8(kSystemMode)
                     .u16(kSystemHue)
                     .u16(kSystemFont)
                     .text("System", kAuthorSize)
                     .text("You cast spell " + spell + "."));
}

} // namespace standin
