// The two small readers of mail text that the messenger's store uses: the date of a mail header, and the token
// between a pair of brackets.

#include "app/core/strings.h"
#include "chat/html_document.h"

#include <ctime>
#include <optional>

namespace {

// ParseMailDate returns 0 for success, so each failure has its own negative number.
constexpr int kNoTime = -1;
constexpr int kBadDate = -2;
constexpr int kBadTime = -3;
constexpr int kBadLocalTime = -4;
constexpr int kDateFields = 8; // with the zone
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

// Reads the fields of "weekday month day hh:mm:ss year zone" as a scan of "%4c %3c %d %d:%d:%d %d %s" does.
class DateScanner {
public:
    explicit DateScanner(std::u16string_view text) : text_(text) {}

    // Returns how many fields were read and stops at the first that fails, leaving the later ones
    // as they were.
    int Scan(std::u16string& month, int (&numbers)[5], std::u16string& zone)
    {
        std::u16string weekday;
        // Four characters, so "Fri, Mar" and "Fri Mar" both work: the fourth takes the comma or
        // the blank. The weekday itself is not used.
        if (!Characters(4, weekday))
            return 0;
        SkipBlanks();
        if (!Characters(3, month))
            return 1;
        // What has to stand directly before each number: nothing for day, hour and year, a colon
        // for minute and second.
        constexpr char16_t kSeparators[] = {0, 0, u':', u':', 0};
        for (int i = 0; i < 5; ++i) {
            // Weekday and month are two fields already, so a missing colon before the seconds, at
            // i = 3, gives 5.
            if (kSeparators[i] && !Literal(kSeparators[i]))
                return 2 + i;
            if (!Number(numbers[i]))
                return 2 + i;
        }
        SkipBlanks();
        // The zone ends at the next blank; a remark behind it, as in "-0500 (EST)", is not read.
        while (at_ < text_.size() && !IsBlank(text_[at_]))
            zone += text_[at_++];
        return zone.empty() ? 7 : kDateFields;
    }

private:
    bool Characters(size_t count, std::u16string& out)
    {
        // Blanks count as characters here. When too few are left, nothing is consumed.
        if (text_.size() - at_ < count)
            return false;
        out = text_.substr(at_, count);
        at_ += count;
        return true;
    }

    void SkipBlanks()
    {
        while (at_ < text_.size() && IsBlank(text_[at_]))
            ++at_;
    }

    bool Literal(char16_t c)
    {
        if (at_ >= text_.size() || text_[at_] != c)
            return false;
        ++at_;
        return true;
    }

    bool Number(int& out)
    {
        SkipBlanks();
        bool negative = false;
        if (at_ < text_.size() && (text_[at_] == u'-' || text_[at_] == u'+'))
            negative = text_[at_++] == u'-';
        const size_t first = at_;
        long value = 0;
        // Stops at nine digits: 99,999,999 may take one more digit and gives at most 999,999,999,
        // which fits an int. The loop below passes over the remaining digits, so that the next
        // field starts behind them.
        while (at_ < text_.size() && IsAsciiDigit(text_[at_]) && value < 100'000'000)
            value = value * 10 + (text_[at_++] - u'0');
        while (at_ < text_.size() && IsAsciiDigit(text_[at_]))
            ++at_;
        out = static_cast<int>(negative ? -value : value);
        return at_ > first;
    }

