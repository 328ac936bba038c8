#pragma once
// Percent-encoding of values put into URLs: every byte but the unreserved characters (letters,
// digits, "-", ".", "_", "~") is written as %HH, so a value from outside can never add a path
// segment, a query parameter or a fragment.
#include <string>
#include <string_view>

namespace engine {

std::string PercentEncode(std::string_view value);

// A value put into a query: only what a query cannot carry as it stands (spaces, "%", "#", "[",
// "]", controls and bytes beyond ASCII) is written as %HH, and
// "&", which would begin another parameter. The query's own punctuation (":", "/", "?", "@",
// "=", "," and the other sub-delimiters) stays literal.
std::string PercentEncodeQueryValue(std::string_view value);

}  // namespace engine
