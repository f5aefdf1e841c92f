/*
 * Holds the text rules behind Raceway's answer box and its attempt count. They work on decimal
 * digit strings, so no value is limited by an integer type. leadingNumber reduces text to a
 * normalized whole and fraction, which the key filter, the size limit and the answer check share.
 * nextAttempt merges the stored and session counts, and nextCount adds one digit by digit.
 */
#include "puzzles/raceway/raceway_rules.h"

#include <algorithm>

namespace raceway {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view stripLeadingZeros(std::string_view digits)
{
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

// Compares two digit strings without leading zeros by value.
int compareWhole(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a.compare(b) > 0 ? 1 : 0);
}

struct Number {
    std::string whole;     // no leading zeros, "0" at least
    std::string fraction;  // no trailing zeros
};

// The leading numeric part: digits, then optionally "." and digits.
Number leadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    std::string_view whole = text.substr(0, i);
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        while (j < text.size() && isDigit(text[j]))
            ++j;
        fraction = text.substr(i + 1, j - i - 1);
    }
    // Trailing fraction zeros are dropped, so "13.50" and "13.5" give the same Number, and "13."
    // has an empty fraction.
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    Number number;
    number.whole = whole.empty() ? "0" : std::string(stripLeadingZeros(whole));
    number.fraction = std::string(fraction);
    return number;
}

bool exceedsLargest(const Number& n)
{
    const int c = compareWhole(n.whole, kLargestAnswer);
    // A value equal to kLargestAnswer passes only with no fraction: "99999999999.0" passes, but
    // "99999999999.5" does not.
    return c > 0 || (c == 0 && !n.fraction.empty());
}

} // namespace

bool isAcceptableAnswerText(std::string_view text)
{
    if (std::count(text.begin(), text.end(), '.') > 1)
        return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '.'; }))
        return false;
    return !exceedsLargest(leadingNumber(text));
}

bool keepsTypedKey(std::string_view text, std::size_t selStart, std::size_t selLength, char c)
{
    if (isDigit(c)) {
        // The selection is clamped to the text, then the digit replaces it, and the resulting text
        // must stay within kLargestAnswer.
        selStart = std::min(selStart, text.size());
        selLength = std::min(selLength, text.size() - selStart);
        std::string after(text.substr(0, selStart));
        after += c;
        after += text.substr(selStart + selLength);
        return !exceedsLargest(leadingNumber(after));
    }
    if (c == '.')
        return text.find('.') == std::string_view::npos;
    return c == '\b';
}

std::string answerValue(std::string_view text)
{
    const Number n = leadingNumber(text);
    return n.fraction.empty() ? n.whole : n.whole + "." + n.fraction;
}

bool isRightAnswer(std::string_view text)
{
    return answerValue(text) == kAnswer;
}

std::optional<std::string> countValue(std::string_view stored)
{
    while (!stored.empty() && (stored.front() == ' ' || stored.front() == '\t'))
        stored.remove_prefix(1);
    std::size_t i = 0;
    while (i < stored.size() && isDigit(stored[i]))
        ++i;
    if (i == 0)
        return std::nullopt;
    return std::string(stripLeadingZeros(stored.substr(0, i)));
}

std::optional<std::string> nextCount(std::string_view count)
{
    std::string next(stripLeadingZeros(count));
    // An empty count starts from "0", so its next count is "1".
    if (next.empty())
        next = "0";
    int i = static_cast<int>(next.size()) - 1;
    // Trailing nines roll over to zeros with a carry, so "199" gives "200". "999" runs out of
    // digits and gains a leading 1, giving "1000".
    while (i >= 0 && next[static_cast<std::size_t>(i)] == '9')
        next[static_cast<std::size_t>(i--)] = '0';
    if (i < 0)
        next.insert(next.begin(), '1');
    else
        ++next[static_cast<std::size_t>(i)];
    if (next.size() > kLongestCount)
        return std::nullopt;
    return next;
}

Attempt nextAttempt(const std::optional<std::string>& stored, std::string_view sessionCount)
{
    const std::optional<std::string> fromFile = stored ? countValue(*stored) : std::nullopt;
    const std::string fromSession = countValue(sessionCount).value_or("0");
    if (fromFile && fromFile->size() > kLongestCount)
        return {*fromFile, std::nullopt};  // a reader would see it cut: leave it alone
    // The larger of the two counts is the base. A missing or unreadable stored value falls back to
    // the session count, which is itself "0" when unreadable.
    const std::string base = fromFile && compareWhole(*fromFile, fromSession) >= 0 ? *fromFile : fromSession;
    const std::optional<std::string> next = nextCount(base);
    if (!next)
        return {base, std::nullopt};
    std::string store = *next;
    if (fromFile) {
        // Keep what follows the stored digits.
        const std::size_t digits = stored->find_first_not_of(" \t");
        // For stored " 4 ; note" and session "6", the base is 6, the count is 7 and store is "7 ;
        // note". Leading blanks are not kept.
        const std::size_t after = stored->find_first_not_of("0123456789", digits);
        if (after != std::string::npos)
            store += stored->substr(after);
    }
    return {*next, store};
}

dravik::Verdict verdictFor(std::string_view count)
{
    if (count == "1")
        return {true, "You solved the puzzle on your first attempt!"};
    if (count == "2")
        return {true, "You solved the puzzle on your second attempt!"};
    if (count == "3")
        return {true, "You solved the puzzle on your third attempt!"};
    const std::string_view whole = stripLeadingZeros(count);
    // Any other count that is at most 3 once zeros are stripped, such as "03" or "0", gets an
    // empty message. Above 3 the first field is false, and "012" reads as 12 attempts.
    if (compareWhole(whole, "3") <= 0)
        return {true, {}};
    return {false, "...but you required " + std::string(whole) + " attempts to solve the puzzle."};
}

} // namespace raceway
