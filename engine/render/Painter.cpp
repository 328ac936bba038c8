/*
 * Collects a frame's drawing calls as ops between Begin and End, and End then plays them onto the
 * target through SDL or by blending pixels itself. Screen positions become target pixels while
 * recording, and vertices, indices and quads go into shared buffers that the ops point into by
 * offset. Begin keeps the last frame's ops, so that on a target which keeps its pixels End can
 * compare signatures and draw again just the rectangles that changed. Uploads, stretched copies
 * and gradient pictures are made when an op that shows them is drawn, and End drops those long
 * unused.
 */
#include "engine/render/Painter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/log/Log.h"
#include "engine/math/Color32.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Signature.h"

// Sections:
//   helpers         colours, tints, shapes and rectangles
//   the frame       Begin, End, the damage of a frame and drawing its ops
//   recording       the drawing calls, each recorded as ops
//   pictures        uploads and the stretched and tinted copies of software targets

namespace engine {

namespace {

// ---- helpers

// Textures not drawn for this many frames are released; a screen that comes back after that
// uploads its pictures again.
constexpr int kUnusedFramesBeforeRelease = 600;
// Stretched and tinted copies go sooner: a picture that is being resized or faded (a tween)
// makes a new one every frame.
constexpr int kUnusedFramesBeforeScaledRelease = 2;
// Such copies are made only up to this many pixels; a larger picture is stretched and tinted as
// it is drawn.
constexpr int kLargestScaledCopy = 1080 * 1920;
// Bounds are widened by this many pixels all round, so that SDL's own rounding of a drawing's
// edges always stays inside them.
constexpr int kBoundsMargin = 2;
// Beyond this many separate rectangles, or this share of the target, a frame is drawn whole.
constexpr std::size_t kMostDamagedRectangles = 24;
constexpr double kLargestDamagedShare = 0.6;
// A gradient over the whole target is drawn in bands of this many rows: SDL's software renderer
// blends a triangle through a picture of its own the size of the part it draws, which for the
// whole sky is as large as the target itself.
constexpr int kBandRows = 128;
// How many quads of a batch ahead of the one being blended have their target rows fetched.
constexpr std::uint32_t kQuadsAhead = 4;

SDL_Color ToSdl(Color color) {
    Color32 bytes(color);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

void SetTint(SDL_Texture* texture, SDL_Color tint) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

// Multiplies every pixel of an ARGB8888 surface by the colour, as SDL's colour and alpha
// modulation would when it is drawn.
void Tint(SDL_Surface& surface, Uint32 argb) {
    Uint32 a = argb >> 24;
    Uint32 r = (argb >> 16) & 0xFF;
    Uint32 g = (argb >> 8) & 0xFF;
    Uint32 b = argb & 0xFF;
    for (int y = 0; y < surface.h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            Uint32 pixel = row[x];
            // Division by 255 rounds down: a channel of 200 under a tint of 128 gives 25600 / 255
            // = 100. The colour is not multiplied by the alpha here, since SDL blends the copy by
            // its alpha when it is drawn.
            Uint32 pa = ((pixel >> 24) * a) / 255;
            Uint32 pr = (((pixel >> 16) & 0xFF) * r) / 255;
            Uint32 pg = (((pixel >> 8) & 0xFF) * g) / 255;
            Uint32 pb = ((pixel & 0xFF) * b) / 255;
            row[x] = (pa << 24) | (pr << 16) | (pg << 8) | pb;
        }
    }
}

// x / 255 for x up to 255 * 255, as SDL's blitters divide.
Uint32 Share(Uint32 x) {
    // 32897 / 2^23 is a hair above 1 / 255, enough to land on the same whole number as the
    // division in this range: 254 gives 0, 255 gives 1 and 65025 gives 255. The largest product,
    // 65025 * 32897 = 2,139,127,425, still fits 32 bits.
    return (x * 32897u) >> 23;
}

// An ARGB pixel times the tint, its colour premultiplied by its alpha.
Uint32 Tinted(Uint32 pixel, SDL_Color tint) {
    // A clear pixel stays clear whatever the tint; a sprite's corners are mostly such.
    if ((pixel >> 24) == 0) {
        return 0;
    }
    // The colour is tinted first and then multiplied by the final alpha, so no channel ends above
    // the alpha, which Over relies on. White at half alpha, 0x80FFFFFF, with a white tint becomes
    // 0x80808080.
    Uint32 alpha = Share((pixel >> 24) * tint.a);
    Uint32 red = Share(Share(((pixel >> 16) & 0xFF) * tint.r) * alpha);
    Uint32 green = Share(Share(((pixel >> 8) & 0xFF) * tint.g) * alpha);
    Uint32 blue = Share(Share((pixel & 0xFF) * tint.b) * alpha);
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

// A premultiplied pixel over what lies below, as SDL's blend puts it; red and blue below are
// scaled together, a byte apart in one word.
Uint32 Over(Uint32 pixel, Uint32 below) {
    // What is left for the pixel below: 0x80808080 over opaque black leaves rest = 127, the cover
    // below becomes 127 and the sum is 0xFF808080. A channel of the pixel is at most its alpha and
    // the share from below at most rest, so the final addition cannot carry from one byte into the
    // next.
    Uint32 rest = 255 - (pixel >> 24);
    // Each product is at most 255 * 255 = 65025, which fits 16 bits, so blue cannot spill into
    // red.
    Uint32 redBlue = (below & 0x00FF00FFu) * rest;
    redBlue = (Share(redBlue >> 16) << 16) | Share(redBlue & 0xFFFFu);
    Uint32 green = Share(((below >> 8) & 0xFF) * rest);
    Uint32 cover = Share((below >> 24) * rest);
    return pixel + ((cover << 24) | redBlue | (green << 8));
}

bool Near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

// Whether the quad is an upright rectangle, not turned or mirrored, which SDL copies fastest.
bool IsUpright(const Quad& quad) {
    // Corners run bottom left, bottom right, top right, top left, with y growing upwards. The
    // strict comparisons also turn down a quad of no width or height, which then goes the way of a
    // turned one.
    return Near(quad[0].y, quad[1].y) && Near(quad[1].x, quad[2].x) && Near(quad[2].y, quad[3].y) &&
           Near(quad[3].x, quad[0].x) && quad[1].x > quad[0].x && quad[3].y > quad[0].y;
}

SDL_Rect Widened(int left, int top, int right, int bottom) {
    return {left - kBoundsMargin, top - kBoundsMargin, right - left + 2 * kBoundsMargin,
            bottom - top + 2 * kBoundsMargin};
}

SDL_Rect BoundsOf(const SDL_FRect& rect) {
    // Rounds outwards, so a partly covered pixel counts: from 10.4 to 15.6 the drawing touches 10
    // to 16, and with the margin the bounds run from 8 to 18.
    return Widened(static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                   static_cast<int>(std::ceil(rect.x + rect.w)),
                   static_cast<int>(std::ceil(rect.y + rect.h)));
}

// A sprite rect in whole texture pixels.
SDL_Rect PixelsOf(const SpriteRect& source) {
    return {static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
            static_cast<int>(std::lround(source.width)),
            static_cast<int>(std::lround(source.height))};
}

// Rectangles that merely touch do not overlap, so neighbours that share an edge stay separate in
// MergeOverlapping.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// Merges rectangles that overlap until none do, so that no pixel is drawn twice.
void MergeOverlapping(std::vector<SDL_Rect>& rects) {
    // After a merge the search starts again, since the grown rectangle may now reach ones that
    // were already passed. Each merge removes a rectangle, so the loop ends. The union can also
    // take in pixels that neither rectangle held, which are then drawn again too.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (Overlap(rects[i], rects[j])) {
                    rects[i] = Union(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
}

}  // namespace

std::size_t Painter::ScaledKeyHash::operator()(const ScaledKey& key) const {
    std::size_t hash = 0;
    for (int part : {key.x, key.y, key.width, key.height, key.targetWidth, key.targetHeight}) {
        hash = hash * 1000003u + static_cast<std::size_t>(part);
    }
    hash = hash * 1000003u + key.tint;
    return hash;
}

std::uint64_t Painter::NewContentId() {
    // One counter serves all painters, and the first id is 1: 0 is what fills, clears and
    // untextured quads pass to Record.
    static std::uint64_t next = 0;
    return ++next;
}

Painter::Painter(RenderTarget& target, DrawnFrames frames)
    : m_target(target), m_frames(frames), m_keepScaledCopies(target.software()) {}

// The textures belong to the target's renderer, which destroys them with itself, so the painter
// has to go before the target does.
Painter::~Painter() {
    for (auto& [key, uploaded] : m_textures) {
        Release(uploaded);
    }
    for (auto& [key, gradient] : m_gradients) {
        SDL_DestroyTexture(gradient.texture);
    }
}

// ---- the frame

void Painter::Begin(int screenWidth, int screenHeight) {
    ++m_frame;
    m_screenHeight = static_cast<float>(std::max(screenHeight, 1));
    // Target pixels for one screen pixel: a target 540 wide showing a screen 1080 wide gives 0.5.
    // The maximum with 1 keeps a screen of no size from dividing by zero.
    m_scaleX = static_cast<float>(m_target.width()) / static_cast<float>(std::max(screenWidth, 1));
    m_scaleY = static_cast<float>(m_target.height()) / m_screenHeight;
    m_clips.clear();
    // The swap hands last frame's ops to Damage and lets both lists keep their memory. Of the
    // buffers the quads alone are kept as well, because AddChangedQuads compares them one by one;
    // for meshes the signature already covers the contents.
    m_lastOps.swap(m_ops);
    m_ops.clear();
    m_xy.clear();
    m_uv.clear();
    m_colors.clear();
    m_indices.clear();
    m_lastQuads.swap(m_quads);
    m_quads.clear();
}

void Painter::End() {
    const long long whole = static_cast<long long>(m_target.width()) * m_target.height();
    if (!m_target.keepsPixels() || !m_lastFrameDrawn) {
        DrawOps(nullptr);
        m_drawnPixels = whole;
    } else {
        // No change gives an empty list: nothing is drawn and the drawn area is 0.
        std::vector<SDL_Rect> damage = Damage();
        long long area = 0;
        for (const SDL_Rect& rect : damage) {
            area += static_cast<long long>(rect.w) * rect.h;
        }
        if (damage.size() > kMostDamagedRectangles ||
            static_cast<double>(area) > kLargestDamagedShare * static_cast<double>(whole)) {
            DrawOps(nullptr);
            area = whole;
        } else {
            // Damage returns rectangles that do not overlap when there are few enough to get here.
            // That matters, because a translucent drawing played twice over the same pixels would
            // come out too dense.
            for (const SDL_Rect& rect : damage) {
                DrawOps(&rect);
            }
        }
        m_drawnPixels = area;
    }
    m_lastFrameDrawn = true;
    SetClip(nullptr);
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        Uploaded& uploaded = it->second;
        // The weak reference tells that the texture itself is gone. Otherwise a picture last
        // recorded in frame 100 stays through frame 700 and is released at the end of frame 701.
        if (uploaded.source.expired() ||
            m_frame - uploaded.lastFrame > kUnusedFramesBeforeRelease) {
            Release(uploaded);
            it = m_textures.erase(it);
            continue;
        }
        for (auto scaled = uploaded.scaled.begin(); scaled != uploaded.scaled.end();) {
            if (m_frame - scaled->second.lastFrame > kUnusedFramesBeforeScaledRelease) {
                SDL_DestroyTexture(scaled->second.texture);
                scaled = uploaded.scaled.erase(scaled);
            } else {
                ++scaled;
            }
        }
        ++it;
    }
    std::erase_if(m_gradients, [this](auto& entry) {
        if (m_frame - entry.second.lastFrame <= kUnusedFramesBeforeScaledRelease) {
            return false;
        }
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    m_clips.clear();
}

// Narrows a changed batch of quads to the squares that differ. It answers false when the two ops
// cannot be paired quad by quad or too many differ, and Damage then takes the full bounds of both;
// damage is left untouched in that case.
bool Painter::AddChangedQuads(const Op& now, const Op& before,
                              std::vector<SDL_Rect>& damage) const {
    if (now.kind != Op::Kind::Quads || before.kind != Op::Kind::Quads ||
        now.settings != before.settings || now.vertexCount != before.vertexCount) {
        return false;
    }
    const SDL_Rect target{0, 0, m_target.width(), m_target.height()};
    std::vector<SDL_Rect> changed;
    for (std::uint32_t i = 0; i < now.vertexCount; ++i) {
        const BlendedQuad& quad = m_quads[now.firstVertex + i];
        const BlendedQuad& last = m_lastQuads[before.firstVertex + i];
        // Quads are compared by their place in the batch, so taking out the first and adding one
        // at the end shifts all the others and can show them as changed.
        if (std::memcmp(&quad, &last, sizeof quad) == 0) {
            continue;
        }
        // Beyond a few, the batch's bounds serve as well and cost less to merge.
        if (changed.size() + 2 > kMostDamagedRectangles / 2) {
            // The limit is 24 / 2 = 12 rectangles: six changed quads fit, with two places each,
            // and a seventh gives up.
            return false;
        }
        // The old place has to be drawn again to uncover what lay beneath, the new one to show the
        // quad. The clip is part of settings, which are equal here, so now.clip holds for both.
        for (const SDL_Rect& to : {quad.to, last.to}) {
            SDL_Rect rect = Widened(to.x, to.y, to.x + to.w, to.y + to.h);
            if ((!now.clipped || SDL_IntersectRect(&rect, &now.clip, &rect)) &&
                SDL_IntersectRect(&rect, &target, &rect)) {
                changed.push_back(rect);
            }
        }
    }
    damage.insert(damage.end(), changed.begin(), changed.end());
    return true;
}

// Compares the two op lists by signature, skipping what matches at the front and at the back. From
// A B C to A X B C the prefix is 1 and the suffix 2, so X alone is damaged. Of the last ops
// nothing but plain values may be read: their uploaded entries may have been erased since.
std::vector<SDL_Rect> Painter::Damage() const {
    std::vector<SDL_Rect> damage;
    auto add = [&damage](const Op& op) { damage.push_back(op.bounds); };
    const std::size_t now = m_ops.size();
    const std::size_t before = m_lastOps.size();
    std::size_t prefix = 0;
    while (prefix < now && prefix < before &&
           m_ops[prefix].signature == m_lastOps[prefix].signature) {
        ++prefix;
    }
    // The suffix stops short of the prefix, so that no op is counted twice: from A A to A A A the
    // prefix is 2, the suffix 0, and the third A is left as the change.
    std::size_t suffix = 0;
    while (suffix < now - prefix && suffix < before - prefix &&
           m_ops[now - 1 - suffix].signature == m_lastOps[before - 1 - suffix].signature) {
        ++suffix;
    }
    if (now - prefix - suffix == before - prefix - suffix) {
        // The same number of drawings between: those that changed, each where it was and where
        // it is.
        for (std::size_t i = prefix; i < now - suffix; ++i) {
            if (m_ops[i].signature != m_lastOps[i].signature &&
                !AddChangedQuads(m_ops[i], m_lastOps[i], damage)) {
                add(m_ops[i]);
                add(m_lastOps[i]);
            }
        }
    } else {
        for (std::size_t i = prefix; i < now - suffix; ++i) {
            add(m_ops[i]);
        }
        for (std::size_t i = prefix; i < before - suffix; ++i) {
            add(m_lastOps[i]);
        }
    }
    // A rectangle that cuts a drawing which cannot be cut grows to hold all of it, until no
    // rectangle cuts one.
    for (bool grown = true; grown && damage.size() <= kMostDamagedRectangles;) {
        // A grown rectangle may run into another, so they are merged again on each pass. Past 24
        // rectangles the loop is left, since End draws the whole frame then.
        MergeOverlapping(damage);
        grown = false;
        for (const Op& op : m_ops) {
            if (op.cuttable) {
                continue;
            }
            for (SDL_Rect& rect : damage) {
                if (Overlap(rect, op.bounds) && !Contains(rect, op.bounds)) {
                    rect = Union(rect, op.bounds);
                    grown = true;
                }
            }
        }
    }
    return damage;
}

void Painter::DrawOps(const SDL_Rect* limit) {
    for (std::size_t i = 0; i < m_ops.size(); ++i) {
        const Op& op = m_ops[i];
        if (limit == nullptr || Overlap(op.bounds, *limit)) {
            Execute(op, limit);
        }
        // A target drawn once holds a picture only while the drawings that show it are drawn.
        if (m_frames == DrawnFrames::One && op.uploaded != nullptr &&
            op.uploaded->lastOp == static_cast<int>(i)) {
            // Record noted the last op that shows the picture. SDL may still hold queued drawings
            // of it, so they are carried out before its textures are destroyed.
            SDL_RenderFlush(m_target.renderer());
            Release(*op.uploaded);
        }
    }
}

// Mirrors the renderer's clip to save SDL calls that change nothing. The mirror holds as long as
// the target's renderer gets its clip through here and nowhere else during a frame.
void Painter::SetClip(const SDL_Rect* clip) {
    if (clip == nullptr ? !m_clipSet : m_clipSet && SDL_RectEquals(clip, &m_clipRect)) {
        return;
    }
    m_clipSet = clip != nullptr;
    if (clip != nullptr) {
        m_clipRect = *clip;
    }
    SDL_RenderSetClipRect(m_target.renderer(), clip);
}

void Painter::Execute(const Op& op, const SDL_Rect* limit) {
    SDL_Renderer* renderer = m_target.renderer();
    if (op.kind == Op::Kind::Clear) {
        SDL_SetRenderDrawColor(renderer, op.color.r, op.color.g, op.color.b, op.color.a);
        // SDL_RenderClear ignores the clip and would wipe the whole target, so a damaged rectangle
        // is filled instead. The op's own clip is not looked at, as Record sets none for a clear.
        if (limit == nullptr) {
            SDL_RenderClear(renderer);
            return;
        }
        // A clear writes its colour as it is, whatever lay there, as the clear of the whole
        // target does.
        SetClip(limit);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, limit);
        // Fills do not set a mode of their own, so blending has to be put back for them.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Rect clip = op.clip;
    const SDL_Rect* within = op.clipped ? &clip : nullptr;
    // Narrows the op's clip to the damaged rectangle. In the last branch within already points at
    // clip, which receives the intersection; when nothing remains the op ends here, before its
    // picture is uploaded.
    if (limit != nullptr) {
        if (within == nullptr) {
            clip = *limit;
            within = &clip;
        } else if (!SDL_IntersectRect(&op.clip, limit, &clip)) {
            return;
        }
    }
    SDL_Texture* texture = op.uploaded != nullptr ? TextureOf(*op.uploaded) : op.texture;
    if (op.uploaded != nullptr && texture == nullptr) {
        return;  // a picture that cannot be uploaded shows nothing
    }
    SetClip(within);
    switch (op.kind) {
        case Op::Kind::Clear:
            break;
        case Op::Kind::Fill:
            SDL_SetRenderDrawColor(renderer, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRectF(renderer, &op.toF);
            break;
        case Op::Kind::Copy:
            SetTint(texture, op.color);
            SDL_RenderCopy(renderer, texture, &op.from, &op.to);
            break;
        case Op::Kind::CopyScaled:
            if (SDL_Texture* copy = ScaledCopy(*op.uploaded, op.key)) {
                SDL_RenderCopy(renderer, copy, nullptr, &op.to);
                break;
            }
            // No copy could be made: the picture is stretched and tinted as it is drawn.
            [[fallthrough]];
        case Op::Kind::CopyF:
            SetTint(texture, op.color);
            SDL_RenderCopyF(renderer, texture, &op.from, &op.toF);
            break;
        case Op::Kind::Gradient: {
            auto found = m_gradients.find(op.gradient);
            if (found != m_gradients.end() && found->second.texture == nullptr &&
                op.paintGradient) {
                found->second.texture = PaintGradient(op);
            }
            if (found != m_gradients.end() && found->second.texture != nullptr) {
                // The picture has the target's size, so the copy lands one to one and the clip
                // alone decides how much of it is written.
                SDL_RenderCopy(renderer, found->second.texture, nullptr, nullptr);
                break;
            }
            [[fallthrough]];
        }
        case Op::Kind::Geometry:
            if (op.kind == Op::Kind::Gradient) {
                DrawInBands(within, [&](const SDL_Rect* band) {
                    SetClip(band);
                    DrawGeometry(renderer, texture, op);
                });
                SetClip(within);
            } else {
                DrawGeometry(renderer, texture, op);
            }
            break;
        case Op::Kind::Quads:
            BlendQuads(texture, op, within);
            break;
    }
}

void Painter::BlendQuads(SDL_Texture* texture, const Op& op, const SDL_Rect* clip) {
    // Not null here: DrawQuads records this kind of op just for a target with an ARGB8888 surface,
    // which is why its pixels can be read as 32-bit words.
    SDL_Surface* surface = m_target.surface();
    // What SDL was asked to draw before lands first.
    SDL_RenderFlush(m_target.renderer());
    SDL_Rect area{0, 0, surface->w, surface->h};
    if (clip != nullptr && !SDL_IntersectRect(clip, &area, &area)) {
        return;
    }
    const Uint32* pixels = nullptr;
    int pitch = 0;
    if (texture != nullptr) {
        void* locked = nullptr;
        if (SDL_LockTexture(texture, nullptr, &locked, &pitch) != 0) {
            return;
        }
        pixels = static_cast<const Uint32*>(locked);
    }
    const SDL_Rect& from = op.from;
    std::vector<Uint32>& table = m_sourceTable;
    const std::uint32_t end = op.firstVertex + op.vertexCount;
    // Particles lie all over a target far larger than the caches, each row of a quad on lines
    // of its own: the rows of the quads a few ahead are asked for while this one is blended,
    // so that their reads wait together rather than one after another.
    auto prefetch = [&](std::uint32_t i) {
        SDL_Rect ahead;
        if (i >= end || !SDL_IntersectRect(&m_quads[i].to, &area, &ahead)) {
            return;
        }
        for (int y = ahead.y; y < ahead.y + ahead.h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                                  y * surface->pitch);
            __builtin_prefetch(row + ahead.x, 1);
            __builtin_prefetch(row + ahead.x + ahead.w - 1, 1);
        }
    };
    for (std::uint32_t i = op.firstVertex; i < std::min(end, op.firstVertex + kQuadsAhead); ++i) {
        prefetch(i);
    }
    for (std::uint32_t i = op.firstVertex; i < end; ++i) {
        prefetch(i + kQuadsAhead);
        const BlendedQuad& quad = m_quads[i];
        SDL_Rect drawn;
        // Rounding can leave a quad with no width or height, for example from 10.1 to 10.4; it
        // must be passed over before the steps below divide by that size.
        if (quad.to.w <= 0 || quad.to.h <= 0 || !SDL_IntersectRect(&quad.to, &area, &drawn)) {
            continue;
        }
        const SDL_Color& tint = quad.color;
        if (pixels == nullptr) {
            // A plain square: one colour over every pixel.
            Uint32 colour = Tinted(0xFFFFFFFFu, tint);
            for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
                for (int x = drawn.x; x < drawn.x + drawn.w; ++x) {
                    row[x] = Over(colour, row[x]);
                }
            }
            continue;
        }
        // The source rect tinted once, when it has fewer pixels than the drawn square.
        bool tabled = from.w * from.h <= drawn.w * drawn.h;
        // A 16 by 16 source over a drawn 32 by 32 square is tinted 256 times rather than 1024. The
        // table is a member so that its memory serves the next quad, and it is filled anew because
        // the tint may differ.
        if (tabled) {
            table.resize(static_cast<std::size_t>(from.w) * from.h);
            for (int y = 0; y < from.h; ++y) {
                const auto* source = reinterpret_cast<const Uint32*>(
                    reinterpret_cast<const Uint8*>(pixels) + (from.y + y) * pitch);
                for (int x = 0; x < from.w; ++x) {
                    table[static_cast<std::size_t>(y) * from.w + x] =
                        Tinted(source[from.x + x], tint);
                }
            }
        }
        // The nearest source pixel to each target pixel's centre, in 16.16 fixed point; the
        // columns are the same on every row.
        Uint32 stepX = (static_cast<Uint32>(from.w) << 16) / static_cast<Uint32>(quad.to.w);
        // Both steps work alike: a source 8 pixels wide drawn 4 wide has a step of 2.0, or 131072,
        // and starting half a step in picks columns 1, 3, 5 and 7. The step is rounded down, so
        // the index stays below the source size. The shift needs source sizes under 65536 to fit
        // 32 bits.
        Uint32 stepY = (static_cast<Uint32>(from.h) << 16) / static_cast<Uint32>(quad.to.h);
        std::vector<int>& columns = m_sourceColumns;
        columns.resize(static_cast<std::size_t>(drawn.w));
        // Counted from the quad's own left edge and not from the drawn part, so a square cut by
        // the clip shows the same pixels as a whole one.
        for (int x = 0; x < drawn.w; ++x) {
            columns[static_cast<std::size_t>(x)] = static_cast<int>(
                (static_cast<Uint32>(drawn.x + x - quad.to.x) * stepX + stepX / 2) >> 16);
        }
        for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                                  y * surface->pitch) +
                        drawn.x;
            int sourceY =
                static_cast<int>((static_cast<Uint32>(y - quad.to.y) * stepY + stepY / 2) >> 16);
            if (tabled) {
                const Uint32* tableRow = table.data() + static_cast<std::size_t>(sourceY) * from.w;
                for (int x = 0; x < drawn.w; ++x) {
                    Uint32 colour = tableRow[columns[static_cast<std::size_t>(x)]];
                    if ((colour >> 24) != 0) {
                        row[x] = Over(colour, row[x]);
                    }
                }
                continue;
            }
            const auto* sourceRow =
                reinterpret_cast<const Uint32*>(reinterpret_cast<const Uint8*>(pixels) +
                                                (from.y + sourceY) * pitch) +
                from.x;
            for (int x = 0; x < drawn.w; ++x) {
                Uint32 colour = Tinted(sourceRow[columns[static_cast<std::size_t>(x)]], tint);
                if ((colour >> 24) != 0) {
                    row[x] = Over(colour, row[x]);
                }
            }
        }
    }
    if (texture != nullptr) {
        SDL_UnlockTexture(texture);
    }
}

// Indices count from the op's own first vertex, since the arrays are passed from that point on:
// with firstVertex 3, the positions start at m_xy[6]. The vertex colours carry the tint, so a
// modulation left by an earlier copy is set back to white first.
void Painter::DrawGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const Op& op) {
    if (texture != nullptr) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometryRaw(renderer, texture, m_xy.data() + op.firstVertex * 2, sizeof(float) * 2,
                          reinterpret_cast<const SDL_Color*>(m_colors.data() + op.firstVertex * 4),
                          4, m_uv.data() + op.firstVertex * 2, sizeof(float) * 2,
                          static_cast<int>(op.vertexCount), m_indices.data() + op.firstIndex,
                          static_cast<int>(op.indexCount), sizeof(int));
}

