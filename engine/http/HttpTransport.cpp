/*
 * Keeps one non-owning pointer to the installed transport, shared by the whole program, and the
 * steps that end a request. Complete undoes what WebRequest::Send set up: Send stores the
 * transport in the request, Complete stores the response and clears that pointer.
 */
#include "engine/http/HttpTransport.h"

#include <memory>

#include "engine/http/CurlTransport.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
HttpTransport* g_current = nullptr;
}

HttpTransport::~HttpTransport() {
    // A transport that was already replaced leaves its successor installed.
    if (g_current == this) {
        g_current = nullptr;
    }
}

HttpTransport& HttpTransport::Current() {
    if (g_current == nullptr) {
        static CurlTransport defaultTransport;
        return defaultTransport;
    }
    return *g_current;
}

HttpTransport* HttpTransport::Installed() {
    return g_current;
}

void HttpTransport::SetCurrent(HttpTransport* transport) {
    // Requests already sent stay with the transport they were started on.
    g_current = transport;
}

void HttpTransport::Complete(WebRequest& request, WebResponse response) {
    request.m_response = std::move(response);
    // From here on the request's destructor no longer calls Cancel.
    request.m_transport = nullptr;
    request.m_done = true;
    if (Log::IsTraceHeard()) {
        // Read through the request, because the response was moved into it above.
        std::string outcome = std::to_string(request.responseCode());
        if (request.isNetworkError()) {
            outcome += " " + request.error();
        }
        Log::Trace(std::string("request answered ") + HttpMethodName(request.method()) + " " +
                   request.url() + " " + outcome);
    }
}

WebResponse HttpTransport::AbortedResponse() {
    WebResponse response;
    response.networkError = NetworkError::Aborted;
    return response;
}

bool HttpTransport::IsRedirect(const WebResponse& response) {
    long code = response.responseCode;
    // Other 3xx codes, such as 304, count as plain answers even with a "Location".
    if (code != 301 && code != 302 && code != 303 && code != 307 && code != 308) {
        return false;
    }
    for (const HttpHeader& header : response.headers) {
        if (SameHeaderName(header.name, "Location")) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
