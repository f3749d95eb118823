/*
 * Runs the message list, the address book and the recipient picker, turning button presses into
 * store changes and messenger commands. Before a deletion or an edit, the window notes the chosen
 * records by number, or by address and name, and opens a child dialog. The answer returns through
 * HandleDialogResult, which looks the records up again, because indexes may have shifted
 * meanwhile. A message whose body is not loaded yet leaves a pending action and requests the body
 * instead of opening a window. The windows reach one another through shared weak pointers, and
 * closing the message list closes the others.
 */
#include "chat/messenger_gumps.h"

#include "audio/sound_manager.h"
#include "chat/chat_window.h"
#include "chat/messenger_lists.h"
#include "chat/messenger_mail.h"
#include "chat/messenger_store.h"
#include "shared/base/gumps_manager.h"
#include "text/unicode_string.h"
#include "ui/button_gump.h"
#include "ui/icon_grid.h"
#include "windows/character/paperdoll_gump.h"

#include <algorithm>

Weak<CGump> gMessageListGump;
// There is at most one address book and one picker; the constructor of a new one deletes the one
// before.
Weak<AddressBookGump> gAddressBookGump;
Weak<AddressPickerGump> gAddressPickerGump;

namespace {

constexpr int kOpenSound = 81;
constexpr Size kQuestionSize{260, 190};
constexpr Size kEditSize{250, 150};
// 400 by 400 pixels, used until a place has been remembered.
constexpr Rect kDefaultListPlace{120, 90, 520, 490};
// Starts with the full stop because it is put behind a name or behind the sentence about several
// cards.
constexpr std::u16string_view kCardQuestionEnd = u". Are you sure you want to do this?";
constexpr std::u16string_view kCardQuestion = u"This will permanently delete the greeting card you gave ";

struct ButtonSpot {
    int type;
    int place;
};

void AddButtons(HTMLGump& window, std::initializer_list<ButtonSpot> spots)
{
    for (const ButtonSpot& spot : spots)
        window.AddStandardButton(spot.type, spot.place);
}

// The numbers of the records from the lower to the higher selected index.
std::vector<int> SelectedNumbers(const CMessageListBox& list)
{
    std::vector<int> numbers;
    // The range may have been selected upwards: first 5 and last 2 give the records 2 to 5.
    // Indexes without a record are passed over, so having no selection gives an empty list.
    const int low = std::min(list.firstSelected, list.lastSelected);
    const int high = std::max(list.firstSelected, list.lastSelected);
    for (int index = std::max(low, 0); index <= high; ++index) {
        if (const MailRecord* pRecord = MessageAt(index))
            numbers.push_back(pRecord->number);
    }
    return numbers;
}

void DeleteMessageNumbered(int number)
{
    // The index is looked up only now, since each removal can shift the ones after it. A message
    // that is gone already sends no command.
    const int index = FindMessage(number);
    if (index < 0)
        return;
    SendMessengerCommand(MessengerCommand::DeleteMessage, UnicodeItoa(number));
    RemoveMessage(index);
    RefreshMessengerWindows();
}

} // namespace

void SetButtonDisabled(const HTMLGump& window, int type, bool disabled)
{
    // Windows need not have each button; a missing one is ignored.
    if (CButtonGump* pButton = window.button(type))
        pButton->disabled = disabled;
}

void RelayMessengerWindow(CGump* pWindow)
{
    // SetSize(-1, -1) keeps both sides and only lays the window out again. A closed window arrives
    // as null, which the cast passes on, so callers need not check.
    if (auto* pHTML = dynamic_cast<HTMLGump*>(pWindow))
        pHTML->SetSize(-1, -1);
}

std::u16string GreetingCardQuestion(std::u16string_view name)
{
    return std::u16string(kCardQuestion) + std::u16string(name) + std::u16string(kCardQuestionEnd);
}

