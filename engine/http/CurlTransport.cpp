/*
 * Runs HTTP requests through one libcurl multi handle, with a Transfer for each. Start sets up an
 * easy handle and adds it; Poll drives the handles, while OnHeader and OnBody fill the Transfer's
 * response. A transfer libcurl is done with goes to Finish, which either sends it round again
 * through FollowRedirect or turns the result into a WebResponse. Results, time-outs and shutdown
 * all end in FinishWith, which takes the transfer off m_transfers, gives back its handle and then
 * calls Complete. Cancel drops a transfer without completing it.
 */
#include "engine/http/CurlTransport.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/http/UrlOrigin.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

// Idle easy handles kept for reuse; more than this many at once is rare in the game.
constexpr size_t kMaximumIdleHandles = 8;

// Codes not listed come out as Unknown, among them CURLE_UNSUPPORTED_PROTOCOL, which Finish sets
// for a redirect to another scheme, and CURLE_WRITE_ERROR, which Finish overrides with stoppedBy
// when OnBody ended the transfer.
NetworkError ErrorOf(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return NetworkError::None;
        case CURLE_COULDNT_RESOLVE_HOST:
            return NetworkError::CannotResolveHost;
        case CURLE_COULDNT_RESOLVE_PROXY:
            return NetworkError::CannotResolveProxy;
        case CURLE_COULDNT_CONNECT:
            return NetworkError::CannotConnect;
        case CURLE_OPERATION_TIMEDOUT:
            return NetworkError::Timeout;
        case CURLE_TOO_MANY_REDIRECTS:
            return NetworkError::RedirectLimitExceeded;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_USE_SSL_FAILED:
            return NetworkError::SslFailure;
        case CURLE_SEND_ERROR:
            return NetworkError::SendFailure;
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
        case CURLE_BAD_CONTENT_ENCODING:
            return NetworkError::ReceiveFailure;
        case CURLE_GOT_NOTHING:
            return NetworkError::NoData;
        default:
            return NetworkError::Unknown;
    }
}

// The result is a view into the given text and lives no longer than that. Line ends are cut only
// at the back, where libcurl leaves them on a header line.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

bool HasOriginBoundHeader(const WebRequest& request) {
    return std::ranges::any_of(request.requestHeaders(), [&](const HttpHeader& header) {
        return request.IsHeaderKeptToOrigin(header.name);
    });
}

// The caller's headers as they go out; toward another origin without the credentials.
curl_slist* HeaderList(const WebRequest& request, bool toOtherOrigin) {
    // An empty value needs libcurl's "Name;" form, since "Name:" alone would remove the header.
    curl_slist* headers = nullptr;
    for (const HttpHeader& header : request.requestHeaders()) {
        if (toOtherOrigin && request.IsHeaderKeptToOrigin(header.name)) {
            continue;
        }
        std::string line =
            header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
        // curl_slist_append copies the string, so the local line may go. Whoever calls HeaderList
        // owns the list and has to free it.
        headers = curl_slist_append(headers, line.c_str());
    }
    // libcurl adds these on its own (a form type for every POST body); the backend gets only
    // what the caller asked for.
    for (const char* own : {"Content-Type", "Expect", "Accept"}) {
        if (!request.GetRequestHeader(own)) {
            headers = curl_slist_append(headers, (std::string(own) + ":").c_str());
        }
    }
    return headers;
}

double Now() {
    return Clock::Current().realtimeSinceStartup();
}

}  // namespace

// Lives on the heap and does not move when m_transfers grows: libcurl holds its address for
// CURLOPT_PRIVATE and for both callbacks.
struct CurlTransport::Transfer {
    WebRequest* request = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // libcurl does not copy CURLOPT_POSTFIELDS, so the body has to stay here until the transfer
    // ends; a redirect with 307 or 308 sends it again from here.
    std::vector<std::uint8_t> upload;
    WebResponse response;
    // Set in Start and left alone by redirects, so the time-out covers the whole chain.
    double startedAt = 0.0;
    // Set when the transfer could not even be handed to libcurl; reported by the next Poll.
    bool failedToStart = false;
    // Redirects of a request with credentials are followed here rather than by libcurl, which
    // would send every custom header on to whatever host a redirect names.
    bool followsByHand = false;
    int redirectsLeft = 0;
    bool leftOrigin = false;

