#pragma once
// Letter case of UTF-8 texts in every language, through ICU's full case mapping: "ß" upper-cases
// to "SS", Polish "żółć" to "ŻÓŁĆ", Italian "perché" to "PERCHÉ". The mapping is the root
// locale's, the same on every device. "The first letter" is the first code point of the text,
// whatever it is; a text that is not valid UTF-8 has its broken bytes replaced by U+FFFD.
#include <string>
#include <string_view>

namespace engine {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// The first code point upper-cased, the rest kept as it is.
std::string UpperFirstLetter(std::string_view text);
// The first code point upper-cased, the rest lower-cased.
std::string UpperFirstLetterLowerRest(std::string_view text);

}  // namespace engine
