/*
 * Builds the text of outgoing mail and runs the windows that write and show it. A button press
 * reaches HandleButtonPress, which for Send checks Ready, takes the finished text from MailText,
 * sends it as one Mail command and deletes the window. Windows remember people by address and
 * name, and messages by number, and look up the store index again when they act, because indexes
 * shift as records come and go. When a body has to be fetched first, the wish is parked in the
 * shared pending-action globals and CompleteMessengerRequest picks it up once the body is there.
 */
#include "chat/messenger_mail.h"

#include "app/character_folder.h"
#include "app/core/strings.h"
#include "chat/gms_sock.h"
#include "chat/html_box.h"
#include "chat/messenger_gumps.h"
#include "chat/messenger_store.h"
#include "net/login_lists.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/settings.h"
#include "text/unicode_string.h"
#include "ui/button_gump.h"

#include <algorithm>

// Set by the MailWindowGump constructor and cleared by its destructor, so a non-null value also
// tells the other windows that a draft is open.
Weak<HTMLGump> gComposeGump;
Weak<ReadMessageGump> gReadMessageGump;

namespace {

constexpr std::u16string_view kRecipientPrompt = u"[Click here to select recipient.]";
constexpr std::u16string_view kSubjectPrompt = u"[Enter message subject here.]";
constexpr std::u16string_view kBodyPrompt = u"[Enter message body here.]";
// Ready compares the body with this text exactly, including the line break at the end, so the text
// put into the box and the text compared must stay the same constant.
constexpr std::u16string_view kNewBodyPrompt = u"[Enter message body here.]\n";
constexpr std::u16string_view kAnswerBodyPrompt = u"[Enter message body here.]\n\n";
constexpr std::u16string_view kQuoteOpen = u"<BQ>";
constexpr std::u16string_view kQuoteClose = u"\n</BQ>";
constexpr Size kMailMinimum{450, 300};
constexpr int kRecipientFlags = 0x0337;
constexpr int kSubjectFlags = 0x0135;
// The same bits as kSubjectFlags plus 0x0002, the bit that kReadOnlyBody has: 0x0135 | 0x0002 =
// 0x0137.
constexpr int kFixedSubjectFlags = 0x0137;
constexpr int kNoLinksBody = 0x0040;
constexpr int kReadOnlyBody = 0x0002;
// kReadOnlyBody and kNoLinksBody together: 0x0002 | 0x0040 = 0x0042.
constexpr int kReadBody = 0x0042;
// Must keep the value of the constant of the same name in the message store, which decides by it
// which address entries are fixed.
constexpr int kLastFixedCode = 5;
constexpr int kMarkedRead = 1;

// Outside text cannot start a header line of its own.
std::u16string HeaderSafe(std::u16string_view text)
{
    std::u16string safe(text);
    // Each character is replaced on its own, so the length stays the same: "a\r\nb" becomes "a",
    // two spaces and "b".
    std::replace(safe.begin(), safe.end(), u'\r', u' ');
    std::replace(safe.begin(), safe.end(), u'\n', u' ');
    return safe;
}

std::u16string WriteSafeEntry(std::u16string_view address, std::u16string_view name, std::u16string_view description)
{
    // The braces fill an AddressRecord by position, so this depends on its first members being
    // address, name and description in that order.
    return WriteAddressEntry({HeaderSafe(address), HeaderSafe(name), HeaderSafe(description)});
}

// "To: ..." up to the body, from the parts that the two windows share.
std::u16string MailHeaders(const std::u16string& toEntry, std::u16string_view from, std::u16string_view subject)
{
    // toEntry goes in as it is, so callers must pass one made by WriteSafeEntry. The final
    // "\r\n\r\n" ends the Subject line and adds the empty line that separates headers from body; a
    // caller appends the body directly.
    return u"To: " + toEntry + u"\r\nFrom: <" + HeaderSafe(OwnMessengerAddress()) + u"> \"" + HeaderSafe(from) +
           u"\"\r\nSubject: " + HeaderSafe(subject) + u"\r\n\r\n";
}

void AddWindowButtons(HTMLGump& window)
{
    window.AddStandardButton(StandardButton::Minimise, ButtonPlace::Own);
    window.AddStandardButton(StandardButton::Close, ButtonPlace::Own);
    window.AddStandardButton(StandardButton::Resize, ButtonPlace::Own);
}

void MarkRead(MailRecord& record)
{
    // The local record changes before the refresh, so the redrawn windows already see the message
    // as read. For message 42 the command text is "42 1".
    record.read = kMarkedRead;
    SendMessengerCommand(MessengerCommand::MarkRead, UnicodeItoa(record.number) + u" 1");
    RefreshMessengerWindows();
}

HTMLBox& AddBox(HTMLGump& window, int id, int flags, bool tab, std::u16string_view text, bool prompt)
{
    HTMLBox& box = window.AddChild<HTMLBox>(&window, id, flags, tab, false);
    box.SetText(text);
    // Marks the text as a prompt and not as something the player wrote. MailText tests this mark
    // to send an untouched subject prompt as an empty subject.
    box.placeholder = prompt;
    return box;
}

bool IsFixedEntry(int index)
{
    const AddressRecord* pEntry = AddressAt(index);
    // An index outside the address book, such as the -1 for "no recipient", counts as not fixed.
    return pEntry && pEntry->fixed;
}

} // namespace

