#pragma once
// CustomRequest: the game's one way to speak HTTP to its backend.
//
// A service builds one per call (an address, a method, an optional body and optional extra
// headers) and co_awaits one of its sending routines on its own scene object:
//   Send                      one attempt
//   SendLinearBackoff         attempts 0.5 s apart until an answer that is no failure
//   SendExponentialBackoff    attempts after Fibonacci waits (0, 1, 1, 2, 3, 5 s)
//   SendImageDownloadRequest  a picture, with Fibonacci waits and none of the backend's headers
// Each routine calls its callback exactly once with what the last attempt gave (the picture
// download without an address calls none), and never after the object it runs on was
// destroyed or deactivated: the chain stops with it, and its web request is aborted.
//
// Every attempt builds a fresh web request with freshly read headers, so a token stored or a
// position read between attempts goes out with the next one. The routines copy the request
// when they start, so the CustomRequest itself may go away while they run.
//
// Standard headers, in wire order: "Content-Type", "Authentication", "x-coordinates",
// "x-coordinates-mocked", "x-app-platform", "x-app-version", then the caller's extra headers
// (one of the same name as a standard header takes its value, in its place), then
// "Idempotency-Key". The token and the position go only to the configured backend host.
// The key is the same on every attempt of one call's chain, so that the backend can drop a
// repeated bet, purchase or claim whose first answer was lost.
//
// A 403 is the session-expiry signal: when the session manager listens, the request context
// raises it and the caller sees ERRFORBIDDEN; otherwise the 403 is handed over as any answer.
// The linear mode repeats even a raised 403, so the signal is raised once per attempt.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/graphics/Texture.h"
#include "engine/http/WebRequest.h"

namespace skyvane {

// One extra header of a caller. A "Content-Type" without a value means: send none at all;
// other entries without a value are left out.
struct RequestHeader {
    std::string name;
    std::optional<std::string> value;
};
using RequestHeaders = std::vector<RequestHeader>;
using RequestBody = std::vector<std::uint8_t>;

class CustomRequest {
public:
    enum class ERRORCODE {
        // Sent and finished, whatever the outcome: the caller inspects the request.
        NOERROR = 0,
        // Not sent: no address, or a method outside the three.
        ERRUNKNOWN = 1,
        // Answered with 403, and the session-expiry signal was raised.
        ERRFORBIDDEN = 2,
    };
    enum class REQUEST_METHOD { GET = 0, POST = 1, PATCH = 2 };
    // The value's name is the picture's file extension.
    enum class IMAGE_TYPE { UNDEFINED = 0, png = 1, jpg = 2 };

    // The request is the finished one, valid during the call, or null when none was sent.
    using RequestCallback = std::function<void(ERRORCODE code, const engine::WebRequest* request)>;
    using PictureCallback = std::function<void(bool isAnyError, engine::TexturePtr picture)>;

    // The repeat count every caller passes to the linear mode: at most seven attempts.
    static constexpr int maxLinearBackoffRequestRepeats = 6;
    // The repeat count of the Fibonacci mode and of picture downloads: at most six attempts.
    static constexpr int maxExponentialBackoffRequestRepeats = 5;
    // The pause before each linear repeat when the caller gives none.
    static constexpr float LinearBackoffRequestRetryDelayInSeconds = 0.5f;
    static constexpr double kTimeoutSeconds = 10.0;
    // Pictures come from hosts of their own; a stalled one must not hold its routine for long,
    // since a picture is retried and the start waits on the celebrity's three.
    static constexpr double kPictureTimeoutSeconds = 8.0;

    CustomRequest(std::string url, REQUEST_METHOD method, std::optional<RequestBody> sentData);
    CustomRequest(std::string url, REQUEST_METHOD method, std::optional<RequestBody> sentData,
                  std::optional<RequestHeaders> headers);
    // A picture download.
    CustomRequest(std::string url, IMAGE_TYPE imageType);

