/*
 * Turns text into a JSON tree, answers questions about an object's keys, and writes trees back to
 * text. Parse works in one pass for good text and adds a second pass to obtain the error message
 * for bad text. HasKeys goes through HasKey to FieldOf, so all three share one idea of presence.
 * The text functions differ in indent alone and meet in Dumped.
 */
#include "core/json/Tree.h"

#include <cstddef>
#include <cstdint>

namespace skyvane::wire {
namespace {

using nlohmann::json;

// A reader that only remembers the parser's complaint; the first pass already knows that the
// text is broken, so this one builds nothing.
struct ErrorRecorder {
    std::string message;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(json::string_t&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    // Returning false stops the parser, so the message kept is that of the first error.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        message = ex.what();
        return false;
    }
};

// A template because json and ordered_json are distinct types, each with its own error_handler_t.
template <class Tree>
std::string Dumped(const Tree& tree, int indent) {
    // The library's default handler throws on invalid UTF-8; replace writes U+FFFD instead. The
    // false leaves non-ASCII characters unescaped.
    return tree.dump(indent, ' ', false, Tree::error_handler_t::replace);
}

}  // namespace

Document Parse(std::string_view text) {
    Document document;
    // With exceptions off, a failure comes back as a discarded value that carries no reason, hence
    // the second pass below.
    document.json = json::parse(text, nullptr, false);
    if (!document.json.is_discarded()) {
        document.parsed = true;
        return document;
    }
    ErrorRecorder recorder;
    json::sax_parse(text, &recorder, json::input_format_t::json, true);
    document.error = recorder.message.empty() ? "the text is no JSON" : recorder.message;
    return document;
}

const json* FieldOf(const json* tree, std::string_view key) {
    if (tree == nullptr || !tree->is_object()) {
        return nullptr;
    }
    // The result points into the tree, so it lives no longer than the tree and the entry do.
    auto found = tree->find(key);
    return found == tree->end() ? nullptr : &*found;
}

bool HasKeys(const json* tree, std::initializer_list<std::string_view> keys) {
    if (tree == nullptr || !tree->is_object()) {
        return false;
    }
    // An empty list of keys gives true for an object.
    for (std::string_view key : keys) {
        if (!HasKey(tree, key)) {
            return false;
        }
    }
    return true;
}

std::string CompactText(const json& tree) {
    return Dumped(tree, -1);
}

std::string CompactText(const nlohmann::ordered_json& tree) {
    return Dumped(tree, -1);
}

std::string PrettyText(const json& tree) {
    return Dumped(tree, 4);
}

std::string PrettyText(const nlohmann::ordered_json& tree) {
    return Dumped(tree, 4);
}

}  // namespace skyvane::wire