void Painter::DrawInBands(const SDL_Rect* within,
                          const std::function<void(const SDL_Rect* band)>& draw) const {
    SDL_Rect area{0, 0, m_target.width(), m_target.height()};
    if (within != nullptr && !SDL_IntersectRect(within, &area, &area)) {
        return;
    }
    // 1000 rows make seven bands of 128 and a last one of 104.
    for (int top = area.y; top < area.y + area.h; top += kBandRows) {
        SDL_Rect band{area.x, top, area.w, std::min(kBandRows, area.y + area.h - top)};
        draw(&band);
    }
}

SDL_Texture* Painter::PaintGradient(const Op& op) {
    // Drawn by a software renderer of its own onto a transparent picture, as the target's
    // renderer would draw it: an opaque fill writes the same pixels whatever lay below, and the
    // picture is copied over the target as it is.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, m_target.width(), m_target.height(),
                                                          32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    SDL_Texture* texture = nullptr;
    if (renderer != nullptr) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        DrawInBands(nullptr, [&](const SDL_Rect* band) {
            SDL_RenderSetClipRect(renderer, band);
            DrawGeometry(renderer, nullptr, op);
        });
        // The drawing has to reach the surface before its renderer goes and the surface is read.
        SDL_RenderFlush(renderer);
        SDL_DestroyRenderer(renderer);
        texture = SDL_CreateTextureFromSurface(m_target.renderer(), surface);
    }
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
    return texture;
}

