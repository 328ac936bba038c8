// Cost of placing widgets: the rectangles and world corners of a screen of 2,000 widgets, as
// the renderer and the event system read them every frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace {

// 40 stretched panels under a masked viewport, each with 49 rows anchored to its top: 2,000
// widgets five levels deep.
std::vector<engine::Graphic*> BuildScreen(engine::Canvas& canvas) {
    engine::Image& viewport = engine::AddWidget<engine::Image>(canvas.gameObject(), "Viewport");
    viewport.rectTransform().SetAnchors({0, 0}, {1, 1});
    viewport.rectTransform().SetSizeDelta({-40, -200});
    viewport.gameObject().AddComponent<engine::RectMask2D>();
    for (int p = 0; p < 40; ++p) {
        engine::Image& panel = engine::AddWidget<engine::Image>(viewport.gameObject(), "Panel");
        panel.rectTransform().SetAnchors({0, 1}, {1, 1});
        panel.rectTransform().SetPivot({0.5f, 1});
        panel.rectTransform().SetAnchoredPosition({0, -400.0f * p});
        panel.rectTransform().SetSizeDelta({-20, 400});
        for (int r = 0; r < 49; ++r) {
            engine::Image& row = engine::AddWidget<engine::Image>(panel.gameObject(), "Row");
            row.rectTransform().SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Top,
                                                              8.0f * r, 8.0f);
            row.rectTransform().SetAnchorMin({0, row.rectTransform().anchorMin().y});
            row.rectTransform().SetAnchorMax({1, row.rectTransform().anchorMax().y});
            row.rectTransform().SetSizeDelta({-10, 8});
        }
    }
    return canvas.GraphicsInDrawOrder();
}

// Goal: well under 1 ms for the corners of all 2,000 widgets.
void BM_WorldCornersOfTwoThousandWidgets(benchmark::State& state) {
    engine::Engine engine;
    auto& canvas = engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
    std::vector<engine::Graphic*> graphics = BuildScreen(canvas);
    for (auto _ : state) {
        float sum = 0.0f;
        for (engine::Graphic* graphic : graphics) {
            sum += graphic->rectTransform().GetWorldCorners()[2].x;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["widgets"] = static_cast<double>(graphics.size());
}
BENCHMARK(BM_WorldCornersOfTwoThousandWidgets)->Unit(benchmark::kMicrosecond);

// Goal: one pointer position tested against all 2,000 widgets (rectangle, masks, groups)
// under 1 ms.
void BM_RaycastAgainstTwoThousandWidgets(benchmark::State& state) {
    engine::Engine engine;
    auto& canvas = engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
    std::vector<engine::Graphic*> graphics = BuildScreen(canvas);
    for (auto _ : state) {
        int hits = 0;
        for (engine::Graphic* graphic : graphics) {
            hits += graphic->Raycast({540, 1500}, nullptr) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_RaycastAgainstTwoThousandWidgets)->Unit(benchmark::kMicrosecond);

}  // namespace
