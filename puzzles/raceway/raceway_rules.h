#pragma once
// Raceway's answer box and attempt count as plain functions, free of any toolkit.
#include "app/verdict.h"

#include <optional>
#include <string>
#include <string_view>

namespace raceway {

inline constexpr std::string_view kAnswer = "13";
inline constexpr std::string_view kLargestAnswer = "99999999999";  // eleven nines
inline constexpr std::size_t kLongestCount = 49;  // what data.ini hands back at most

// The box's invariant: only digits and at most one ".", and a value no larger than
// kLargestAnswer.
bool isAcceptableAnswerText(std::string_view text);

// The key filter: whether character c, typed over the selection [selStart, selStart +
// selLength), is kept. Backspace (8) is always kept.
bool keepsTypedKey(std::string_view text, std::size_t selStart, std::size_t selLength, char c);

// The number the text reads as, written back in decimal: its longest leading numeric
// part, so "013" and "13." read as "13", "" as "0", "13.50" as "13.5".
std::string answerValue(std::string_view text);

bool isRightAnswer(std::string_view text);

// The count that stored text stands for: leading blanks skipped, then its leading
// digits without leading zeros. Nothing when it does not begin with a digit.
std::optional<std::string> countValue(std::string_view stored);

// One more than a count, in decimal; nothing when that would not fit in data.ini.
std::optional<std::string> nextCount(std::string_view count);

// One more attempt, counted from the stored value and the count this session holds,
// whichever is larger: another copy of the game may have counted meanwhile, or the file
// may have refused the last count. `count` is the attempt's number; `store` is the
// stored value with its count replaced (anything after the digits, such as a comment,
// kept), or nothing when the file must stay as it is (a stored count too long to read
// back whole, or no room for one more digit).
struct Attempt {
    std::string count;
    std::optional<std::string> store;
};
Attempt nextAttempt(const std::optional<std::string>& stored, std::string_view sessionCount);

// How a solution at the given count is reported. Counts below 1 cannot occur; they
// keep the label's text (an empty message).
dravik::Verdict verdictFor(std::string_view count);

} // namespace raceway
