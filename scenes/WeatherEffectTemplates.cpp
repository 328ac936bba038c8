/*
 * Defines nine weather effects as particle templates. Each public function gives a name and a fill
 * function to Effect, whose builder creates a root object and lets the fill function hang emitters
 * on it. Falling and Drifting are presets over Emitter that set up a complete particle system and
 * return it. Callers adjust single fields afterwards, so an override has to follow the preset call
 * or it would be overwritten.
 */
#include "scenes/WeatherEffectTemplates.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Transform.h"
#include "scenes/GameScreenWidgets.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector2;
using engine::Vector3;
using game::Hex;

// One emitter on a child of the effect's root, placed in the root's space.
ParticleSystem& Emitter(GameObject& root, const std::string& name, Vector3 position) {
    GameObject& child = root.AddChild(name);
    engine::GetTransform(child).SetLocalPosition(position);
    auto& particles = child.AddComponent<ParticleSystem>();
    return particles;
}

// Particles born along the top edge and falling through the screen.
ParticleSystem& Falling(GameObject& root, const std::string& name, float rate, float speed,
                        float size, Color color) {
    // 40 units above the top edge at 960, so particles are born out of view.
    ParticleSystem& particles = Emitter(root, name, Vector3(0.0f, 1000.0f, 0.0f));
    // Wider than the 1080-unit screen by 110 on each side, because the slanted fall carries
    // particles sideways.
    particles.emitBoxSize = Vector2(1300.0f, 10.0f);
    // Degrees with 0 pointing right, so 270 would be straight down; 260 leans the fall slightly to
    // the left.
    particles.angle = 260.0f;
    particles.angleSpread = 6.0f;
    particles.rateOverTime = rate;
    particles.startSpeed = speed;
    // Long enough to travel 2100 units, from above the top edge to below the bottom one: 1.5 s at
    // speed 1400, about 13 s at 160. The speed must be above zero.
    particles.startLifetime = 2100.0f / speed;
    particles.startSize = size;
    particles.startColor = color;
    particles.endColor = color;
    return particles;
}

// Slow shapes drifting sideways across the upper half of the sky.
ParticleSystem& Drifting(GameObject& root, const std::string& name, float rate, float size,
                         Color color) {
    // 160 units left of the screen's edge; with the 900-unit box, shapes start between y -50 and
    // 850.
    ParticleSystem& particles = Emitter(root, name, Vector3(-700.0f, 400.0f, 0.0f));
    particles.emitBoxSize = Vector2(10.0f, 900.0f);
    particles.angle = 0.0f;
    particles.rateOverTime = rate;
    particles.startSpeed = 60.0f;
    // 25 seconds, which carries a shape from x -700 to 800, past the right edge at 540. The 60
    // repeats startSpeed and has to change with it.
    particles.startLifetime = 1500.0f / 60.0f;
    particles.startSize = size;
    particles.startColor = color;
    particles.endColor = color;
    return particles;
}

void Sparkles(GameObject& root) {
    ParticleSystem& stars = Falling(root, "Sparkles", 6.0f, 90.0f, 10.0f, Hex("F2F0E6", 0.9f));
    // Replaces the end colour set by Falling, so the sparkles fade out on the way down.
    stars.endColor = Hex("F2F0E6", 0.0f);
}

// A drifting shape drawn with the cloud picture, stretched on its emitter to the picture's
// proportions (particles are square).
void CloudShaped(ParticleSystem& particles) {
    particles.sprite = engine::Resources::LoadSprite("Decorations/Cloud");
    // Call this once per emitter: the scale is set outright, but the speed below is divided again
    // on each call. For a drift of 60 the local speed becomes about 31.6, which the scale turns
    // back into 60.
    engine::GetTransform(particles.gameObject()).SetLocalScale(Vector3(1.9f, 1.0f, 1.0f));
    // The stretch carries the drift along; the speed keeps it to the unstretched pace.
    particles.startSpeed /= 1.9f;
}

