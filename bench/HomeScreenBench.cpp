// The home screen of a returning player drawn at 1080 x 1920 on a kept software target, as the
// game runs, beside a plain copy of a full-screen surface timed in the same run: the ratio of
// the two holds on a machine that is busy with other work, where the times alone do not.
#include <SDL2/SDL.h>

#include <benchmark/benchmark.h>
#include <algorithm>

#include "GameRuns.h"
#include "Goals.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"

namespace {

// Goal: a drawn frame within 4 ms, and within 3 times the plain full-screen copy.
void BM_HomeScreenFrame(benchmark::State& state) {
    bench::ReturningPlayer& player = bench::ReturningPlayer::Shared();
    if (!player.ready()) {
        state.SkipWithError(player.error().c_str());
        return;
    }
    bench::GameInProcess game(player.Config(player.CopyData()), player.ToHome());
    if (!game.RunScript(60)) {
        state.SkipWithError("the game did not reach the home screen");
        return;
    }
    // The longest frame of the way home, headless: the game scene is built in one.
    state.counters["longest_frame_to_home_ms"] = game.longestFrameMs();
    // The screen's entry animations end and its pictures arrive.
    game.RunFor(3);
    auto target =
        engine::OffscreenTarget::Create(engine::kReferenceWidth, engine::kReferenceHeight);
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(
        0, engine::kReferenceWidth, engine::kReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(
        0, engine::kReferenceWidth, engine::kReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target || from == nullptr || to == nullptr) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    engine::SceneRenderer renderer(*target);
    double firstDraw = bench::Stopwatch().Time([&] { renderer.Draw(); });
    bench::Stopwatch frames;
    bench::Stopwatch copies;
    std::vector<double> drawnShares;
    int checked = 0;
    int mismatched = 0;
    for (auto _ : state) {
        game.engine().RunFrame();
        state.SetIterationTime(frames.Time([&] { renderer.Draw(); }) / 1e3);
        copies.Time([&] { SDL_BlitSurface(from, nullptr, to, nullptr); });
        drawnShares.push_back(static_cast<double>(renderer.painter().lastFrameDrawnPixels()) /
                              (engine::kReferenceWidth * engine::kReferenceHeight));
        // Now and then the kept target is held against the same frame drawn whole on a new
        // one: drawing only what changed must give the same picture.
        if (frames.count() % 25 == 0) {
            std::optional<engine::Texture> whole = engine::RenderOffscreen();
            ++checked;
            engine::Texture kept = target->ReadPixels();
            mismatched += !whole || !std::ranges::equal(whole->Pixels(), kept.Pixels()) ? 1 : 0;
        }
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    double frame = frames.Median();
    double copy = copies.Median();
    bench::Goals goals(state);
    goals.Report("frame_ms", frame, bench::Goal::AtMost, 4);
    goals.Report("ratio_to_copy", frame / copy, bench::Goal::AtMost, 3);
    state.counters["copy_ms"] = copy;
    state.counters["first_draw_ms"] = firstDraw;
    state.counters["drawn_share"] = bench::Median(drawnShares);
    state.counters["frames_checked"] = checked;
    goals.Report("frames_unlike_whole", mismatched, bench::Goal::AtMost, 0);
}
BENCHMARK(BM_HomeScreenFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
