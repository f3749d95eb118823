// The message store and the address book, read from the link's "/s", "/r" and "/b" replies.

#include "chat/messenger_store.h"

#include "app/core/strings.h"
#include "chat/gms_sock.h"
#include "chat/html_document.h"
#include "shared/base/settings.h"
#include "text/unicode_string.h"

#include <algorithm>

// Forms the part before the "@" in the player's own address, so mail written before it is set
// would carry the kNoMessengerAccount value.
int gMessengerAccountNumber = kNoMessengerAccount;

namespace {

constexpr std::u16string_view kBodyStart = u"\r\n\r\n";
constexpr std::u16string_view kBodyEnd = u"\r\n.\r\n";
constexpr std::u16string_view kDeadMarker = u"\r\nDEAD\r\n";
constexpr std::u16string_view kSystemSender = u"\"0\"<0@0>(0)";
constexpr std::u16string_view kNewAddressNotice = u"NEW_ADDRESS";
constexpr int kBracketField = kMaxMessengerText + 1;
constexpr int kYearDays = 366; // a leap year's last day sorts before the next year's first
constexpr int kHoursPerDay = 24;
constexpr int kSixty = 60;
constexpr int kCenturyYears = 100;
constexpr int kLastFixedCode = 5;

using Lock = std::lock_guard<std::recursive_mutex>;

// Set by a NEW_ADDRESS notice while a list is read.
bool gAddressBookStale = false;

bool StartsWith(std::u16string_view text, std::u16string_view prefix)
{
    // Upper and lower case count as equal, so "SUBJECT: " is taken like "Subject: ". The length
    // test keeps a shorter text from matching.
    return text.size() >= prefix.size() && UnicodeStrNICmp(text, prefix, static_cast<int>(prefix.size())) == 0;
}

// The line at `at`, without its end, and where the next one starts.
std::u16string_view NextLine(std::u16string_view text, size_t& at)
{
    // A last line without a line break ends at the end of the text. `at` must not be past the end,
    // and it moves forward by at least one character while text remains, so the callers' loops
    // finish. "ab\r\ncd" gives "ab" with `at` 4, then "cd" with `at` 6.
    const size_t end = std::min(text.find(u'\n', at), text.size());
    std::u16string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == u'\r')
        line.remove_suffix(1);
    at = std::min(end + 1, text.size());
    return line;
}

std::u16string_view Cut(std::u16string_view text)
{
    return text.substr(0, kMaxMessengerText);
}

struct Person {
    std::u16string name, address;
};

Person ReadPerson(std::u16string_view text)
{
    // The name stands in double quotes and the address in angle brackets, so their order in the
    // line doesn't matter.
    return {ExtractBracketToken(text, u'"', kBracketField), ExtractBracketToken(text, u'<', kBracketField)};
}

std::u16string TwoDigits(int value)
{
    // The year may be a full one or a count from 1900: 2005 and 105 both give "05".
    std::u16string text = UnicodeItoa(value % kCenturyYears);
    return text.size() < 2 ? u"0" + text : text;
}

void ReadDate(MailRecord& record, std::u16string_view line)
{
    MailTime time;
    // A date that can't be read leaves the record's date and sort time as they were created.
    if (ParseMailDate(time, Widen(UnicodeToAsciiFiltered(line))) != 0)
        return;
    // The month counts from 0, hence the 1 added: month 0 is shown as 1.
    record.date = UnicodeItoa(time.month % kCenturyYears + 1) + u"/" + UnicodeItoa(time.day % kCenturyYears) + u"/" +
                  TwoDigits(time.year);
    // Serves for ordering and is not a real time. For year 2000, day 365 gives 2000 * 366 + 365,
    // one less than day 0 of 2001. The 64-bit type is needed because the seconds of that many days
    // overflow 32 bits.
    const int64_t days = int64_t{time.year} * kYearDays + time.yearDay;
    record.sortTime = ((days * kHoursPerDay + time.hour) * kSixty + time.minute) * kSixty + time.second;
}

void InsertMessage(std::unique_ptr<MailRecord> pRecord)
{
    const Lock lock(gMessengerLock);
    // Keeps the store ordered by recipient name and then by time. The new record goes before the
    // first that sorts after it, so equal ones stay in order of arrival. Indexes from there on
    // move up by one.
    const auto after = std::find_if(gMessageStore.begin(), gMessageStore.end(), [&](const auto& pHeld) {
        const int order = UnicodeStrCmp(pHeld->toName, pRecord->toName);
        return order > 0 || (order == 0 && pHeld->sortTime > pRecord->sortTime);
    });
    gMessageStore.insert(after, std::move(pRecord));
}