std::u16string MessengerSenderLine(bool accountName)
{
    if (accountName)
        return Widen(gAcctID);
    // The sign is tested before the cast, as a negative value cast to size_t would become a huge
    // index.
    const bool inList = gDefaultChar >= 0 && static_cast<size_t>(gDefaultChar) < kCharacterListSlots;
    const std::string& listed = inList ? gCharacterListNames[static_cast<size_t>(gDefaultChar)] : CApp::name;
    // An empty slot in the character list falls back to the application's character name, just as
    // an index outside the list does. With the name "Ann" and no server name the result is "Ann of
    // Nowhere".
    const std::string& character = listed.empty() ? CApp::name : listed;
    return Widen(character) + u" of " + Widen(Servername.empty() ? std::string("Nowhere") : Servername);
}

std::u16string RecipientText(int addressIndex)
{
    const AddressRecord* pEntry = AddressAt(addressIndex);
    if (!pEntry)
        return std::u16string(kRecipientPrompt);
    // A description that begins with a low control code is a mark for fixed entries and not text
    // to show, so the name stands alone. Name "Ann" with description "friend" gives "Ann
    // (friend)"; a description starting with code 3 gives "Ann".
    if (pEntry->description.empty() || pEntry->description[0] <= kLastFixedCode)
        return pEntry->name;
    return pEntry->name + u" (" + pEntry->description + u")";
}

// Both mail windows

MailWindowGump::MailWindowGump(Point at, Size extent) : HTMLGump(at, extent)
{
    // The old window has to go before the pointer is set: in the other order this would delete the
    // window under construction. Deleting it also closes its recipient picker, through the
    // destructor below.
    delete gComposeGump.get();
    gComposeGump = this;
    // Their button states depend on it.
    RelayMessengerWindow(gMessageListGump);
    RelayMessengerWindow(gReadMessageGump);
    RelayMessengerWindow(gAddressBookGump);
    RelayMessengerWindow(gAddressPickerGump);
}

MailWindowGump::~MailWindowGump()
{
    // Clears the pointer only while it still names this window, so that the registration of
    // another one is left alone.
    if (gComposeGump.get() == this)
        gComposeGump = nullptr;
    // The picker was opened for this window and hands its choice back to it, so it must not
    // outlive it.
    delete gAddressPickerGump.get();
}

void MailWindowGump::HandleButtonPress(int id)
{
    switch (id) {
    case MessengerAction::Recipient:
        // A window whose recipient was given by the caller answers no here, and the press then
        // does nothing. The picker takes half the width and height and is offset by a quarter: an
        // 800 by 600 window gives 400 by 300 at {200, 150}.
        if (CanPickRecipient())
            OpenTopLevel<AddressPickerGump>(this, OpenerPlace(*this, {size.width / 4, size.height / 4}),
                                            Size{size.width / 2, size.height / 2});
        break;
    case MessengerAction::Discard:
        AskMessengerQuestion(*this, MessengerAction::Discard,
                             u"You have not sent this message. Are you sure you want to discard it?");
        break;
    case MessengerAction::WriteTo:
        // Tested again at the moment of sending, because the recipient may have left the address
        // book since the button states were last updated.
        if (!Ready())
            return;
        SendMessengerCommand(MessengerCommand::Mail, MailText());
        // The text has been built and sent by now. No member may be touched after this line.
        delete this;
        break;
    default:
        HandleOwnButton(id);
        break;
    }
}

