// Cost of the particle emitter with 2,000 living particles: the simulation step of a frame, and
// that step with the particles drawn offscreen by the software renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "Goals.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"

namespace {

std::shared_ptr<engine::Texture> Drop() {
    auto texture = std::make_shared<engine::Texture>(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* pixel = texture->PixelAt(x, y);
            bool inside = (x - 8) * (x - 8) + (y - 8) * (y - 8) < 49;
            pixel[0] = 0x5F, pixel[1] = 0xB4, pixel[2] = 0xF5, pixel[3] = inside ? 255 : 0;
        }
    }
    return texture;
}

// Rain over the whole view: 2,000 drops alive at every moment, each frame some dying and as
// many born, under gravity, shrinking and fading.
engine::ParticleSystem& Rain(bool withSprite) {
    auto& rain = engine::GameObject::Create("Rain").AddComponent<engine::ParticleSystem>();
    rain.useAutoRandomSeed = false;
    rain.randomSeed = 1;
    rain.maxParticles = 2000;
    rain.startLifetime = 2.0f;
    rain.rateOverTime = 1000.0f;
    rain.emitBoxSize = {1080, 1920};
    rain.angle = 260.0f;
    rain.angleSpread = 10.0f;
    rain.startSpeed = 400.0f;
    rain.gravity = {0, -200};
    rain.startSize = 24.0f;
    rain.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.5f);
    rain.endColor = engine::Color(1, 1, 1, 0.2f);
    if (withSprite) {
        rain.sprite = engine::Sprite::Create(Drop());
    }
    rain.Play();
    rain.Emit(2000);
    return rain;
}

// Goal: one frame's step of 2,000 particles under 0.2 ms.
void BM_SimulateTwoThousandParticles(benchmark::State& state) {
    engine::Engine engine;
    engine::ParticleSystem& rain = Rain(true);
    for (auto _ : state) {
        rain.Simulate(1.0f / 60.0f);
        benchmark::DoNotOptimize(rain.particles().data());
    }
    state.counters["particles"] = rain.particleCount();
}
BENCHMARK(BM_SimulateTwoThousandParticles)->Unit(benchmark::kMicrosecond);

// Goal: a frame of 2,000 particles stepped and drawn offscreen at 1080 x 1920 within 8 ms, as
// plain squares (argument 0) and with a sprite (argument 1). The software renderer blends a
// textured, tinted triangle several times slower than a plain one.
void BM_FrameWithTwoThousandParticlesDrawnOffscreen(benchmark::State& state) {
    engine::Engine engine;
    engine::Screen::Reset();
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    engine::GetTransform(cameraObject).SetPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 960;
    engine::ParticleSystem& rain = Rain(state.range(0) != 0);
    auto target =
        engine::OffscreenTarget::Create(engine::kReferenceWidth, engine::kReferenceHeight);
    if (!target) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine::SceneRenderer renderer(*target);
    engine.Step();
    bench::Stopwatch frames;
    int fewest = rain.particleCount();
    for (auto _ : state) {
        frames.Time([&] {
            engine.Step();
            renderer.Render();
        });
        fewest = std::min(fewest, rain.particleCount());
    }
    bench::Goals goals(state);
    goals.Report("frame_ms", frames.Median(), bench::Goal::AtMost, 8);
    goals.Report("fewest_particles", fewest, bench::Goal::AtLeast, 2000);
}
// The first drops die together after their two seconds (120 frames), and the emitter's births
// take as long to fill the view again: the frames timed stay within the first drops' life, so
// that every one of them draws all 2,000.
BENCHMARK(BM_FrameWithTwoThousandParticlesDrawnOffscreen)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
