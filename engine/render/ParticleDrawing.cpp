/*
 * Gathers the visible particles of one system into parallel lists of quads and colours and hands
 * both to the painter in a single call. Corners are offset in the system's own space, at z 0, and
 * then go through toScreen, so that matrix also scales and turns the squares.
 */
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
    static constexpr float kCorner[4][2] = {
        {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // Kept between calls: one emitter's batch is as large as it was last frame.
    static thread_local std::vector<Quad> quads;
    static thread_local std::vector<Color> colors;
    // Clearing keeps the capacity, so a steady emitter stops allocating after its first frames.
    quads.clear();
    colors.clear();
    for (const Particle& particle : particles) {
        // Skipped before either list grows, so quads[i] and colors[i] stay one particle's.
        if (particle.size <= 0 || particle.color.a <= 0) {
            continue;
        }
        Quad quad;
        for (int corner = 0; corner < 4; ++corner) {
            Vector3 local(particle.position.x + kCorner[corner][0] * particle.size,
                          particle.position.y + kCorner[corner][1] * particle.size, 0.0f);
            Vector3 screen = toScreen.MultiplyPoint3x4(local);
            quad[corner] = {screen.x, screen.y};
        }
        quads.push_back(quad);
        colors.push_back(particle.color);
    }
    painter.DrawQuads(textured ? sprite->texture : nullptr, textured ? sprite->rect : SpriteRect{},
                      quads, colors);
}

}  // namespace engine
