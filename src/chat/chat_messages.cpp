// The conference chat's packets from the server: its messages, which open, fill and close the window, the lines of
// text said in a conference, and the answer to an open-chat request.

#include "chat/chat_dialog.h"
#include "chat/chat_gump.h"

#include "net/handlers/chat.h"
#include "shared/base/settings.h"
#include "text/translation.h"
#include "text/unicode_string.h"

namespace {

constexpr size_t kLanguageSize = 4;
constexpr size_t kMaxChatText = 1023; // and the terminator

constexpr int kNoticeTextBase = 20; // the text of message type t is chat string t + 20
constexpr int kNamePrompt = 16;
constexpr int kNameLabel = 17;
constexpr int kNoConferenceText = 1;
constexpr int kJoinedText = 95;
constexpr int kSelfKind = 4;
constexpr int kSystemKind = 5;

namespace Message {
enum : int {
    UserLeft = 3,
    UserLine = 37,
    EmoteLine = 38,
    AlertLine = 39,
    LastNotice = 41,
    AddConference = 1000,
    RemoveConference = 1001,
    AskChatName = 1003,
    CloseWindow = 1004,
    OpenWindow = 1005,
    ShowUser = 1006,
    RemoveUser = 1007,
    LeftConference = 1008,
    JoinedConference = 1009,
};
} // namespace Message

// One decoded packet. What the two texts hold depends on the type: first may be a marked sender, a
// user or a conference, and second the words said or a flag.
struct ChatMessage {
    int type = 0;
    std::string language;
    std::u16string first;
    std::u16string second;
};

std::u16string ReadChatText(Packet packet, PacketOffset& at)
{
    std::u16string text = PacketGetUnicodeString(packet, at);
    // The cut is made on the copy after the read, so it does not move the packet offset on which
    // the next field depends.
    text.resize(std::min(text.size(), kMaxChatText));
    return text;
}

bool IsNotice(int type)
{
    // Types 1 to 36, 40 and 41. The gap from 37 to 39 is what users say, which needs its sender
    // taken apart first.
    return (type >= 1 && type < Message::UserLine) || type == 40 || type == Message::LastNotice;
}

ChatGump* OpenChatGump()
{
    // Null when no chat window is open, and the callers then drop the message.
    return dynamic_cast<ChatGump*>(gChatGump.get());
}

void OpenChatWindow(std::u16string_view chatName)
{
    const ChatWindowState& saved = gChatWindowState;
    ChatGump& chat = OpenTopLevel<ChatGump>(saved.saved ? saved.place : ChatWindowState{}.place, chatName);
    gChatGump = &chat;
    // The saved place of a minimised window is its icon's, so the default corner is handed over as
    // the place to restore to.
    if (saved.saved && saved.minimised)
        MinimiseAtSavedPlace(chat, ChatWindowState{}.place.corner());
}

void AddUserLine(ChatGump& chat, int type, std::u16string_view name, std::u16string_view text, int kind,
                 const std::string& language)
{
    // Type 37 uses chat string 57. The formatter also tells where the name landed in the line, so
    // that it can be drawn in its own colour.
    const ChatFormatted line = FormatChatText(type + kNoticeTextBase, name, text);
    chat.AddText(line.text, kind, line.nameFirst, line.nameLast, language.c_str());
}

void ShowUserLine(ChatGump& chat, const ChatMessage& message)
{
    if (message.type == Message::AlertLine)
        chat.Alert();
    const std::u16string_view sender = message.first;
    // The first character of the sender is a mark and not part of the name: "3Mage" gives the name
    // "Mage" and kind 3. A mark that is not a digit is dropped too and gives kind 0.
    const std::u16string_view name = sender.empty() ? sender : sender.substr(1);
    int kind = !sender.empty() && UnicodeIsDigit(sender[0]) ? sender[0] - u'0' : 0;
    // This comes after the digit is read, so the player's own lines are kind 4 whatever the mark
    // says.
    if (name == chat.chatName())
        kind = kSelfKind;
    // A line still waiting when the link goes down is shown as it was said, if its window is still there.
    const auto showAsSaid = [window = Weak<CGump>(&chat), type = message.type, name = std::u16string(name), kind,
                             language = message.language](std::u16string_view text) {
        // The captures are copies because the message, and the name that points into it, do not
        // outlive the handling of the packet. The weak handle covers a window closed in the
        // meantime.
        if (auto* pChat = dynamic_cast<ChatGump*>(window.get()))
            AddUserLine(*pChat, type, name, text, kind, language);
    };
    // The target language must be accepted before the request is made. If the request is taken,
    // the line is left to ChatTranslationDone; on -1, or with translation off, it is shown below
    // at once.
    if (gAutoTranslate && LanguageTranslationServer::setTargetLanguageCode(message.language) &&
        LanguageTranslationServer::requestTranslation(name, message.second, ChatTranslationDone, &chat.conversation(),
                                                      0, {}, showAsSaid) != -1)
        return;
    showAsSaid(message.second);
}

void ShowNotice(ChatGump& chat, const ChatMessage& message)
{
    const ChatFormatted line = FormatChatText(message.type + kNoticeTextBase, message.first, message.second);
    chat.AddText(line.text, kSystemKind);
}

void Apply(ChatGump& chat, const ChatMessage& message)
{
    // Notices are sorted out before the switch because UserLeft needs both steps: type 3 shows
    // chat string 23 and then takes the user off the list.
    if (IsNotice(message.type)) {
        ShowNotice(chat, message);
        if (message.type == Message::UserLeft)
            chat.RemoveUser(message.first);
        return;
    }
    switch (message.type) {
    case Message::UserLine:
    case Message::EmoteLine:
    case Message::AlertLine:
        ShowUserLine(chat, message);
        return;
    case Message::AddConference:
        // The flag is set only if the second text starts with "1"; an empty text counts as not
        // set.
        chat.AddConference(message.first, !message.second.empty() && message.second[0] == u'1');
        return;
    case Message::RemoveConference:
        chat.RemoveConference(message.first);
        return;
    case Message::CloseWindow:
        // The reference is dead after this, so neither this function nor its caller may use the
        // window again.
        delete &chat;
        return;
    case Message::ShowUser:
        chat.ShowUser(message.first);
        return;
    case Message::RemoveUser:
        chat.RemoveUser(message.first);
        return;
    case Message::LeftConference:
        // Leaving empties the user list and puts chat string 1 where the conference's name stood.
        chat.ClearUsers();
        chat.ShowConferenceTitle(GetChatText(kNoConferenceText));
        return;
    case Message::JoinedConference:
        chat.ShowConferenceTitle(message.first);
        chat.AddText(FormatChatText(kJoinedText, message.first, u"").text, kSystemKind);
        return;
    default:
        chat.AddText(u"Error", 0);
        return;
    }
}

} // namespace