// ---- recording

void Painter::Record(Op op, SDL_Rect bounds, std::uint64_t contentId) {
    const SDL_Rect target{0, 0, m_target.width(), m_target.height()};
    // A clear covers the target whatever clip is pushed. For the rest the clip is rounded outwards
    // to whole pixels, 10.2 to 20.5 becoming 10 to 21. The screen's y grows upwards and the
    // target's downwards, so the top comes from yMax.
    if (op.kind != Op::Kind::Clear && !m_clips.empty()) {
        const Rect& clip = m_clips.back();
        int left = static_cast<int>(std::floor(ToTargetX(clip.xMin())));
        int top = static_cast<int>(std::floor(ToTargetY(clip.yMax())));
        int right = static_cast<int>(std::ceil(ToTargetX(clip.xMax())));
        int bottom = static_cast<int>(std::ceil(ToTargetY(clip.yMin())));
        op.clipped = true;
        op.clip = {left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
        if (!SDL_IntersectRect(&bounds, &op.clip, &bounds)) {
            return;
        }
    }
    // Nothing of it can be seen, so no op is added. Vertices or quads already appended stay in
    // their buffers, without an op that refers to them.
    if (!SDL_IntersectRect(&bounds, &target, &op.bounds)) {
        return;
    }
    Signature signature;
    // The signature has to cover whatever affects the op's pixels: a field left out could change
    // without the op being drawn again, and old pixels would stay on the target. Textures are told
    // apart by contentId, not by their address.
    signature.Add(op.kind).Add(op.color).Add(contentId).Add(op.from).Add(op.to).Add(op.toF);
    signature.Add(op.key.x).Add(op.key.y).Add(op.key.width).Add(op.key.height);
    signature.Add(op.key.targetWidth).Add(op.key.targetHeight).Add(op.key.tint);
    signature.Add(op.clipped).Add(op.clip);
    // Taken before the quads are added, so that AddChangedQuads can see that two batches differ in
    // their quads alone.
    op.settings = signature.value();
    if (op.kind == Op::Kind::Quads) {
        signature.AddBytes(m_quads.data() + op.firstVertex, op.vertexCount * sizeof(BlendedQuad));
    }
    if (op.kind == Op::Kind::Geometry || op.kind == Op::Kind::Gradient) {
        // The contents are hashed and not their offsets, so a drawing still matches when an
        // earlier one added vertices and moved it along the buffer.
        signature.AddBytes(m_xy.data() + op.firstVertex * 2, op.vertexCount * 2 * sizeof(float));
        signature.AddBytes(m_uv.data() + op.firstVertex * 2, op.vertexCount * 2 * sizeof(float));
        signature.AddBytes(m_colors.data() + op.firstVertex * 4, op.vertexCount * 4);
        signature.AddBytes(m_indices.data() + op.firstIndex, op.indexCount * sizeof(int));
    }
    op.signature = signature.value();
    if (op.uploaded != nullptr) {
        // The index this op is about to get; later ops with the same picture overwrite it, so
        // DrawOps finds the last one.
        op.uploaded->lastOp = static_cast<int>(m_ops.size());
    }
    m_ops.push_back(op);
}

void Painter::Clear(Color color) {
    Op op;
    op.kind = Op::Kind::Clear;
    op.color = ToSdl(color);
    Record(op, {0, 0, m_target.width(), m_target.height()}, 0);
}

void Painter::FillQuad(const Quad& quad, Color color) {
    if (ClippedAway() || color.a <= 0.0f) {
        return;
    }
    if (IsUpright(quad)) {
        Op op;
        op.kind = Op::Kind::Fill;
        op.color = ToSdl(color);
        op.toF = OnTarget(quad);
        Record(op, BoundsOf(op.toF), 0);
        return;
    }
    PaintVertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] = {quad[i], {}, color};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(nullptr, vertices, kIndices);
}

