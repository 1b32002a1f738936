#include "numbertext.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace orvane {
namespace {

// Rounds the digit string digits[0..count) up by one unit in its last place.
// Returns true when a carry ran out of the front (all nines became zeros).
bool incrementDigits(char* digits, int count) {
    for (int i = count - 1; i >= 0; --i) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

// Decides half-away-from-zero rounding from a correctly rounded tail of 17 digits.
// A tail of exactly "50000000000000000" may hide a value just below or at the
// half, so the caller then asks the exact expansion.
enum class TailVerdict { Down, Up, Ambiguous };

TailVerdict judgeTail(const char* tail, int length) {
    if (tail[0] < '5')
        return TailVerdict::Down;
    if (tail[0] > '5')
        return TailVerdict::Up;
    for (int i = 1; i < length; ++i)
        if (tail[i] != '0')
            return TailVerdict::Up;
    return TailVerdict::Ambiguous;
}

// Exact decimal expansion decides a suspected tie: any non-zero digit after the
// five means above the half; otherwise it is a true tie, which rounds away.
// Either way the result is "up" unless the exact tail is below the half.
bool exactTailBelowHalf(const char* exactTail, const char* end) {
    if (exactTail >= end)
        return true;
    if (*exactTail < '5')
        return true;
    if (*exactTail > '5')
        return false;
    return false; // exactly five followed by anything: a tie or above, both round up
}

constexpr int kTailDigits = 17;

} // namespace

std::string FormatFixed(double value, int decimals, int minWidth) {
    if (!std::isfinite(value))
        return std::string(static_cast<std::size_t>(std::max(minWidth, 1)), '*');
    if (decimals < 0)
        decimals = 0;
    const bool negative = std::signbit(value) && value != 0.0;
    const double magnitude = std::fabs(value);

    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed,
                                decimals + kTailDigits);
    std::string text(buffer, result.ptr);
    const std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = text.substr(point + 1);
    std::string kept = whole + fraction.substr(0, static_cast<std::size_t>(decimals));
    const char* tail = fraction.data() + decimals;

    TailVerdict verdict = judgeTail(tail, kTailDigits);
    if (verdict == TailVerdict::Ambiguous) {
        static char exact[1200];
        auto exactResult = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::fixed, 1100);
        const char* exactPoint = static_cast<const char*>(std::memchr(exact, '.', exactResult.ptr - exact));
        verdict = exactTailBelowHalf(exactPoint + 1 + decimals, exactResult.ptr) ? TailVerdict::Down
                                                                                  : TailVerdict::Up;
    }
    if (verdict == TailVerdict::Up) {
        if (incrementDigits(kept.data(), static_cast<int>(kept.size())))
            kept.insert(kept.begin(), '1');
    }
    const std::size_t wholeLength = kept.size() - static_cast<std::size_t>(decimals);
    std::string out = kept.substr(0, wholeLength);
    if (decimals > 0)
        out += '.' + kept.substr(wholeLength);
    const bool allZero = out.find_first_not_of("0.") == std::string::npos;
    if (negative && !allZero)
        out.insert(out.begin(), '-');
    if (static_cast<int>(out.size()) < minWidth)
        out.insert(0, static_cast<std::size_t>(minWidth) - out.size(), ' ');
    return out;
}

std::string FormatInteger(long long value) { return std::to_string(value); }

int FormatExponentTo(float value, char* out) {
    const double v = static_cast<double>(value);
    if (!std::isfinite(v)) {
        std::memcpy(out, std::signbit(v) ? "-9.999999999E+99" : " 9.999999999E+99", 16);
        return 16;
    }
    out[0] = (std::signbit(v) && v != 0.0) ? '-' : ' ';
    if (v == 0.0) {
        std::memcpy(out + 1, "0.000000000E+00", 15);
        return 16;
    }
    const double magnitude = std::fabs(v);
    // 17 significant digits, correctly rounded: d.dddddddddddddddde±XX
    char buffer[40];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 16);
    char digits[17];
    digits[0] = buffer[0];
    std::memcpy(digits + 1, buffer + 2, 16);
    const char* e = static_cast<const char*>(std::memchr(buffer, 'e', result.ptr - buffer));
    int exponent = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, result.ptr, exponent);
    if (e[1] == '-')
        exponent = -exponent;

    TailVerdict verdict = judgeTail(digits + 10, 7);
    if (verdict == TailVerdict::Ambiguous) {
        char exact[200];
        auto exactResult =
            std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific, 160);
        // exact: d.<160 digits>e±XX; the eleventh significant digit is exact[11]
        const char* exactEnd = static_cast<const char*>(std::memchr(exact, 'e', exactResult.ptr - exact));
        verdict = exactTailBelowHalf(exact + 11, exactEnd) ? TailVerdict::Down : TailVerdict::Up;
    }
    if (verdict == TailVerdict::Up && incrementDigits(digits, 10)) {
        digits[0] = '1';
        ++exponent;
    }
    out[1] = digits[0];
    out[2] = '.';
    std::memcpy(out + 3, digits + 1, 9);
    out[12] = 'E';
    out[13] = exponent < 0 ? '-' : '+';
    const int absExponent = exponent < 0 ? -exponent : exponent;
    out[14] = static_cast<char>('0' + absExponent / 10);
    out[15] = static_cast<char>('0' + absExponent % 10);
    return 16;
}

std::string FormatExponent(float value) {
    char buffer[16];
    FormatExponentTo(value, buffer);
    return std::string(buffer, 16);
}

namespace {
std::string_view trimBlanks(const std::string& text) {
    std::string_view view(text);
    while (!view.empty() && (view.front() == ' ' || view.front() == '\t'))
        view.remove_prefix(1);
    while (!view.empty() && (view.back() == ' ' || view.back() == '\t'))
        view.remove_suffix(1);
    return view;
}
} // namespace

bool ParseInteger(const std::string& text, int& value) {
    std::string_view view = trimBlanks(text);
    if (!view.empty() && view.front() == '+')
        view.remove_prefix(1);
    if (view.empty() || view.front() == '+')
        return false;
    long long parsed = 0;
    auto [ptr, ec] = std::from_chars(view.data(), view.data() + view.size(), parsed);
    if (ec != std::errc() || ptr != view.data() + view.size())
        return false;
    if (parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ParseReal(const std::string& text, double& value) {
    std::string_view view = trimBlanks(text);
    if (!view.empty() && view.front() == '+')
        view.remove_prefix(1);
    if (view.empty() || view.front() == '+')
        return false;
    // Only digits, one sign, a point and an exponent: no "nan", "inf" or hex.
    for (char c : view) {
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed)
            return false;
    }
    double parsed = 0.0;
    auto [ptr, ec] = std::from_chars(view.data(), view.data() + view.size(), parsed, std::chars_format::general);
    if (ec != std::errc() || ptr != view.data() + view.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

} // namespace orvane