// The action and the two marks of where it came from are one request and have to be cleared
// together.
void ClearPendingMessengerRequest()
{
    gMessengerPendingAction = PendingMessengerAction::None;
    gMessengerActionFromList = gMessengerActionFromRead = false;
}

Point OpenerPlace(const CGump& opener, Point offset)
{
    return opener.screenPosition() + offset;
}

void AskMessengerQuestion(HTMLGump& window, int action, std::u16string_view text)
{
    // In the window's own coordinates, as the question is its child: a window of 400 by 300 puts
    // it at 70, 55.
    const Point at{window.size.width / 2 - kQuestionSize.width / 2, window.size.height / 2 - kQuestionSize.height / 2};
    window.AddChild<HTMLYesNoGump>(&window, Rect::At(at, kQuestionSize), action, text);
}

// Removes a card's message and, if its sender is in the address book, that entry too. An index
// without a record does nothing, so the result of a failed FindMessage can be passed in.
void DeleteGreetingCard(int messageIndex)
{
    const MailRecord* pRecord = MessageAt(messageIndex);
    if (!pRecord)
        return;
    // Comes before RemoveMessage, because the address is read from the record that call removes.
    // The entry is likewise written into the command before it is removed.
    if (const int entry = FindAddressByAddress(pRecord->fromAddress); entry >= 0) {
        SendMessengerCommand(MessengerCommand::DeleteGivenCard, WriteAddressEntry(*AddressAt(entry)));
        RemoveAddress(entry);
        RedrawAddressViews();
    }
    RemoveMessage(messageIndex);
    RefreshMessengerWindows();
}

// The message list

MessageListGump::MessageListGump(Point at, Size extent) : HTMLGump(at, extent)
{
    typeLabel = "MessageListGump";
    gMessageListGump = this;
    ClearPendingMessengerRequest();
    centreTitle = true;
    SetTitle(u"Messages");
    minimum = {400, 300};
    // One list under two pointers: pList has the full type for this class, pMessageList is the one
    // the base class knows.
    pList = &AddChild<CMessageListBox>();
    pMessageList = pList;
    AddButtons(*this, {{StandardButton::Minimise, ButtonPlace::Own},
                       {StandardButton::Close, ButtonPlace::Own},
                       {StandardButton::Resize, ButtonPlace::Own},
                       {MessengerAction::New, ButtonPlace::Left},
                       {MessengerAction::Reply, ButtonPlace::FirstOfFour},
                       {MessengerAction::DeleteCard, ButtonPlace::FirstOfFour + 1},
                       {MessengerAction::Forward, ButtonPlace::FirstOfFour + 2},
                       {MessengerAction::DeleteMessage, ButtonPlace::FirstOfFour + 3},
                       {MessengerAction::AddressBook, ButtonPlace::Right}});
    // Comes after the minimum, the list and the buttons, so that the size is held to the minimum
    // and the layout finds everything in place. Asking for 300 by 200 gives 400 by 300.
    SetSize(extent.width, extent.height);
    SoundManager::PlaySound(kOpenSound);
}

MessageListGump::~MessageListGump()
{
    // Cleared only while it still points here, so that another list opened since is not lost.
    if (gMessageListGump.get() == this)
        gMessageListGump = nullptr;
    ClearPendingMessengerRequest();
    // The other messenger windows do not outlive the list. Deleting one that is not open is a
    // delete of null and does nothing.
    delete gComposeGump.get();
    delete gReadMessageGump.get();
    delete gAddressBookGump.get();
    delete gAddressPickerGump.get();
    SendMessengerCommand(MessengerCommand::MessengerClosed, {});
}

