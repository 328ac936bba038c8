#pragma once
// A scripted transport for tests. Nothing goes over the wire: each request is answered from a
// script, after the script's delay on the engine clock (the manual clock in tests), and every
// request is recorded as it would have gone out.
//
// Answers come from rules, matched by method and URL, or else from a queue taken in turn.
// A rule's URL pattern matches the URL itself, the URL with any query when the pattern has
// none, or every URL that begins with the pattern when it ends in "*". The newest matching
// rule answers, so a test can override a fixture's rules. A rule with several answers gives
// them in turn and then repeats its last. A request that nothing answers fails as a refused
// connection.
//
// Redirects behave as on the wire: a redirect answer is followed to its "Location" (answered
// by the script again) up to the request's limit, and with a limit of 0 it is a network
// failure with its code and headers readable.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/http/HttpTransport.h"

namespace engine {

struct FakeAnswer {
    long status = 200;
    std::vector<HttpHeader> headers;
    std::vector<std::uint8_t> body;
    // Seconds on the engine clock from sending to the answer.
    double delay = 0.0;
    // A network failure in place of an answer, reported after the delay.
    NetworkError failure = NetworkError::None;
    // No answer at all: the request ends only by its own time-out.
    bool silent = false;

    static FakeAnswer Text(long status, std::string body, double delay = 0.0);
    static FakeAnswer Bytes(long status, std::vector<std::uint8_t> body, double delay = 0.0);
    static FakeAnswer Failure(NetworkError failure, double delay = 0.0);
    static FakeAnswer Redirect(long status, std::string location, double delay = 0.0);
    static FakeAnswer Silence();

    FakeAnswer& WithHeader(std::string name, std::string value);
};

// A request as the transport received it.
struct RecordedRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    std::vector<std::uint8_t> body;
    double timeout = 0.0;
    int redirectLimit = -1;
    // Engine real time at which it was sent.
    double sentAt = 0.0;

    std::string text() const { return std::string(body.begin(), body.end()); }
    std::optional<std::string> Header(std::string_view name) const;
};

class FakeTransport : public HttpTransport {
public:
    FakeTransport() = default;
    ~FakeTransport() override;
    FakeTransport(const FakeTransport&) = delete;
    FakeTransport& operator=(const FakeTransport&) = delete;

    // Answers every request of the method whose URL matches the pattern.
    void On(HttpMethod method, std::string urlPattern, FakeAnswer answer);
    // Answers matching requests with these answers in turn, then the last one again.
    void On(HttpMethod method, std::string urlPattern, std::vector<FakeAnswer> answers);
    // The answer of the next request that no rule matches.
    void Enqueue(FakeAnswer answer);
    // Drops every rule and queued answer.
    void ClearScript();

    // Every request received, in the order sent; followed redirects are recorded too.
    const std::vector<RecordedRequest>& requests() const { return m_requests; }
    void ClearRequests() { m_requests.clear(); }

    void Poll() override;
    int ActiveCount() const override { return static_cast<int>(m_pending.size()); }

protected:
    void Start(WebRequest& request) override;
    void Cancel(WebRequest& request) override;

private:
    struct Rule {
        HttpMethod method;
        std::string pattern;
        std::vector<FakeAnswer> answers;
        size_t used = 0;
    };
    struct Pending {
        WebRequest* request;
        double startedAt;
        // Where the current leg of the request goes and what answers it.
        HttpMethod method;
        std::string url;
        FakeAnswer answer;
        double legStartedAt;
        int redirectsLeft;
    };

    FakeAnswer Answer(HttpMethod method, const std::string& url);
    void Record(const WebRequest& request, HttpMethod method, const std::string& url, double now);
    // Completes a due pending request or moves it on to its redirect target; true when it
    // left the pending list.
    bool Advance(Pending& pending, double now);

    std::vector<Rule> m_rules;
    std::deque<FakeAnswer> m_queue;
    std::vector<RecordedRequest> m_requests;
    std::vector<Pending> m_pending;
};

}  // namespace engine
