/*
 * Provides a growing 16-bit string class and free functions that compare, copy, convert, parse and
 * search 16-bit text. Within the class, Assign and Append ask Reserve for room and then write the
 * characters with their terminator, so that `length_` always matches what the buffer holds. Its
 * buffer can be null, hence the tests before it is read. The free functions end a text at its
 * first zero unit, except the search, which takes its views whole. That search also fills one
 * table shared by all calls, so two searches must not run at the same time.
 */
#include "text/unicode_string.h"

#include "app/core/strings.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>

// One zeroed unit is an empty text that already has its terminator.
CUnicodeString::CUnicodeString() : buffer_(new char16_t[1]{}), capacity_(1) {}

CUnicodeString::CUnicodeString(const CUnicodeString& other)
{
    if (other.buffer_)
        Assign(other.buffer_.get());
}

CUnicodeString::CUnicodeString(const char16_t* pText)
{
    if (pText)
        Assign(pText);
}

CUnicodeString::CUnicodeString(const char* pText)
{
    if (!pText)
        return;
    const std::string_view text = pText;
    Reserve(static_cast<int>(text.size()));
    // Bytes are widened without their sign: 0xE9 becomes 0x00E9, not 0xFFE9.
    for (const char c : text)
        buffer_[length_++] = static_cast<unsigned char>(c);
    buffer_[length_] = 0;
}

CUnicodeString::~CUnicodeString() = default;

void CUnicodeString::Assign(const char16_t* pText)
{
    // Null empties the text but keeps the buffer for later use.
    if (!pText) {
        length_ = 0;
        if (buffer_)
            buffer_[0] = 0;
        return;
    }
    // The text may be our own.
    const std::u16string copy = pText;
    // Cleared before Reserve, so that growing does not carry over a text about to be replaced.
    length_ = 0;
    Reserve(static_cast<int>(copy.size()));
    std::copy_n(copy.c_str(), copy.size() + 1, buffer_.get());
    length_ = static_cast<int>(copy.size());
}

CUnicodeString& CUnicodeString::operator=(const CUnicodeString& other)
{
    Assign(other.buffer_ ? other.buffer_.get() : nullptr);
    return *this;
}

const char16_t* CUnicodeString::Append(const char16_t* pText)
{
    // Nothing to add leaves the text alone, and the answer is null if there is no buffer yet.
    if (!pText || !*pText)
        return buffer_.get();
    const std::u16string added = pText; // it may be our own text, which growing would move
    Reserve(length_ + static_cast<int>(added.size()));
    // Writing starts on the old terminator and brings a new one: "cd" after "ab" puts three units
    // at index 2.
    std::copy_n(added.c_str(), added.size() + 1, buffer_.get() + length_);
    length_ += static_cast<int>(added.size());
    return buffer_.get();
}

CUnicodeString& CUnicodeString::operator+=(const CUnicodeString& other)
{
    Append(other.buffer_.get());
    return *this;
}

void CUnicodeString::AppendNumber(int number)
{
    const std::string digits = std::to_string(number);
    Append(CUnicodeString(digits.c_str()).GetBuffer());
}

// A zero character adds nothing, because Append takes it for an empty text.
void CUnicodeString::AppendChar(char16_t character)
{
    const char16_t text[] = {character, 0};
    Append(text);
}

// An index out of range gives a pointer to a single zero unit, so the answer can always be read
// but not stepped forward from.
const char16_t* CUnicodeString::CharAt(int index) const
{
    static const char16_t kNothing = 0;
    return index >= 0 && index < length_ ? buffer_.get() + index : &kNothing;
}

bool CUnicodeString::StartsWithAscii(std::string_view text) const
{
    return buffer_ && text.size() <= static_cast<size_t>(length_) &&
           std::equal(text.begin(), text.end(), buffer_.get(),
                      [](char byte, char16_t c) { return static_cast<unsigned char>(byte) == c; });
}