// Opens the selected message for reading, replying or forwarding, or asks for its body first.
void MessageListGump::OpenBody(int action)
{
    const MailRecord* pRecord = MessageAt(pList->firstSelected);
    if (!pRecord)
        return;
    const int index = pList->firstSelected;
    if (!pRecord->bodyLoaded) {
        // Drops any earlier request, so the action that waits is the latest one, marked as coming
        // from the list.
        ClearPendingMessengerRequest();
        gMessengerActionFromList = true;
        gMessengerPendingAction = action;
        SendMessengerCommand(MessengerCommand::Body, UnicodeItoa(pRecord->number));
        return;
    }
    // The last three numbers for the compose window are the address entry, the message replied to
    // and the message forwarded, with -1 for none.
    if (action == PendingMessengerAction::Read)
        OpenTopLevel<ReadMessageGump>(this, OpenerPlace(*this, {}), size, index);
    else
        OpenTopLevel<ComposeMessageGump>(this, OpenerPlace(*this, {5, 5}), size, -1,
                                         action == PendingMessengerAction::Reply ? index : -1,
                                         action == PendingMessengerAction::Forward ? index : -1);
}

void MessageListGump::Ask(int action, std::u16string_view text)
{
    // Numbers are kept, not indexes, because messages can come or go while the question is open.
    asked_ = SelectedNumbers(*pList);
    // Holds the single actions to one record; the min keeps resize from padding an empty list with
    // a zero.
    if (action == MessengerAction::DeleteMessage || action == MessengerAction::DeleteCard)
        asked_.resize(std::min<size_t>(asked_.size(), 1));
    AskMessengerQuestion(*this, action, text);
}

void MessageListGump::HandleButtonPress(int id)
{
    const bool range = pList->firstSelected != pList->lastSelected;
    switch (id) {
    case MessengerAction::New:
        OpenTopLevel<ComposeMessageGump>(this, OpenerPlace(*this, {5, 5}), size, -1, -1, -1);
        break;
    case MessengerAction::Reply:
    case MessengerAction::Forward:
    case kReadMessageButton:
        // The button id is passed on as the pending action, so the ids of these three buttons and
        // the PendingMessengerAction values must stay equal.
        OpenBody(id);
        break;
    case MessengerAction::DeleteMessage:
        if (range)
            Ask(MessengerAction::DeleteMessages, u"Are you sure you want to delete these messages?");
        else
            Ask(MessengerAction::DeleteMessage, u"Are you sure you want to delete this message?");
        break;
    case MessengerAction::DeleteCard:
        if (range) {
            Ask(MessengerAction::DeleteCards,
                std::u16string(u"This will permanently delete all of these greeting cards") +
                    std::u16string(kCardQuestionEnd));
        } else {
            const MailRecord* pRecord = MessageAt(pList->firstSelected);
            Ask(MessengerAction::DeleteCard, GreetingCardQuestion(pRecord ? pRecord->fromName : u""));
        }
        break;
    case MessengerAction::AddressBook:
        // Half the list's size, placed a quarter in. From a list of 800 by 600 that is 400 by 300
        // at 200, 150, and the book's own minimum then raises the height to 400.
        OpenTopLevel<AddressBookGump>(this, OpenerPlace(*this, {size.width / 4, size.height / 4}),
                                      Size{size.width / 2, size.height / 2});
        break;
    default:
        break;
    }
}

bool MessageListGump::HandleDialogResult(int action, std::u16string_view, int)
{
    // Emptied as it is taken, so one question is acted on once.
    const std::vector<int> numbers = std::exchange(asked_, {});
    switch (action) {
    case MessengerAction::DeleteMessage:
    case MessengerAction::DeleteMessages:
        for (const int number : numbers)
            DeleteMessageNumbered(number);
        break;
    case MessengerAction::DeleteCard:
    case MessengerAction::DeleteCards:
        // Each number is looked up in its turn. Of two cards from one sender, the first also
        // removes the address entry and the second just its message.
        for (const int number : numbers)
            DeleteGreetingCard(FindMessage(number));
        // Asks for the list once, after all the cards are gone.
        SendMessengerCommand(MessengerCommand::List, {});
        break;
    default:
        return true;
    }
    SetSize(-1, -1);
    return true;
}

