/*
 * Carries a request from its setup to its readable result. Headers are gathered first, Send then
 * hands the request to a transport once, and the transport later fills in the response through
 * HttpTransport::Complete. The result getters read only that stored response, so before completion
 * they report no error, code 0 and no headers. The fixed texts for methods, failures and status
 * codes that error and the log lines use are here too.
 */
#include "engine/http/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/http/HttpTransport.h"
#include "engine/log/Log.h"

namespace engine {

const char* HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Patch:
            return "PATCH";
    }
    return "GET";
}

bool SameHeaderName(std::string_view a, std::string_view b) {
    // Lengths are compared as well, so a name never equals its own prefix. The casts are needed
    // because tolower is undefined for negative char values.
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Every failure text of the engine's web requests, in one place.
const char* NetworkErrorText(NetworkError error) {
    switch (error) {
        case NetworkError::None:
            return "";
        case NetworkError::CannotResolveHost:
            return "Cannot resolve destination host";
        case NetworkError::CannotResolveProxy:
            return "Cannot resolve proxy";
        case NetworkError::CannotConnect:
            return "Cannot connect to destination host";
        case NetworkError::Timeout:
            return "Request timeout";
        case NetworkError::RedirectLimitExceeded:
            return "Redirect limit exceeded";
        case NetworkError::SslFailure:
            return "Unable to complete SSL connection";
        case NetworkError::SendFailure:
            return "Failed to transmit data";
        case NetworkError::ReceiveFailure:
            return "Failed to receive data";
        case NetworkError::NoData:
            return "Received no data in response";
        case NetworkError::BodyTooLarge:
            return "Response body exceeds the size limit";
        case NetworkError::RedirectToOtherOrigin:
            return "Redirect to another origin refused";
        case NetworkError::Aborted:
            return "Request aborted";
        case NetworkError::Unknown:
            return "Unknown Error";
    }
    // Reached only by a value outside the enumeration.
    return "Unknown Error";
}

const char* HttpReasonPhrase(long code) {
    static constexpr std::pair<long, const char*> kPhrases[] = {
        {100, "Continue"},
        {101, "Switching Protocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "Non-Authoritative Information"},
        {204, "No Content"},
        {205, "Reset Content"},
        {206, "Partial Content"},
        {300, "Multiple Choices"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {303, "See Other"},
        {304, "Not Modified"},
        {307, "Temporary Redirect"},
        {308, "Permanent Redirect"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {402, "Payment Required"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {406, "Not Acceptable"},
        {407, "Proxy Authentication Required"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "Length Required"},
        {412, "Precondition Failed"},
        {413, "Payload Too Large"},
        {414, "URI Too Long"},
        {415, "Unsupported Media Type"},
        {416, "Range Not Satisfiable"},
        {417, "Expectation Failed"},
        {418, "I'm a teapot"},
        {422, "Unprocessable Entity"},
        {425, "Too Early"},
        {426, "Upgrade Required"},
        {428, "Precondition Required"},
        {429, "Too Many Requests"},
        {431, "Request Header Fields Too Large"},
        {451, "Unavailable For Legal Reasons"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
        {505, "HTTP Version Not Supported"},
        {511, "Network Authentication Required"},
    };
    // A linear search; a code missing from the table, such as 599, falls through to the general
    // text below.
    for (const auto& [known, phrase] : kPhrases) {
        if (known == code) {
            return phrase;
        }
    }
    return "Unknown HTTP Error";
}

bool WebRequestOperation::isDone() const {
    return m_request.isDone();
}

WebRequest::WebRequest(std::string url, HttpMethod method, std::vector<std::uint8_t> body)
    : m_url(std::move(url)), m_method(method), m_body(std::move(body)) {}

WebRequest::~WebRequest() {
    // The pointer is set only between Send and completion, so a request never sent or already
    // finished has nothing to cancel. The transport must therefore outlive its unfinished requests
    // or complete them before it goes.
    if (m_transport != nullptr) {
        m_transport->Cancel(*this);
    }
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    auto breaksLine = [](const std::string& s) {
        // The explicit length of 3 keeps the NUL in the searched set; without it the view would
        // end before that character and a NUL would pass.
        return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
    };
    if (name.empty() || breaksLine(name) || breaksLine(value)) {
        // The value is never logged: it may be a credential.
        std::string shown = name;
        // The name is still logged, with its breaks replaced by "?", so that it cannot start a log
        // line of its own.
        std::replace_if(
            shown.begin(), shown.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; },
            '?');
        Log::Warning("Refused the request header '" + shown + "': it holds a line break");
        return;
    }
    // Only the value is replaced, so the first spelling stays: setting "Accept", then "X-A", then
    // "accept" sends "Accept" first, with the latest value.
    for (HttpHeader& header : m_requestHeaders) {
        if (SameHeaderName(header.name, name)) {
            header.value = std::move(value);
            return;
        }
    }
    m_requestHeaders.push_back({std::move(name), std::move(value)});
}

void WebRequest::RemoveRequestHeader(std::string_view name) {
    std::erase_if(m_requestHeaders,
                  [&](const HttpHeader& header) { return SameHeaderName(header.name, name); });
}

void WebRequest::KeepHeaderToOrigin(std::string name) {
    // Keeps the list free of duplicates in any letter case. Only the name is stored, so the header
    // may be set before or after this call, and removing the header does not remove the mark.
    if (!IsHeaderKeptToOrigin(name)) {
        m_originBoundHeaders.push_back(std::move(name));
    }
}

bool WebRequest::IsHeaderKeptToOrigin(std::string_view name) const {
    return std::ranges::any_of(m_originBoundHeaders, [&](const std::string& bound) {
        return SameHeaderName(bound, name);
    });
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    for (const HttpHeader& header : m_requestHeaders) {
        if (SameHeaderName(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

WebRequestOperation& WebRequest::Send() {
    return Send(HttpTransport::Current());
}

WebRequestOperation& WebRequest::Send(HttpTransport& transport) {
    // The transport passed to a second call is ignored; the first one keeps the request.
    if (m_sent) {
        Log::Warning("Web request sent twice: " + m_url);
        return m_operation;
    }
    // Set before Start, so a Send made from within Start would only get the operation back.
    m_sent = true;
    if (Log::IsTraceHeard()) {
        Log::Trace(std::string("request sent ") + HttpMethodName(m_method) + " " + m_url);
    }
    // Stored before Start, so the request already counts as held by the transport while Start
    // runs.
    m_transport = &transport;
    transport.Start(*this);
    return m_operation;
}

std::string WebRequest::error() const {
    // Checked before the status, because a network failure can carry a code too: a 302 refused
    // under a redirect limit of 0 gives the failure's text.
    if (isNetworkError()) {
        return NetworkErrorText(m_response.networkError);
    }
    if (m_response.responseCode >= 400) {
        // A 404 gives "HTTP 404 Not Found".
        return "HTTP " + std::to_string(m_response.responseCode) + " " +
               HttpReasonPhrase(m_response.responseCode);
    }
    return {};
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    // Stops at the first match; the later values of a repeated header, such as Set-Cookie, are
    // reached only through responseHeaders.
    for (const HttpHeader& header : m_response.headers) {
        if (SameHeaderName(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