// Fixed entries first; then by name, then description.
bool SortsBefore(const AddressRecord& held, const AddressRecord& added)
{
    // True means that `added` belongs in front of `held`. When one of the two is fixed, the fixed
    // one goes first.
    if (held.fixed != added.fixed)
        return added.fixed;
    const int order = UnicodeStrCmp(held.name, added.name);
    // Entries equal in name and description give false, so a duplicate lands behind the one
    // already held.
    return order > 0 || (order == 0 && UnicodeStrCmp(held.description, added.description) > 0);
}

} // namespace

void SendMessengerCommand(int type, std::u16string_view text)
{
    // The tap, when set, sees the command before it is sent and doesn't replace the sending.
    if (gMessengerCommandTap)
        gMessengerCommandTap(type, text);
    SendGMSCommand(type, text);
}

int MessageCount()
{
    return static_cast<int>(gMessageStore.size());
}

int AddressCount()
{
    return static_cast<int>(gAddressStore.size());
}

MailRecord* MessageAt(int index)
{
    // Null for an index out of range, so callers can pass on a -1 from a failed search. The
    // pointer outlives insertions, since the store holds records through unique_ptr, but not the
    // removal of its own record.
    return index >= 0 && index < MessageCount() ? gMessageStore[static_cast<size_t>(index)].get() : nullptr;
}

AddressRecord* AddressAt(int index)
{
    return index >= 0 && index < AddressCount() ? gAddressStore[static_cast<size_t>(index)].get() : nullptr;
}

int FindMessage(int number)
{
    for (int i = 0; i < MessageCount(); ++i) {
        if (gMessageStore[static_cast<size_t>(i)]->number == number)
            return i;
    }
    return -1;
}

int FindAddress(std::u16string_view address, std::u16string_view name)
{
    for (int i = 0; i < AddressCount(); ++i) {
        const AddressRecord& entry = *gAddressStore[static_cast<size_t>(i)];
        // Both parts must match exactly, case included. With duplicates the first one is returned.
        if (entry.address == address && entry.name == name)
            return i;
    }
    return -1;
}

int FindAddressByAddress(std::u16string_view address)
{
    for (int i = 0; i < AddressCount(); ++i) {
        if (gAddressStore[static_cast<size_t>(i)]->address == address)
            return i;
    }
    return -1;
}

std::u16string WriteAddressEntry(const AddressRecord& entry)
{
    // The same form that AddAddressEntry reads: <address> "name" (description).
    return u"<" + entry.address + u"> \"" + entry.name + u"\" (" + entry.description + u")";
}

std::u16string OwnMessengerAddress()
{
    return UnicodeItoa(gMessengerAccountNumber) + u"@" + Widen(gMessengerMailDomain);
}

void ParseMessageList(std::u16string_view text)
{
    gAddressBookStale = false;
    size_t at = 0;
    while (at < text.size()) {
        const int number = UnicodeAtoi(NextLine(text, at));
        // A message starts with a line holding its number, and ParseMailMessage returns how many
        // characters of the rest it used. Lines without a positive number are passed over.
        if (number > 0)
            at += ParseMailMessage(text.substr(at), number);
    }
    // The address book is requested once after the loop, however many notices the list held.
    if (std::exchange(gAddressBookStale, false))
        SendMessengerCommand(MessengerCommand::AddressBook, {});
    RefreshMessengerWindows();
}

size_t ParseMailMessage(std::u16string_view text, int number)
{
    // The store stops one short of kMaxMessengerRecords. Returning the full length makes the
    // caller skip the rest of the list.
    if (MessageCount() + 1 >= kMaxMessengerRecords)
        return text.size();
    auto pRecord = std::make_unique<MailRecord>();
    pRecord->number = number;
    bool systemNotice = false;
    std::u16string dateLine;
    size_t at = 0;
    while (at < text.size()) {
        // The line is read with a separate position so that the next message's number line is left
        // for the caller: `at` moves on only when the line belongs to this message.
        size_t next = at;
        const std::u16string_view line = NextLine(text, next);
        if (UnicodeAtoi(line) > 0)
            break;
        at = next;
        if (StartsWith(line, u"To: ")) {
            Person to = ReadPerson(line.substr(4));
            pRecord->toName = std::move(to.name);
            pRecord->toAddress = std::move(to.address);
        } else if (StartsWith(line, u"From: ")) {
            Person from = ReadPerson(line.substr(6));
            pRecord->fromName = std::move(from.name);
            pRecord->fromAddress = std::move(from.address);
            systemNotice = line.substr(6).starts_with(kSystemSender);
        } else if (StartsWith(line, u"Date: ")) {
            dateLine = line.substr(6);
        } else if (StartsWith(line, u"Subject: ")) {
            pRecord->subject = Cut(line.substr(9));
        } else if (StartsWith(line, u"Read: ")) {
            // Turns the digit into its value: "Read: 1" gives 1 and "Read: 0" gives 0, which
            // counts as unread.
            pRecord->read = (line.size() > 6 ? int{line[6]} : 0) - u'0';
        }
    }
    // Sender and subject must both fit, so an ordinary message with this subject is kept. The
    // notice is deleted on the server and never stored.
    if (systemNotice && StartsWith(pRecord->subject, kNewAddressNotice)) {
        SendMessengerCommand(MessengerCommand::DeleteMessage, UnicodeItoa(number));
        gAddressBookStale = true;
        return at;
    }
    ReadDate(*pRecord, dateLine);
    InsertMessage(std::move(pRecord));
    return at;
}

