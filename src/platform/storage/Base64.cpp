/*
 * Converts between bytes and Base64 text by regrouping 8-bit values as 6-bit ones, most
 * significant bits first, with both directions sharing the same alphabet order.
 */
#include "platform/storage/Base64.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of one alphabet character, -1 for anything else.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSkippedSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64::Encode(const std::vector<uint8_t>& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        text += kAlphabet[(v >> 18) & 63];
        text += kAlphabet[(v >> 12) & 63];
        text += kAlphabet[(v >> 6) & 63];
        text += kAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing low bytes count as zero: the single byte 0x4D splits into 19 and 16, giving
        // "TQ==".
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (rest == 2) v |= uint32_t(bytes[i + 1]) << 8;
        text += kAlphabet[(v >> 18) & 63];
        text += kAlphabet[(v >> 12) & 63];
        text += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

bool Base64::Decode(const std::string& text, std::vector<uint8_t>& out) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsSkippedSpace(c)) clean += c;
    // Checked after spaces are removed, so wrapping does not affect it. Empty text passes and
    // decodes to no bytes.
    if (clean.size() % 4 != 0) return false;

    size_t fill = 0;
    while (fill < 2 && fill < clean.size() && clean[clean.size() - 1 - fill] == '=') ++fill;

    std::vector<uint8_t> bytes;
    bytes.reserve(clean.size() / 4 * 3);
    const size_t dataChars = clean.size() - fill;
    uint32_t acc = 0;
    int bits = 0;
    for (size_t i = 0; i < dataChars; ++i) {
        const int v = SextetOf(clean[i]);
        if (v < 0) return false;  // also catches "=" before the end or a third fill
        // Older bits may shift out of the top harmlessly, as fewer than 8 are still pending here.
        // "TQ==" supplies 12 bits: one byte is written and the last 4 are dropped.
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(uint8_t((acc >> bits) & 0xFF));
        }
    }
    // Assigned only after every character has passed, which keeps the caller's data intact on
    // failure.
    out = std::move(bytes);
    return true;
}
