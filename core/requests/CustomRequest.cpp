/*
 * Sends HTTP requests as coroutines: a single attempt, a linear chain, a Fibonacci chain and a
 * separate path for pictures. The public sending methods copy the request into a shared snapshot
 * and, except for pictures, fix one idempotency key before the chain starts. A chain waits, calls
 * RunAttempt, and then either hands the result to the callback or awaits itself with one repeat
 * less. RunAttempt checks the request, has CreateRequest build a web request with headers read at
 * that moment, and awaits it. Pictures bypass both of these.
 */
#include "core/requests/CustomRequest.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/Neighbours.h"
#include "core/requests/TokenStore.h"
#include "engine/core/AppConfig.h"
#include "engine/device/Application.h"
#include "engine/http/PictureRequest.h"
#include "engine/http/UrlOrigin.h"
#include "engine/log/Log.h"
#include "engine/util/Base64.h"
#include "engine/util/SystemRandom.h"

namespace skyvane {

using engine::Log;
using engine::Routine;
using engine::WebRequest;

namespace {

constexpr std::string_view kContentType = "Content-Type";
constexpr std::string_view kIdempotencyKey = "Idempotency-Key";
// 16 random bytes are written as 32 hex digits.
constexpr std::size_t kIdempotencyKeyBytes = 16;

// An enum class can hold a number outside its named values through a cast, so the method is
// compared with each named one.
bool IsKnownMethod(CustomRequest::REQUEST_METHOD method) {
    using M = CustomRequest::REQUEST_METHOD;
    return method == M::GET || method == M::POST || method == M::PATCH;
}

// The result points into the caller's list and is valid only as long as that list is. When a name
// occurs twice, the first entry wins.
const RequestHeader* FindHeader(const RequestHeaders& headers, std::string_view name) {
    for (const RequestHeader& header : headers) {
        if (engine::SameHeaderName(header.name, name)) {
            return &header;
        }
    }
    return nullptr;
}

std::string PlatformHeaderValue() {
    std::string platform = engine::Application::platform();
    for (char& c : platform) {
        // std::tolower is undefined for negative values other than EOF, and char may be signed,
        // hence the cast to unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return platform;
}

// The address without its query and fragment.
std::string_view WithoutQuery(std::string_view url) {
    // Without either character find_first_of gives npos, and substr then keeps the whole address.
    return url.substr(0, url.find_first_of("?#"));
}

// Whether the path of an address holds an id that would send the call elsewhere. Ids are
// percent-encoded, but "." and ".." pass the encoding and the HTTP client collapses them into
// another path; an empty id leaves an empty segment, which names another resource as well.
// Empty segments count only after the configured base address, which may end in a '/'.
bool HasRefusedPathSegment(std::string_view url) {
    // The search for the path starts behind "://" so that the scheme's own slashes are not taken
    // for it. With an https address "://" sits at 5, so the search starts at 8, the first
    // character of the host.
    std::size_t scheme = url.find("://");
    std::size_t pathStart =
        url.find_first_of("/?#", scheme == std::string_view::npos ? 0 : scheme + 3);
    // An address that ends with its host, or has a query or fragment before any slash, has no path
    // segments to check.
    if (pathStart == std::string_view::npos || url[pathStart] != '/') {
        return false;
    }
    std::string_view path = WithoutQuery(url.substr(pathStart));
    // Walks the segments from behind the leading slash; min turns npos into the path's end. For
    // "/a/../b" the first segment spans 1 to 2 and is "a", the next spans 3 to 5 and is "..", so
    // the address is refused. Empty segments pass this loop.
    for (std::size_t start = 1; start <= path.size();) {
        std::size_t end = std::min(path.find('/', start), path.size());
        std::string_view segment = path.substr(start, end - start);
        if (segment == "." || segment == "..") {
            return true;
        }
        start = end + 1;
    }
    const engine::AppConfig& config = engine::AppConfig::Current();
    // The first configured base that begins the address decides, and an address under none of them
    // may have empty segments. Slashes right after the base are dropped first: "/a//b" becomes
    // "a//b" and is refused for its double slash, "/a/" becomes "a/" and is refused for its empty
    // last segment, and "/a/b" passes.
    for (const std::string* base :
         {&config.backendUrl, &config.assetsUrl, &config.announcementsUrl}) {
        if (base->empty() || !url.starts_with(*base)) {
            continue;
        }
        std::string_view appended = WithoutQuery(url.substr(base->size()));
        while (appended.starts_with('/')) {
            appended.remove_prefix(1);
        }
        return appended.find("//") != std::string_view::npos || appended.ends_with('/');
    }
    return false;
}

void LogRefusedAddress(std::string_view method, std::string_view url) {
    Log::Error("Not sending " + std::string(method) + " " + engine::LinkForLog(url) +
               ": an id in its path is empty, \".\" or \"..\"");
}

// The web request awaited as an operation; the operation keeps its request alive.
std::shared_ptr<engine::AsyncOperation> SendAsOperation(
    const std::shared_ptr<WebRequest>& request) {
    // This is shared_ptr's aliasing constructor: the pointer leads to the operation that Send
    // returned, while the reference count is the request's.
    return std::shared_ptr<engine::AsyncOperation>(request, &request->Send());
}

}  // namespace

std::string RequestMethodName(CustomRequest::REQUEST_METHOD method) {
    switch (method) {
        case CustomRequest::REQUEST_METHOD::GET:
            return "GET";
        case CustomRequest::REQUEST_METHOD::POST:
            return "POST";
        case CustomRequest::REQUEST_METHOD::PATCH:
            return "PATCH";
    }
    return std::to_string(static_cast<int>(method));
}

const char* ImageTypeName(CustomRequest::IMAGE_TYPE type) {
    switch (type) {
        case CustomRequest::IMAGE_TYPE::png:
            return "png";
        case CustomRequest::IMAGE_TYPE::jpg:
            return "jpg";
        case CustomRequest::IMAGE_TYPE::UNDEFINED:
            break;
    }
    return "UNDEFINED";
}

CustomRequest::CustomRequest(std::string url, REQUEST_METHOD method,
                             std::optional<RequestBody> sentData)
    : CustomRequest(std::move(url), method, std::move(sentData), std::nullopt) {}

CustomRequest::CustomRequest(std::string url, REQUEST_METHOD method,
                             std::optional<RequestBody> sentData,
                             std::optional<RequestHeaders> headers)
    : url(std::move(url)),
      method(method),
      sentData(std::move(sentData)),
      headers(std::move(headers)) {}

CustomRequest::CustomRequest(std::string url, IMAGE_TYPE imageType)
    : imageType(imageType), url(std::move(url)) {}

std::string CustomRequest::NewIdempotencyKey() {
    return engine::SystemRandom::Hex(kIdempotencyKeyBytes);
}

// Must be called once per chain, before its first attempt. With an empty field every call gives a
// new key, so calling it inside an attempt would make a repeat look like a new operation.
std::string CustomRequest::ChainKey() const {
    return idempotencyKey.empty() ? NewIdempotencyKey() : idempotencyKey;
}

bool CustomRequest::IsBackendUrl(std::string_view address) {
    return engine::SameOrigin(address, engine::AppConfig::Current().backendUrl);
}

bool CustomRequest::IsWatched(std::string_view address) const {
    return logAllRequestProcess &&
           (lookingFor.empty() || address.find(lookingFor) != std::string_view::npos);
}

std::unique_ptr<WebRequest> CustomRequest::CreateRequest(
    const std::string& address, REQUEST_METHOD requestMethod,
    const std::optional<RequestBody>& body, const std::optional<RequestHeaders>& extraHeaders,
    std::string_view idempotencyKey) const {
    if (IsWatched(address)) {
        std::string line =
            "[1]  Sending request " + RequestMethodName(requestMethod) + " " + address;
        if (body) {
            // The body is logged as Base64 because its bytes need not be text.
            line += "\nWith data:\n" + engine::Base64::Encode(std::span<const std::uint8_t>(*body));
        }
        Log::Info(line);
    }

    std::unique_ptr<WebRequest> request;
    // A POST or PATCH without a body goes out with an empty one, and a GET drops a body it was
    // given.
    if (requestMethod == REQUEST_METHOD::POST || requestMethod == REQUEST_METHOD::PATCH) {
        request = std::make_unique<WebRequest>(address,
                                               requestMethod == REQUEST_METHOD::POST
                                                   ? engine::HttpMethod::Post
                                                   : engine::HttpMethod::Patch,
                                               body.value_or(RequestBody{}));
    } else {
        request = std::make_unique<WebRequest>(address, engine::HttpMethod::Get);
    }
    request->SetTimeout(kTimeoutSeconds);

    // Content-Type is settled first so that it leads the wire order. The loop over the extra
    // headers below sets a caller's value again, so with two such entries a later one that has a
    // value replaces the first.
    const RequestHeader* contentType =
        extraHeaders ? FindHeader(*extraHeaders, kContentType) : nullptr;
    if (contentType == nullptr) {
        request->SetRequestHeader(std::string(kContentType), "application/json");
    } else if (contentType->value) {
        request->SetRequestHeader(std::string(kContentType), *contentType->value);
    }

    // The token and the position are the player's: only our own backend may see them, never
    // the announcement or asset hosts.
    if (IsBackendUrl(address)) {
        // Another host's answer is never read as the backend's.
        request->SetRedirectScope(engine::RedirectScope::SameOrigin);
        Neighbours& context = Neighbours::Current();
        // The stored token takes precedence. The context's token is used only when the store has
        // none, and then only if it is not empty.
        if (std::optional<std::string> stored = TokenStore::GetToken()) {
            request->SetRequestHeader("Authentication", "Bearer " + *stored);
        } else if (std::optional<std::string> token = context.AuthToken();
                   token && !token->empty()) {
            request->SetRequestHeader("Authentication", "Bearer " + *token);
        }
        // Without a position no header is set. A position of exactly 0,0 takes the station's
        // coordinates, or stays 0,0 when there is no station.
        if (std::optional<engine::GeoPosition> position = context.LocationInfo()) {
            engine::GeoPosition sent = *position;
            if (sent.latitude == 0.0f && sent.longitude == 0.0f) {
                // No fix yet: the station stands in for the device.
                if (std::optional<Neighbours::Station> station = context.WeatherStation()) {
                    sent = station->coord;
                }
            }
            request->SetRequestHeader("x-coordinates",
                                      AuxiliaryMethods::FloatToString(sent.latitude) + "," +
                                          AuxiliaryMethods::FloatToString(sent.longitude));
        }
    }
    // These stand outside the backend check, so other hosts receive them too.
    request->SetRequestHeader("x-coordinates-mocked", "false");
    request->SetRequestHeader("x-app-platform", PlatformHeaderValue());
    if (const std::string& version = engine::Application::version(); !version.empty()) {
        request->SetRequestHeader("x-app-version", version);
    }

    // Running after the standard headers is what lets a caller's value replace a standard one.
    if (extraHeaders) {
        for (const RequestHeader& header : *extraHeaders) {
            if (!header.name.empty() && header.value) {
                request->SetRequestHeader(header.name, *header.value);
            }
        }
    }
    // Ours goes last even when a caller named one, so the backend always sees the chain's key.
    request->RemoveRequestHeader(kIdempotencyKey);
    // Removing the name first puts the key behind the caller's headers; setting it alone would
    // keep the place the caller's entry had.
    request->SetRequestHeader(std::string(kIdempotencyKey), std::string(idempotencyKey));
    // The token and the position are the backend's own: a redirect elsewhere goes without them.
    request->KeepHeaderToOrigin("Authentication");
    request->KeepHeaderToOrigin("x-coordinates");

    return request;
}

// This is a plain function, not a coroutine: the snapshot and the key are made at the call itself,
// so later changes to this object do not reach the running chain.
Routine CustomRequest::Send(RequestCallback callback) const {
    return SendRoutine(std::make_shared<const CustomRequest>(*this), std::move(callback),
                       ChainKey());
}

Routine CustomRequest::SendLinearBackoff(RequestCallback callback, int repeatTimes,
                                         float delayTime) const {
    return LinearChain(std::make_shared<const CustomRequest>(*this), std::move(callback),
                       repeatTimes, delayTime, ChainKey());
}

Routine CustomRequest::SendExponentialBackoff(RequestCallback callback, int repeatTimes,
                                              int fibonacciNumber) const {
    return FibonacciChain(std::make_shared<const CustomRequest>(*this), std::move(callback),
                          repeatTimes, fibonacciNumber, ChainKey());
}

Routine CustomRequest::SendImageDownloadRequest(PictureCallback callback, int repeatTimes,
                                                int fibonacciNumber) const {
    return PictureChain(std::make_shared<const CustomRequest>(*this), std::move(callback),
                        repeatTimes, fibonacciNumber);
}

// Leaves the outcome in result, a reference into the awaiting routine's frame, which must stay
// alive until this one ends. A request that was not sent leaves a null pointer there; one that was
// sent is handed over even after a network failure.
Routine CustomRequest::RunAttempt(Snapshot self, std::string idempotencyKey, Attempt& result) {
    bool urlMissing = self->url.empty();
    bool methodInvalid = !IsKnownMethod(self->method);
    if (urlMissing || methodInvalid) {
        // The flags stand for address missing, method invalid, no body and no extra headers, in
        // that order. The last two are only information and do not cause the failure.
        Log::Error("Not all required data is provided in request! " +
                   AuxiliaryMethods::BoolToString(urlMissing) + ", " +
                   AuxiliaryMethods::BoolToString(methodInvalid) + ", " +
                   AuxiliaryMethods::BoolToString(!self->sentData.has_value()) + ", " +
                   AuxiliaryMethods::BoolToString(!self->headers.has_value()));
        result = {ERRORCODE::ERRUNKNOWN, nullptr};
        co_return;
    }
    if (HasRefusedPathSegment(self->url)) {
        LogRefusedAddress(RequestMethodName(self->method), self->url);
        // Both early exits give ERRUNKNOWN, but only this one sets refused, which keeps the chains
        // from repeating it.
        result = {ERRORCODE::ERRUNKNOWN, nullptr, true};
        co_return;
    }

    std::shared_ptr<WebRequest> request =
        self->CreateRequest(self->url, self->method, self->sentData, self->headers, idempotencyKey);
    if (self->redirectLimit >= 0) {
        request->SetRedirectLimit(self->redirectLimit);
        Log::Warning("Setting redirectLimit of request to " + std::to_string(self->redirectLimit));
    }
    co_await SendAsOperation(request);

    if (self->IsWatched(self->url)) {
        Log::Info("[2]   Response code: " + std::to_string(request->responseCode()));
        Log::Info("[3]  Response for " + request->url() + "\n" + request->text());
    }
    if (request->responseCode() == 403) {
        Log::Warning("responseCode " + std::to_string(request->responseCode()));
        // When the signal is not raised, the 403 falls through and reaches the caller with
        // NOERROR.
        if (Neighbours::Current().RaiseRequestForbidden()) {
            result = {ERRORCODE::ERRFORBIDDEN, std::move(request)};
            co_return;
        }
        Log::Warning("OnRequestForbidden is null");
    }
    result = {ERRORCODE::NOERROR, std::move(request)};
}

Routine CustomRequest::SendRoutine(Snapshot self, RequestCallback callback,
                                   std::string idempotencyKey) {
    Attempt attempt;
    co_await RunAttempt(self, std::move(idempotencyKey), attempt);
    // The callback gets a bare pointer while attempt keeps ownership, so a callback must copy
    // whatever it needs after it returns.
    if (callback) {
        callback(attempt.code, attempt.request.get());
    }
}

// Each repeat is a nested call that this one awaits, so the outermost call ends only after the
// last attempt. With 6 repeats and a delay of 0 the first attempt waits 0 s and each repeat 0.5 s,
// which makes 3 s of pauses over seven attempts.
Routine CustomRequest::LinearChain(Snapshot self, RequestCallback callback, int repeatTimes,
                                   float delayTime, std::string idempotencyKey) {
    co_await engine::WaitForSeconds{delayTime};
    Attempt attempt;
    co_await RunAttempt(self, idempotencyKey, attempt);

    const WebRequest* request = attempt.request.get();
    // A refused redirect is what a caller with a limit of 0 asked for: it reads the answer.
    bool refusedRedirect =
        request != nullptr && request->responseCode() == 302 && self->redirectLimit < 1;
    // The null test comes first because the later terms read the request. An answered 404 ends the
    // chain, being below 500 with NOERROR, while a raised 403 is repeated because of its code.
    bool repeat = !attempt.refused &&
                  (request == nullptr || (request->isNetworkError() && !refusedRedirect) ||
                   request->responseCode() >= 500 || attempt.code != ERRORCODE::NOERROR);
    if (repeatTimes >= 1 && repeat) {
        Log::Warning("Repeating request, times left: " + std::to_string(repeatTimes) + ",\nurl " +
                     self->url + "\nREASON: " + (request != nullptr ? request->error() : ""));
        // Frees the finished web request before the next wait. The bare pointer request dangles
        // from here on, so the log line that reads it has to come first.
        attempt.request.reset();
        // A positive delay is passed on as given, so 0.2 stays 0.2; zero or less becomes the
        // default of 0.5.
        co_await LinearChain(self, std::move(callback), repeatTimes - 1,
                             delayTime > 0 ? delayTime : LinearBackoffRequestRetryDelayInSeconds,
                             std::move(idempotencyKey));
        // The nested call now owns the callback and runs it. Going on would use a moved-from
        // callback and a released request.
        co_return;
    }
    if (callback) {
        callback(attempt.code, request);
    }
}

// Works like LinearChain, but each repeat moves one Fibonacci number on instead of keeping a
// delay. Starting at 0 with 5 repeats, the waits add up to 12 s.
Routine CustomRequest::FibonacciChain(Snapshot self, RequestCallback callback, int repeatTimes,
                                      int fibonacciNumber, std::string idempotencyKey) {
    co_await engine::WaitForSeconds{
        static_cast<double>(AuxiliaryMethods::Fibonacci(fibonacciNumber))};
    Attempt attempt;
    co_await RunAttempt(self, idempotencyKey, attempt);

    const WebRequest* request = attempt.request.get();
    // Only ERRUNKNOWN counts here, where the linear chain repeats on any code but NOERROR. There
    // is also no exception for a 302 with redirects turned off: if the client reports it as a
    // network error, it is repeated.
    bool repeat = !attempt.refused &&
                  (request == nullptr || request->isNetworkError() ||
                   request->responseCode() >= 500 || attempt.code == ERRORCODE::ERRUNKNOWN);
    if (repeatTimes >= 1 && repeat) {
        Log::Warning("Repeating request, times left: " + std::to_string(repeatTimes) + ", url " +
                     self->url);
        attempt.request.reset();
        co_await FibonacciChain(self, std::move(callback), repeatTimes - 1, fibonacciNumber + 1,
                                std::move(idempotencyKey));
        co_return;
    }
    if (callback) {
        callback(attempt.code, request);
    }
}

// Takes no idempotency key and does not use RunAttempt, so the address checks are made here again,
// on each attempt.
Routine CustomRequest::PictureChain(Snapshot self, PictureCallback callback, int repeatTimes,
                                    int fibonacciNumber) {
    if (self->url.empty()) {
        Log::Error("URL not provided!");
        co_return;
    }
    co_await engine::WaitForSeconds{
        static_cast<double>(AuxiliaryMethods::Fibonacci(fibonacciNumber))};

    // The extension is added to a copy of the snapshot's address, so repeats do not pile it up:
    // "a" with png is "a.png" on every attempt.
    std::string address = self->url;
    if (self->imageType != IMAGE_TYPE::UNDEFINED) {
        address += std::string(".") + ImageTypeName(self->imageType);
    }
    if (HasRefusedPathSegment(address)) {
        LogRefusedAddress("GET", address);
        if (callback) {
            callback(true, nullptr);
        }
        co_return;
    }
    // Pictures come from the asset hosts: none of the backend's headers, not logged.
    auto picture = std::make_shared<engine::PictureRequest>(address);
    picture->webRequest().SetTimeout(kPictureTimeoutSeconds);
    co_await std::shared_ptr<engine::AsyncOperation>(picture, &picture->Send());

    const WebRequest& request = picture->webRequest();
    // The chain ends when no repeats are left or when an answer below 500 arrived, so a 404 is
    // final at once.
    if (repeatTimes < 1 || (!request.isNetworkError() && request.responseCode() < 500)) {
        engine::TexturePtr texture;
        if (!request.isNetworkError() && !request.isHttpError()) {
            texture = picture->texture();
        }
        // The error flag follows from the texture alone, so a good status that yields a null
        // texture is reported as an error too.
        if (callback) {
            callback(texture == nullptr, texture);
        }
        co_return;
    }
    // The reference request points into picture and must not be used after this reset.
    picture.reset();
    co_await PictureChain(self, std::move(callback), repeatTimes - 1, fibonacciNumber + 1);
}

}  // namespace skyvane