void HandleChatMessage(Packet packet)
{
    PacketOffset at;
    ChatMessage message;
    message.type = PacketGetShort(packet, at);
    message.language = PacketGetText(packet, at, kLanguageSize);
    // Type and language must both be there in full before the two texts are read.
    if (at.overran())
        return;
    message.first = ReadChatText(packet, at);
    message.second = ReadChatText(packet, at);
    // Asking for a name and opening the window are handled first, as they need no open window. The
    // other types act on one and are dropped without it.
    if (message.type == Message::AskChatName) {
        OpenTopLevel<ChatDialog>(-1, GetChatText(kNamePrompt), GetChatText(kNameLabel)).Open();
        return;
    }
    if (message.type == Message::OpenWindow) {
        OpenChatWindow(message.first);
        return;
    }
    if (ChatGump* pChat = OpenChatGump())
        Apply(*pChat, message);
}

void HandleChatText(Packet packet)
{
    PacketOffset at;
    PacketSkip(packet, at, kLanguageSize);
    const int kind = PacketGetShort(packet, at);
    if (at.overran())
        return;
    // This text is shown as it comes, with the kind from the packet: no chat string, no separate
    // name and no translation.
    const std::u16string text = ReadChatText(packet, at);
    if (ChatGump* pChat = OpenChatGump())
        pChat->AddText(text, kind);
}

void HandleChatOpenReply(Packet packet)
{
    // The answer is read and dropped; nothing in the chat depends on it.
    PacketOffset at;
    (void)PacketGetByte(packet, at);
}