void MessageListGump::UpdateButtonStates()
{
    // While a message is being written, no other can be started from here by New, Reply or
    // Forward.
    const bool composing = gComposeGump;
    const bool selected = MessageAt(pList->firstSelected) != nullptr;
    SetButtonDisabled(*this, MessengerAction::Reply, composing || !selected);
    SetButtonDisabled(*this, MessengerAction::Forward, composing || !selected);
    SetButtonDisabled(*this, MessengerAction::DeleteMessage, !selected);
    SetButtonDisabled(*this, MessengerAction::DeleteCard, !selected);
    SetButtonDisabled(*this, MessengerAction::New, composing);
    SetButtonDisabled(*this, MessengerAction::AddressBook, false);
}

void OpenMessageListGump()
{
    // Sent also when the window is open already, so opening it again renews the list.
    SendMessengerCommand(MessengerCommand::List, {});
    if (CGump* pOpen = gMessageListGump) {
        if (pOpen->minimised)
            RestoreGump(*pOpen);
        pOpen->BringToFront();
        return;
    }
    // A left side of -1 marks that no place was remembered; the minimised state counts only
    // together with a place.
    const bool remembered = gMessageListPlace.area.left != -1;
    const Rect area = remembered ? gMessageListPlace.area : kDefaultListPlace;
    MessageListGump& window = OpenTopLevel<MessageListGump>(area.corner(), area.size());
    if (remembered && gMessageListPlace.minimised)
        MinimiseAtSavedPlace(window, kDefaultListPlace.corner());
}

// To be called after the messages have changed. The address windows are not touched here;
// RedrawAddressViews is for them.
void RefreshMessengerWindows()
{
    for (CGump* pWindow : TopLevelGumps()) {
        if (pWindow->IsPaperdollGump())
            InvalidatePaperdoll(*pWindow);
    }
    RelayMessengerWindow(gMessageListGump);
    RelayMessengerWindow(gReadMessageGump);
    RelayMessengerWindow(gComposeGump);
}

void RedrawAddressViews()
{
    if (AddressBookGump* pBook = gAddressBookGump)
        pBook->pList->Redraw();
    if (AddressPickerGump* pPicker = gAddressPickerGump)
        pPicker->pList->Redraw();
}

// The address book

AddressBookGump::AddressBookGump(HTMLGump*, Point at, Size extent) : HTMLGump(at, extent)
{
    typeLabel = "AddressBookGump";
    // Has to come before the pointer is set: afterwards it would name this window, which would
    // then delete itself.
    delete gAddressBookGump.get();
    gAddressBookGump = this;
    centreTitle = true;
    SetTitle(u"Addresses");
    minimum = {400, 400};
    pList = &AddChild<CAddressListBox>();
    pAddressList = pList;
    AddButtons(*this, {{StandardButton::Close, ButtonPlace::Own},
                       {StandardButton::Resize, ButtonPlace::Own},
                       {MessengerAction::WriteTo, ButtonPlace::Left},
                       {MessengerAction::DeleteCard, ButtonPlace::Centre},
                       {MessengerAction::EditDescription, ButtonPlace::Right}});
    SetSize(extent.width, extent.height);
}

AddressBookGump::~AddressBookGump()
{
    if (gAddressBookGump.get() == this)
        gAddressBookGump = nullptr;
}

int AddressBookGump::AskedEntry() const
{
    // Both address and name must match, and the index is found anew because entries may have moved
    // since the question was asked.
    return FindAddress(askedAddress_, askedName_);
}