// The mirror of StartsWithAscii: here the string must be the beginning of the given text. Bytes
// are widened with their sign, so 0xE9 matches the unit 0xFFE9, where StartsWithAscii matches
// 0x00E9.
bool CUnicodeString::IsPrefixOfAscii(std::string_view text) const
{
    return buffer_ && static_cast<size_t>(length_) <= text.size() &&
           std::equal(buffer_.get(), buffer_.get() + length_, text.begin(),
                      [](char16_t c, char byte) { return c == static_cast<char16_t>(static_cast<signed char>(byte)); });
}

bool CUnicodeString::EqualsNoCase(const CUnicodeString& other) const
{
    return UnicodeStrICmp(view(), other.view()) == 0;
}

void CUnicodeString::GetAfter(char16_t separator, CUnicodeString& after) const
{
    const size_t found = buffer_ ? view().find(separator) : std::u16string_view::npos;
    // From "a=b=c" and '=' this gives "b=c", and without a separator an empty text. The copy lives
    // until Assign returns, so `after` may be this same string.
    after.Assign(found == std::u16string_view::npos ? u"" : std::u16string(view().substr(found + 1)).c_str());
}

// Reads the two numbers of a text such as "x[3-7]", here 3 and 7. Without an opening bracket both
// stay 0.
void CUnicodeString::ParseRange(int& first, int& last) const
{
    first = 0;
    last = 0;
    std::u16string_view rest = view();
    // The smaller value keeps a failed find from removing more than there is, which a view does
    // not allow.
    rest.remove_prefix(std::min(rest.find(u'['), rest.size()));
    if (!rest.empty())
        rest.remove_prefix(1);
    // Wrapping arithmetic: a range of strange characters gives a strange number, never an overflow.
    const auto accumulate = [&](char16_t end) {
        uint32_t value = 0;
        while (!rest.empty() && rest.front() != end) {
            value = value * 10 + static_cast<uint32_t>(rest.front() - u'0');
            rest.remove_prefix(1);
        }
        if (!rest.empty())
            rest.remove_prefix(1);
        return static_cast<int>(value);
    };
    // Both calls eat from the same `rest`, so the first number has to be read first.
    first = accumulate(u'-');
    last = accumulate(u']');
}

// Takes off one character at most; a run of them needs repeated calls.
bool CUnicodeString::RemoveTrailing(char16_t character)
{
    if (length_ == 0 || buffer_[length_ - 1] != character)
        return false;
    buffer_[--length_] = 0;
    return true;
}

// `needed` counts the characters without the terminator. Growing moves the text, so pointers that
// Append or CharAt gave out earlier no longer hold.
void CUnicodeString::Reserve(int needed)
{
    if (capacity_ >= needed + 1)
        return;
    // The units are zeroed, so the text is terminated even when there is no old buffer to copy
    // from.
    std::unique_ptr<char16_t[]> grown(new char16_t[needed + kGrowStep]{});
    if (buffer_)
        std::copy_n(buffer_.get(), length_ + 1, grown.get());
    buffer_ = std::move(grown);
    capacity_ = needed + kGrowStep;
}

