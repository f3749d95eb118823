// The command lines of the GM link: how outgoing ones are written, and what each incoming one does.

#include "chat/gm_chat.h"
#include "chat/gms_sock.h"

#include "app/core/strings.h"
#include "chat/browser_gump.h"
#include "chat/html_gump.h"
#include "chat/messenger_mail.h"
#include "chat/messenger_store.h"
#include "net/handlers/speech.h"
#include "render/back_buffer.h"
#include "render/skip_draw.h"
#include "text/text_manager.h"
#include "text/unicode_font.h"

#include <algorithm>

// Translates between the GM link's text lines and the client's actions. SendGMSCommand has
// FormatGMSCommand write a line and queues it on the socket; HandleGMSText decodes a received
// line, finds its first two characters in kIncoming and runs that handler. Handlers work on the
// chat window, the browser window or the messenger's stores, and do nothing when the window they
// need is not open. A chat request is kept in the two globals here until OpenGMChatGump reads
// them.
int gGMChatNumber = 0;
std::u16string gGMChatName;

namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";
constexpr size_t kCommandLength = 2;
constexpr size_t kArgumentStart = 4;   // two characters of command and two separators
constexpr size_t kSystemTextStart = 3; // of "/K"

constexpr std::u16string_view kChatEnded = u"The GM has ended this chat session.";
constexpr std::u16string_view kChatRequest = u"A GM is requesting a chat session.";
constexpr std::u16string_view kPageFailed = u"Cannot load the requested page.";
constexpr std::string_view kNewMessage = "You have a new message.";
constexpr int kNoticeAction = 0;
constexpr Hue kSystemLineHue = 43;
constexpr Hue kNewMessageHue = 0;
constexpr int kSystemFont = 3;
constexpr int kGMLineKind = 0;
constexpr std::u16string_view kNameMark = u": ";

// A dialog is small unless its text would not fit between its corners; then it has the messenger's size.
constexpr Size kSmallDialog{150, 100};
constexpr Size kLargeDialog{260, 190};
constexpr GumpArt kDialogCornerArt = 2602;
constexpr int kBodyTop = 2; // below the top corners

struct Prefix {
    int type;
    std::u16string_view text;
    bool takesText;
};
// Each prefix carries its own separator. The mail's is a line end, so that the mail text starts on
// a fresh line. Where takesText is false, the caller's text is ignored.
constexpr Prefix kPrefixes[] = {
    {GMSCommand::GetPage, u"/g ", true},
    {GMSCommand::RequestAddressBook, u"/b ", false},
    {GMSCommand::ChangeAddress, u"/a ", true},
    {GMSCommand::DeleteReceivedCard, u"/d ", true},
    {GMSCommand::DeleteGivenCard, u"/v ", true},
    {GMSCommand::RequestMessage, u"/r ", true},
    {GMSCommand::SendMail, u"/x\r\n", true},
    {GMSCommand::DeleteMessage, u"/o ", true},
    {GMSCommand::RequestMessageList, u"/s ", false},
    {GMSCommand::StartChat, u"/i ", true},
    {GMSCommand::EndChat, u"/e ", true},
    {GMSCommand::ChatLine, u"/m ", true},
    {GMSCommand::MessengerClosed, u"/y ", false},
    {GMSCommand::MarkRead, u"/j ", true},
    {GMSCommand::Query, u"/q ", true},
};
constexpr Prefix kEchoPrefix{GMSCommand::Echo, u"ECHO: ", true};

const Prefix& PrefixOf(int type)
{
    for (const Prefix& prefix : kPrefixes) {
        if (prefix.type == type)
            return prefix;
    }
    return kEchoPrefix;
}

// Measures the text at the small dialog's inner width. With a corner of 20 by 20 the text wraps at
// 130 and has 100 - 40 - 2 = 58 of height; anything taller gets the large dialog. The lower limit
// of 1 keeps the wrap width positive however wide the corner art is.
Size DialogSize(std::u16string_view text)
{
    const Size corner = GetGumpArtSize(kDialogCornerArt);
    const UnicodeFontScope font(UnicodeGetFont());
    UnicodeSetStyle(0);
    const int wrapWidth = kSmallDialog.width - 2 * (corner.width / 2);
    const int room = kSmallDialog.height - 2 * corner.height - kBodyTop;
    return UnicodeCalcInfoWrap(text, std::max(wrapWidth, 1)).height <= room ? kSmallDialog : kLargeDialog;
}

