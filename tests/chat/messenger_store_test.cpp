/*
 * Feeds message lists, message bodies and address books as text to the parsers, then checks what
 * the stores hold by index. The stores, the command tap and the messenger state are globals shared
 * by the tests, so the fixture empties the stores and sets the tap around each test. Commands the
 * code sends are recorded through the tap in order, which lets a test check both that a request
 * went out and that none did.
 */
#include "chat/messenger_store.h"

#include "app/core/strings.h"
#include "app/game_state.h"
#include "shared/base/gumps_desktop.h"
#include "shared/base/settings.h"
#include "support/sandbox.h"
#include "text/unicode_string.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<int, std::u16string>> gSent;

void Record(int type, std::u16string_view text)
{
    // Copied because the view need not outlive the call, while the tests compare the text later.
    gSent.emplace_back(type, std::u16string(text));
}

class MessengerStore : public testing::Test {
protected:
    void SetUp() override
    {
        ClearMessageStore();
        ClearAddressBook();
        gSent.clear();
        // Installed after the clearing, so the record holds only what the test itself causes.
        gMessengerCommandTap = Record;
    }
    void TearDown() override
    {
        gMessengerCommandTap = nullptr;
        ClearMessageStore();
        ClearAddressBook();
    }
};

// Builds one list entry: a line with the number, then header lines. Entries can be joined
// directly, as each ends in a line break. The fixed "Read: 1" keeps them out of the unread count.
std::u16string Message(int number, std::u16string_view to, std::u16string_view date,
                       std::u16string_view subject = u"Hi")
{
    return UnicodeItoa(number) + u"\r\nTo: \"" + std::u16string(to) + u"\" <" + std::u16string(to) +
           u"@x>(z)\r\nFrom: \"Cy\" <cy@x>(z)\r\nDate: " + std::u16string(date) + u"\r\nSubject: " +
           std::u16string(subject) + u"\r\nRead: 1\r\n";
}

} // namespace

