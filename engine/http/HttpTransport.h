#pragma once
// The transport moves web requests over the wire. The engine loop calls Poll once per frame;
// transfers advance there and finished requests are completed there, so a request never
// finishes inside the call that sent it. The program installs the libcurl transport, tests
// install the scripted fake; requests sent without naming one use the current transport.
#include "engine/http/WebRequest.h"

namespace engine {

class HttpTransport {
public:
    virtual ~HttpTransport();

    // The installed transport; a libcurl transport made on first use when none was installed.
    static HttpTransport& Current();
    // Installs a transport (null goes back to the default). A transport that is destroyed
    // uninstalls itself.
    static void SetCurrent(HttpTransport* transport);
    // The installed transport, or null; the frame loop polls it without making one.
    static HttpTransport* Installed();

    // Advances every transfer and completes the finished requests.
    virtual void Poll() = 0;
    // The number of requests sent and not yet finished.
    virtual int ActiveCount() const = 0;

protected:
    friend class WebRequest;

    // Deadlines count as reached this close before them, so that frames of 0.1 s add up to a
    // time-out of 10 s on the hundredth frame in spite of rounding.
    static constexpr double kDeadlineTolerance = 1e-6;

    // Takes over a request that was just sent. It must be completed from a later Poll, or
    // dropped through Cancel.
    virtual void Start(WebRequest& request) = 0;
    // Forgets an unfinished request that is being destroyed; it is not completed.
    virtual void Cancel(WebRequest& request) = 0;

    // Finishes a request with what arrived.
    static void Complete(WebRequest& request, WebResponse response);
    // The request's result when its transport goes away under it.
    static WebResponse AbortedResponse();
    // Whether an answer sends the client elsewhere (a 301, 302, 303, 307 or 308 with a
    // "Location"). With a redirect limit of 0 such an answer is a network failure.
    static bool IsRedirect(const WebResponse& response);
};

}  // namespace engine
