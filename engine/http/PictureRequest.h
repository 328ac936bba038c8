#pragma once
// A picture download: a GET whose answer is decoded (PNG or JPEG) into a texture. A network
// failure, an HTTP error status and data that is no picture are all errors, and give no
// texture. The answer is decoded once, the first time the result is asked for.
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/http/WebRequest.h"

namespace engine {

class PictureRequest {
public:
    explicit PictureRequest(std::string url) : m_request(std::move(url), HttpMethod::Get) {
        m_request.SetBodyLimit(WebRequest::kPictureBodyLimit);
    }

    // The underlying request, for a time-out or headers before sending and details after.
    WebRequest& webRequest() { return m_request; }
    const WebRequest& webRequest() const { return m_request; }

    WebRequestOperation& Send() { return m_request.Send(); }
    WebRequestOperation& Send(HttpTransport& transport) { return m_request.Send(transport); }
    bool isDone() const { return m_request.isDone(); }

    // Whether the download failed or its data is no picture; false until done.
    bool isError() const;
    // The failure's text, empty when there is none.
    std::string error() const;
    // The picture, null until done and on any error.
    TexturePtr texture() const;

private:
    void Decode() const;

    WebRequest m_request;
    mutable bool m_decoded = false;
    mutable TexturePtr m_texture;
};

}  // namespace engine