    // Why the transfer was ended from inside libcurl, reported in place of its write error.
    NetworkError stoppedBy = NetworkError::None;

    // NOTE: a hostile host can send an endless or a tiny packed answer that unpacks to
    // gigabytes; the body ends at the request's limit, or when the request's time is up even
    // while data keeps coming, so one Poll never grows without bound.
    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        size_t length = size * count;
        std::vector<std::uint8_t>& body = transfer->response.body;
        // Compared by subtraction so that no sum can overflow; the first test keeps the
        // subtraction from going below zero. With a limit of 100 and 30 new bytes, a body of 70 is
        // accepted and one of 71 refused.
        if (length > transfer->request->bodyLimit() ||
            body.size() > transfer->request->bodyLimit() - length) {
            transfer->stoppedBy = NetworkError::BodyTooLarge;
            // Returning less than length makes libcurl end the transfer with a write error.
            return 0;
        }
        double timeout = transfer->request->timeout();
        if (timeout > 0 && Now() - transfer->startedAt >= timeout - kDeadlineTolerance) {
            transfer->stoppedBy = NetworkError::Timeout;
            return 0;
        }
        auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
        body.insert(body.end(), bytes, bytes + length);
        return length;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            // A new answer begins (after a followed redirect): only the last one is reported.
            transfer->response.headers.clear();
            transfer->response.body.clear();
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Only the first colon splits, so a value may contain more of them. Lines without one,
            // such as the blank line after the headers, add nothing.
            transfer->response.headers.push_back({std::string(Trim(line.substr(0, colon))),
                                                  std::string(Trim(line.substr(colon + 1)))});
        }
        return size * count;
    }
};

CurlTransport::CurlTransport() {
    // Static, so libcurl is initialized once for all transports; after a failure each later one
    // logs the error without another attempt.
    static const bool initialized = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialized) {
        Log::Error("libcurl could not be initialized");
    }
    m_multi = curl_multi_init();
}

CurlTransport::~CurlTransport() {
    // Each FinishWith removes the front transfer. It may also park a handle in m_idleHandles, so
    // those are cleaned up afterwards, and the multi handle last.
    while (!m_transfers.empty()) {
        FinishWith(*m_transfers.front(), AbortedResponse());
    }
    for (CURL* easy : m_idleHandles) {
        curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(m_multi);
}

void CurlTransport::Start(WebRequest& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = &request;
    transfer->startedAt = Now();
    // A parked handle was reset in Release, so the options below have to be set anew for each
    // request.
    if (!m_idleHandles.empty()) {
        transfer->easy = m_idleHandles.back();
        m_idleHandles.pop_back();
    } else {
        transfer->easy = curl_easy_init();
    }
    CURL* easy = transfer->easy;
    if (easy == nullptr) {
        // Nothing is completed inside Start: the transfer is listed, and the next Poll reports it
        // as Unknown.
        transfer->failedToStart = true;
        m_transfers.push_back(std::move(transfer));
        return;
    }

    curl_easy_setopt(easy, CURLOPT_URL, request.url().c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());

    // A negative limit means the default. With zero nothing is followed, and Finish reports a
    // redirect as RedirectLimitExceeded.
    int limit = request.redirectLimit();
    if (limit < 0) {
        limit = WebRequest::kDefaultRedirectLimit;
    }
    transfer->followsByHand =
        HasOriginBoundHeader(request) || request.redirectScope() == RedirectScope::SameOrigin;
    transfer->redirectsLeft = limit;
    // Either libcurl follows redirects or Finish does. Finish needs this option off, since libcurl
    // gives out CURLINFO_REDIRECT_URL only for a redirect it did not follow.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, limit > 0 && !transfer->followsByHand ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(limit));

    if (request.method() == HttpMethod::Get) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        transfer->upload = request.body();
        static const char kEmpty[] = "";
        // data() of an empty vector may be null, and with null CURLOPT_POSTFIELDS libcurl would
        // ask its read callback for the body.
        const char* data = transfer->upload.empty()
                               ? kEmpty
                               : reinterpret_cast<const char*>(transfer->upload.data());
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes, which would otherwise end it.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->upload.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, data);
        if (request.method() == HttpMethod::Patch) {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PATCH");
        }
    }

    transfer->headers = HeaderList(request, /*toOtherOrigin=*/false);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    if (curl_multi_add_handle(m_multi, easy) != CURLM_OK) {
        transfer->failedToStart = true;
    }
    m_transfers.push_back(std::move(transfer));
}