int ParseMessengerData(std::u16string_view text)
{
    const Lock lock(gMessengerLock);
    const int index = FindMessage(UnicodeAtoi(text));
    if (index < 0)
        return -1;
    size_t digits = 0;
    // Steps over the message number to see what follows it directly. In "42\r\nDEAD\r\n" it stops
    // at 2, where the marker begins; the server no longer has that message, so a new list is
    // requested.
    while (digits < text.size() && (UnicodeIsDigit(text[digits]) || text[digits] == u'-' || text[digits] == u'+'))
        ++digits;
    if (text.substr(digits).starts_with(kDeadMarker)) {
        SendMessengerCommand(MessengerCommand::List, {});
        return -1;
    }
    const size_t start = text.find(kBodyStart);
    // The body starts after the first empty line, and 4 is the length of kBodyStart. Without an
    // empty line the body is empty, but the record still counts as loaded.
    std::u16string_view body = start == std::u16string_view::npos ? std::u16string_view{} : text.substr(start + 4);
    // The closing line with a single dot belongs to the transfer and not to the message.
    // "\r\n\r\nHi\r\n.\r\n" leaves "Hi".
    if (body.ends_with(kBodyEnd))
        body.remove_suffix(kBodyEnd.size());
    MailRecord& record = *gMessageStore[static_cast<size_t>(index)];
    record.body = body;
    record.bodyLoaded = true;
    return index;
}

void ParseAddressBook(std::u16string_view text)
{
    size_t at = 0;
    while (at < text.size()) {
        const std::u16string_view line = NextLine(text, at);
        // A line starting with a dot ends the book. Entries are added to those already held, as
        // nothing is cleared here.
        if (line.starts_with(u'.'))
            break;
        AddAddressEntry(line);
    }
    RedrawAddressViews();
}

void AddAddressEntry(std::u16string_view line)
{
    if (AddressCount() + 1 >= kMaxMessengerRecords)
        return;
    auto pEntry = std::make_unique<AddressRecord>();
    pEntry->address = ExtractBracketToken(line, u'<', kBracketField);
    pEntry->name = ExtractBracketToken(line, u'"', kBracketField);
    pEntry->description = ExtractBracketToken(line, u'(', kBracketField);
    // The first character's code has to be 1 to 5. The digit "5" has code 53, so a description
    // beginning with it is ordinary text.
    pEntry->fixed =
        !pEntry->description.empty() && pEntry->description[0] >= 1 && pEntry->description[0] <= kLastFixedCode;
    const Lock lock(gMessengerLock);
    // The first held entry that must come after the new one marks the place, which keeps the book
    // in the order set by SortsBefore.
    const auto after = std::find_if(gAddressStore.begin(), gAddressStore.end(),
                                    [&](const auto& pHeld) { return SortsBefore(*pHeld, *pEntry); });
    gAddressStore.insert(after, std::move(pEntry));
}

void RemoveMessage(int index)
{
    const Lock lock(gMessengerLock);
    // An index out of range is ignored. Otherwise the record is destroyed, pointers to it become
    // invalid, and later indexes drop by one.
    if (MessageAt(index))
        gMessageStore.erase(gMessageStore.begin() + index);
}

void ClearMessageStore()
{
    const Lock lock(gMessengerLock);
    gMessageStore.clear();
}

void ResetMessageStore()
{
    // The state changes first, so the store is never empty here under the previous state.
    gMessengerState = MessengerState::Processing;
    ClearMessageStore();
}

void RemoveAddress(int index)
{
    const Lock lock(gMessengerLock);
    if (AddressAt(index))
        gAddressStore.erase(gAddressStore.begin() + index);
}

void ClearAddressBook()
{
    const Lock lock(gMessengerLock);
    gAddressStore.clear();
}

void ResetAddressBook()
{
    ClearAddressBook();
}

int CountUnreadMessages()
{
    const Lock lock(gMessengerLock);
    return static_cast<int>(
        std::count_if(gMessageStore.begin(), gMessageStore.end(), [](const auto& pRecord) { return !pRecord->read; }));
}

bool HasUnreadMessages()
{
    return CountUnreadMessages() > 0;
}
