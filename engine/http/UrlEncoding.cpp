/*
 * Percent-encodes text byte by byte in one shared loop, Encode; the two public functions differ
 * only in the test that says which bytes stay literal. Existing escapes are not recognised, so
 * "%20" becomes "%2520".
 */
#include "engine/http/UrlEncoding.h"

#include <string_view>

namespace engine {

namespace {

bool IsUnreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

template <typename KeepsLiteral>
std::string Encode(std::string_view value, KeepsLiteral keepsLiteral) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    for (char c : value) {
        // Where char is signed, a byte such as 0xC3 would be negative and the shift below would
        // index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (keepsLiteral(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            // High half first, then low: a space (0x20) gives "%20", and the UTF-8 bytes C3 A9
            // give "%C3%A9".
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace

std::string PercentEncode(std::string_view value) {
    return Encode(value, IsUnreserved);
}

std::string PercentEncodeQueryValue(std::string_view value) {
    // A query's characters besides the unreserved ones, less the "&" between parameters.
    constexpr std::string_view kQueryPunctuation = "!$'()*+,;=:@/?";
    return Encode(value, [&](unsigned char byte) {
        return IsUnreserved(byte) ||
               kQueryPunctuation.find(static_cast<char>(byte)) != std::string_view::npos;
    });
}

}  // namespace engine
