// The text of a mail that goes out over the GM link: its headers and its body.

#include "chat/gms_sock.h"

#include "app/character_folder.h"
#include "app/core/strings.h"
#include "chat/messenger_store.h"
#include "net/login_lists.h"
#include "shared/base/settings.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kNoServer = u"Nowhere";

// A header value keeps to its line, so that the text cannot add headers.
std::u16string OneLine(std::u16string_view text)
{
    std::u16string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char16_t c) { return c == u'\r' || c == u'\n'; }, u' ');
    return line;
}

std::u16string SenderName(bool useAccountName)
{
    if (useAccountName)
        return Widen(gAcctID);
    const auto slot = static_cast<size_t>(gDefaultChar);
    std::string name = slot < gCharacterListNames.size() ? gCharacterListNames[slot] : std::string();
    if (name.empty())
        name = CApp::name;
    return Widen(name) + u" of " + (Servername.empty() ? std::u16string(kNoServer) : Widen(Servername));
}

} // namespace

std::u16string ComposeMessengerMail(const MessengerMail& mail)
{
    const std::u16string sender =
        mail.pSenderAddress ? *mail.pSenderAddress : Widen(std::to_string(gMessengerAccountNumber));
    std::u16string text =
        u"To: <" + OneLine(mail.recipientAddress) + u"> \"" + OneLine(mail.recipientName) + u"\" (dummy)\r\n";
    text += u"From: <" + OneLine(sender) + u"@" + Widen(gMessengerMailDomain) + u"> \"" +
            OneLine(SenderName(mail.useAccountName)) + u"\"\r\n";
    text += u"Subject: " + OneLine(mail.subject) + u"\r\n\r\n";
    text += mail.body;
    return text;
}

void SendMessengerMail(const MessengerMail& mail)
{
    if (mail.recipientEditable || mail.subjectEditable || mail.bodyEditable) {
        OpenSendMessageGump(mail);
        return;
    }
    if (gGMSSock)
        SendGMSCommand(GMSCommand::SendMail, ComposeMessengerMail(mail));
}