namespace {

// Without a zero unit, find answers npos and the whole view is kept.
std::u16string_view Terminated(std::u16string_view text)
{
    return text.substr(0, text.find(u'\0'));
}

// The comparisons fold A to Z only. The search folds with UnicodeToLower, which also knows
// accented letters, so the two can disagree on whether texts are equal.
char16_t FoldAsciiCapital(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

template <class Fold>
int CompareFolded(std::u16string_view a, std::u16string_view b, size_t count, Fold fold)
{
    // First cut at the terminator, then to the count, so characters behind a zero are not
    // compared.
    a = Terminated(a).substr(0, count);
    b = Terminated(b).substr(0, count);
    for (size_t i = 0;; ++i) {
        // Past its end a text counts as zero, so "ab" comes before "abc". The loop needs no bound
        // of its own, since it stops at the latest when both texts have run out.
        const char16_t x = i < a.size() ? fold(a[i]) : 0;
        const char16_t y = i < b.size() ? fold(b[i]) : 0;
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

char16_t Same(char16_t c)
{
    return c;
}

// Digits of the base accumulate; a sign is read wherever it stands.
int ParseNumber(std::u16string_view text, int base)
{
    // Unsigned, so that too long a number wraps instead of overflowing: "4294967297" gives 1.
    uint32_t value = 0;
    bool negative = false;
    for (const char16_t c : text) {
        int digit = -1;
        if (UnicodeIsDigit(c))
            digit = c - u'0';
        else if (base == 16 && FoldAsciiCapital(c) >= u'a' && FoldAsciiCapital(c) <= u'f')
            digit = FoldAsciiCapital(c) - u'a' + 10;
        // Each minus flips the sign, even between digits: "12-3" gives -123 and "--5" gives 5.
        // Anything else that is not a digit or a plus ends the number, a leading space too, so "
        // 5" gives 0.
        if (c == u'-')
            negative = !negative;
        else if (digit >= 0)
            value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
        else if (c != u'+')
            break;
    }
    return static_cast<int>(negative ? 0u - value : value);
}

// The accented capitals and small letters of the old PC code page, by their Latin-1 letters.
constexpr std::pair<char16_t, char16_t> kCodePageLetters[] = {
    {0x80, 0xC7}, {0x81, 0xFC}, {0x82, 0xE9}, {0x83, 0xE3}, {0x84, 0xE4}, {0x85, 0xE0}, {0x87, 0xE7},
    {0x88, 0xEA}, {0x89, 0xEB}, {0x8A, 0xE8}, {0x8B, 0xEF}, {0x8C, 0xEE}, {0x8E, 0xC4}, {0x90, 0xEB},
    {0x93, 0xF4}, {0x94, 0xF6}, {0x96, 0xFB}, {0x97, 0xF9}, {0x99, 0xD6}, {0x9A, 0xDC},
};

// Fullwidth forms such as 0xFF08 lie outside these ranges, so the lists below matter for them only
// beside a character from inside.
bool IsCjk(char16_t c)
{
    return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF);
}

// Opening quotes and brackets, and currency signs: a line does not end on them.
constexpr char16_t kNoBreakAfter[] = {0x22,   0x24,   0x27,   0x28,   0x5B,   0x5C,   0x7B,   0xA3,
                                      0xA5,   0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3014, 0xFF04,
                                      0xFF08, 0xFF3B, 0xFF5B, 0xFF62, 0xFFE1, 0xFFE5};

// Closing quotes and brackets, punctuation, small kana marks and units: a line does not begin with them.
constexpr char16_t kNoBreakBefore[] = {
    0x21,   0x22,   0x25,   0x27,   0x29,   0x2C,   0x2E,   0x3A,   0x3B,   0x3F,   0x5D,   0x7D,   0xA2,
    0xB0,   0x2030, 0x2032, 0x2033, 0x2103, 0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011,
    0x3015, 0x309B, 0x309C, 0x309D, 0x309E, 0x30FB, 0x30FD, 0x30FE, 0xFF01, 0xFF05, 0xFF09, 0xFF0C, 0xFF0E,
    0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF61, 0xFF63, 0xFF64, 0xFF65, 0xFF9E, 0xFF9F, 0xFFE0};

bool IsListed(std::span<const char16_t> list, char16_t c)
{
    return std::find(list.begin(), list.end(), c) != list.end();
}

// The bad-character table of the search covers every code unit, so it is kept rather than made for each call.
std::array<int, 0x10000> gBadCharacterShift;

} // namespace

int UnicodeStrLen(const char16_t* pText)
{
    return pText ? static_cast<int>(std::char_traits<char16_t>::length(pText)) : 0;
}

int UnicodeStrCmp(std::u16string_view a, std::u16string_view b)
{
    return CompareFolded(a, b, std::u16string_view::npos, Same);
}

int UnicodeStrICmp(std::u16string_view a, std::u16string_view b)
{
    return CompareFolded(a, b, std::u16string_view::npos, FoldAsciiCapital);
}

int UnicodeStrNICmp(std::u16string_view a, std::u16string_view b, int count)
{
    // A negative count is taken as 0, which makes any two texts equal; cast directly it would
    // become a huge limit.
    return CompareFolded(a, b, static_cast<size_t>(std::max(count, 0)), FoldAsciiCapital);
}

void UnicodeStrCpy(std::span<char16_t> field, std::u16string_view text)
{
    UnicodeStrNCpy(field, text, INT_MAX);
}

void UnicodeStrNCpy(std::span<char16_t> field, std::u16string_view text, int count)
{
    // Without even room for a terminator nothing can be written.
    if (field.empty())
        return;
    // One unit is held back for the terminator: "hello" in a field of 4 becomes "hel" and a zero.
    // What lies behind the terminator in the field is left as it was.
    text = Terminated(text).substr(0, std::min(static_cast<size_t>(std::max(count, 0)), field.size() - 1));
    std::copy(text.begin(), text.end(), field.begin());
    field[text.size()] = 0;
}

std::u16string UnicodeStrDup(std::u16string_view text)
{
    return std::u16string(Terminated(text));
}

void UnicodeStrCat(std::u16string& text, std::u16string_view added)
{
    text += Terminated(added);
}

void UnicodeStrCatAscii(std::u16string& text, std::string_view added)
{
    text += AsciiToUnicodeSigned(added);
}

std::u16string AsciiToUnicode(std::string_view text)
{
    return Widen(text.substr(0, text.find('\0')));
}

std::u16string AsciiToUnicodeSigned(std::string_view text)
{
    std::u16string wide;
    // Keeps the sign of the byte, so 0xE9 becomes 0xFFE9, the form that IsPrefixOfAscii expects.
    for (const char c : text.substr(0, text.find('\0')))
        wide += static_cast<char16_t>(static_cast<signed char>(c));
    return wide;
}

// Keeps only the low byte, so a character above 0xFF turns into another one: 0x0141 becomes 'A'.
// UnicodeToAsciiFiltered leaves out whatever is not plain ASCII instead.
std::string UnicodeToAscii(std::u16string_view text)
{
    std::string narrow;
    for (const char16_t c : Terminated(text))
        narrow += static_cast<char>(c & 0xFF);
    return narrow;
}

std::string UnicodeToAsciiFiltered(std::u16string_view text)
{
    std::string narrow;
    for (const char16_t c : Terminated(text)) {
        if (c < 0x80)
            narrow += static_cast<char>(c);
    }
    return narrow;
}

int UnicodeAtoi(std::u16string_view text)
{
    return ParseNumber(text, 10);
}

// Knows no "0x" prefix: "1F" gives 31, but "0x1F" stops at the x and gives 0.
int UnicodeHexAtoi(std::u16string_view text)
{
    return ParseNumber(text, 16);
}

std::u16string UnicodeItoa(int value)
{
    std::u16string digits;
    // Negated as unsigned, because the lowest int, -2147483648, has no positive counterpart as an
    // int.
    uint32_t rest = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    // Runs at least once, so 0 gives "0" and not an empty text.
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + rest % 10));
        rest /= 10;
    } while (rest != 0);
    return value < 0 ? u"-" + digits : digits;
}

