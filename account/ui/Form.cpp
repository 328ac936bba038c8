#include "account/ui/Form.h"

#include <algorithm>

namespace skyvane {

namespace {

// Characters, not bytes: every UTF-8 byte but the continuation bytes starts one.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

}  // namespace

bool Form::ValidateEmail(std::string_view email) {
    return email.find('@') != std::string_view::npos && email.find('.') != std::string_view::npos;
}

bool Form::ValidatePassword(std::string_view pass) {
    const std::size_t length = CharacterCount(pass);
    return length >= 8 && length <= 16;
}

}  // namespace skyvane