bool MailWindowGump::HandleDialogResult(int action, std::u16string_view, int extra)
{
    // Reached once the question asked by the Discard button has been answered. The result false
    // goes with the deletion; the paths that keep the window return true.
    if (action == MessengerAction::Discard) {
        delete this;
        return false;
    }
    // The picker's answer arrives in `extra` as an address-book index; a negative value means that
    // nobody was chosen and leaves the recipient unchanged.
    if (action == MessengerAction::Recipient && extra >= 0) {
        TakeRecipient(extra);
        SetSize(-1, -1);
    }
    return true;
}

void MailWindowGump::UpdateButtonStates()
{
    SetButtonDisabled(*this, MessengerAction::WriteTo, !Ready());
}

void MailWindowGump::HandleTab()
{
    if (pBodyView)
        pBodyView->TakeFocus();
}

// The compose window

ComposeMessageGump::ComposeMessageGump(HTMLGump* pParent, Point at, Size extent, int recipient, int replyIndex,
                                       int forwardIndex)
    : MailWindowGump(at, extent), answering_(replyIndex >= 0 || forwardIndex >= 0)
{
    typeLabel = "ComposeMessageGump";
    // A reply index wins over a forward index. For a new message both are -1, MessageAt returns
    // null, and the code below has nothing to quote.
    MailRecord* pQuoted = MessageAt(replyIndex >= 0 ? replyIndex : forwardIndex);
    int chosen = recipient;
    if (replyIndex >= 0 && pQuoted) {
        // A reply goes to the sender of the quoted message, provided that address and name both
        // match an address-book entry. Otherwise the recipient passed in stays, and with -1 Ready
        // keeps Send disabled.
        if (const int sender = FindAddress(pQuoted->fromAddress, pQuoted->fromName); sender >= 0)
            chosen = sender;
    }
    SetRecipient(chosen);
    SetTitle(replyIndex >= 0 ? u"Reply To Message" : forwardIndex >= 0 ? u"Forward Message" : u"Send Message");
    showTo = showFrom = showSubject = true;
    // A reply shows its recipient as plain text. A new message or a forward gets a box that
    // carries the Recipient action, from which the picker opens.
    if (replyIndex >= 0)
        to = RecipientText(Recipient());
    else
        pToBox = &AddBox(*this, MessengerAction::Recipient, kRecipientFlags, false, RecipientText(Recipient()),
                         Recipient() < 0);
    // A fixed entry is written to under the account name, others under the character's name.
    // TakeRecipient repeats this choice whenever the recipient changes.
    from = MessengerSenderLine(IsFixedEntry(Recipient()));

    const std::u16string quotedSubject = pQuoted ? pQuoted->subject : u"";
    if (replyIndex >= 0)
        pSubjectBox = &AddBox(*this, 0, kSubjectFlags, true, u"Re: " + quotedSubject, false);
    else if (forwardIndex >= 0)
        pSubjectBox = &AddBox(*this, 0, kSubjectFlags, true, u"Fwd: " + quotedSubject, false);
    else
        pSubjectBox = &AddBox(*this, 0, kSubjectFlags, true, kSubjectPrompt, true);

    // Without a parent window even a reply or forward starts with the plain prompt and no
    // quotation.
    if (!pParent || !answering_) {
        pBodyView = &AddBox(*this, 0, kNoLinksBody, false, kNewBodyPrompt, true);
    } else {
        const int flags = pQuoted && !pQuoted->toName.empty() ? 0 : kNoLinksBody;
        // The prompt comes first and the original follows as a quotation: body "Hello" gives the
        // prompt, two line breaks, "<BQ>Hello", a line break and "</BQ>". The whole text carries
        // the placeholder mark, which MailText takes to mean that the player has added nothing.
        std::u16string text(kAnswerBodyPrompt);
        if (pQuoted)
            text += std::u16string(kQuoteOpen) + pQuoted->body + std::u16string(kQuoteClose);
        pBodyView = &AddBox(*this, 0, flags, false, text, true);
    }

    AddWindowButtons(*this);
    if (answering_) {
        toggleLabel = u"Include Original Message";
        AddStandardButton(StandardButton::Toggle, ButtonPlace::Left);
        AddStandardButton(MessengerAction::WriteTo, ButtonPlace::RightMiddle);
        includeQuote = true; // the toggle's up picture is the ticked one
    } else {
        AddStandardButton(MessengerAction::WriteTo, ButtonPlace::Left);
    }
    AddStandardButton(MessengerAction::Discard, ButtonPlace::Right);
    minimum = kMailMinimum;
    SetSize(extent.width, extent.height);
    // Answering a message counts as reading it. This comes last because it refreshes the messenger
    // windows, and by now this one has its boxes and buttons.
    if (pQuoted)
        MarkRead(*pQuoted);
}

