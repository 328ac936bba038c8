/*
 * Answers requests from a script instead of the network, timed on the engine clock. Start records
 * the request and picks its answer at once, from the rules or else from the queue. Poll moves each
 * pending request on through Advance, which delivers the answer once its delay has passed, follows
 * a redirect by picking another answer, or times out. A script changed later therefore does not
 * alter an answer already picked, only those for later requests and redirects.
 */
#include "engine/http/FakeTransport.h"

#include <algorithm>

#include "engine/http/UrlOrigin.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

double Now() {
    return Clock::Current().realtimeSinceStartup();
}

// A pattern ending in '*' matches by prefix, so "*" alone matches every URL. Otherwise the match
// is exact, except that a pattern without a query also accepts one: "a/b" matches "a/b?c=1" but
// not "a/bc".
bool UrlMatches(const std::string& pattern, const std::string& url) {
    if (!pattern.empty() && pattern.back() == '*') {
        return url.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    }
    if (url == pattern) {
        return true;
    }
    return pattern.find('?') == std::string::npos && url.size() > pattern.size() &&
           url.compare(0, pattern.size(), pattern) == 0 && url[pattern.size()] == '?';
}

// The target of a "Location" seen from the URL that answered with it.
std::string Resolve(const std::string& base, const std::string& location) {
    if (location.find("://") != std::string::npos) {
        return location;
    }
    size_t scheme = base.find("://");
    size_t pathStart = base.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    std::string origin = pathStart == std::string::npos ? base : base.substr(0, pathStart);
    if (location.starts_with("/")) {
        return origin + location;
    }
    std::string path = pathStart == std::string::npos ? "/" : base.substr(pathStart);
    path = path.substr(0, path.find('?'));
    return origin + path.substr(0, path.rfind('/') + 1) + location;
}

std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers,
                                      std::string_view name) {
    // The first header with the name wins.
    for (const HttpHeader& header : headers) {
        if (SameHeaderName(header.name, name)) {
            return header.value;
        }
    }
    return std::nullopt;
}

}  // namespace

FakeAnswer FakeAnswer::Text(long status, std::string body, double delay) {
    FakeAnswer answer;
    answer.status = status;
    answer.body.assign(body.begin(), body.end());
    answer.delay = delay;
    return answer;
}

FakeAnswer FakeAnswer::Bytes(long status, std::vector<std::uint8_t> body, double delay) {
    FakeAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.delay = delay;
    return answer;
}

FakeAnswer FakeAnswer::Failure(NetworkError failure, double delay) {
    FakeAnswer answer;
    answer.status = 0;
    answer.failure = failure;
    answer.delay = delay;
    return answer;
}

FakeAnswer FakeAnswer::Redirect(long status, std::string location, double delay) {
    FakeAnswer answer;
    answer.status = status;
    answer.headers.push_back({"Location", std::move(location)});
    answer.delay = delay;
    return answer;
}

// Advance does not deliver a silent answer, so the request ends by time-out, Cancel or the
// transport's destruction; without a time-out it stays pending.
FakeAnswer FakeAnswer::Silence() {
    FakeAnswer answer;
    answer.status = 0;
    answer.silent = true;
    return answer;
}

FakeAnswer& FakeAnswer::WithHeader(std::string name, std::string value) {
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
    return FindHeader(headers, name);
}

FakeTransport::~FakeTransport() {
    while (!m_pending.empty()) {
        // The pointer is taken out and the entry erased before Complete, so the request is no
        // longer listed when it is told.
        WebRequest* request = m_pending.front().request;
        m_pending.erase(m_pending.begin());
        Complete(*request, AbortedResponse());
    }
}

void FakeTransport::On(HttpMethod method, std::string urlPattern, FakeAnswer answer) {
    On(method, std::move(urlPattern), std::vector<FakeAnswer>{std::move(answer)});
}

void FakeTransport::On(HttpMethod method, std::string urlPattern, std::vector<FakeAnswer> answers) {
    // Answer computes size() - 1, which would wrap round for an empty list, so a rule without
    // answers is not stored.
    if (answers.empty()) {
        return;
    }
    m_rules.push_back({method, std::move(urlPattern), std::move(answers)});
}

void FakeTransport::Enqueue(FakeAnswer answer) {
    m_queue.push_back(std::move(answer));
}

void FakeTransport::ClearScript() {
    m_rules.clear();
    m_queue.clear();
}

