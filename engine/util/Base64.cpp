/*
 * Turns bytes into padded Base64 text and back. Encoding takes three bytes at a time as a 24-bit
 * number and writes it as four 6-bit symbols; decoding reverses this after dropping blanks, and
 * gives nothing as soon as the length or a symbol does not fit. Both directions handle the shorter
 * last group separately, since its padding tells how many bytes it holds.
 */
#include "engine/util/Base64.h"

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet: a symbol's value is its index there. Anything else gives -1, including
// '=', which is how misplaced padding is caught.
int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

template <typename Byte>
std::string EncodeBytes(const Byte* data, std::size_t size) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 symbols.
    out.reserve((size + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        // The cast to unsigned comes before the shift, because a negative char would spread its
        // sign over the higher bits. "Man" is 0x4D616E, which splits into 19, 22, 5 and 46:
        // "TWFu".
        std::uint32_t n = static_cast<std::uint8_t>(data[i]) << 16 |
                          static_cast<std::uint8_t>(data[i + 1]) << 8 |
                          static_cast<std::uint8_t>(data[i + 2]);
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += kAlphabet[n & 63];
    }
    std::size_t rest = size - i;
    if (rest > 0) {
        // The missing bytes count as zero bits: "M" becomes "TQ==" and "Ma" becomes "TWE=".
        std::uint32_t n = static_cast<std::uint8_t>(data[i]) << 16;
        if (rest == 2) {
            n |= static_cast<std::uint8_t>(data[i + 1]) << 8;
        }
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += rest == 2 ? kAlphabet[n >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    return EncodeBytes(bytes.data(), bytes.size());
}

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    return EncodeBytes(bytes.data(), bytes.size());
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (char c : text) {
        if (!IsBlank(c)) {
            symbols += c;
        }
    }
    // Counted without blanks. An empty text passes and decodes to no bytes.
    if (symbols.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!symbols.empty() && symbols.back() == '=') {
        // There are at least four symbols by now, so the one before the last exists.
        padding = symbols[symbols.size() - 2] == '=' ? 2 : 1;
    }
    std::string out;
    out.reserve(symbols.size() / 4 * 3);
    for (std::size_t i = 0; i < symbols.size(); i += 4) {
        bool last = i + 4 == symbols.size();
        // Only the last group may be padded; elsewhere all four symbols must have a value.
        std::size_t significant = last ? 4 - padding : 4;
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            int v = 0;
            if (k < significant) {
                v = ValueOf(symbols[i + k]);
                if (v < 0) {
                    return std::nullopt;
                }
            }
            n = n << 6 | static_cast<std::uint32_t>(v);
        }
        out += static_cast<char>(n >> 16 & 0xFF);
        // Two significant symbols carry one byte, three carry two and four carry three: "TQ=="
        // gives 0x4D0000, of which only the top byte, "M", is kept.
        if (significant > 2) {
            out += static_cast<char>(n >> 8 & 0xFF);
        }
        if (significant > 3) {
            out += static_cast<char>(n & 0xFF);
        }
    }
    return out;
}

}  // namespace engine
