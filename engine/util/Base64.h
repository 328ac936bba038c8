#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding): the request log writes bodies in it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // The bytes of a padded Base64 text, or nothing when the text is not one. Blanks and line
    // breaks between characters are ignored.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
