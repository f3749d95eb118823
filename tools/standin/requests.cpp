/*
 * Sends the player a cursor, menu, text entry or window for a word spoken, and tells in a system
 * line what came back. Speech in either packet goes to Answer, which looks through the table in
 * Requests and sends the packet that the matching entry makes. The player's response arrives later
 * as a packet of its own and goes to the Tell function for its kind. Nothing is remembered between
 * the two: a response is read from its own fields alone, such as the cursor's id.
 */
#include "standin/requests.h"

#include "sampledata/content/town_plan.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>

namespace standin {
namespace {

constexpr uint8_t kAsciiSpeechRequest = 0x03;
constexpr uint8_t kUnicodeSpeechRequest = 0xAD;
constexpr size_t kAsciiTextAt = 8;
constexpr size_t kUnicodeTextAt = 12;
constexpr uint8_t kAsciiSpeech = 0x1C;
constexpr uint32_t kSystem = 0xFFFFFFFF;
constexpr uint16_t kSystemHue = 0x3B2;
constexpr uint8_t kSystemMode = 0;
constexpr size_t kNameSize = 30;

constexpr uint8_t kTarget = 0x6C;
constexpr uint8_t kMultiPlacement = 0x99;
constexpr uint8_t kItemListMenu = 0x7C;
constexpr uint8_t kMenuChoice = 0x7D;
constexpr uint8_t kTextEntry = 0xAB;
constexpr uint8_t kTextEntryReply = 0xAC;
constexpr uint8_t kGenericGump = 0xB0;
constexpr uint8_t kGenericGumpReply = 0xB1;

constexpr size_t kReplyTextAt = 12;     // of the text entry reply
constexpr uint32_t kBoard = 0x40000F00; // the sender of the town's menus and windows
constexpr uint32_t kNoticeId = 0x0000B0A1;
constexpr uint16_t kFoodMenu = 7;
constexpr uint16_t kWaresMenu = 8;
constexpr uint16_t kNameQuery = 1;
constexpr uint16_t kNumberQuery = 2;
// A target response carries its cursor's id back, and TellTarget knows its own by that alone.
// These ids must differ from each other and from those of other handlers of the same packet, such
// as the party's cursor.
constexpr uint32_t kObjectCursor = 0x51;
constexpr uint32_t kGroundCursor = 0x52;
constexpr uint32_t kHouseCursor = 0x53;

// The view borrows the string's memory, so the string must live until the bytes have been added.
// It leaves out the closing zero, for fields that state their length.
DataView AsBytes(const std::string& text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

Make SystemLine(const std::string& text)
{
    return Make(kAsciiSpeech)
        .u32(kSystem)
        .u16(0xFFFF)
        .u8(kSystemMode)
        .u16(kSystemHue)
        .u16(3)
        .text("System", kNameSize)
        .text(text);
}

Make TargetCursor(uint8_t type, uint32_t cursor)
{
    return Make(kTarget).u8(type).u32(cursor).u8(0).zeros(12);
}

// The placement is answered with the same packet as a target cursor, so its own cursor id is what
// makes TellTarget speak of a house.
Make HousePlacement()
{
    return Make(kMultiPlacement).u8(1).u32(kHouseCursor).zeros(12).u16(sample::town::multi::Hut).u16(0).u16(0).u16(0);
}

struct MenuLine {
    uint16_t graphic;
    uint16_t hue;
    const char* pName;
};

// The title and each name follow a single byte with their length, so none may be longer than 255
// characters. An empty name is a length of 0 with no text after it, as for the chair.
Make Menu(uint16_t id, const std::string& title, const std::vector<MenuLine>& lines)
{
    Make menu(kItemListMenu);
    menu.u32(kBoard).u16(id).u8(static_cast<uint32_t>(title.size())).bytes(AsBytes(title));
    menu.u8(static_cast<uint32_t>(lines.size()));
    for (const MenuLine& line : lines) {
        const std::string name = line.pName;
        menu.u16(line.graphic).u16(line.hue).u8(static_cast<uint32_t>(name.size())).bytes(AsBytes(name));
    }
    return menu;
}

// The maximum goes with the style: for the name, style 1 and 30 mean up to 30 letters; for the
// loaves, style 2 and 1000 mean numbers up to 1000.
Make Query(uint16_t id, const std::string& caption, uint8_t style, uint32_t maximum, const std::string& hint)
{
    Make query(kTextEntry);
    query.u32(kBoard).u16(id).u16(static_cast<uint32_t>(caption.size())).bytes(AsBytes(caption));
    return query.u8(1).u8(style).u32(maximum).u16(0).text(hint);
}

// The order decides between words, as Answer takes the first entry found in the line: "the house
// menu" gives the house. Entries hold functions rather than packets, so each request builds its
// packet afresh.
const std::vector<std::pair<std::string, std::function<Make()>>>& Requests()
{
    using namespace sample::town;
    static const std::vector<std::pair<std::string, std::function<Make()>>> kRequests = {
        {"target", [] { return TargetCursor(0, kObjectCursor); }},
        {"ground", [] { return TargetCursor(1, kGroundCursor); }},
        {"house", [] { return HousePlacement(); }},
        {"menu",
         [] {
             return Menu(kFoodMenu, "What would you like from the inn's kitchen tonight?",
                         {{0, 0, "A bowl of fish stew"}, {0, 0, "Bread and cheese"}, {0, 0, "A mug of ale"}});
         }},
        {"pictures",
         [] {
             return Menu(kWaresMenu, "Which ware do you want?",
                         {{item::Chair, 0, ""},
                          {item::Barrel, 0, ""},
                          {item::Chest, 0, "A sturdy chest"},
                          {item::Crate, 0, ""},
                          {item::Bench, 0, ""},
                          {item::Table, 0, ""},
                          {item::Bottle, 0, ""},
                          {item::Bag, 0, ""}});
         }},
        {"notice", [] { return NoticeWindow(kBoard, kNoticeId); }},
        {"name",
         [] { return Query(kNameQuery, "By what name shall the town crier call you?", 1, 30, "Up to 30 letters."); }},
        {"number",
         [] { return Query(kNumberQuery, "How many loaves of bread will you bake?", 2, 1000, "From 0 to 1000."); }},
    };
    return kRequests;
}

std::string Lower(std::string text)
{
    // Taken as unsigned char, because std::tolower is undefined for the negative values that a
    // plain char may have for bytes from 0x80 up.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void Answer(Server& server, const std::string& spoken)
{
    const std::string words = Lower(spoken);
    for (const auto& [word, make] : Requests()) {
        if (words.find(word) != std::string::npos) {
            server.Send(make());
            return;
        }
    }
}

// Goes from the top four bits to the lowest and keeps leading zeros, so there are always eight
// digits: 0x1F gives 0000001F.
std::string Hex(uint32_t value)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (int shift = 28; shift >= 0; shift -= 4)
        text += kDigits[value >> shift & 0xF];
    return text;
}

std::string Narrow(const std::u16string& text)
{
    std::string narrow;
    for (const char16_t character : text)
        narrow += character < 0x80 ? static_cast<char>(character) : '?';
    return narrow;
}

void TellTarget(Server& server, const Received& answer)
{
    const uint32_t cursor = answer.u32(2);
    if (cursor != kObjectCursor && cursor != kGroundCursor && cursor != kHouseCursor)
        return; // a cursor of another part of the town
    const uint32_t serial = answer.u32(7);
    const int x = answer.u16(11);
    const int y = answer.u16(13);
    // Both tests are needed: a spot on the ground has no serial either, and only the x of 0xFFFF
    // tells a cancelled cursor from it.
    if (x == 0xFFFF && serial == 0) {
        server.Send(SystemLine("You decided against it."));
        return;
    }
    if (serial != 0) {
        server.Send(SystemLine("You picked object " + Hex(serial) + "."));
        return;
    }
    const std::string what = cursor == kHouseCursor ? "The house would stand at " : "You picked the ground at ";
    server.Send(SystemLine(what + std::to_string(x) + ", " + std::to_string(y) + "."));
}

void TellMenuChoice(Server& server, const Received& answer)
{
    // Entries count from 1, which leaves 0 for a menu closed without a choice.
    const int index = answer.u16(7);
    server.Send(SystemLine(index == 0 ? "You chose nothing." : "You chose entry " + std::to_string(index) + "."));
}

void TellTextEntry(Server& server, const Received& answer)
{
    const std::string text = answer.text(kReplyTextAt);
    server.Send(
        SystemLine(std::string(answer.u8(7) == 1 ? "You answered \"" : "You cancelled, leaving \"") + text + "\"."));
}

// The reply holds lists of varying length, so the offset moves along with the reading: the button,
// a count and that many switches of 4 bytes, then a count and the text entries.
void TellGumpReply(Server& server, const Received& answer)
{
    size_t at = 11;
    std::string line = "The board heard button " + std::to_string(answer.u32(at)) + ", switches";
    at += 4;
    const uint32_t switches = answer.u32(at);
    at += 4;
    // The count comes from the packet, so the end of the data also stops the loop; otherwise a
    // large count would go on adding zeros, as reads past the end give 0.
    for (uint32_t i = 0; i < switches && at < answer.size(); ++i, at += 4)
        line += " " + std::to_string(answer.u32(at));
    const uint32_t entries = answer.u32(at);
    at += 4;
    for (uint32_t i = 0; i < entries && at < answer.size(); ++i) {
        const uint16_t length = answer.u16(at + 2);
        line += ", entry " + std::to_string(answer.u16(at)) + " \"" + Narrow(answer.unicode(at + 4, length)) + "\"";
        // The length counts characters of two bytes each, after 2 bytes of id and 2 of length:
        // "Bob" takes 4 + 6 = 10 bytes.
        at += 4 + 2 * size_t{length};
    }
    server.Send(SystemLine(line + "."));
}

} // namespace

// Every command that such a window knows: a framed background, pictures, cropped text, HTML from the packet and
// from the messages, page buttons, radio buttons in two groups, a check box, a text entry, and a group of its own
// two pages.
const char kNoticeLayout[] = "{page 0}"
                             "{resizepic 0 0 5100 380 300}"
                             "{gumppic 324 12 5240}"
                             "{text 20 18 0 0}"
                             "{tilepic 270 10 305}"
                             "{croppedtext 20 58 230 20 0 1}"
                             "{page 1}"
                             "{htmlgump 20 90 340 100 2 1 1}"
                             "{xmfhtmlgump 20 200 340 24 1234000 0 0}"
                             "{button 296 260 5220 5221 0 2 0}"
                             "{group 5}"
                             "{page 1}"
                             "{text 20 232 0 9}"
                             "{button 200 260 5226 5227 0 2 0}"
                             "{page 2}"
                             "{text 20 232 0 10}"
                             "{button 200 260 5226 5227 0 1 0}"
                             "{group 0}"
                             "{page 2}"
                             "{group 1}"
                             "{page 0}"
                             "{radio 20 96 5230 5231 1 11}"
                             "{text 42 95 0 3}"
                             "{radio 20 118 5230 5231 0 12}"
                             "{text 42 117 0 4}"
                             "{group 2}"
                             "{radio 200 96 5230 5231 1 21}"
                             "{text 222 95 0 5}"
                             "{radio 200 118 5230 5231 0 22}"
                             "{text 222 117 0 6}"
                             "{group 0}"
                             "{page 2}"
                             "{checkbox 20 150 5002 5003 0 31}"
                             "{text 42 149 0 7}"
                             "{resizepic 20 180 3000 220 26}"
                             "{textentry 26 183 210 20 0 41 8}"
                             "{button 20 260 5222 5223 0 1 0}"
                             "{button 296 260 5224 5225 1 0 7}";

// The layout names these by position from 0: 2 is the HTML text, 8 the first content of the text
// entry, 9 and 10 the lines on the two pages of group 5. A text put in the middle would shift
// those after it, so new ones go at the end.
std::vector<std::u16string> NoticeTexts()
{
    return {
        u"Notice board of the market",
        u"Posted by the town guard, who asks that nobody pins anything over this notice again",
        u"<b>Welcome</b> to the market!<br>The <i>well</i> by the inn is clean again, the baker opens at dawn, and "
        u"the carpenter takes orders for chairs, chests and barrels.<br>Ask at the inn for rooms.<br>Lost: a grey "
        u"cat that answers to <u>Whiskers</u>.",
        u"Bread",
        u"Fish",
        u"By day",
        u"By night",
        u"Send me word by post",
        u"Your name",
        u"Market days: the first and the third.",
        u"The stalls are shut on other days.",
    };
}

Make NoticeWindow(uint32_t serial, uint32_t gumpId)
{
    Make window(kGenericGump);
    const std::string layout = kNoticeLayout;
    window.u32(serial).u32(gumpId).u32(60).u32(40);
    // The length is that of the layout alone, so it is added as bytes; text() would put a zero
    // after it that the length does not count.
    window.u16(static_cast<uint32_t>(layout.size())).bytes(AsBytes(layout));
    const std::vector<std::u16string> texts = NoticeTexts();
    window.u16(static_cast<uint32_t>(texts.size()));
    for (const std::u16string& text : texts) {
        // A length in characters and no closing zero, which unicode() would add: "Fish" is a 4,
        // then 8 bytes.
        window.u16(static_cast<uint32_t>(text.size()));
        for (const char16_t character : text)
            window.u16(character);
    }
    return window;
}

// The two speech packets hold their text at different offsets, one in single bytes and one in
// UTF-16, which is narrowed so that both can end in the same Answer.
void ServeRequests(Server& server)
{
    server.AlsoOn(kAsciiSpeechRequest,
                  [&server](const Received& request) { Answer(server, request.text(kAsciiTextAt)); });
    server.AlsoOn(kUnicodeSpeechRequest,
                  [&server](const Received& request) { Answer(server, Narrow(request.unicode(kUnicodeTextAt))); });
    server.AlsoOn(kTarget, [&server](const Received& answer) { TellTarget(server, answer); });
    server.AlsoOn(kMenuChoice, [&server](const Received& answer) { TellMenuChoice(server, answer); });
    server.AlsoOn(kTextEntryReply, [&server](const Received& answer) { TellTextEntry(server, answer); });
    server.AlsoOn(kGenericGumpReply, [&server](const Received& answer) { TellGumpReply(server, answer); });
}

} // namespace standin