void Clouds(GameObject& root, float rate, Color color) {
    CloudShaped(Drifting(root, "Clouds", rate, 220.0f, color));
}

// The fill argument is a plain function pointer, so only functions and lambdas without captures
// fit. The name is kept as a pointer too and must outlive the template, which string literals do.
engine::Template Effect(const char* name, void (*fill)(GameObject&)) {
    return engine::Template(name, [name, fill]() -> GameObject& {
        GameObject& root = GameObject::Create(name);
        engine::GetTransform(root);
        fill(root);
        return root;
    });
}

}  // namespace

engine::Template ClearEffectTemplate() {
    return Effect("Clear Effect", [](GameObject& root) {
        ParticleSystem& motes = Drifting(root, "Sun Motes", 2.0f, 16.0f, Hex("FFE28A", 0.6f));
        motes.endColor = Hex("FFE28A", 0.0f);
    });
}

engine::Template ClearNightEffectTemplate() {
    return Effect("Clear Night Effect", Sparkles);
}

engine::Template PartlyCloudyEffectTemplate() {
    return Effect("Partly Cloudy Effect",
                  [](GameObject& root) { Clouds(root, 0.15f, Hex("FFFFFF", 0.35f)); });
}

engine::Template PartlyCloudyNightEffectTemplate() {
    return Effect("Partly Cloudy Night Effect", [](GameObject& root) {
        Clouds(root, 0.15f, Hex("E3EAF3", 0.2f));
        Sparkles(root);
    });
}

engine::Template CloudyEffectTemplate() {
    return Effect("Cloudy Effect",
                  [](GameObject& root) { Clouds(root, 0.4f, Hex("E3EAF3", 0.35f)); });
}

engine::Template RainEffectTemplate() {
    return Effect("Rain Effect", [](GameObject& root) {
        // 60 drops a second living 1.5 s each keep about 90 on the screen.
        Falling(root, "Drops", 60.0f, 1400.0f, 8.0f, Hex("5FB4F5", 0.8f));
    });
}

engine::Template StormEffectTemplate() {
    return Effect("Storm Effect", [](GameObject& root) {
        Falling(root, "Drops", 90.0f, 1700.0f, 8.0f, Hex("5FB4F5", 0.8f));
        // Two quick flashes every four seconds: one huge short-lived particle over the screen.
        ParticleSystem& flash = Emitter(root, "Flashes", Vector3(0.0f, 0.0f, 0.0f));
        // No steady stream, only the bursts. The first flash ends at 1.15 s and the second starts
        // at 1.25 s, so they read as two.
        flash.rateOverTime = 0.0f;
        flash.duration = 4.0f;
        flash.bursts = {{1.0f, 1}, {1.25f, 1}};
        flash.startSpeed = 0.0f;
        flash.startLifetime = 0.15f;
        flash.startSize = 2200.0f;
        flash.startColor = Hex("FFFFFF", 0.55f);
        flash.endColor = Hex("FFCB06", 0.0f);
    });
}

engine::Template FogEffectTemplate() {
    return Effect("Fog Effect", [](GameObject& root) {
        ParticleSystem& banks = Drifting(root, "Fog Banks", 0.5f, 480.0f, Hex("C9D6DC", 0.3f));
        CloudShaped(banks);
        // Overrides the preset's box and position: centred on y 0, the banks cover -900 to 900
        // instead of the upper half.
        banks.emitBoxSize = Vector2(10.0f, 1800.0f);
        engine::GetTransform(banks.gameObject()).SetLocalPosition(Vector3(-800.0f, 0.0f, 0.0f));
    });
}

engine::Template SnowEffectTemplate() {
    return Effect("Snow Effect", [](GameObject& root) {
        ParticleSystem& flakes = Falling(root, "Flakes", 25.0f, 160.0f, 14.0f, Hex("FFFFFF", 0.9f));
        // Five times the usual spread, so the flakes scatter instead of falling in parallel.
        flakes.angleSpread = 30.0f;
    });
}

}  // namespace scenes
