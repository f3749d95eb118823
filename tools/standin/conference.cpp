/*
 * Plays a chat with a single conference. Opening the window settles the chat name and fills the
 * conference list; after that each chat line carries a letter that sorts it into joining, speaking
 * or leaving. joined_ links the two: speech and leaving are answered only while it is set, and
 * opening the window again clears it. The visitor's comings and goings follow the clock even when
 * nobody has joined, so that a later join shows who is there at that moment.
 */
#include "standin/conference.h"

namespace standin {
namespace {

constexpr uint8_t kChatMessage = 0xB2;
constexpr uint8_t kChatText = 0xB3;
constexpr uint8_t kOpenChat = 0xB5;
constexpr uint8_t kFeatureFlags = 0xB9;
constexpr uint16_t kChatFeature = 0x0001;

constexpr size_t kNameAt = 2;
constexpr size_t kNameLength = 30;
constexpr size_t kLetterAt = 7;
constexpr size_t kTextAt = 9;

constexpr char16_t kSay = u'a';
constexpr char16_t kJoinFromList = u'b';
constexpr char16_t kJoinByName = u'c';
constexpr char16_t kLeaveConference = u'v';

constexpr std::u16string_view kConferenceName = u"Market Square";
constexpr std::u16string_view kModerator = u"1Brin";
constexpr std::u16string_view kVisitor = u"0Tamsin";
constexpr uint32_t kVisitorPeriod = 30'000;

namespace Message {
enum : uint16_t {
    UserLeft = 3,
    UserJoined = 4,
    UserLine = 37,
    AddConference = 1000,
    AskChatName = 1003,
    OpenWindow = 1005,
    ShowUser = 1006,
    LeftConference = 1008,
    JoinedConference = 1009,
};
} // namespace Message

// "Market Square" in quotation marks, or the name with a password in braces after it.
bool NamesTheConference(std::u16string_view text)
{
    // A lone quotation mark is both front and back, so two characters are needed before size() - 2
    // is taken.
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"')
        text = text.substr(1, text.size() - 2);
    // Without a brace find gives npos and the whole text is kept; "Market Square{abc}" is cut to
    // "Market Square".
    text = text.substr(0, text.find(u'{'));
    return text == kConferenceName;
}

} // namespace

Conference::Conference(Server& server) : server_(server)
{
    server_.On(kOpenChat, [this](const Received& request) { Open(request); });
    server_.On(kChatText, [this](const Received& request) { Hear(request); });
}

void Conference::Offer()
{
    server_.Send(Make(kFeatureFlags).u16(kChatFeature));
}

void Conference::SendMessage(uint16_t type, std::u16string_view first, std::u16string_view second)
{
    server_.Send(Make(kChatMessage).u16(type).text("enu", 4).unicode(first).unicode(second));
}

void Conference::Open(const Received& request)
{
    const std::u16string name = request.unicode(kNameAt, kNameLength);
    // A blank name keeps the one given earlier, so only a player who has never given one is asked.
    if (!name.empty())
        chatName_ = name;
    if (chatName_.empty()) {
        SendMessage(Message::AskChatName, u"");
        return;
    }
    joined_ = false;
    SendMessage(Message::OpenWindow, chatName_);
    SendMessage(Message::AddConference, kConferenceName, u"0");
}

void Conference::Hear(const Received& request)
{
    const char16_t letter = static_cast<char16_t>(request.u16(kLetterAt));
    const std::u16string text = request.unicode(kTextAt);
    // A join that names another conference matches none of the later branches either, and gets no
    // answer.
    if ((letter == kJoinFromList || letter == kJoinByName) && NamesTheConference(text)) {
        Join();
    } else if (letter == kSay && joined_) {
        SendMessage(Message::UserLine, u"0" + chatName_, text);
    } else if (letter == kLeaveConference && joined_) {
        joined_ = false;
        SendMessage(Message::LeftConference, u"");
    } else if (letter == u'X') {
        joined_ = false;
    }
}

void Conference::Join()
{
    if (joined_)
        return;
    joined_ = true;
    SendMessage(Message::JoinedConference, kConferenceName);
    SendMessage(Message::ShowUser, kModerator);
    if (tamsinHere_)
        SendMessage(Message::ShowUser, kVisitor);
    SendMessage(Message::ShowUser, u"0" + chatName_);
    SendMessage(Message::UserLine, kModerator, u"Welcome to the square, " + chatName_ + u"!");
}

void Conference::Advance(uint32_t milliseconds)
{
    sinceTamsin_ += milliseconds;
    if (sinceTamsin_ < kVisitorPeriod)
        return;
    // The excess over the period is dropped, and one call turns the visitor round at most once:
    // 70'000 ms in one go leaves 0 here, not 10'000.
    sinceTamsin_ = 0;
    tamsinHere_ = !tamsinHere_;
    if (!joined_)
        return;
    // The leading '0' goes with ShowUser and UserLine; the join and leave messages take the bare
    // "Tamsin".
    const std::u16string_view name = kVisitor.substr(1);
    SendMessage(tamsinHere_ ? Message::UserJoined : Message::UserLeft, name);
    if (tamsinHere_)
        SendMessage(Message::ShowUser, kVisitor);
}

} // namespace standin