Rect DialogAround(Point centre, std::u16string_view text)
{
    const Size extent = DialogSize(text);
    return Rect::At({centre.x - extent.width / 2, centre.y - extent.height / 2}, extent);
}

// The line as it arrived, and where its argument starts.
struct ReceivedLine {
    std::u16string_view text;
    std::u16string_view argument;
};

void ShowPage(const ReceivedLine& line)
{
    if (BrowserGump* pBrowser = gBrowserGump)
        pBrowser->ShowPage(line.argument);
}

void ShowPageFailed(const ReceivedLine&)
{
    if (BrowserGump* pBrowser = gBrowserGump)
        pBrowser->ShowPage(kPageFailed);
}

void EndChat(const ReceivedLine&)
{
    GMChatGump* pChat = gGMChatGump;
    if (!pChat)
        return;
    // The rectangle is taken before the window is deleted, so that the notice can appear over the
    // middle of where it stood.
    const Rect window = Rect::At(pChat->position, pChat->size);
    new HTMLNoticeGump(nullptr, DialogAround(window.centre(), kChatEnded), kNoticeAction, kChatEnded);
    delete pChat;
}

// An open chat makes further requests void. Otherwise the number and name are stored before the
// question is put, because the window is built from them only later.
void AskForChat(const ReceivedLine& line)
{
    if (gGMChatGump)
        return;
    const GMChatRequest request = ParseGMChatRequest(line.argument);
    gGMChatNumber = request.number;
    gGMChatName = request.name;
    const Point screenCentre{gScreenWidth / 2, gScreenHeight / 2};
    new HTMLYesNoGump(nullptr, DialogAround(screenCentre, kChatRequest), kOpenGMChatAction, kChatRequest);
}

// The window shows "name: text", with the name in the name colour.
void AddChatLine(const ReceivedLine& line)
{
    GMChatGump* pChat = gGMChatGump;
    if (!pChat)
        return;
    const auto [name, said] = SplitGMChatLine(line.argument, pChat->gmName());
    if (name.empty()) {
        pChat->AddText(said, kGMLineKind);
        return;
    }
    // The name's range includes its last character: "Red Fox" is coloured from 0 to 6.
    pChat->AddText(std::u16string(name) + std::u16string(kNameMark) + std::u16string(said), kGMLineKind, 0,
                   static_cast<int>(name.size()) - 1);
}

void RequestList(const ReceivedLine&)
{
    gMessengerState = MessengerState::Waiting;
    SendGMSCommand(GMSCommand::RequestMessageList, u"");
}

void FillAddressBook(const ReceivedLine& line)
{
    ResetAddressBook();
    ParseAddressBook(line.argument);
}

void FillMessageList(const ReceivedLine& line)
{
    ResetMessageStore();
    ParseMessageList(line.argument);
    // Set before the refresh, so that a window that looks at the state while it redraws finds the
    // list ready.
    gMessengerState = MessengerState::Ready;
    RefreshMessengerWindows();
    if (CountUnreadMessages() > 0)
        TextManager::ShowSystemMessage(kNewMessageHue, kSystemFont, kNewMessage);
}

void ShowSystemLine(const ReceivedLine& line)
{
    // Starts from the whole line, since this text begins one character earlier than other
    // arguments. It stops at the first CR or LF; with neither, both searches give npos and the
    // rest is kept.
    std::u16string_view text = line.text.substr(std::min(kSystemTextStart, line.text.size()));
    text = text.substr(0, std::min(text.find(u'\r'), text.find(u'\n')));
    ShowUnicodeSystemMessage(kSystemLineHue, kSystemFont, text, "");
}

void ShowMessageBody(const ReceivedLine& line)
{
    if (!gMessageListGump)
        return;
    if (const int index = ParseMessengerData(line.argument); index >= 0)
        CompleteMessengerRequest(index);
}

struct IncomingCommand {
    std::u16string_view name;
    void (*handle)(const ReceivedLine&);
};
// Matched in this order, without regard to the case of the letters.
constexpr IncomingCommand kIncoming[] = {
    {u"/h", ShowPage},       {u"/f", ShowPageFailed},  {u"/e", EndChat},         {u"/i", AskForChat},
    {u"/m", AddChatLine},    {u"/p", RequestList},     {u"/b", FillAddressBook}, {u"/s", FillMessageList},
    {u"/K", ShowSystemLine}, {u"/r", ShowMessageBody},
};

