/*
 * Parses hex colour markup two digits at a time; the float overload runs the byte one and converts
 * its result.
 */
#include "engine/math/Color32.h"

#include "engine/text/HexDigits.h"

namespace engine {

bool TryParseHexColor(std::string_view text, Color32& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    // Alpha stays 255 in the seven-character form: "#FF8000" gives 255, 128, 0, 255.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Both accepted sizes are odd, so text[i + 1] stays in range.
    for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        int high = HexDigitValue(text[i]);
        int low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        channels[channel] = static_cast<std::uint8_t>(high * 16 + low);
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool TryParseHexColor(std::string_view text, Color& color) {
    Color32 parsed;
    if (!TryParseHexColor(text, parsed)) {
        return false;
    }
    color = static_cast<Color>(parsed);
    return true;
}

}  // namespace engine
