#pragma once
// The program's transport: libcurl's multi interface, driven without threads. Poll runs every
// transfer as far as it can go without blocking and completes the finished ones. Connections
// stay open in the multi handle and are reused by later requests to the same host; TLS peers
// and host names are verified; compressed answers are accepted and unpacked.
//
// Time-outs are kept here on the engine clock rather than by libcurl, so that a request's
// time-out follows the same clock as the rest of the frame.
#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/http/HttpTransport.h"

namespace engine {

class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void Poll() override;
    int ActiveCount() const override { return static_cast<int>(m_transfers.size()); }

    // Blocks until a transfer has news or the seconds have passed. For tests and tools that
    // have no frame loop to pace their polling; the game never calls it.
    void WaitForActivity(double seconds);

protected:
    void Start(WebRequest& request) override;
    void Cancel(WebRequest& request) override;

private:
    struct Transfer;

    void Finish(Transfer& transfer, CURLcode result);
    // Sends the transfer on to the redirect's target (an http or https URL).
    void FollowRedirect(Transfer& transfer, const std::string& location, long code);
    void FinishWith(Transfer& transfer, WebResponse response);
    void Release(Transfer& transfer);

    CURLM* m_multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
    // Finished easy handles kept for the next requests, so their caches carry over.
    std::vector<CURL*> m_idleHandles;
};

}  // namespace engine
