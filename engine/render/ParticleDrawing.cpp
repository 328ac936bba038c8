#include "engine/render/ParticleDrawing.h"

#include <vector>

#include "engine/render/Painter.h"
#include "engine/world/ParticleSystem.h"

namespace engine {

void DrawParticles(Painter& painter, const ParticleSystem& system, const Matrix4x4& toScreen) {
    const std::vector<Particle>& particles = system.particles();
    if (particles.empty()) {
        return;
    }
    const SpritePtr& sprite = system.sprite;
    bool textured = sprite && sprite->texture;
    SpriteRect source = textured ? sprite->rect : SpriteRect{};
    // The corners' texture coordinates: bottom left, bottom right, top right, top left.
    const Vector2 uv[4] = {{source.x, source.y + source.height},
                           {source.x + source.width, source.y + source.height},
                           {source.x + source.width, source.y},
                           {source.x, source.y}};
    static constexpr float kCorner[4][2] = {
        {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // Kept between calls: one emitter's batch is as large as it was last frame.
    static thread_local std::vector<PaintVertex> vertices;
    static thread_local std::vector<int> indices;
    vertices.clear();
    indices.clear();
    vertices.reserve(particles.size() * 4);
    indices.reserve(particles.size() * 6);
    for (const Particle& particle : particles) {
        if (particle.size <= 0 || particle.color.a <= 0) {
            continue;
        }
        int first = static_cast<int>(vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            Vector3 local(particle.position.x + kCorner[corner][0] * particle.size,
                          particle.position.y + kCorner[corner][1] * particle.size, 0.0f);
            Vector3 screen = toScreen.MultiplyPoint3x4(local);
            vertices.push_back({{screen.x, screen.y}, uv[corner], particle.color});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    painter.DrawTriangles(textured ? sprite->texture : nullptr, vertices, indices);
}

}  // namespace engine