int ComposeMessageGump::Recipient() const
{
    // Address and name are kept instead of an index because the book is sorted: a new entry can
    // move this one, and a stored index would then silently name somebody else.
    return FindAddress(recipientAddress_, recipientName_);
}

void ComposeMessageGump::SetRecipient(int index)
{
    // An index outside the book clears both fields, which makes a recipient chosen earlier
    // disappear.
    const AddressRecord* pEntry = AddressAt(index);
    recipientAddress_ = pEntry ? pEntry->address : u"";
    recipientName_ = pEntry ? pEntry->name : u"";
}

std::u16string ComposeMessageGump::MailText() const
{
    const AddressRecord* pEntry = AddressAt(Recipient());
    // The Send button never gets here without a recipient, since Ready asks for one; other callers
    // get an empty text and must not send it.
    if (!pEntry)
        return {};
    const std::u16string_view subjectText = pSubjectBox && !pSubjectBox->placeholder ? pSubjectBox->text() : u"";
    // The entry is read from the book now, so a description changed since the choice was made goes
    // out in its present form.
    std::u16string text = MailHeaders(WriteSafeEntry(pEntry->address, pEntry->name, pEntry->description),
                                      MessengerSenderLine(pEntry->fixed), subjectText);
    // An untouched prompt of a reply or forward goes as an empty text.
    if (pBodyView && !(answering_ && pBodyView->placeholder))
        text += pBodyView->text();
    // The quotation is taken from the document's runs and each non-empty one is wrapped in its own
    // quote marks. The loop starts at 1 because run 0 is the part where the player writes; a
    // quotation would otherwise include the answer itself.
    if (includeQuote && pBodyView && pBodyView->document()) {
        const auto& runs = pBodyView->document()->runs();
        for (size_t run = 1; run < runs.size(); ++run) {
            if (!runs[run].text.empty())
                text += std::u16string(kQuoteOpen) + runs[run].text + std::u16string(kQuoteClose);
        }
    }
    return text;
}

void ComposeMessageGump::HandleOwnButton(int id)
{
    // The base class passes on the ids it doesn't know, and the toggle is the one handled here.
    if (id != StandardButton::Toggle)
        return;
    includeQuote = !includeQuote;
    // What is shown and what is sent must agree: with the quotation off the box is limited to its
    // first run, and MailText skips the runs after it.
    if (pBodyView)
        pBodyView->SetDocumentFlag(HTMLFlag::FirstRunOnly, !includeQuote);
    SetSize(-1, -1);
}

void ComposeMessageGump::TakeRecipient(int index)
{
    SetRecipient(index);
    // The signature depends on the recipient, so it is worked out again. Going from a fixed entry
    // to an ordinary one changes it from the account name to the character and server.
    from = MessengerSenderLine(IsFixedEntry(Recipient()));
    if (pToBox) {
        pToBox->SetText(RecipientText(Recipient()));
        // Set after the text, from a fresh lookup: a recipient that can't be found shows the
        // prompt and is marked as one.
        pToBox->placeholder = Recipient() < 0;
    }
}

// A new message still holding its body prompt is not ready.
bool ComposeMessageGump::Ready() const
{
    // Compares the text and not the placeholder mark. A reply or forward skips this test, so it
    // can be sent with nothing added.
    const bool prompt = !answering_ && pBodyView && pBodyView->text() == kNewBodyPrompt;
    return Recipient() >= 0 && pBodyView && !prompt;
}

// The send window

