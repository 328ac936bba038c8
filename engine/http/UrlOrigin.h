#pragma once
// The origin of a URL: its scheme, host and port, read by libcurl's own URL parser so that it
// names exactly the server the transport would connect to. Two URLs go to the same server
// when their origins are equal; this is how secrets are kept to the one host meant to see
// them, whatever user name, path or query a URL carries.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct UrlOrigin {
    std::string scheme;  // lower-cased
    std::string host;    // lower-cased; an IPv6 address in brackets
    int port = 0;        // the scheme's default port when the URL names none

    bool operator==(const UrlOrigin&) const = default;
};

// The origin, or nothing when the text is no absolute URL with a host.
std::optional<UrlOrigin> OriginOf(std::string_view url);

// Whether both URLs parse and name the same origin.
bool SameOrigin(std::string_view a, std::string_view b);

// A link as a log line may show it: up to its path, cut before the first "?", "#" or "%", since
// a query, a fragment or a percent-encoded one may carry a token.
std::string LinkForLog(std::string_view link);

}  // namespace engine