FakeAnswer FakeTransport::Answer(HttpMethod method, const std::string& url) {
    // Searched from the newest, so a later rule overrides an earlier one.
    for (auto rule = m_rules.rbegin(); rule != m_rules.rend(); ++rule) {
        if (rule->method == method && UrlMatches(rule->pattern, url)) {
            // The last answer repeats: with three answers, successive calls take indexes 0, 1, 2,
            // 2 and so on.
            size_t index = std::min(rule->used, rule->answers.size() - 1);
            ++rule->used;
            return rule->answers[index];
        }
    }
    // A queued answer serves one request, and only one that no rule matches.
    if (!m_queue.empty()) {
        FakeAnswer answer = std::move(m_queue.front());
        m_queue.pop_front();
        return answer;
    }
    return FakeAnswer::Failure(NetworkError::CannotConnect);
}

// Called for each hop, so a followed redirect adds a record with its own method, URL and time.
void FakeTransport::Record(const WebRequest& request, HttpMethod method, const std::string& url,
                           double now) {
    RecordedRequest record;
    record.method = method;
    record.url = url;
    record.headers = request.requestHeaders();
    if (method != HttpMethod::Get) {
        record.body = request.body();
    }
    record.timeout = request.timeout();
    record.redirectLimit = request.redirectLimit();
    record.sentAt = now;
    m_requests.push_back(std::move(record));
}

void FakeTransport::Start(WebRequest& request) {
    double now = Now();
    Record(request, request.method(), request.url(), now);
    int limit =
        request.redirectLimit() < 0 ? WebRequest::kDefaultRedirectLimit : request.redirectLimit();
    m_pending.push_back({&request, now, request.method(), request.url(),
                         Answer(request.method(), request.url()), now, limit});
}

void FakeTransport::Cancel(WebRequest& request) {
    std::erase_if(m_pending, [&](const Pending& pending) { return pending.request == &request; });
}

void FakeTransport::Poll() {
    double now = Now();
    for (size_t i = 0; i < m_pending.size();) {
        if (Advance(m_pending[i], now)) {
            // The next request has moved into this slot, so i stays.
            m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

bool FakeTransport::Advance(Pending& pending, double now) {
    const double timeout = pending.request->timeout();
    // Each pass handles one hop, so a late Poll can run through a whole chain of redirects.
    for (;;) {
        const FakeAnswer& answer = pending.answer;
        double arrives = pending.legStartedAt + answer.delay;
        // The arrival time, not the moment of this Poll, is held against the time-out. With a
        // time-out of 10 and a Poll at 20, a delay of 3 is delivered but a delay of 12 times out.
        bool beforeTimeout =
            timeout <= 0 || arrives - pending.startedAt < timeout - kDeadlineTolerance;
        if (!answer.silent && arrives <= now + kDeadlineTolerance && beforeTimeout) {
            WebResponse response;
            response.networkError = answer.failure;
            if (answer.failure == NetworkError::None &&
                answer.body.size() > pending.request->bodyLimit()) {
                response.networkError = NetworkError::BodyTooLarge;  // as the real transport
            } else if (answer.failure == NetworkError::None) {
                response.responseCode = answer.status;
                response.headers = answer.headers;
                response.body = answer.body;
            }
            if (response.networkError == NetworkError::None && IsRedirect(response)) {
                std::string target = Resolve(pending.url, *FindHeader(answer.headers, "Location"));
                if (pending.redirectsLeft <= 0) {
                    response.networkError = NetworkError::RedirectLimitExceeded;
                } else if (pending.request->redirectScope() == RedirectScope::SameOrigin &&
                           !SameOrigin(pending.request->url(), target)) {
                    // As the real transport: the answer is not taken, nor its body kept.
                    response.networkError = NetworkError::RedirectToOtherOrigin;
                    response.body.clear();
                } else {
                    // Follow as libcurl does: 303, and a POST answered by 301 or 302, go on as GET.
                    HttpMethod next = pending.method;
                    if (answer.status == 303 || (next == HttpMethod::Post &&
                                                 (answer.status == 301 || answer.status == 302))) {
                        next = HttpMethod::Get;
                    }
                    // The next hop starts when the redirect arrived, not at this Poll, while
                    // startedAt stays. With a time-out of 10 and delays of 4, answers arrive at 4
                    // and 8, and the third, due at 12, times out.
                    --pending.redirectsLeft;
                    pending.method = next;
                    pending.url = target;
                    pending.legStartedAt = arrives;
                    Record(*pending.request, next, target, arrives);
                    // The local answer refers to pending.answer, so this is replaced last, after
                    // its status has been read.
                    pending.answer = Answer(next, target);
                    continue;
                }
            }
            Complete(*pending.request, std::move(response));
            return true;
        }
        // Reached while the answer is not due, is silent or would come too late.
        if (timeout > 0 && now - pending.startedAt >= timeout - kDeadlineTolerance) {
            WebResponse response;
            response.networkError = NetworkError::Timeout;
            Complete(*pending.request, std::move(response));
            return true;
        }
        return false;
    }
}

}  // namespace engine
