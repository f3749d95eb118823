// The messenger's store of messages and its address book, kept for the account that is logged in and filled from
// the text replies of the GM link. The windows find records by index, and look a record up again by its number, or
// an entry by its address and name, before they act on it.
#pragma once

#include "app/core/geometry.h"
#include "app/core/live_object.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class CGump;

constexpr int kNoMessengerAccount = -1;
constexpr int kMaxMessengerRecords = 2000;
constexpr int kMaxMessengerText = 255;

// The account number that the messenger service gave, or kNoMessengerAccount.
extern int gMessengerAccountNumber;

// The commands that the messenger sends over the GM link.
namespace MessengerCommand {
enum : int {
    AddressBook = 2,      // "/b "
    Describe = 3,         // "/a " and two entries: the player's own, and the one with its new description
    DeleteGivenCard = 5,  // "/v " and an entry
    Body = 6,             // "/r " and a message number
    Mail = 7,             // the mail text
    DeleteMessage = 8,    // "/o " and a message number
    List = 9,             // "/s "
    MessengerClosed = 13, // "/y "
    MarkRead = 14,        // "/j ", a message number and " 1"
};
} // namespace MessengerCommand

// Every command of the messenger goes through here to SendGMSCommand. A tap, when set, sees each one too.
void SendMessengerCommand(int type, std::u16string_view text);
using MessengerCommandTap = void (*)(int type, std::u16string_view text);
inline MessengerCommandTap gMessengerCommandTap = nullptr;

struct MailRecord {
    std::u16string toName, toAddress, fromName, fromAddress;
    std::u16string subject;
    std::u16string date;  // month/day/two-digit year, empty when the date could not be read
    int64_t sortTime = 0; // 0 when the date could not be read
    int number = 0;       // the service's, positive
    bool bodyLoaded = false;
    std::u16string body;
    int read = 0; // 0 unread
};

struct AddressRecord {
    std::u16string address, name, description;
    bool fixed = false; // the description starts with a code from 1 to 5
};

// What the message list shows while the list is on its way.
namespace MessengerState {
enum : int { NotAvailable = 0, Waiting = 1, Ready = 2, Processing = 3 };
} // namespace MessengerState
inline int gMessengerState = MessengerState::NotAvailable;

// Sorted by to name, then oldest first; and the address book with its fixed entries first, then by name and
// description. Both own their records.
inline std::vector<std::unique_ptr<MailRecord>> gMessageStore;
inline std::vector<std::unique_ptr<AddressRecord>> gAddressStore;
inline std::recursive_mutex gMessengerLock;

int MessageCount();
int AddressCount();
// Null for an index outside the store.
MailRecord* MessageAt(int index);
AddressRecord* AddressAt(int index);
// -1 when the store holds none.
int FindMessage(int number);
int FindAddress(std::u16string_view address, std::u16string_view name);
int FindAddressByAddress(std::u16string_view address);

// "<address> \"name\" (description)", the form of commands and mail headers.
std::u16string WriteAddressEntry(const AddressRecord& entry);
// The player's own address: the messenger number, an at sign and the mail domain.
std::u16string OwnMessengerAddress();

// The replies of the link.
void ParseMessageList(std::u16string_view text);
// Where the next message of the text starts.
size_t ParseMailMessage(std::u16string_view text, int number);
// The record's index, or -1.
int ParseMessengerData(std::u16string_view text);
void ParseAddressBook(std::u16string_view text);
void AddAddressEntry(std::u16string_view line);

void RemoveMessage(int index);
void ClearMessageStore();
void ResetMessageStore();
void RemoveAddress(int index);
void ClearAddressBook();
void ResetAddressBook();

// Of the messages that are kept, those not yet read.
int CountUnreadMessages();
// Whether the store holds a message that the player has not read.
bool HasUnreadMessages();

// Repaints every window that shows the stores.
void RefreshMessengerWindows();
// Redraws the address lists of the address book and the recipient picker.
void RedrawAddressViews();

// The list of mail messages, asked for anew, and opened or brought to the front.
void OpenMessageListGump();
extern Weak<CGump> gMessageListGump;
