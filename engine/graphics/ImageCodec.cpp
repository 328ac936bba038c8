#include "engine/graphics/ImageCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <iterator>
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

Texture::PixelBlock ImageCodec::DecodePixels(std::span<const std::uint8_t> bytes, int& width,
                                             int& height) {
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
    width = loaded->w;
    height = loaded->h;
    // A picture with alpha comes out of the decoder in the texture's own layout (RGBA32 is R,
    // G, B, A in byte order on every platform): its block is kept as it is, not copied.
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32 && loaded->pitch == loaded->w * 4) {
        return Texture::PixelBlock(static_cast<std::uint8_t*>(loaded->pixels),
                                   [loaded](std::uint8_t*) { SDL_FreeSurface(loaded); });
    }
    // Any other layout (a palette, no alpha) is converted once, straight into the texture's
    // block: a plain copy, alpha taken as it is, not blended over what the block held.
    std::size_t size = static_cast<std::size_t>(loaded->w) * loaded->h * 4;
    Texture::PixelBlock pixels(new std::uint8_t[size], std::default_delete<std::uint8_t[]>());
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), loaded->w, loaded->h, 32,
                                                             loaded->w * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
    bool copied = target != nullptr && SDL_BlitSurface(loaded, nullptr, target, nullptr) == 0;
    SDL_FreeSurface(target);
    SDL_FreeSurface(loaded);
    return copied ? pixels : nullptr;
}

TexturePtr ImageCodec::Decode(std::span<const std::uint8_t> bytes) {
    int width = 0;
    int height = 0;
    Texture::PixelBlock pixels = DecodePixels(bytes, width, height);
    if (!pixels) {
        return nullptr;
    }
    return std::make_shared<Texture>(width, height, std::move(pixels));
}

std::optional<std::pair<int, int>> ImageCodec::PngSize(std::span<const std::uint8_t> start) {
    // The signature, then the header chunk: its length (13), "IHDR", width and height.
    static constexpr std::uint8_t kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (start.size() < 24 || !std::equal(std::begin(kStart), std::end(kStart), start.begin())) {
        return std::nullopt;
    }
    auto number = [&](std::size_t at) {
        return (std::uint32_t(start[at]) << 24) | (std::uint32_t(start[at + 1]) << 16) |
               (std::uint32_t(start[at + 2]) << 8) | std::uint32_t(start[at + 3]);
    };
    std::uint32_t width = number(16);
    std::uint32_t height = number(20);
    // PNG allows up to 2^31 - 1 a side; a picture of no pixels is no picture.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) {
        return std::nullopt;
    }
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const Texture& texture) {
    std::vector<std::uint8_t> bytes;
    std::span<const std::uint8_t> pixels = texture.Pixels();
    if (texture.width <= 0 || texture.height <= 0 ||
        pixels.size() < static_cast<size_t>(texture.width) * texture.height * 4) {
        return bytes;
    }
    // SDL only reads the pixels here, the cast is for its C signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels.data()), texture.width, texture.height, 32,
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
