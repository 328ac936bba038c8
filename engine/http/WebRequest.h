#pragma once
// A web request: one HTTP exchange, sent through a transport and finished on a later frame.
//
// The caller builds it (URL, method, body, headers in the order they go on the wire, a
// time-out and a redirect limit), sends it and waits for its operation, which a routine can
// await. The transport finishes the request from its Poll, never inside Send. The finished
// request tells a network failure (no answer, a time-out, a refused redirect) apart from an
// answer: every answer, whatever its status, is an answer, and a status of 400 or more only
// gives it an error text.
//
// The wire carries exactly the headers given, plus what HTTP itself needs: Host, Content-Length
// for a body and Accept-Encoding (compressed answers are accepted and unpacked).
//
// Destroying an unfinished request aborts its transfer; nothing refers to it afterwards.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class HttpTransport;
class WebRequest;

enum class HttpMethod { Get, Post, Patch };

// "GET", "POST" or "PATCH".
const char* HttpMethodName(HttpMethod method);

struct HttpHeader {
    std::string name;
    std::string value;
    bool operator==(const HttpHeader&) const = default;
};

// Header names compare without regard to letter case.
bool SameHeaderName(std::string_view a, std::string_view b);

// Where redirects may lead.
enum class RedirectScope {
    AnyOrigin,
    // Only to the request's own scheme, host and port: a redirect elsewhere is not followed
    // and ends the request as a network failure, so no other host's answer is taken for one
    // of this origin.
    SameOrigin,
};

// The kinds of failure in which no usable answer arrived.
enum class NetworkError {
    None,
    CannotResolveHost,
    CannotResolveProxy,
    CannotConnect,
    Timeout,
    RedirectLimitExceeded,
    SslFailure,
    SendFailure,
    ReceiveFailure,
    NoData,
    BodyTooLarge,
    RedirectToOtherOrigin,
    Aborted,
    Unknown,
};

// The fixed English text of a failure kind; empty for None.
const char* NetworkErrorText(NetworkError error);
// The standard reason phrase of an HTTP status, such as "Not Found" for 404.
const char* HttpReasonPhrase(long code);
// The text of a picture download whose data is not a picture.
inline constexpr const char* kPictureDecodeErrorText = "Picture data could not be decoded";

// What a transport reports for a finished request.
struct WebResponse {
    NetworkError networkError = NetworkError::None;
    long responseCode = 0;
    std::vector<HttpHeader> headers;
    std::vector<std::uint8_t> body;
};

// The operation of a sent request; done once the transport has finished the request.
class WebRequestOperation : public AsyncOperation {
public:
    explicit WebRequestOperation(WebRequest& request) : m_request(request) {}
    bool isDone() const override;
    WebRequest& webRequest() const { return m_request; }

private:
    WebRequest& m_request;
};

class WebRequest {
public:
    // Redirects followed when the limit is left at -1.
    static constexpr int kDefaultRedirectLimit = 32;
    // The largest answer body taken, counted after unpacking: JSON answers are far smaller, so
    // a bigger one is broken or hostile and ends the transfer as a network failure.
    static constexpr std::size_t kDefaultBodyLimit = 4 * 1024 * 1024;
    // Pictures may be larger: a full-screen PNG takes a few megabytes.
    static constexpr std::size_t kPictureBodyLimit = 16 * 1024 * 1024;

    // A body is sent with POST and PATCH only.
    explicit WebRequest(std::string url, HttpMethod method = HttpMethod::Get,
                        std::vector<std::uint8_t> body = {});
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return m_url; }
    HttpMethod method() const { return m_method; }
    const std::vector<std::uint8_t>& body() const { return m_body; }

    // Sets a header; a header of the same name keeps its place and takes the new value, a new
    // one goes after the others. A name or value holding a line break is refused with a
    // warning, since it would smuggle further headers onto the wire.
    void SetRequestHeader(std::string name, std::string value);
    // Leaves a header out, so that it is not sent at all.
    void RemoveRequestHeader(std::string_view name);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    const std::vector<HttpHeader>& requestHeaders() const { return m_requestHeaders; }
    // Marks a header as a credential of the request's own origin: a redirect to another
    // scheme, host or port is followed without it.
    void KeepHeaderToOrigin(std::string name);
    bool IsHeaderKeptToOrigin(std::string_view name) const;

    // Seconds for the whole transfer, kept on the engine clock; 0 or less waits for ever.
    double timeout() const { return m_timeout; }
    void SetTimeout(double seconds) { m_timeout = seconds; }
    // Redirects to follow: -1 follows up to kDefaultRedirectLimit; 0 follows none and reports
    // a redirect answer as a network failure whose code and headers stay readable.
    int redirectLimit() const { return m_redirectLimit; }
    void SetRedirectLimit(int limit) { m_redirectLimit = limit; }
    RedirectScope redirectScope() const { return m_redirectScope; }
    void SetRedirectScope(RedirectScope scope) { m_redirectScope = scope; }
    // Bytes of answer body taken before the transfer ends as BodyTooLarge.
    std::size_t bodyLimit() const { return m_bodyLimit; }
    void SetBodyLimit(std::size_t bytes) { m_bodyLimit = bytes; }

    // Sends through the current transport, or the given one. A request is sent once; sending
    // it again only gives its operation back.
    WebRequestOperation& Send();
    WebRequestOperation& Send(HttpTransport& transport);
    bool isSent() const { return m_sent; }
    bool isDone() const { return m_done; }

    // Whether no usable answer arrived: no connection, no such host, a time-out, a refused
    // redirect, a broken transfer.
    bool isNetworkError() const { return m_response.networkError != NetworkError::None; }
    NetworkError networkError() const { return m_response.networkError; }
    // An answer with a status of 400 or more.
    bool isHttpError() const { return !isNetworkError() && m_response.responseCode >= 400; }
    // The failure's text, "HTTP <code> <reason>" for an HTTP error, otherwise empty.
    std::string error() const;
    // The status of the last answer; 0 when none arrived.
    long responseCode() const { return m_response.responseCode; }
    // The first answer header of that name, in any letter case.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    const std::vector<HttpHeader>& responseHeaders() const { return m_response.headers; }
    const std::vector<std::uint8_t>& data() const { return m_response.body; }
    std::string text() const { return std::string(m_response.body.begin(), m_response.body.end()); }

private:
    friend class HttpTransport;

    std::string m_url;
    HttpMethod m_method;
    std::vector<std::uint8_t> m_body;
    std::vector<HttpHeader> m_requestHeaders;
    std::vector<std::string> m_originBoundHeaders;
    double m_timeout = 0.0;
    int m_redirectLimit = -1;
    RedirectScope m_redirectScope = RedirectScope::AnyOrigin;
    std::size_t m_bodyLimit = kDefaultBodyLimit;

    WebRequestOperation m_operation{*this};
    // The transport that holds the unfinished transfer; null before sending and once done.
    HttpTransport* m_transport = nullptr;
    bool m_sent = false;
    bool m_done = false;
    WebResponse m_response;
};

}  // namespace engine
