/*
 * Turns a finished download into a texture on demand: isError and texture both go through Decode,
 * and error builds on isError.
 */
#include "engine/http/PictureRequest.h"

#include "engine/graphics/ImageCodec.h"

namespace engine {

void PictureRequest::Decode() const {
    if (m_decoded || !m_request.isDone()) {
        return;
    }
    // Set before decoding, so data that yields no texture is not decoded again on each query.
    m_decoded = true;
    if (!m_request.isNetworkError() && !m_request.isHttpError()) {
        m_texture = ImageCodec::Decode(m_request.data());
    }
}

bool PictureRequest::isError() const {
    if (!m_request.isDone()) {
        return false;
    }
    Decode();
    return m_texture == nullptr;
}

std::string PictureRequest::error() const {
    if (!isError()) {
        return {};
    }
    std::string webError = m_request.error();
    // An empty text here means an answer below 400 arrived, which leaves only the decoding to
    // blame.
    return webError.empty() ? kPictureDecodeErrorText : webError;
}

TexturePtr PictureRequest::texture() const {
    Decode();
    return m_texture;
}

}  // namespace engine