void Painter::FillVerticalGradient(const Quad& quad, Color bottom, Color top) {
    PaintVertex vertices[4] = {
        {quad[0], {}, bottom}, {quad[1], {}, bottom}, {quad[2], {}, top}, {quad[3], {}, top}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // A sky: opaque, and over the whole target with a pixel to spare, so that every pixel it
    // writes is its own.
    bool opaque = ToSdl(bottom).a == 255 && ToSdl(top).a == 255;
    bool whole = IsUpright(quad) && ToTargetX(quad[0].x) <= -1.0f &&
                 ToTargetX(quad[1].x) >= m_target.width() + 1.0f && ToTargetY(quad[3].y) <= -1.0f &&
                 ToTargetY(quad[0].y) >= m_target.height() + 1.0f;
    if (m_keepScaledCopies && opaque && whole && !ClippedAway()) {
        RecordGeometry({}, vertices, kIndices, Filling::CachedGradient);
        return;
    }
    DrawTriangles(nullptr, vertices, kIndices);
}

void Painter::DrawQuad(const std::shared_ptr<const Texture>& texture, const SpriteRect& source,
                       const Quad& quad, Color tint) {
    // Shows comes before Entry, which marks the texture as used: a picture out of sight is not
    // refreshed, so End can release it in time.
    if (tint.a <= 0.0f || !Shows(quad)) {
        return;
    }
    Uploaded* uploaded = Entry(texture);
    if (uploaded == nullptr) {
        return;
    }
    if (m_keepScaledCopies && IsUpright(quad)) {
        // Whole target pixels, so that the copy lands one to one.
        int left = static_cast<int>(std::lround(ToTargetX(quad[0].x)));
        // Edges are rounded, not the width, so pictures that meet at 20.6 both put that edge at 21
        // and leave no gap. From 10.4 to 20.6 gives 10 to 21, a width of 11.
        int right = static_cast<int>(std::lround(ToTargetX(quad[1].x)));
        int top = static_cast<int>(std::lround(ToTargetY(quad[3].y)));
        int bottom = static_cast<int>(std::lround(ToTargetY(quad[0].y)));
        ScaledKey key{static_cast<int>(std::lround(source.x)),
                      static_cast<int>(std::lround(source.y)),
                      static_cast<int>(std::lround(source.width)),
                      static_cast<int>(std::lround(source.height)),
                      right - left,
                      bottom - top};
        if (key.targetWidth <= 0 || key.targetHeight <= 0 || key.width <= 0 || key.height <= 0) {
            return;
        }
        SDL_Color bytes = ToSdl(tint);
        key.tint =
            (Uint32(bytes.a) << 24) | (Uint32(bytes.r) << 16) | (Uint32(bytes.g) << 8) | bytes.b;
        bool untouched = key.width == key.targetWidth && key.height == key.targetHeight &&
                         key.tint == 0xFFFFFFFFu;
        Op op;
        op.uploaded = uploaded;
        op.to = {left, top, key.targetWidth, key.targetHeight};
        op.from = {key.x, key.y, key.width, key.height};
        SDL_Rect bounds = Widened(left, top, right, bottom);
        if (untouched) {
            op.kind = Op::Kind::Copy;
            op.color = {255, 255, 255, 255};
            Record(op, bounds, uploaded->id);
            return;
        }
        SDL_Rect whole{0, 0, texture->width, texture->height};
        SDL_Rect inside;
        // ScaledCopy reads the upload's pixels directly, so the source rect must lie inside the
        // texture; one that reaches beyond goes to RecordSdlTexture below.
        bool within =
            SDL_IntersectRect(&op.from, &whole, &inside) && SDL_RectEquals(&op.from, &inside);
        if (within && static_cast<long>(key.targetWidth) * key.targetHeight <= kLargestScaledCopy) {
            op.kind = Op::Kind::CopyScaled;
            op.key = key;
            op.color = bytes;
            // What is drawn when no copy can be made, as DrawSdlTexture draws it.
            op.from = PixelsOf(source);
            op.toF = OnTarget(quad);
            // Recording counts as use. On a target that draws just its changes, a still picture is
            // recorded in each frame but seldom drawn, and without this its copy would be released
            // after two frames.
            if (auto found = uploaded->scaled.find(key); found != uploaded->scaled.end()) {
                found->second.lastFrame = m_frame;
            }
            Record(op, Union(bounds, BoundsOf(op.toF)), uploaded->id);
            return;
        }
    }
    RecordSdlTexture({uploaded, nullptr, uploaded->id, texture->width, texture->height}, source,
                     quad, tint);
}

// The op keeps the raw pointer, so the texture has to live until End has drawn it. contentId
// stands for its pixels: a caller that changes them must pass a new id, or the signature stays the
// same and the old picture remains on a target that keeps its pixels.
void Painter::DrawSdlTexture(SDL_Texture* texture, std::uint64_t contentId, int textureWidth,
                             int textureHeight, const SpriteRect& source, const Quad& quad,
                             Color tint) {
    if (texture != nullptr) {
        RecordSdlTexture({nullptr, texture, contentId, textureWidth, textureHeight}, source, quad,
                         tint);
    }
}

void Painter::RecordSdlTexture(const Source& from, const SpriteRect& source, const Quad& quad,
                               Color tint) {
    if (ClippedAway() || tint.a <= 0.0f || source.width <= 0 || source.height <= 0 ||
        from.width <= 0 || from.height <= 0) {
        return;
    }
    if (IsUpright(quad)) {
        Op op;
        op.kind = Op::Kind::CopyF;
        op.uploaded = from.uploaded;
        op.texture = from.texture;
        op.color = ToSdl(tint);
        op.from = PixelsOf(source);
        op.toF = OnTarget(quad);
        if (op.from.w > 0 && op.from.h > 0 && op.toF.w > 0 && op.toF.h > 0) {
            // SDL's software renderer draws at the whole pixels below the rectangle's corner
            // and size; at the source's size that is a plain copy, anything else a stretch.
            op.cuttable =
                static_cast<int>(op.toF.w) == op.from.w && static_cast<int>(op.toF.h) == op.from.h;
            Record(op, BoundsOf(op.toF), from.id);
        }
        return;
    }
    // Texture rows run downwards while the screen's y grows upwards, so the quad's bottom corners
    // take source.y + source.height. The coordinates are still texture pixels; RecordGeometry
    // scales them.
    float left = source.x;
    float right = source.x + source.width;
    float top = source.y;
    float bottom = source.y + source.height;
    PaintVertex vertices[4] = {{quad[0], {left, bottom}, tint},
                               {quad[1], {right, bottom}, tint},
                               {quad[2], {right, top}, tint},
                               {quad[3], {left, top}, tint}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    RecordGeometry(from, vertices, kIndices);
}

void Painter::DrawTriangles(const std::shared_ptr<const Texture>& texture,
                            std::span<const PaintVertex> vertices, std::span<const int> indices) {
    if (ClippedAway()) {
        return;
    }
    if (!texture) {
        RecordGeometry({}, vertices, indices);
        return;
    }
    if (Uploaded* uploaded = Entry(texture)) {
        RecordGeometry({uploaded, nullptr, uploaded->id, texture->width, texture->height}, vertices,
                       indices);
    }
}

void Painter::DrawQuads(const std::shared_ptr<const Texture>& texture, const SpriteRect& source,
                        std::span<const Quad> quads, std::span<const Color> colors) {
    if (ClippedAway() || quads.empty() || quads.size() != colors.size()) {
        return;
    }
    Uploaded* uploaded = texture ? Entry(texture) : nullptr;
    if (texture && uploaded == nullptr) {
        return;
    }
    SDL_Surface* surface = m_target.surface();
    // BlendQuads writes the surface's pixels as ARGB words and fills upright squares, so one
    // turned quad or another format sends the whole batch through the triangles.
    bool blended = m_keepScaledCopies && surface != nullptr &&
                   surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
                   std::all_of(quads.begin(), quads.end(), IsUpright);
    if (!blended) {
        // The corners' texture coordinates: bottom left, bottom right, top right, top left.
        const Vector2 uv[4] = {{source.x, source.y + source.height},
                               {source.x + source.width, source.y + source.height},
                               {source.x + source.width, source.y},
                               {source.x, source.y}};
        std::vector<PaintVertex> vertices;
        std::vector<int> indices;
        vertices.reserve(quads.size() * 4);
        indices.reserve(quads.size() * 6);
        for (std::size_t i = 0; i < quads.size(); ++i) {
            int first = static_cast<int>(vertices.size());
            for (int corner = 0; corner < 4; ++corner) {
                vertices.push_back({quads[i][corner], uv[corner], colors[i]});
            }
            indices.insert(indices.end(),
                           {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        DrawTriangles(texture, vertices, indices);
        return;
    }
    Op op;
    op.kind = Op::Kind::Quads;
    op.uploaded = uploaded;
    op.from = texture ? PixelsOf(source) : SDL_Rect{0, 0, 1, 1};
    // For this kind of op firstVertex and vertexCount count quads in m_quads, not vertices.
    op.firstVertex = static_cast<std::uint32_t>(m_quads.size());
    op.vertexCount = static_cast<std::uint32_t>(quads.size());
    int left = m_target.width(), top = m_target.height(), right = 0, bottom = 0;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        SDL_FRect onTarget = OnTarget(quads[i]);
        int x0 = static_cast<int>(std::lround(onTarget.x));
        int y0 = static_cast<int>(std::lround(onTarget.y));
        int x1 = static_cast<int>(std::lround(onTarget.x + onTarget.w));
        int y1 = static_cast<int>(std::lround(onTarget.y + onTarget.h));
        // A quad that rounds to nothing is kept as well: the places in the batch then stay in step
        // with last frame's for AddChangedQuads, and BlendQuads passes over it.
        m_quads.push_back({{x0, y0, x1 - x0, y1 - y0}, ToSdl(colors[i])});
        left = std::min(left, x0), top = std::min(top, y0);
        right = std::max(right, x1), bottom = std::max(bottom, y1);
    }
    if (right <= left || bottom <= top) {
        m_quads.resize(op.firstVertex);
        return;
    }
    Record(op, Widened(left, top, right, bottom), uploaded != nullptr ? uploaded->id : 0);
}

void Painter::RecordGeometry(const Source& from, std::span<const PaintVertex> vertices,
                             std::span<const int> indices, Filling filling) {
    if (ClippedAway() || vertices.empty() || indices.empty()) {
        return;
    }
    // SDL wants texture coordinates from 0 to 1: pixel 32 of a texture 128 wide becomes 0.25.
    // Without a texture the scale is 0 and the coordinates are not used.
    float uScale = from.width > 0 ? 1.0f / static_cast<float>(from.width) : 0.0f;
    float vScale = from.height > 0 ? 1.0f / static_cast<float>(from.height) : 0.0f;
    Op op;
    op.kind = Op::Kind::Geometry;
    op.uploaded = from.uploaded;
    op.texture = from.texture;
    op.firstVertex = static_cast<std::uint32_t>(m_xy.size() / 2);
    op.vertexCount = static_cast<std::uint32_t>(vertices.size());
    op.firstIndex = static_cast<std::uint32_t>(m_indices.size());
    op.indexCount = static_cast<std::uint32_t>(indices.size());
    float xMin = 1e30f, yMin = 1e30f, xMax = -1e30f, yMax = -1e30f;
    for (const PaintVertex& vertex : vertices) {
        float x = ToTargetX(vertex.position.x);
        float y = ToTargetY(vertex.position.y);
        xMin = std::min(xMin, x), yMin = std::min(yMin, y);
        xMax = std::max(xMax, x), yMax = std::max(yMax, y);
        m_xy.push_back(x);
        m_xy.push_back(y);
        m_uv.push_back(vertex.uv.x * uScale);
        m_uv.push_back(vertex.uv.y * vScale);
        SDL_Color bytes = ToSdl(vertex.color);
        m_colors.insert(m_colors.end(), {bytes.r, bytes.g, bytes.b, bytes.a});
    }
    m_indices.insert(m_indices.end(), indices.begin(), indices.end());
    if (filling == Filling::CachedGradient) {
        op.kind = Op::Kind::Gradient;
        Signature key;
        key.AddBytes(m_xy.data() + op.firstVertex * 2, op.vertexCount * 2 * sizeof(float));
        key.AddBytes(m_colors.data() + op.firstVertex * 4, op.vertexCount * 4);
        op.gradient = key.value();
        // Its picture is made once it is seen in a second frame running: a target drawn once
        // (a screenshot) fills it directly.
        auto [picture, fresh] = m_gradients.try_emplace(op.gradient);
        // First recorded in frame 10, the gradient is drawn directly; in frame 11 lastFrame is 10
        // and a picture may be painted. The test has to come before lastFrame is set to the
        // current frame. A picture that exists is used whatever this flag says.
        op.paintGradient =
            !fresh && picture->second.lastFrame == m_frame - 1 && m_frames == DrawnFrames::Many;
        picture->second.lastFrame = m_frame;
    }
    // Far outside the target (a sky many screens high) the bounds are cut to it first.
    auto limit = [](float value) { return std::clamp(value, -1e6f, 1e6f); };
    // The cut also keeps the casts defined, since a float beyond int's range has no defined
    // conversion.
    SDL_Rect bounds = Widened(
        static_cast<int>(std::floor(limit(xMin))), static_cast<int>(std::floor(limit(yMin))),
        static_cast<int>(std::ceil(limit(xMax))), static_cast<int>(std::ceil(limit(yMax))));
    Record(op, bounds, from.id);
}

bool Painter::Shows(const Quad& quad) const {
    if (ClippedAway()) {
        return false;
    }
    float xMin = quad[0].x, xMax = quad[0].x, yMin = quad[0].y, yMax = quad[0].y;
    for (const Vector2& corner : quad) {
        xMin = std::min(xMin, corner.x), xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y), yMax = std::max(yMax, corner.y);
    }
    // In screen pixels, with the margin that the target's bounds of a drawing have.
    float margin =
        static_cast<float>(kBoundsMargin) / std::max(std::min(m_scaleX, m_scaleY), 1e-6f);
    // At a scale of 0.5 the margin is 2 / 0.5 = 4 screen pixels. The last clip was already cut by
    // the ones before it in PushClip, so looking at that one is enough.
    Rect area =
        Rect::MinMaxRect(0, 0, static_cast<float>(m_target.width()) / m_scaleX, m_screenHeight);
    if (!m_clips.empty()) {
        area = m_clips.back();
    }
    return xMax + margin >= area.xMin() && xMin - margin <= area.xMax() &&
           yMax + margin >= area.yMin() && yMin - margin <= area.yMax();
}

void Painter::PushClip(const Rect& screenRect) {
    Rect clip = screenRect;
    if (!m_clips.empty()) {
        const Rect& outer = m_clips.back();
        float xMin = std::max(clip.xMin(), outer.xMin());
        float yMin = std::max(clip.yMin(), outer.yMin());
        float xMax = std::min(clip.xMax(), outer.xMax());
        float yMax = std::min(clip.yMax(), outer.yMax());
        // Clips that do not meet give an empty one and not a negative size: 0 to 100 with 150 to
        // 200 has xMin 150 and xMax 100, and the maximum makes it 150 to 150.
        clip = Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
    }
    if (clip.height <= 0) {
        clip.width = 0;
    }
    // Empty clips are pushed as well, so that pushes and pops stay paired.
    m_clips.push_back(clip);
}

void Painter::PopClip() {
    if (!m_clips.empty()) {
        m_clips.pop_back();
    }
}

// ---- pictures

void Painter::Release(Uploaded& uploaded) {
    // The entry itself stays, with its id, so TextureOf can upload the picture again if it is
    // drawn later. The copies go along with the upload they were made from.
    for (auto& [key, scaled] : uploaded.scaled) {
        SDL_DestroyTexture(scaled.texture);
    }
    uploaded.scaled.clear();
    SDL_DestroyTexture(uploaded.texture);
    uploaded.texture = nullptr;
}

// Finds or makes the picture at the size and tint of the key. The upload must exist, which Execute
// sees to by calling TextureOf first. Null tells Execute to stretch while drawing; a failure is
// not stored, so it is tried again the next time.
SDL_Texture* Painter::ScaledCopy(Uploaded& uploaded, const ScaledKey& key) {
    auto found = uploaded.scaled.find(key);
    if (found != uploaded.scaled.end()) {
        found->second.lastFrame = m_frame;
        return found->second.texture;
    }
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, key.targetWidth, key.targetHeight,
                                                            32, SDL_PIXELFORMAT_ARGB8888);
    void* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(uploaded.texture, nullptr, nullptr, &width, &height);
    if (stretched == nullptr || SDL_LockTexture(uploaded.texture, nullptr, &pixels, &pitch) != 0) {
        SDL_FreeSurface(stretched);
        return nullptr;
    }
    // The upload's own pixels, taken as they are.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch,
                                                             SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    SDL_Rect from{key.x, key.y, key.width, key.height};
    bool sameSize = key.width == key.targetWidth && key.height == key.targetHeight;
    int copied = -1;
    if (source != nullptr) {
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        copied = sameSize ? SDL_BlitSurface(source, &from, stretched, nullptr)
                          : SDL_SoftStretchLinear(source, &from, stretched, nullptr);
        // This surface borrows the locked pixels, so it goes before the unlock.
        SDL_FreeSurface(source);
    }
    SDL_UnlockTexture(uploaded.texture);
    if (copied == 0) {
        if (key.tint != 0xFFFFFFFFu) {
            // The tint goes onto the stretched copy, so the upload stays as it is for other tints.
            Tint(*stretched, key.tint);
        }
        texture = SDL_CreateTextureFromSurface(m_target.renderer(), stretched);
    }
    SDL_FreeSurface(stretched);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    uploaded.scaled[key] = {texture, m_frame};
    return texture;
}

Painter::Uploaded* Painter::Entry(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->width <= 0 || texture->height <= 0) {
        return nullptr;
    }
    auto found = m_textures.find(texture.get());
    if (found != m_textures.end()) {
        // The same address may belong to a newer texture once the first one is gone.
        if (found->second.source.lock() == texture) {
            found->second.lastFrame = m_frame;
            return &found->second;
        }
        Release(found->second);
        m_textures.erase(found);
    }
    Uploaded& entry = m_textures[texture.get()];
    entry.source = texture;
    // A new id makes drawings of this texture differ from those of an earlier one at the same
    // address, so Damage sees the change. The upload itself waits for TextureOf.
    entry.id = NewContentId();
    entry.lastFrame = m_frame;
    return &entry;
}

SDL_Texture* Painter::TextureOf(Uploaded& entry) {
    // A failure is remembered, so a bad picture is neither tried nor logged again on each draw.
    if (entry.texture != nullptr || entry.failed) {
        return entry.texture;
    }
    std::shared_ptr<const Texture> texture = entry.source.lock();
    std::span<const std::uint8_t> pixels =
        texture ? texture->Pixels() : std::span<const std::uint8_t>();
    // Four bytes a pixel: a picture of 64 by 64 needs 16,384. With fewer, the copy below would
    // read past the end.
    if (!texture ||
        pixels.size() < static_cast<std::size_t>(texture->width) * texture->height * 4) {
        entry.failed = true;
        return nullptr;
    }
    // ARGB8888 is what SDL's software blitters copy fastest onto an ARGB8888 target. There the
    // upload is a streaming texture, whose pixels SDL's software renderer keeps where a
    // stretched copy can read them; a window's renderer gets the pixels as they are.
    SDL_Texture* uploaded = SDL_CreateTexture(
        m_target.renderer(), m_keepScaledCopies ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32,
        m_keepScaledCopies ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, texture->width,
        texture->height);
    void* into = nullptr;
    int pitch = 0;
    bool written = false;
    if (uploaded != nullptr && m_keepScaledCopies) {
        // RGBA32 names the byte order R, G, B, A on all platforms, ARGB8888 a 32-bit word with
        // alpha on top, the layout that Tint, Tinted and Over take apart. The chain stops at a
        // lock that fails, before into is used.
        written = SDL_LockTexture(uploaded, nullptr, &into, &pitch) == 0 &&
                  SDL_ConvertPixels(texture->width, texture->height, SDL_PIXELFORMAT_RGBA32,
                                    pixels.data(), texture->width * 4, SDL_PIXELFORMAT_ARGB8888,
                                    into, pitch) == 0;
        SDL_UnlockTexture(uploaded);
    } else if (uploaded != nullptr) {
        written = SDL_UpdateTexture(uploaded, nullptr, pixels.data(), texture->width * 4) == 0;
    }
    if (!written) {
        Log::Warning(std::string("Cannot upload a picture: ") + SDL_GetError());
        SDL_DestroyTexture(uploaded);
        entry.failed = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    // The renderer holds the pixels now; a picture read from a file decodes them again when
    // they are next wanted.
    texture->ReleasePixels();
    entry.texture = uploaded;
    return uploaded;
}

}  // namespace engine