    // Redirects to follow; 0 lets the caller read a redirect answer's "Location" itself.
    void SetRedirectLimit(int limit) { redirectLimit = limit; }

    // One attempt.
    engine::Routine Send(RequestCallback callback) const;
    // Waits delayTime, tries, and repeats up to repeatTimes times, each after
    // max(delayTime, 0.5 s), while there is no answer, a network failure (but a refused
    // redirect), a status of 500 or more, or a code other than NOERROR.
    engine::Routine SendLinearBackoff(RequestCallback callback, int repeatTimes,
                                      float delayTime) const;
    // Waits F(fibonacciNumber) seconds, tries, and repeats up to repeatTimes times with the next
    // Fibonacci number while there is no answer, a network failure, a status of 500 or more,
    // or ERRUNKNOWN. A 403 is not repeated.
    engine::Routine SendExponentialBackoff(RequestCallback callback, int repeatTimes,
                                           int fibonacciNumber) const;
    // Downloads the picture at url plus its extension, repeating on network failures and
    // statuses of 500 or more like the Fibonacci mode, silently.
    engine::Routine SendImageDownloadRequest(PictureCallback callback, int repeatTimes,
                                             int fibonacciNumber) const;

    // The web request of one attempt with every standard header, logged when watched.
    std::unique_ptr<engine::WebRequest> CreateRequest(const std::string& url, REQUEST_METHOD method,
                                                      const std::optional<RequestBody>& sentData,
                                                      const std::optional<RequestHeaders>& headers,
                                                      std::string_view idempotencyKey) const;

    // A fresh key for one call's chain: 128 bits from the operating system, in hex.
    static std::string NewIdempotencyKey();
    // Whether the address goes to the configured backend host.
    static bool IsBackendUrl(std::string_view url);

    // Logging of this request's traffic is allowed.
    bool logAllRequestProcess = true;
    // A request is watched (its traffic logged) when its URL contains this; all when empty.
    std::string lookingFor = "announce";
    IMAGE_TYPE imageType = IMAGE_TYPE::UNDEFINED;
    std::string url;
    REQUEST_METHOD method = REQUEST_METHOD::GET;
    std::optional<RequestBody> sentData;
    std::optional<RequestHeaders> headers;
    // -1 leaves the HTTP client's own limit.
    std::int32_t redirectLimit = -1;
    // The chain's "Idempotency-Key"; empty gives each call a fresh one. A caller that repeats
    // one operation through several calls sets one key for all of them.
    std::string idempotencyKey;

private:
    struct Attempt {
        ERRORCODE code = ERRORCODE::ERRUNKNOWN;
        std::shared_ptr<engine::WebRequest> request;
        // Not sent because of its address, which no repeat would change.
        bool refused = false;
    };
    using Snapshot = std::shared_ptr<const CustomRequest>;

    bool IsWatched(std::string_view address) const;
    std::string ChainKey() const;
    static engine::Routine RunAttempt(Snapshot self, std::string idempotencyKey, Attempt& result);
    static engine::Routine SendRoutine(Snapshot self, RequestCallback callback,
                                       std::string idempotencyKey);
    static engine::Routine LinearChain(Snapshot self, RequestCallback callback, int repeatTimes,
                                       float delayTime, std::string idempotencyKey);
    static engine::Routine FibonacciChain(Snapshot self, RequestCallback callback, int repeatTimes,
                                          int fibonacciNumber, std::string idempotencyKey);
    static engine::Routine PictureChain(Snapshot self, PictureCallback callback, int repeatTimes,
                                        int fibonacciNumber);
};

// "GET", "POST", "PATCH", or the number of a value outside the three.
std::string RequestMethodName(CustomRequest::REQUEST_METHOD method);
// "UNDEFINED", "png" or "jpg".
const char* ImageTypeName(CustomRequest::IMAGE_TYPE type);

}  // namespace skyvane
