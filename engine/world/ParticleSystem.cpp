/*
 * Steps particles through time and decides how many new ones are due. Update passes the frame time
 * to Simulate, which first ages, moves and drops the living particles, then, while playing, walks
 * through the emission cycle and gives birth through Emit and Spawn. Particles born in a call are
 * therefore not moved until the next one. Play seeds the generator, resets the cycle and sorts the
 * bursts, because Simulate steps through them with a single index.
 */
#include "engine/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/util/Random.h"

namespace engine {

namespace {

void Seed(std::uint32_t (&state)[4], std::uint32_t seed) {
    // splitmix32 spreads any seed (zero included) over a state xorshift128 can run on.
    for (std::uint32_t& word : state) {
        seed += 0x9E3779B9u;
        std::uint32_t z = seed;
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        word = z ^ (z >> 16);
    }
    // An all-zero state would make xorshift return zero for ever, so one bit is forced on.
    if ((state[0] | state[1] | state[2] | state[3]) == 0) {
        state[0] = 1;
    }
}

}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(Time::deltaTime()));
}

void ParticleSystem::Play() {
    std::uint32_t seed =
        useAutoRandomSeed ? static_cast<std::uint32_t>(Random::Range(0, 0x7FFFFFFF)) : randomSeed;
    Seed(m_random, seed);
    m_playing = true;
    m_cycleTime = 0.0f;
    m_emitDebt = 0.0f;
    m_nextBurst = 0;
    std::sort(bursts.begin(), bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop() {
    m_playing = false;
}

void ParticleSystem::Clear() {
    m_particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        Spawn();
    }
}

float ParticleSystem::NextUnit() {
    std::uint32_t t = m_random[0] ^ (m_random[0] << 11);
    m_random[0] = m_random[1];
    m_random[1] = m_random[2];
    m_random[2] = m_random[3];
    m_random[3] = m_random[3] ^ (m_random[3] >> 19) ^ t ^ (t >> 8);
    // The top 24 bits divided by 2^24 fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(m_random[3] >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(m_particles.size()) >= maxParticles) {
        return;
    }
    Particle particle;
    particle.position = {(NextUnit() - 0.5f) * emitBoxSize.x, (NextUnit() - 0.5f) * emitBoxSize.y};
    float direction = (angle + (NextUnit() - 0.5f) * angleSpread) * Mathf::Deg2Rad;
    particle.velocity = {std::cos(direction) * startSpeed, std::sin(direction) * startSpeed};
    particle.lifetime = std::max(startLifetime, 0.0f);
    particle.size = startSize * sizeOverLifetime.Evaluate(0.0f);
    particle.color = startColor;
    m_particles.push_back(particle);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds < 0) {
        return;
    }
    // Age and move the living ones; the dead are dropped in one pass, keeping birth order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        Particle particle = m_particles[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            continue;
        }
        // Velocity changes before position, so the new speed already counts in this step; swapping
        // the lines would alter the paths.
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
        float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1.0f;
        particle.size = startSize * sizeOverLifetime.Evaluate(life);
        particle.color = Color::Lerp(startColor, endColor, life);
        // The write index never passes the read index, so compacting in place overwrites no
        // particle still to be read.
        m_particles[kept++] = particle;
    }
    m_particles.resize(kept);

    if (!m_playing) {
        return;
    }
    float remaining = seconds;
    // A frame may span the end of a cycle; the part beyond it belongs to the next one.
    while (m_playing) {
        // Without a positive duration the cycle end is put where this step ends, so the whole step
        // is used in one pass.
        float cycleEnd = duration > 0 ? duration : remaining + m_cycleTime;
        float step = std::min(remaining, cycleEnd - m_cycleTime);
        m_cycleTime += step;
        while (m_nextBurst < bursts.size() && bursts[m_nextBurst].time <= m_cycleTime) {
            Emit(bursts[m_nextBurst].count);
            ++m_nextBurst;
        }
        m_emitDebt += rateOverTime * step;
        // Whole births are paid out and the fraction is carried over: at 10 a second and 0.016 s
        // frames the debt grows by 0.16, reaching 1.12 on the seventh frame, which gives one birth
        // and leaves 0.12.
        int due = static_cast<int>(std::floor(m_emitDebt));
        m_emitDebt -= static_cast<float>(due);
        Emit(due);
        remaining -= step;
        if (m_cycleTime < cycleEnd || duration <= 0) {
            break;
        }
        if (!looping) {
            m_playing = false;
            break;
        }
        // With duration 5, cycle time 4.9 and a step of 0.3, the first pass uses 0.1 and the next
        // runs 0.2 from zero.
        m_cycleTime = 0.0f;
        m_nextBurst = 0;
        if (remaining <= 0) {
            break;
        }
    }
}

}  // namespace engine
