#pragma once
// A small 2D particle emitter, drawn by the renderer like any other renderer (its sorting layer
// and order place it among the sprites).
//
// Particles live in the emitter's own space, so they move with its object. Each is born at the
// object's origin, or at a random point of emitBoxSize around it, moving at startSpeed in a
// direction of `angle` degrees (0 along +x, 90 along +y) give or take half of angleSpread, and
// lives startLifetime seconds. On its way gravity (units per second squared) bends its path;
// its size is startSize times sizeOverLifetime at the fraction of its life, and its colour runs
// from startColor to endColor. It is drawn as a square of its size with the sprite stretched
// over it (a plain square without one), tinted by its colour.
//
// While playing the emitter gives birth to rateOverTime particles a second, spread evenly, and
// fires its bursts when their time in the cycle comes; a cycle lasts `duration` seconds and
// starts again when looping, else emission ends with it (the living particles live out). Stop
// ends emission the same way; Clear removes every living particle. Never more than
// maxParticles live at once: births beyond are skipped.
//
// Simulation runs in Update on game time, one step per frame. The random numbers come from the
// emitter's own source: seeded with randomSeed at every Play when useAutoRandomSeed is off, so
// a seed gives the same particles every time, and from the game's random source otherwise.
#include <cstdint>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/world/Renderer.h"

namespace engine {

struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color = Color::white;
};

struct ParticleBurst {
    // Seconds into the cycle.
    float time = 0.0f;
    int count = 0;
};

class ParticleSystem : public Renderer {
public:
    // Emission.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    // Birth.
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float angle = 90.0f;
    float angleSpread = 0.0f;
    Vector2 emitBoxSize;
    float startSize = 1.0f;
    // Life.
    Vector2 gravity;
    AnimationCurve sizeOverLifetime = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Color startColor = Color::white;
    Color endColor = Color::white;
    // Drawing.
    SpritePtr sprite;
    // Randomness.
    bool useAutoRandomSeed = true;
    std::uint32_t randomSeed = 0;

    // Starts (or restarts) a cycle of emission; living particles stay.
    void Play();
    // Ends emission; living particles live out.
    void Stop();
    // Removes every living particle.
    void Clear();
    // Gives birth to count particles at once, playing or not.
    void Emit(int count);
    bool isPlaying() const { return m_playing; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& particles() const { return m_particles; }

    // Moves every particle on by seconds of game time and gives birth to the ones due.
    void Simulate(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    void Spawn();
    // A number in [0, 1).
    float NextUnit();

    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_cycleTime = 0.0f;
    float m_emitDebt = 0.0f;
    std::size_t m_nextBurst = 0;
    std::uint32_t m_random[4] = {1, 2, 3, 4};
};

}  // namespace engine