// Complete is not called for a cancelled request. One that is not found here, such as one already
// finished, is left alone.
void CurlTransport::Cancel(WebRequest& request) {
    auto found = std::ranges::find_if(m_transfers, [&](const std::unique_ptr<Transfer>& transfer) {
        return transfer->request == &request;
    });
    if (found == m_transfers.end()) {
        return;
    }
    std::unique_ptr<Transfer> transfer = std::move(*found);
    m_transfers.erase(found);
    Release(*transfer);
}

void CurlTransport::Poll() {
    if (m_transfers.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(m_multi, &running);

    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        Transfer* transfer = nullptr;
        // The message is no longer valid once its handle leaves the multi handle, which happens
        // inside Finish, so the result is passed by value and the message not read again.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer != nullptr) {
            Finish(*transfer, message->data.result);
        }
    }

    // Messages are handled before deadlines, so a transfer that finished in this Poll keeps its
    // own result even if its time is up as well.
    double now = Now();
    // Gathered first because FinishWith erases from m_transfers, which would break the loop over
    // it.
    std::vector<Transfer*> expired;
    for (const std::unique_ptr<Transfer>& transfer : m_transfers) {
        // Zero or less means no time-out. A transfer started at 5 with a time-out of 10 expires
        // once now reaches 15 less kDeadlineTolerance.
        double timeout = transfer->request->timeout();
        if (transfer->failedToStart ||
            (timeout > 0 && now - transfer->startedAt >= timeout - kDeadlineTolerance)) {
            expired.push_back(transfer.get());
        }
    }
    for (Transfer* transfer : expired) {
        WebResponse response;
        response.networkError =
            transfer->failedToStart ? NetworkError::Unknown : NetworkError::Timeout;
        FinishWith(*transfer, std::move(response));
    }
}

void CurlTransport::WaitForActivity(double seconds) {
    // Negative seconds count as zero; 0.25 becomes 250 milliseconds. Unlike curl_multi_wait,
    // curl_multi_poll also waits when there is no transfer to watch.
    int milliseconds = static_cast<int>(std::max(0.0, seconds) * 1000.0);
    curl_multi_poll(m_multi, nullptr, 0, milliseconds, nullptr);
}

