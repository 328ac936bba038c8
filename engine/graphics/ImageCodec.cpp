#include "engine/graphics/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <limits>

namespace engine {

namespace {

// A write-only SDL stream that appends to a byte vector, so PNG encoding needs no file.
struct ByteSink {
    std::vector<std::uint8_t>* bytes;
    Sint64 position = 0;
};

ByteSink* SinkOf(SDL_RWops* stream) {
    return static_cast<ByteSink*>(stream->hidden.unknown.data1);
}

Sint64 SDLCALL SinkSize(SDL_RWops* stream) {
    return static_cast<Sint64>(SinkOf(stream)->bytes->size());
}

Sint64 SDLCALL SinkSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    ByteSink* sink = SinkOf(stream);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) {
        base = sink->position;
    } else if (whence == RW_SEEK_END) {
        base = static_cast<Sint64>(sink->bytes->size());
    }
    Sint64 target = base + offset;
    if (target < 0) {
        return -1;
    }
    sink->position = target;
    return target;
}

size_t SDLCALL SinkRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

size_t SDLCALL SinkWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    ByteSink* sink = SinkOf(stream);
    size_t length = size * count;
    size_t end = static_cast<size_t>(sink->position) + length;
    if (sink->bytes->size() < end) {
        sink->bytes->resize(end);
    }
    if (length > 0) {
        std::memcpy(sink->bytes->data() + sink->position, data, length);
    }
    sink->position = static_cast<Sint64>(end);
    return count;
}

int SDLCALL SinkClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

SDL_RWops* OpenSink(ByteSink& sink) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return nullptr;
    }
    stream->size = SinkSize;
    stream->seek = SinkSeek;
    stream->read = SinkRead;
    stream->write = SinkWrite;
    stream->close = SinkClose;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &sink;
    return stream;
}

}  // namespace

TexturePtr ImageCodec::Decode(std::span<const std::uint8_t> bytes) {
    // SDL measures memory streams in int.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        return nullptr;
    }
    const char* type = nullptr;
    if (IMG_isPNG(source)) {
        type = "PNG";
    } else if (IMG_isJPG(source)) {
        type = "JPG";
    }
    if (type == nullptr) {
        SDL_RWclose(source);
        return nullptr;
    }
    SDL_Surface* loaded = IMG_LoadTyped_RW(source, 1, type);
    if (loaded == nullptr) {
        return nullptr;
    }
    // The decoded surface is converted straight into the texture's pixels (RGBA32 is R, G, B,
    // A in byte order on every platform, which is the Texture layout), so a full-screen picture
    // costs the decoder's buffer and the texture, not a third copy between them.
    auto texture = std::make_shared<Texture>(loaded->w, loaded->h);
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormatFrom(texture->pixels.data(), texture->width, texture->height,
                                           32, texture->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (target == nullptr) {
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    // A plain copy: alpha is taken as it is, not blended over the empty texture.
    SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
    bool copied = SDL_BlitSurface(loaded, nullptr, target, nullptr) == 0;
    SDL_FreeSurface(target);
    SDL_FreeSurface(loaded);
    if (!copied) {
        return nullptr;
    }
    return texture;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const Texture& texture) {
    std::vector<std::uint8_t> bytes;
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.pixels.size() < static_cast<size_t>(texture.width) * texture.height * 4) {
        return bytes;
    }
    // SDL only reads the pixels here, the cast is for its C signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(texture.pixels.data()), texture.width, texture.height, 32,
        texture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return bytes;
    }
    ByteSink sink{&bytes};
    SDL_RWops* stream = OpenSink(sink);
    int result = stream != nullptr ? IMG_SavePNG_RW(surface, stream, 1) : -1;
    SDL_FreeSurface(surface);
    if (result != 0) {
        bytes.clear();
    }
    return bytes;
}

}  // namespace engine