    std::u16string_view text_;
    size_t at_ = 0;
};

int Upper(char16_t c)
{
    // Subtracts from any character, but only the two cases of a letter can give that capital, so
    // comparing the result with capitals is exact.
    return ToAsciiLower(c) - ('a' - 'A');
}

// 0-11, or -1.
int MonthOf(std::u16string_view name)
{
    // Looks at just the letters that tell the months apart, so name needs three characters, which
    // Scan has read by then. "Jul" is not 'A' in second place nor 'N' in third, and gives 6.
    switch (Upper(name[0])) {
    case 'A':
        return Upper(name[1]) == 'P' ? 3 : 7;
    case 'D':
        return 11;
    case 'F':
        return 1;
    case 'J':
        if (Upper(name[1]) == 'A')
            return 0;
        return Upper(name[2]) == 'N' ? 5 : 6;
    case 'M':
        return Upper(name[2]) == 'R' ? 2 : 4;
    case 'N':
        return 10;
    case 'O':
        return 9;
    case 'S':
        return 8;
    default:
        return -1;
    }
}

// Minutes east of UTC, or nothing for a zone that cannot be read.
std::optional<int> ZoneOffset(std::u16string_view zone)
{
    // A single letter counts as UTC whichever it is, except J, which is refused.
    if (zone.size() == 1)
        return IsAsciiLetter(zone[0]) && Upper(zone[0]) != 'J' ? std::optional<int>(0) : std::nullopt;
    if (zone.size() == 2)
        return 0;
    if (zone.size() == 3) {
        // The first letter picks the region and an S in the middle standard time: "EST" is -300,
        // while "EDT" is an hour further east at -240.
        const bool standard = Upper(zone[1]) == 'S';
        switch (Upper(zone[0])) {
        case 'C':
            return standard ? -360 : -300;
        case 'E':
            return standard ? -300 : -240;
        case 'M':
            return standard ? -420 : -360;
        case 'P':
            return standard ? -480 : -420;
        case 'G':
            return 0;
        default:
            return std::nullopt;
        }
    }
    if (zone.size() == 5 && (zone[0] == u'+' || zone[0] == u'-')) {
        for (size_t i = 1; i < zone.size(); ++i) {
            if (!IsAsciiDigit(zone[i]))
                return std::nullopt;
        }
        // "+0530" gives 5 * 60 + 30 = 330 and "-0500" gives -300.
        const int hours = (zone[1] - u'0') * 10 + (zone[2] - u'0');
        const int minutes = (zone[3] - u'0') * 10 + (zone[4] - u'0');
        const int offset = hours * kMinutesPerHour + minutes;
        return zone[0] == u'-' ? -offset : offset;
    }
    return std::nullopt;
}

} // namespace

// Writes time only on success; after a negative result the caller still has its old value.
int ParseMailDate(MailTime& time, std::u16string_view text)
{
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    if (start == text.size())
        return kNoTime;
    std::u16string month;
    int numbers[5] = {};
    std::u16string zone;
    const int fields = DateScanner(text.substr(start)).Scan(month, numbers, zone);
    if (fields < 7)
        return kBadDate;
    // A date without a zone is taken as UTC.
    if (fields == 7)
        zone = u"UT";
    const int monthIndex = MonthOf(month);
    const std::optional<int> offset = ZoneOffset(zone);
    if (monthIndex < 0 || !offset)
        return kBadDate;

    std::tm given = {};
    given.tm_mday = numbers[0];
    given.tm_hour = numbers[1];
    given.tm_min = numbers[2];
    given.tm_sec = numbers[3];
    given.tm_year = numbers[4] - 1900;
    given.tm_mon = monthIndex;
    given.tm_isdst = 0;
    // mktime reads the fields as local standard time, whatever zone the mail names, and carries
    // values out of range over into the next unit.
    const std::time_t local = std::mktime(&given);
    if (local == static_cast<std::time_t>(-1))
        return kBadTime;
    // Going back by the offset turns the fields into UTC, and localtime undoes the local reading.
    // 10:00 at -0500 moves 300 minutes later and reads 15:00, where no summer time is in force.
    const std::time_t moved = local - static_cast<std::time_t>(*offset) * kSecondsPerMinute;
    const std::tm* pResult = std::localtime(&moved);
    if (!pResult)
        return kBadLocalTime;
    const std::tm& result = *pResult;
    time = {result.tm_sec,  result.tm_min,  result.tm_hour, result.tm_mday, result.tm_mon,
            result.tm_year, result.tm_wday, result.tm_yday, result.tm_isdst};
    return 0;
}

std::u16string ExtractBracketToken(std::u16string_view text, char16_t opening, int size)
{
    // Searching for line ends as well keeps the token to the first line: an opening found only
    // after a line break counts as none.
    const size_t open = text.find_first_of(std::u16string{opening, u'\r', u'\n'});
    if (open == std::u16string_view::npos || text[open] != opening || size <= 0)
        return {};
    // A character without a partner, such as a quotation mark, closes itself.
    char16_t closing = opening;
    switch (opening) {
    case u'(':
        closing = u')';
        break;
    case u'<':
        closing = u'>';
        break;
    case u'{':
        closing = u'}';
        break;
    case u'[':
        closing = u']';
        break;
    default:
        break;
    }
    std::u16string token;
    // size counts a terminator, as for a C buffer, so a size of 10 gives at most 9 characters. A
    // token that is never closed ends with its line.
    for (size_t at = open + 1; at < text.size() && static_cast<int>(token.size()) < size - 1; ++at) {
        const char16_t c = text[at];
        if (c == closing || c == u'\r' || c == u'\n' || c == u'\0')
            break;
        token += c;
    }
    return token;
}
