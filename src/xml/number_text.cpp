/*
 * Reads and writes numbers without regard to the locale, on top of std::from_chars and
 * std::to_chars. NumberScanner takes a number apart from the front. ParseDouble joins the digits
 * on both sides of the point into one run and moves the point's place into the exponent, which
 * ScaledDigits then applies. ParseInt uses the scanner alone, and the list and colour readers
 * build on ParseDouble.
 */
#include "xml/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace XmlUtils {
namespace {

constexpr int kDecimals = 6;

// Takes the parts of a number off the front of a text, one by one.
class NumberScanner {
public:
    explicit NumberScanner(std::wstring_view text) : rest_(text) {}

    bool TakeOneOf(std::wstring_view characters) {
        if (rest_.empty() || characters.find(rest_.front()) == characters.npos) return false;
        rest_.remove_prefix(1);
        return true;
    }

    std::wstring_view TakeAllOf(std::wstring_view characters) {
        // If the whole rest matches, the search gives npos and substr takes everything.
        const std::wstring_view taken = rest_.substr(0, rest_.find_first_not_of(characters));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void SkipWhiteSpace() { TakeAllOf(L" \t\r\n\v\f"); }
    std::wstring_view TakeDigits() { return TakeAllOf(L"0123456789"); }
    // At most one sign is taken: in "+-5" the minus stays behind, so no digits follow and the
    // number reads as 0.
    int TakeSign() { return !TakeOneOf(L"+") && TakeOneOf(L"-") ? -1 : 1; }

    int TakeInt() {
        // This is the magnitude of INT_MIN, so the most negative int still comes out exactly.
        // Capping after each digit keeps a long run from overflowing the 64 bits.
        constexpr std::int64_t kBeyondInt = std::int64_t{INT_MAX} + 1;
        const int sign = TakeSign();
        std::int64_t magnitude = 0;
        for (const wchar_t digit : TakeDigits()) {
            magnitude = std::min(magnitude * 10 + (digit - L'0'), kBeyondInt);
        }
        return static_cast<int>(std::min<std::int64_t>(sign * magnitude, INT_MAX));
    }

private:
    std::wstring_view rest_;
};

// The double nearest to digits × 10^exponent.
double ScaledDigits(std::string digits, std::int64_t exponent) {
    // Leading zeros must go, because the digit count is used below to judge the size. A text of
    // zeros only becomes empty.
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty()) return 0;
    // Decides between infinity and 0 for a number out of range: "1e400" has 1 + 400 > 0 and gives
    // infinity, "1e-400" gives 0.
    const bool atLeastOne = std::ssize(digits) + exponent > 0;
    digits += 'e' + std::to_string(exponent);

    // Out of range, the conversion leaves this as it is.
    double value = atLeastOne ? std::numeric_limits<double>::infinity() : 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

template <typename... Arguments>
std::wstring ToChars(Arguments... arguments) {
    // A sign, the digits of the largest double, the point and the decimals.
    std::array<char, 1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + kDecimals> buffer;
    // The buffer fits the longest fixed output, so the error code is not looked at. The characters
    // are ASCII and widen one by one.
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), arguments...).ptr};
}

}  // namespace

double ParseDouble(std::wstring_view text) {
    NumberScanner scanner(text);
    scanner.SkipWhiteSpace();
    const int sign = scanner.TakeSign();
    const std::wstring_view whole = scanner.TakeDigits();
    const std::wstring_view fraction = scanner.TakeOneOf(L".") ? scanner.TakeDigits() : L"";
    if (whole.empty() && fraction.empty()) return 0;
    // An "e" without digits counts as exponent 0, so "2e" reads as 2.
    const std::int64_t exponent = scanner.TakeOneOf(L"eE") ? scanner.TakeInt() : 0;

    std::string digits(whole.begin(), whole.end());
    digits.append(fraction.begin(), fraction.end());
    // For "-12.50e3" the digits are 1250 and the exponent is 3 - 2 = 1, which gives -12500.
    return sign * ScaledDigits(std::move(digits), exponent - std::ssize(fraction));
}

int ParseInt(std::wstring_view text) {
    NumberScanner scanner(text);
    scanner.SkipWhiteSpace();
    return scanner.TakeInt();
}

int ParseColor(std::wstring_view text) {
    const double value = ParseDouble(text);
    // "4294967295" and "-1" both give -1. From 2^63 on the cast to 64 bits would be undefined, so
    // such values, infinity included, give 0.
    return std::abs(value) < 0x1p63 ? static_cast<int>(static_cast<std::int64_t>(value)) : 0;
}

std::vector<double> ParseNumberList(std::wstring_view text) {
    constexpr std::wstring_view kSeparators = L" \t\r\n";
    std::vector<double> numbers;
    for (size_t start = text.find_first_not_of(kSeparators); start != text.npos;) {
        const size_t end = text.find_first_of(kSeparators, start);
        // A piece that is not a number still adds a 0, so later numbers keep their places. For the
        // last piece `end` is npos: substr takes the rest and the next search ends the loop.
        numbers.push_back(ParseDouble(text.substr(start, end - start)));
        start = text.find_first_not_of(kSeparators, end);
    }
    return numbers;
}

std::wstring FormatDouble(double value) {
    return ToChars(value, std::chars_format::fixed, kDecimals);
}

std::wstring FormatInt(int value) {
    return ToChars(value);
}

std::wstring FormatNumberList(std::span<const double> values) {
    std::wstring text;
    for (const double value : values) {
        if (!text.empty()) text += L' ';
        text += FormatDouble(value);
    }
    return text;
}

}  // namespace XmlUtils