void CurlTransport::Finish(Transfer& transfer, CURLcode result) {
    long code = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    if (result == CURLE_OK && transfer.followsByHand && transfer.request->redirectLimit() != 0) {
        char* location = nullptr;
        // An absolute URL, with a relative Location already resolved by libcurl. The string
        // belongs to the easy handle; FollowRedirect's std::string parameter copies it before the
        // handle is changed.
        curl_easy_getinfo(transfer.easy, CURLINFO_REDIRECT_URL, &location);
        if (location != nullptr && code >= 300 && code < 400) {
            std::string_view target(location);
            // With a limit of 2, two redirects are followed and a third ends here.
            if (transfer.redirectsLeft <= 0) {
                result = CURLE_TOO_MANY_REDIRECTS;
            } else if (!target.starts_with("http://") && !target.starts_with("https://")) {
                result = CURLE_UNSUPPORTED_PROTOCOL;
            } else if (transfer.request->redirectScope() == RedirectScope::SameOrigin &&
                       !SameOrigin(transfer.request->url(), target)) {
                // The target is compared with the request's own URL, not with the previous hop.
                transfer.stoppedBy = NetworkError::RedirectToOtherOrigin;
            } else {
                FollowRedirect(transfer, location, code);
                return;
            }
        }
    }
    WebResponse response = std::move(transfer.response);
    response.responseCode = code;
    response.networkError = ErrorOf(result);
    // stoppedBy takes the place of libcurl's code, and a body that was cut short or refused is not
    // passed on.
    if (transfer.stoppedBy != NetworkError::None) {
        response.networkError = transfer.stoppedBy;
        response.body.clear();
    }
    if (response.networkError == NetworkError::None && transfer.request->redirectLimit() == 0 &&
        IsRedirect(response)) {
        response.networkError = NetworkError::RedirectLimitExceeded;
    }
    FinishWith(transfer, std::move(response));
}

void CurlTransport::FollowRedirect(Transfer& transfer, const std::string& location, long code) {
    WebRequest& request = *transfer.request;
    --transfer.redirectsLeft;
    // Once a redirect has left the request's origin, the credentials stay behind for good.
    transfer.leftOrigin = transfer.leftOrigin || !SameOrigin(request.url(), location);
    CURL* easy = transfer.easy;
    // A finished easy handle runs again only after it has been removed from the multi handle and
    // added anew.
    curl_multi_remove_handle(m_multi, easy);
    curl_easy_setopt(easy, CURLOPT_URL, location.c_str());
    // As browsers and libcurl do: a 303 is fetched with GET, and so is a POST sent to a 301
    // or 302; a 307 or 308 repeats the request as it was.
    if (code == 303 || (request.method() == HttpMethod::Post && (code == 301 || code == 302))) {
        // Without this, the PATCH set in Start would still replace the method of the GET.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, nullptr);
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    curl_slist_free_all(transfer.headers);
    transfer.headers = HeaderList(request, transfer.leftOrigin);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    transfer.response = WebResponse{};
    if (curl_multi_add_handle(m_multi, easy) != CURLM_OK) {
        // Poll looks at this flag after its messages, so the Poll now running reports the failure.
        transfer.failedToStart = true;
    }
}

// The transfer must be one in m_transfers. It is taken out and its handle released before
// Complete, so a request started from there finds the list up to date and the handle ready for
// reuse. The transfer is destroyed on return, so callers must not touch it afterwards.
void CurlTransport::FinishWith(Transfer& transfer, WebResponse response) {
    auto found = std::ranges::find_if(m_transfers, [&](const std::unique_ptr<Transfer>& owned) {
        return owned.get() == &transfer;
    });
    std::unique_ptr<Transfer> owned = std::move(*found);
    m_transfers.erase(found);
    WebRequest& request = *owned->request;
    Release(*owned);
    Complete(request, std::move(response));
}

void CurlTransport::Release(Transfer& transfer) {
    if (transfer.easy != nullptr) {
        curl_multi_remove_handle(m_multi, transfer.easy);
        if (m_idleHandles.size() < kMaximumIdleHandles) {
            // The reset drops the options, which point into the Transfer about to go, but keeps
            // the handle's caches.
            curl_easy_reset(transfer.easy);
            m_idleHandles.push_back(transfer.easy);
        } else {
            curl_easy_cleanup(transfer.easy);
        }
        transfer.easy = nullptr;
    }
    // Freed only after the handle has let go of it; a null list is allowed.
    curl_slist_free_all(transfer.headers);
    transfer.headers = nullptr;
}

}  // namespace engine