SendMessageGump::SendMessageGump(HTMLGump*, Point at, Size extent, bool recipientEditable, std::u16string_view address,
                                 std::u16string_view name, bool fromAccount, bool subjectEditable,
                                 std::u16string_view givenSubject, bool bodyEditable, std::u16string_view body,
                                 std::u16string_view windowTitle)
    : MailWindowGump(at, extent), recipientEditable_(recipientEditable), fromAccount_(fromAccount),
      address_(address.substr(0, kMaxMessengerText)), name_(name)
{
    // The address given by the caller has been cut to kMaxMessengerText characters by now.
    typeLabel = "SendMessageGump";
    SetTitle(windowTitle.empty() ? u"Send Message" : windowTitle);
    showTo = showFrom = showSubject = true;
    if (recipientEditable)
        pToBox = &AddBox(*this, MessengerAction::Recipient, kRecipientFlags, false, kRecipientPrompt, false);
    else
        to = name;
    from = MessengerSenderLine(fromAccount);
    // An empty subject shows the prompt and is marked as a placeholder, so MailText sends an empty
    // subject. With "Hello" given, "Hello" is shown and sent.
    pSubjectBox = &AddBox(*this, 0, subjectEditable ? kSubjectFlags : kFixedSubjectFlags, true,
                          givenSubject.empty() ? kSubjectPrompt : givenSubject, givenSubject.empty());
    pBodyView =
        &AddBox(*this, 0, bodyEditable ? 0 : kReadOnlyBody, false, body.empty() ? kBodyPrompt : body, body.empty());
    AddWindowButtons(*this);
    AddStandardButton(MessengerAction::WriteTo, ButtonPlace::Left);
    AddStandardButton(MessengerAction::Discard, ButtonPlace::Right);
    minimum = kMailMinimum;
    SetSize(extent.width, extent.height);
}

bool SendMessageGump::Ready() const
{
    // A recipient set by the caller needs no lookup. One picked by the player must still be in the
    // address book, so removing that entry makes the window not ready.
    const bool recipient = !recipientEditable_ || FindAddress(chosenAddress_, chosenName_) >= 0;
    // A missing body box is treated as an untouched prompt, which makes the answer false. Both
    // spellings of the prompt are refused, with and without the line break at the end.
    const std::u16string_view body = pBodyView ? pBodyView->text() : kBodyPrompt;
    return recipient && body != kBodyPrompt && body != kNewBodyPrompt;
}

std::u16string SendMessageGump::MailText() const
{
    std::u16string toEntry;
    // Counts only for a picked recipient, where the entry's own value replaces it; the test on
    // recipientEditable_ below keeps it out of the other case.
    bool fixed = true;
    if (recipientEditable_) {
        const AddressRecord* pEntry = AddressAt(FindAddress(chosenAddress_, chosenName_));
        if (!pEntry)
            return {};
        toEntry = WriteSafeEntry(pEntry->address, pEntry->name, pEntry->description);
        fixed = pEntry->fixed;
    } else {
        // A recipient given by the caller has no address-book description, so a fixed word fills
        // the part in round brackets. ComposeMessengerMail writes the same word.
        toEntry = WriteSafeEntry(address_, to, u"dummy");
    }
    const std::u16string_view subjectText = pSubjectBox && !pSubjectBox->placeholder ? pSubjectBox->text() : u"";
    const std::u16string_view body = pBodyView ? pBodyView->text() : u"";
    // The account name signs when the caller asked for it or when the picked entry is fixed. With
    // a given recipient the caller's wish alone decides.
    return MailHeaders(toEntry, MessengerSenderLine(fromAccount_ || (recipientEditable_ && fixed)), subjectText) +
           std::u16string(body);
}

void SendMessageGump::TakeRecipient(int index)
{
    const AddressRecord* pEntry = AddressAt(index);
    // The address and name are kept, as in the compose window, and looked up again by Ready and
    // MailText.
    chosenAddress_ = pEntry ? pEntry->address : u"";
    chosenName_ = pEntry ? pEntry->name : u"";
    from = MessengerSenderLine(fromAccount_ || (pEntry && pEntry->fixed));
    if (pToBox)
        pToBox->SetText(RecipientText(index));
}

// The read window

