/*
 * Answers map, tip and speech requests from a few constant texts and a small shared State. Spoken
 * words, in either encoding, are reduced to one bare lower-case word and go to Answer, which also
 * takes a click on the quest arrow as if "quest" had been said. Opening a map looks up the item's
 * graphic through the caller's function, and tip requests need neither State nor town, since the
 * client names the tip it had last.
 */
#include "standin/maps_tips.h"

#include "sampledata/content/town_population.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace standin {
namespace {

constexpr uint8_t kDoubleClick = 0x06;
constexpr uint8_t kAsciiSpeechRequest = 0x03;
constexpr uint8_t kUnicodeSpeechRequest = 0xAD;
constexpr uint8_t kOpenContainer = 0x24;
constexpr uint8_t kMapPlot = 0x56;
constexpr uint8_t kOpenMap = 0x90;
constexpr uint8_t kTipWindow = 0xA6;
constexpr uint8_t kTipRequest = 0xA7;
constexpr uint8_t kQuestArrow = 0xBA;
constexpr uint8_t kGeneralCommand = 0xBF;
constexpr uint16_t kQuestArrowClick = 7;

constexpr uint32_t kSerialBits = 0x7FFFFFFF;
constexpr uint32_t kOpenRadar = 1;
constexpr uint16_t kRadarArt = 5010;
constexpr uint8_t kAskToEdit = 6;
constexpr uint8_t kEditing = 7;
constexpr uint8_t kTip = 0;
constexpr uint8_t kNotice = 1;
constexpr uint16_t kNoTipYet = 0xFFFF;

// The town with its meadows all round, as the course map shows it.
constexpr int kMapMargin = 51; // a pixel for each tile
constexpr int kMapLeft = sample::town::kOrigin.x - kMapMargin;
constexpr int kMapTop = sample::town::kOrigin.y - kMapMargin;
// With a town 48 tiles wide the side is 48 + 2 * 51 = 150, just the kCourseMapWidth that gives a
// pixel for each tile; another town size needs another margin or picture size.
constexpr int kMapSide = sample::town::kSize + 2 * kMapMargin;

constexpr sample::town::Spot3 kQuestTarget = sample::town::InTown(25, 19); // the well

// Broken by hand into lines that fit the tips window, so that none is wrapped again.
constexpr const char* kTips[] = {
    "Double-click a map to\runroll it. Press its\rEdit button, and each\rclick on the map plots\ra pin of your course.",
    "Say \"radar\" for a small\rmap of the land around\ryou. Ask again while it\ris open for the other\rsize.",
    ("Drag a pin of your\rcourse to move it, or\rout of the map to take\rit away. A click beside\r"
     "a line puts a new pin\rin its middle."),
    "A quest's arrow points\rthe way to go. Say\r\"quest\" in the market\rto be shown the way to\rthe well.",
};

constexpr const char* kNews = "News of the town:\r\rThe well by the market\rhas been dug deeper,\rand its water is "
                              "sweet\ragain.\r\rThe smith takes orders\rfor horseshoes until\rthe next full moon.";

// Said on its own, in any case.
std::string Word(std::string text)
{
    // White space goes from inside the text as well: " Ra dar" ends as "radar", while "quest
    // please" becomes "questplease" and matches nothing. The cast is needed since isspace is
    // undefined for negative values other than EOF.
    text.erase(
        std::remove_if(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
        text.end());
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Narrow(const std::u16string& text)
{
    std::string narrow;
    for (const char16_t c : text)
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
}

Make TipWindow(uint8_t kind, uint32_t number, std::string_view text)
{
    Make packet(kTipWindow);
    packet.u8(kind).u32(number).u16(static_cast<uint32_t>(text.size()));
    for (const char c : text)
        packet.u8(static_cast<uint8_t>(c));
    return packet;
}

struct State {
    bool editing = false;
    bool arrowShown = false;
    uint32_t newsSent = 0;
};

void Answer(Server& server, State& state, const std::string& word)
{
    if (word == "radar") {
        server.Send(Make(kOpenContainer).u32(kOpenRadar).u16(kRadarArt));
    } else if (word == "quest") {
        // Each call flips the arrow, so the same word puts it up and takes it down; the target is
        // sent both times.
        state.arrowShown = !state.arrowShown;
        server.Send(Make(kQuestArrow)
                        .u8(state.arrowShown ? 1 : 0)
                        .u16(static_cast<uint32_t>(kQuestTarget.x))
                        .u16(static_cast<uint32_t>(kQuestTarget.y)));
    } else if (word == "tip") {
        server.Send(TipWindow(kTip, 0, kTips[0]));
    } else if (word == "news") {
        server.Send(TipWindow(kNotice, ++state.newsSent, kNews));
    }
}

} // namespace

void ServeMapsAndTips(Server& server, MapsAndTips town)
{
    // Held by shared_ptr so that the handlers that capture it, and any copies of them, see the
    // same flags after this function has returned.
    const auto state = std::make_shared<State>();
    server.AlsoOn(kDoubleClick, [&server, town](const Received& request) {
        const uint32_t serial = request.u32(1) & kSerialBits;
        // An empty optional never equals a graphic, so an item out of reach is passed over like
        // any that is not a map.
        if (town.graphicOf(serial) != sample::town::item::Map)
            return;
        server.Send(Make(kOpenMap)
                        .u32(serial)
                        .u16(kCourseMapArt)
                        .u16(kMapLeft)
                        .u16(kMapTop)
                        .u16(kMapLeft + kMapSide)
                        .u16(kMapTop + kMapSide)
                        .u16(kCourseMapWidth)
                        .u16(kCourseMapHeight));
    });
    // Pins are the client's to keep; the stand-in only grants and takes back editing.
    server.On(kMapPlot, [&server, state](const Received& plot) {
        if (plot.u8(5) != kAskToEdit)
            return;
        // One flag serves every map, and the reply gives its new value: the first request is
        // answered with 1, the next with 0.
        state->editing = !state->editing;
        server.Send(Make(kMapPlot).u32(plot.u32(1)).u8(kEditing).u8(state->editing ? 1 : 0).u16(0).u16(0));
    });
    server.On(kTipRequest, [&server](const Received& request) {
        constexpr int kCount = static_cast<int>(std::size(kTips));
        const uint16_t last = request.u16(1);
        // With four tips, a last number of 9 is brought into range as 1. No tip yet counts as -1,
        // so that the next is tip 0.
        const int from = last == kNoTipYet ? -1 : last % kCount;
        // A flag other than zero asks for the next tip, zero for the previous. From tip 0
        // backwards, (0 - 1 + 8) % 4 gives 3; without the added 8 the remainder would be -1, no
        // valid index.
        const int number = request.u8(3) ? (from + 1) % kCount : (from - 1 + 2 * kCount) % kCount;
        server.Send(TipWindow(kTip, static_cast<uint32_t>(number), kTips[number]));
    });
    server.AlsoOn(kGeneralCommand, [&server, state](const Received& command) {
        // Answer flips the arrow, so a click that comes when none is shown must stop here, or it
        // would put one up.
        if (command.u16(3) != kQuestArrowClick || !state->arrowShown)
            return;
        Answer(server, *state, "quest");
    });
    server.AlsoOn(kAsciiSpeechRequest,
                  [&server, state](const Received& speech) { Answer(server, *state, Word(speech.text(8))); });
    server.AlsoOn(kUnicodeSpeechRequest, [&server, state](const Received& speech) {
        Answer(server, *state, Word(Narrow(speech.unicode(12))));
    });
}

} // namespace standin
