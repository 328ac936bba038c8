/*
 * Reduces a URL to scheme, host and port through a libcurl URL handle and compares two URLs by
 * that result. Each step that fails gives no origin, and a missing origin equals nothing, not even
 * another missing one.
 */
#include "engine/http/UrlOrigin.h"

#include <curl/curl.h>

#include <cctype>
#include <charconv>
#include <memory>

namespace engine {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Copies one part out of the handle. libcurl allocates the text, so it is released with curl_free
// once copied.
std::optional<std::string> Part(CURLU* url, CURLUPart part, unsigned int flags) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK || text == nullptr) {
        return std::nullopt;
    }
    std::string value(text);
    curl_free(text);
    return value;
}

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

std::optional<UrlOrigin> OriginOf(std::string_view url) {
    std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    if (!handle) {
        return std::nullopt;
    }
    // libcurl needs a terminated string, which a string_view does not promise.
    std::string text(url);
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    std::optional<std::string> scheme = Part(handle.get(), CURLUPART_SCHEME, 0);
    std::optional<std::string> host = Part(handle.get(), CURLUPART_HOST, 0);
    // With this flag an https URL without a port yields "443", so it equals the same URL with
    // ":443" written out.
    std::optional<std::string> port = Part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || host->empty() || !port) {
        return std::nullopt;
    }
    UrlOrigin origin{Lower(*scheme), Lower(*host), 0};
    auto [end, error] = std::from_chars(port->data(), port->data() + port->size(), origin.port);
    // The whole text must be a number; leftover characters also give no origin.
    if (error != std::errc() || end != port->data() + port->size()) {
        return std::nullopt;
    }
    return origin;
}

bool SameOrigin(std::string_view a, std::string_view b) {
    std::optional<UrlOrigin> first = OriginOf(a);
    std::optional<UrlOrigin> second = OriginOf(b);
    return first && second && *first == *second;
}

std::string LinkForLog(std::string_view link) {
    // With none of these characters present, the search gives npos and substr keeps the whole
    // link.
    return std::string(link.substr(0, link.find_first_of("?#%")));
}

}  // namespace engine