void AddressBookGump::HandleButtonPress(int id)
{
    const AddressRecord* pEntry = AddressAt(pList->selected);
    if (!pEntry)
        return;
    // Kept for HandleDialogResult, since another entry may be selected by the time the dialog
    // answers.
    askedAddress_ = pEntry->address;
    askedName_ = pEntry->name;
    switch (id) {
    case MessengerAction::WriteTo:
        OpenTopLevel<ComposeMessageGump>(this, OpenerPlace(*this, {5, 5}), size, pList->selected, -1, -1);
        break;
    case MessengerAction::DeleteCard:
        AskMessengerQuestion(*this, MessengerAction::DeleteCard, GreetingCardQuestion(RecipientText(pList->selected)));
        break;
    case MessengerAction::EditDescription: {
        const Point at{size.width / 2 - kEditSize.width / 2, size.height / 2 - kEditSize.height / 2};
        AddChild<EditDescriptionGump>(this, Rect::At(at, kEditSize), MessengerAction::EditDescription, pEntry->name,
                                      pEntry->description);
        break;
    }
    default:
        break;
    }
}

bool AddressBookGump::HandleDialogResult(int action, std::u16string_view value, int)
{
    const int index = AskedEntry();
    AddressRecord* pEntry = AddressAt(index);
    // The entry may have gone while the dialog was open; the answer is then dropped. True still
    // tells the dialog that this window exists.
    if (!pEntry)
        return true;
    if (action == MessengerAction::DeleteCard) {
        // pEntry points into the store, so the command is written before the entry is removed.
        SendMessengerCommand(MessengerCommand::DeleteGivenCard, WriteAddressEntry(*pEntry));
        RemoveAddress(index);
        RedrawAddressViews();
        SendMessengerCommand(MessengerCommand::List, {});
    } else if (action == MessengerAction::EditDescription) {
        // Cut to the limit before it is sent, so the command carries the same text as the store.
        pEntry->description = value.substr(0, kMaxMessengerText);
        SendMessengerCommand(MessengerCommand::Describe,
                             u"<" + OwnMessengerAddress() + u"> " + WriteAddressEntry(*pEntry));
    } else {
        return true;
    }
    SetSize(-1, -1);
    return true;
}

void AddressBookGump::UpdateButtonStates()
{
    const AddressRecord* pEntry = AddressAt(pList->selected);
    SetButtonDisabled(*this, MessengerAction::WriteTo, gComposeGump || !pEntry);
    // A fixed entry can be written to, but neither deleted nor given another description.
    SetButtonDisabled(*this, MessengerAction::DeleteCard, !pEntry || pEntry->fixed);
    SetButtonDisabled(*this, MessengerAction::EditDescription, !pEntry || pEntry->fixed);
}

// The recipient picker

AddressPickerGump::AddressPickerGump(HTMLGump* pCompose, Point at, Size extent)
    : HTMLGump(at, extent), compose(pCompose)
{
    typeLabel = "AddressPickerGump";
    // As in the address book, the old picker goes before this one takes the pointer.
    delete gAddressPickerGump.get();
    gAddressPickerGump = this;
    centreTitle = true;
    SetTitle(u"Addresses");
    minimum = {400, 200};
    pList = &AddChild<CAddressListBox>();
    pAddressList = pList;
    AddButtons(*this, {{StandardButton::Close, ButtonPlace::Own},
                       {StandardButton::Resize, ButtonPlace::Own},
                       {StandardButton::Confirm, ButtonPlace::Left},
                       {StandardButton::Cancel, ButtonPlace::Right}});
    SetSize(extent.width, extent.height);
}

AddressPickerGump::~AddressPickerGump()
{
    if (gAddressPickerGump.get() == this)
        gAddressPickerGump = nullptr;
}

void AddressPickerGump::HandleButtonPress(int id)
{
    if (id == StandardButton::Confirm) {
        // The compose window may have closed meanwhile. The choice goes to it as an index in the
        // third argument, with an empty text; without a selection Confirm only closes the picker.
        if (HTMLGump* pCompose = compose; pCompose && AddressAt(pList->selected))
            pCompose->HandleDialogResult(MessengerAction::Recipient, {}, pList->selected);
        // Nothing of the picker may be used after this, so the choice is handed over first.
        delete this;
    } else if (id == StandardButton::Cancel) {
        delete this;
    }
}