ReadMessageGump::ReadMessageGump(HTMLGump*, Point at, Size extent, int messageIndex) : HTMLGump(at, extent)
{
    typeLabel = "ReadMessageGump";
    // Closing the previous read window runs its destructor, which clears the shared pointer and
    // the pending flag. It therefore has to happen before this window registers itself.
    delete gReadMessageGump.get();
    gReadMessageGump = this;
    gMessengerActionFromRead = false;
    MailRecord* pRecord = MessageAt(messageIndex);
    // The list reader accepts only numbers above 0, so 0 stands for no message, and the buttons
    // then find no record and do nothing.
    number = pRecord ? pRecord->number : 0;
    SetTitle(u"Read Message");
    showTo = showFrom = showDate = showSubject = true;
    // A message without a recipient name is shown as addressed to the player's account.
    to = pRecord && !pRecord->toName.empty() ? pRecord->toName : Widen(gAcctID);
    if (pRecord) {
        from = pRecord->fromName;
        date = pRecord->date;
        subject = pRecord->subject;
    }
    pBodyView = &AddBox(*this, 0, pRecord && !pRecord->toName.empty() ? kReadBody : kReadOnlyBody, false,
                        pRecord ? pRecord->body : u"", false);
    AddWindowButtons(*this);
    AddStandardButton(MessengerAction::Reply, ButtonPlace::Left);
    AddStandardButton(MessengerAction::Forward, ButtonPlace::LeftMiddle);
    AddStandardButton(MessengerAction::DeleteMessage, ButtonPlace::RightMiddle);
    AddStandardButton(MessengerAction::DeleteCard, ButtonPlace::Right);
    minimum = kMailMinimum;
    SetSize(extent.width, extent.height);
    // Done after the window is complete, since it refreshes the messenger windows.
    if (pRecord)
        MarkRead(*pRecord);
}

ReadMessageGump::~ReadMessageGump()
{
    if (gReadMessageGump.get() == this)
        gReadMessageGump = nullptr;
    // Withdraws a request still waiting for its body. CompleteMessengerRequest would otherwise
    // take it for one from a read window opened later.
    gMessengerActionFromRead = false;
}

void ReadMessageGump::HandleButtonPress(int id)
{
    // The index is looked up at each press because new mail or a deletion may have moved the
    // message. If it is gone, none of the buttons does anything.
    const int index = FindMessage(number);
    const MailRecord* pRecord = MessageAt(index);
    if (!pRecord)
        return;
    switch (id) {
    case MessengerAction::Reply:
    case MessengerAction::Forward:
        if (pRecord->bodyLoaded) {
            // No recipient is passed: a reply finds the sender itself, and a forward lets the
            // player choose. Just one of the last two arguments is the index, the other is -1.
            OpenTopLevel<ComposeMessageGump>(this, OpenerPlace(*this, {5, 5}), size, -1,
                                             id == MessengerAction::Reply ? index : -1,
                                             id == MessengerAction::Forward ? index : -1);
        } else {
            // The body isn't here yet, so the press is remembered and the body requested. Flag and
            // action are set before the command goes out, so the answer finds them. The button id
            // serves as the pending action, so Reply and Forward must have equal values in both
            // sets of constants.
            ClearPendingMessengerRequest();
            gMessengerActionFromRead = true;
            gMessengerPendingAction = id;
            SendMessengerCommand(MessengerCommand::Body, UnicodeItoa(number));
        }
        break;
    case MessengerAction::DeleteMessage:
        AskMessengerQuestion(*this, MessengerAction::DeleteMessage, u"Are you sure you want to delete this message?");
        break;
    case MessengerAction::DeleteCard:
        AskMessengerQuestion(*this, MessengerAction::DeleteCard, GreetingCardQuestion(pRecord->fromName));
        break;
    default:
        break;
    }
}

bool ReadMessageGump::HandleDialogResult(int action, std::u16string_view, int)
{
    // Answers to other questions leave the window open.
    if (action != MessengerAction::DeleteMessage && action != MessengerAction::DeleteCard)
        return true;
    // If the message has vanished while the question was open, nothing is sent or removed, but the
    // window still closes.
    const int index = FindMessage(number);
    if (index >= 0 && action == MessengerAction::DeleteMessage) {
        // The server is told by message number, while the local store removes by index. The index
        // is used up by RemoveMessage and must not be used after it.
        SendMessengerCommand(MessengerCommand::DeleteMessage, UnicodeItoa(number));
        RemoveMessage(index);
        RefreshMessengerWindows();
    } else if (index >= 0) {
        // The card goes first and then a new list is requested, so the store follows the server's
        // answer instead of being edited here.
        DeleteGreetingCard(index);
        SendMessengerCommand(MessengerCommand::List, {});
    }
    RelayMessengerWindow(gMessageListGump);
    delete this;
    return false;
}