TEST_F(MessengerStore, AListIsSortedByRecipientThenOldestFirstWithItsDates)
{
    // Bob's newer message is given first, so the sort has to swap the two. The number 0 ends the
    // list, and the junk after it adds no entry.
    ParseMessageList(Message(7, u"Bob", u"Thu Dec 30 12:01:00 1999 GMT", u"newer") +
                     Message(8, u"Bob", u"Thu Dec 30 12:00:00 1999 GMT", u"older") +
                     Message(9, u"Alice", u"Sun Jan  5 12:00:00 2003 GMT") + u"0\r\njunk\r\n");
    ASSERT_EQ(MessageCount(), 3);
    EXPECT_EQ(MessageAt(0)->toName, u"Alice");
    EXPECT_EQ(MessageAt(0)->date, u"1/5/03");
    EXPECT_EQ(MessageAt(1)->subject, u"older");
    EXPECT_EQ(MessageAt(1)->date, u"12/30/99");
    EXPECT_EQ(MessageAt(1)->toAddress, u"Bob@x");
    EXPECT_EQ(MessageAt(1)->fromName, u"Cy");
    EXPECT_EQ(MessageAt(1)->read, 1);
    // In the sum below, 99 is the years since 1900 and 363 the zero-based day of the year of
    // December 30. The result is above 2'147'483'647, so 32 signed bits would not hold it.
    EXPECT_EQ(MessageAt(2)->number, 7);
    // (((99 * 366 + 363) * 24 + 12) * 60 + 1) * 60, in 64 bits.
    EXPECT_EQ(MessageAt(2)->sortTime, int64_t{3'162'024'060});
    // The result is an index, not a number: message 9 is Alice's, sorted to the front.
    EXPECT_EQ(FindMessage(9), 0);
    EXPECT_EQ(CountUnreadMessages(), 0);
}

// With 365 days a year the last day of a leap year sorted after the first day of the next.
TEST_F(MessengerStore, ALeapYearsLastDaySortsBeforeTheNextYearAndABadDateIsEmpty)
{
    // December 31, 2000 is day 100 * 366 + 365 = 36965 and January 1, 2001 is day 101 * 366 =
    // 36966. With 365 both would be day 36865, and the hour 23 would put the older one last.
    ParseMessageList(Message(1, u"Ann", u"Mon Jan  1 00:00:00 2001 GMT", u"new year") +
                     Message(2, u"Ann", u"Sun Dec 31 23:00:00 2000 GMT", u"old year") + Message(3, u"Bo", u"whenever"));
    ASSERT_EQ(MessageCount(), 3);
    EXPECT_EQ(MessageAt(0)->subject, u"old year");
    // The unreadable date does not drop the message. It stays last despite its time of 0, because
    // the recipient is compared first.
    EXPECT_EQ(MessageAt(2)->date, u"");
    EXPECT_EQ(MessageAt(2)->sortTime, 0);
}

TEST_F(MessengerStore, NewAddressNoticesAreDeletedAndAskForTheBookOnce)
{
    const std::u16string notice = u"\r\nFrom: \"0\"<0@0>(0)\r\nSubject: NEW_ADDRESS\r\n";
    ParseMessageList(u"4" + notice + u"5" + notice + Message(6, u"Ann", u""));
    EXPECT_EQ(MessageCount(), 1);
    // One delete for each notice in list order, then a single request for the book after both.
    const std::vector<std::pair<int, std::u16string>> expected = {{MessengerCommand::DeleteMessage, u"4"},
                                                                  {MessengerCommand::DeleteMessage, u"5"},
                                                                  {MessengerCommand::AddressBook, u""}};
    EXPECT_EQ(gSent, expected);
    // The notices have no Read line, so they would count as unread here if they were stored.
    EXPECT_EQ(CountUnreadMessages(), 0);
}

TEST_F(MessengerStore, TheStoreHoldsAtMost1999Messages)
{
    std::u16string text;
    // Two entries more than the store takes; the surplus is dropped without harming the rest.
    for (int number = 1; number <= 2001; ++number)
        text += UnicodeItoa(number) + u"\r\nSubject: s\r\n";
    ParseMessageList(text);
    EXPECT_EQ(MessageCount(), 1999);
    EXPECT_EQ(CountUnreadMessages(), 1999) << "no Read line is unread";
}

TEST_F(MessengerStore, BodiesArriveForKnownNumbersAndADeadOneFetchesTheList)
{
    ParseMessageList(Message(3, u"Ann", u"") + Message(4, u"Bob", u""));
    // The body starts after the blank line that closes the headers, and the closing line break,
    // dot and line break are cut off. The result is the message's index.
    EXPECT_EQ(ParseMessengerData(u"3\r\nTo: x\r\n\r\nDear Ann,\r\nhello\r\n.\r\n"), 0);
    EXPECT_EQ(MessageAt(0)->body, u"Dear Ann,\r\nhello");
    EXPECT_TRUE(MessageAt(0)->bodyLoaded);
    EXPECT_EQ(ParseMessengerData(u"4\r\nTo: x\r\n\r\n.\r\n"), 1);
    EXPECT_EQ(MessageAt(1)->body, u".\r\n") << "shorter than the end mark";
    EXPECT_EQ(ParseMessengerData(u"5\r\n\r\nnobody's"), -1);
    EXPECT_TRUE(gSent.empty());
    // The dead reply asks for the list again but leaves the body loaded earlier as it was.
    EXPECT_EQ(ParseMessengerData(u"4\r\nDEAD\r\n"), -1);
    EXPECT_EQ(gSent, (std::vector<std::pair<int, std::u16string>>{{MessengerCommand::List, u""}}));
    EXPECT_EQ(MessageAt(1)->body, u".\r\n");
}

TEST_F(MessengerStore, FixedEntriesComeFirstAndEntriesAreWrittenBackInTheirForm)
{
    // The description \x03 marks a fixed entry, which puts Zed ahead of both Beas. Those two come
    // out aunt before friend, against their input order. The lone dot ends the book, so Late is
    // not read.
    ParseAddressBook(
        u"<b@x> \"Bea\" (friend)\r\n<a@x> \"Zed\" (\x03)\r\n<c@x> \"Bea\" (aunt)\r\n.\r\n<d@x> \"Late\" ()");
    ASSERT_EQ(AddressCount(), 3);
    EXPECT_EQ(AddressAt(0)->name, u"Zed");
    EXPECT_TRUE(AddressAt(0)->fixed);
    EXPECT_EQ(AddressAt(1)->description, u"aunt");
    EXPECT_EQ(WriteAddressEntry(*AddressAt(2)), u"<b@x> \"Bea\" (friend)");
    // Address and name must both match, as the next check shows with a known address under another
    // name.
    EXPECT_EQ(FindAddress(u"c@x", u"Bea"), 1);
    EXPECT_EQ(FindAddress(u"c@x", u"Zed"), -1);
    RemoveAddress(0);
    // An index past the end is ignored, so only one of the three entries goes.
    RemoveAddress(7);
    EXPECT_EQ(AddressCount(), 2);

    gMessengerAccountNumber = 42;
    EXPECT_EQ(OwnMessengerAddress(), u"42@" + Widen(gMessengerMailDomain));
    // The fixture does not reset the account number, so it is put back here.
    gMessengerAccountNumber = kNoMessengerAccount;
}

// Saving the desktop empties both stores, and the message list counts as being worked on until it comes again.
TEST_F(MessengerStore, SavingTheDesktopEmptiesTheStores)
{
    const Sandbox sandbox;
    ParseMessageList(Message(7, u"Bob", u"Thu Dec 30 12:01:00 1999 GMT"));
    AddAddressEntry(u"bob@x \"Bob\" (friend)");
    // Starts from Ready so that the change to Processing can be seen.
    gMessengerState = MessengerState::Ready;
    ASSERT_EQ(MessageCount(), 1);
    ASSERT_EQ(AddressCount(), 1);
    gWorldEntered = true;
    CGumpManager::SaveDesktop();
    gWorldEntered = false;
    EXPECT_EQ(MessageCount(), 0);
    EXPECT_EQ(AddressCount(), 0);
    EXPECT_EQ(gMessengerState, MessengerState::Processing);
    gMessengerState = MessengerState::NotAvailable;
}
