#include "engine/http/WebRequest.h"

#include <algorithm>
#include <cctype>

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
        case NetworkError::Aborted:
            return "Request aborted";
        case NetworkError::Unknown:
            return "Unknown Error";
    }
    return "Unknown Error";
}

const char* HttpReasonPhrase(long code) {
    switch (code) {
        case 100:
            return "Continue";
        case 101:
            return "Switching Protocols";
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 203:
            return "Non-Authoritative Information";
        case 204:
            return "No Content";
        case 205:
            return "Reset Content";
        case 206:
            return "Partial Content";
        case 300:
            return "Multiple Choices";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 304:
            return "Not Modified";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 402:
            return "Payment Required";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 406:
            return "Not Acceptable";
        case 407:
            return "Proxy Authentication Required";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 411:
            return "Length Required";
        case 412:
            return "Precondition Failed";
        case 413:
            return "Payload Too Large";
        case 414:
            return "URI Too Long";
        case 415:
            return "Unsupported Media Type";
        case 416:
            return "Range Not Satisfiable";
        case 417:
            return "Expectation Failed";
        case 418:
            return "I'm a teapot";
        case 422:
            return "Unprocessable Entity";
        case 425:
            return "Too Early";
        case 426:
            return "Upgrade Required";
        case 428:
            return "Precondition Required";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 451:
            return "Unavailable For Legal Reasons";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        case 505:
            return "HTTP Version Not Supported";
        case 511:
            return "Network Authentication Required";
        default:
            return "Unknown HTTP Error";
    }
}

bool WebRequestOperation::isDone() const {
    return m_request.isDone();
}

WebRequest::WebRequest(std::string url, HttpMethod method, std::vector<std::uint8_t> body)
    : m_url(std::move(url)), m_method(method), m_body(std::move(body)) {}

WebRequest::~WebRequest() {
    if (m_transport != nullptr) {
        m_transport->Cancel(*this);
    }
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    auto breaksLine = [](const std::string& s) {
        return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
    };
    if (name.empty() || breaksLine(name) || breaksLine(value)) {
        Log::Warning("Refused a request header holding a line break");
        return;
    }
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
    if (m_sent) {
        Log::Warning("Web request sent twice: " + m_url);
        return m_operation;
    }
    m_sent = true;
    m_transport = &transport;
    transport.Start(*this);
    return m_operation;
}

std::string WebRequest::error() const {
    if (isNetworkError()) {
        return NetworkErrorText(m_response.networkError);
    }
    if (m_response.responseCode >= 400) {
        return "HTTP " + std::to_string(m_response.responseCode) + " " +
               HttpReasonPhrase(m_response.responseCode);
    }
    return {};
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    for (const HttpHeader& header : m_response.headers) {
        if (SameHeaderName(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

}  // namespace engine