void ReadMessageGump::UpdateButtonStates()
{
    // Opening a compose window deletes one that is already open, so both buttons are off while a
    // draft exists.
    SetButtonDisabled(*this, MessengerAction::Reply, gComposeGump);
    SetButtonDisabled(*this, MessengerAction::Forward, gComposeGump);
}

void CompleteMessengerRequest(int messageIndex)
{
    HTMLGump* pOver = nullptr;
    // If both flags are set, the message list wins.
    if (gMessengerActionFromList)
        pOver = dynamic_cast<HTMLGump*>(gMessageListGump.get());
    else if (gMessengerActionFromRead)
        pOver = gReadMessageGump.get();
    // The asking window may have closed meanwhile, and the index may be -1 when the body could not
    // be taken; both end the request quietly.
    if (!pOver || !MessageAt(messageIndex))
        return;
    const Point at = OpenerPlace(*pOver, {});
    switch (gMessengerPendingAction) {
    case PendingMessengerAction::Read:
        // A read window asks for a body just to reply or forward, so opening a message to read
        // belongs to the list.
        if (gMessengerActionFromList)
            OpenTopLevel<ReadMessageGump>(pOver, at, pOver->size, messageIndex);
        break;
    case PendingMessengerAction::Reply:
        OpenTopLevel<ComposeMessageGump>(pOver, at, pOver->size, -1, messageIndex, -1);
        break;
    case PendingMessengerAction::Forward:
        OpenTopLevel<ComposeMessageGump>(pOver, at, pOver->size, -1, -1, messageIndex);
        break;
    default:
        break;
    }
}

void SendMessengerMail(bool recipientEditable, std::u16string_view address, std::u16string_view name,
                       bool useAccountName, bool subjectEditable, std::u16string_view subject, bool bodyEditable,
                       std::u16string_view body, std::u16string_view windowTitle, const std::u16string* pSender)
{
    // One editable field is enough to open the window. pSender has an effect on the direct path
    // below, while the window signs with the player's own address.
    if (recipientEditable || subjectEditable || bodyEditable) {
        auto* pList = dynamic_cast<HTMLGump*>(gMessageListGump.get());
        // Without an open message list there is nothing to place the window against, so a fixed
        // position and the minimum size are used.
        const Point at = pList ? OpenerPlace(*pList, {5, 5}) : Point{120, 90};
        const Size extent = pList ? pList->size : kMailMinimum;
        OpenTopLevel<SendMessageGump>(pList, at, extent, recipientEditable, address, name, useAccountName,
                                      subjectEditable, subject, bodyEditable, body, windowTitle);
        return;
    }
    MessengerMail mail{.recipientAddress = std::u16string(address),
                       .recipientName = std::u16string(name),
                       .useAccountName = useAccountName,
                       .subject = std::u16string(subject),
                       .body = std::u16string(body)};
    // Left unset without a sender, which makes ComposeMessengerMail use the account number.
    if (pSender)
        mail.senderAddress = *pSender;
    SendMessengerCommand(MessengerCommand::Mail, ComposeMessengerMail(mail));
}

std::u16string ComposeMessengerMail(const MessengerMail& mail)
{
    // This is the part before the "@", as the domain is added below: sender 1234 becomes "<1234@"
    // followed by the domain and ">".
    const std::u16string sender =
        mail.senderAddress ? HeaderSafe(*mail.senderAddress) : UnicodeItoa(gMessengerAccountNumber);
    // The header values lose their line breaks, but the body keeps its own, because it follows the
    // empty line and can no longer be read as a header.
    return u"To: <" + HeaderSafe(mail.recipientAddress) + u"> \"" + HeaderSafe(mail.recipientName) +
           u"\" (dummy)\r\nFrom: <" + sender + u"@" + Widen(gMessengerMailDomain) + u"> \"" +
           HeaderSafe(MessengerSenderLine(mail.useAccountName)) + u"\"\r\nSubject: " + HeaderSafe(mail.subject) +
           u"\r\n\r\n" + mail.body;
}

void SendMessengerMail(const MessengerMail& mail)
{
    // The pointer refers to the string inside `mail`, so it is valid for the length of this call.
    SendMessengerMail(mail.recipientEditable, mail.recipientAddress, mail.recipientName, mail.useAccountName,
                      mail.subjectEditable, mail.subject, mail.bodyEditable, mail.body, mail.title,
                      mail.senderAddress ? &*mail.senderAddress : nullptr);
}