// Compares just the first two characters, so what follows them cannot prevent a match. Names in
// kIncoming must therefore be at least two characters long and differ within those two.
bool NamesCommand(std::u16string_view text, std::u16string_view name)
{
    if (text.size() < kCommandLength)
        return false;
    for (size_t i = 0; i < kCommandLength; ++i) {
        if (ToAsciiLower(text[i]) != ToAsciiLower(name[i]))
            return false;
    }
    return true;
}

} // namespace

GMChatRequest ParseGMChatRequest(std::u16string_view argument)
{
    // Leading blanks are skipped so that the search finds the blank after the number and not one
    // before it. In "  12 Red Fox" the number starts at 2, the blank is at 4 and the name is "Red
    // Fox". Without that blank the name is empty.
    const size_t number = std::min(argument.find_first_not_of(u' '), argument.size());
    const size_t blank = argument.find(u' ', number);
    const std::u16string_view name = blank == std::u16string_view::npos ? u"" : argument.substr(blank + 1);
    return {.number = ParseInt(Narrow(argument)), .name = std::u16string(name.substr(0, kGMChatNameLimit))};
}

GMChatLineParts SplitGMChatLine(std::u16string_view argument, std::u16string_view knownName)
{
    // Drops the chat number and its blank. From "12 Red Fox hello" with "Red Fox" known, the name
    // is "Red Fox" and the text "hello"; with no known name they are "Red" and "Fox hello". The
    // known name must end at a blank or at the end of the line, so "Red Foxes" does not match it.
    // The results are views into the argument.
    std::u16string_view rest = argument;
    rest.remove_prefix(std::min(rest.find(u' '), rest.size()));
    rest.remove_prefix(std::min<size_t>(1, rest.size()));
    const bool isKnown = !knownName.empty() && rest.substr(0, knownName.size()) == knownName &&
                         (rest.size() == knownName.size() || rest[knownName.size()] == u' ');
    const size_t nameLength = isKnown ? knownName.size() : std::min(rest.find(u' '), rest.size());
    return {.name = rest.substr(0, nameLength), .said = rest.substr(std::min(nameLength + 1, rest.size()))};
}

void FormatGMSCommand(std::u16string& out, int type, std::u16string_view text)
{
    const Prefix& prefix = PrefixOf(type);
    out += prefix.text;
    if (prefix.takesText) {
        // Blanks replace line breaks from here on only, which leaves the prefix as it is. A chat
        // line "hi\nall" goes out as "/m hi all" and one line end. Mail keeps its breaks, which
        // separate its headers and body.
        const size_t start = out.size();
        out += text;
        if (type != GMSCommand::SendMail)
            std::replace_if(
                out.begin() + static_cast<ptrdiff_t>(start), out.end(),
                [](char16_t c) { return c == u'\r' || c == u'\n'; }, u' ');
    }
    out += kLineEnd;
}

void SendGMSCommand(int type, std::u16string_view text)
{
    if (!gGMSSock)
        return;
    if (type == GMSCommand::RequestMessageList)
        gMessengerState = MessengerState::Waiting;
    std::u16string line;
    FormatGMSCommand(line, type, text);
    // Counts the terminator that AppendString adds, so 31999 characters are the most that go out.
    if (line.size() + 1 > kGMSCommandLimit)
        return;
    gGMSSock->AppendString(line);
}

void SendGMSCommandAscii(int type, std::string_view text)
{
    SendGMSCommand(type, Widen(text));
}

void HandleGMSText(std::span<const uint8_t> bytes)
{
    std::u16string text;
    // Stops at the terminator, and leaves out a last odd byte. A line may have up to 29999
    // characters before its terminator; one more drops it whole.
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto c = static_cast<char16_t>(bytes[at] | bytes[at + 1] << 8);
        if (c == u'\0')
            break;
        if (text.size() + 1 >= kGMSLineLimit)
            return;
        text += c;
    }
    // The clamp matters for bare commands: "/p" has two characters, and a substr from 4 would
    // throw. Its argument is empty instead. A line that matches no command is ignored.
    const ReceivedLine line{text, std::u16string_view(text).substr(std::min(kArgumentStart, text.size()))};
    for (const IncomingCommand& command : kIncoming) {
        if (NamesCommand(text, command.name)) {
            command.handle(line);
            return;
        }
    }
}