char16_t UnicodeToLower(char16_t c)
{
    // Code page letters become Latin-1 first and are then lowered like the others: 0x80 becomes
    // 0xC7 and ends as 0xE7. No replacement is itself on the left side of the table, so none is
    // replaced twice.
    for (const auto& [from, to] : kCodePageLetters) {
        if (c == from)
            c = to;
    }
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDD))
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x100 && c <= 0x176)
        return static_cast<char16_t>(c | 1);
    // Here the capitals have the odd numbers: 0x179 and 0x17A both give 0x17A.
    if (c >= 0x179 && c <= 0x17D)
        return static_cast<char16_t>((c + 1) & ~1);
    return c;
}

// Only beside a CJK character can a line break without a space: 0x4E00 and 'A' may part, while two
// Latin letters may not. 0x4E00 and the full stop 0x3002 stay together, since a line must not
// begin with the stop.
bool UnicodeCanBreakBetween(char16_t first, char16_t second)
{
    if (!IsCjk(first) && !IsCjk(second))
        return false;
    if (first == 0 || second == 0)
        return true;
    return !IsListed(kNoBreakAfter, first) && !IsListed(kNoBreakBefore, second);
}

// Boyer-Moore, with both the bad-character and the good-suffix rule, over folded characters.
int UnicodeFindStringNoCase(std::u16string_view pattern, std::u16string_view text)
{
    // Answers the index of the first match, or -1. When a window of the text does not match, it
    // moves on by the larger of two shifts computed beforehand from the pattern.
    const int m = static_cast<int>(pattern.size());
    const int n = static_cast<int>(text.size());
    // The work arrays have a fixed size, so a pattern longer than that is answered like one that
    // is not found, and so is an empty one.
    if (m == 0 || m > kMaxSearchPattern || n < m)
        return -1;

    std::array<char16_t, kMaxSearchPattern> folded;
    std::transform(pattern.begin(), pattern.end(), folded.begin(), UnicodeToLower);
    // A character that the pattern lacks lets the window jump by the whole pattern.
    gBadCharacterShift.fill(m);
    // Later positions overwrite earlier ones, so the rightmost counts: in "abab", a gets 1 and b
    // gets 0.
    for (int k = 0; k < m; ++k)
        gBadCharacterShift[folded[k]] = m - 1 - k;

    // suffix[i]: the length of the longest piece ending at i that is also an end of the pattern.
    std::array<int, kMaxSearchPattern> suffix{};
    suffix[m - 1] = m;
    // For "abab" this gives 0, 2, 0, 4: the "ab" ending at index 1 is also the end of the pattern.
    for (int i = m - 2; i >= 0; --i) {
        int length = 0;
        while (length <= i && folded[i - length] == folded[m - 1 - length])
            ++length;
        suffix[i] = length;
    }
    // goodSuffix[i]: the shift after a mismatch at pattern index i, with everything right of it matched.
    std::array<int, kMaxSearchPattern> goodSuffix;
    std::fill_n(goodSuffix.begin(), m, m);
    // Where a beginning of the pattern is also its end, the window may move only so far that this
    // beginning lies on the matched end. In "abab" that makes the shifts for indices 0 and 1 equal
    // to 2 instead of 4.
    for (int i = m - 1, j = 0; i >= 0; --i) {
        if (suffix[i] == i + 1) {
            for (; j < m - 1 - i; ++j) {
                if (goodSuffix[j] == m)
                    goodSuffix[j] = m - 1 - i;
            }
        }
    }
    // Goes upward so that the smallest shift is written last; a larger one could jump over a
    // match. "abab" ends with the shifts 2, 2, 4, 1.
    for (int i = 0; i <= m - 2; ++i)
        goodSuffix[m - 1 - suffix[i]] = m - 1 - i;

    for (int at = 0; at <= n - m;) {
        int i = m - 1;
        // Compared from the end of the window backwards; if `i` falls below 0, every character has
        // matched.
        while (i >= 0 && folded[i] == UnicodeToLower(text[at + i]))
            --i;
        if (i < 0)
            return at;
        // The bad-character shift can be zero or negative, but the good-suffix shift is at least
        // 1, so the window always moves forward. Looking for "abab" in "abacabab", the c at index
        // 3 gives shifts of 1 and 4, and the match is found at 4.
        at += std::max(goodSuffix[i], gBadCharacterShift[UnicodeToLower(text[at + i])] - (m - 1 - i));
    }
    return -1;
}
