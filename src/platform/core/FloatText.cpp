#include "platform/core/FloatText.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#ifndef BLADEGUARD_WEB
#include <charconv>
#endif

namespace {

template <typename T>
T ReadBack(const char* text) {
    if constexpr (sizeof(T) == sizeof(float)) return std::strtof(text, nullptr);
    else return std::strtod(text, nullptr);
}

// Adds delta (+1 or -1) to the last digit of a digit string; false when that
// would change the number of digits (a carry out of the top, or 0 - 1).
bool StepLastDigit(std::string& digits, int delta) {
    for (size_t i = digits.size(); i-- > 0;) {
        int d = digits[i] - '0' + delta;
        if (d >= 0 && d <= 9) {
            digits[i] = static_cast<char>('0' + d);
            return digits[0] != '0';
        }
        digits[i] = delta > 0 ? '0' : '9';
    }
    return false;
}

std::string Scientific(const std::string& digits, int exp10) {
    std::string s = digits.substr(0, 1);
    if (digits.size() > 1) s += "." + digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
    return s + e;
}

// Shortest decimal digits (no trailing zeros) and the exponent of the first
// one, for a finite positive value. printf gives the correctly rounded digits
// at each length; when those miss, the neighbour on the other side may still
// read back (next to a power of two the gap below is half the gap above).
template <typename T>
void ShortestDigits(T value, std::string& digits, int& exp10) {
    constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
    char buf[64];
    for (int n = 1; n <= kMaxDigits; ++n) {
        std::snprintf(buf, sizeof buf, "%.*e", n - 1, static_cast<double>(value));
        std::string text = buf;
        size_t e = text.find('e');
        std::string d = text.substr(0, 1) + (n > 1 ? text.substr(2, e - 2) : "");
        int x = std::atoi(text.c_str() + e + 1);
        auto reads = [&](const std::string& cand) {
            std::string t = cand.substr(0, 1) + "." + cand.substr(1) + "e" + std::to_string(x);
            return ReadBack<T>(t.c_str()) == value;
        };
        std::string chosen;
        if (reads(d)) {
            chosen = d;
        } else {
            for (int delta : {1, -1}) {
                std::string c = d;
                if (StepLastDigit(c, delta) && reads(c)) {
                    chosen = c;
                    break;
                }
            }
        }
        if (chosen.empty()) continue;
        while (chosen.size() > 1 && chosen.back() == '0') chosen.pop_back();
        digits = chosen;
        exp10 = x;
        return;
    }
    // Unreachable for finite values: kMaxDigits digits always read back.
    std::snprintf(buf, sizeof buf, "%.*e", kMaxDigits - 1, static_cast<double>(value));
    digits = buf;
    exp10 = 0;
}

template <typename T>
std::string PortableText(T value) {
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    T magnitude = std::fabs(value);
    std::string digits;
    int exp10 = 0;
    ShortestDigits(magnitude, digits, exp10);
    const int n = static_cast<int>(digits.size());
    const int expDigits = std::abs(exp10) >= 100 ? 3 : 2;
    const int sciLength = n + (n > 1 ? 1 : 0) + 2 + expDigits;
    int fixedLength;
    if (exp10 >= 0) fixedLength = n <= exp10 + 1 ? exp10 + 1 : n + 1;
    else fixedLength = n + 1 - exp10;
    if (fixedLength > sciLength) return sign + Scientific(digits, exp10);
    if (exp10 >= n - 1) {
        // A whole number: written exactly, as "%.0f" would, since the shortest
        // digits padded with zeros may not be the number itself.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(magnitude));
        return sign + buf;
    }
    if (exp10 >= 0) return sign + digits.substr(0, exp10 + 1) + "." + digits.substr(exp10 + 1);
    return sign + "0." + std::string(-exp10 - 1, '0') + digits;
}

template <typename T>
std::string LibraryText(T value) {
#ifdef BLADEGUARD_WEB
    return PortableText(value);
#else
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
#endif
}

}  // namespace

std::string FloatText::Shortest(double value) { return LibraryText(value); }
std::string FloatText::Shortest(float value) { return LibraryText(value); }
std::string FloatText::Portable(double value) { return PortableText(value); }
std::string FloatText::Portable(float value) { return PortableText(value); }
