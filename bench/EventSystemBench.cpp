// Cost of the pointer's event dispatch over a screen of 2,000 widgets.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world/Screen.h"

namespace {

using engine::Vector2;

engine::RectTransform& Place(engine::GameObject& object, float x, float y, float w, float h) {
    engine::RectTransform& rect = engine::GetRectTransform(object);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({w, h});
    return rect;
}

// A scroll view of 500 rows, each a background with a button and its label, an icon and a
// badge: 2,000 graphics and 500 buttons, with the pointer over the row drawn first, so the hit
// test walks nearly everything.
struct Screen2000 {
    Screen2000() {
        engine::Screen::Reset();
        engine::GameObject& root = engine::GameObject::Create("Canvas");
        root.AddComponent<engine::Canvas>();
        engine::Image& view = engine::AddWidget<engine::Image>(root, "List");
        Place(view.gameObject(), 0, 0, 1080, 1920);
        auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
        scroll.horizontal = false;
        engine::GameObject& content = view.gameObject().AddChild("Content");
        Place(content, 0, 0, 1080, 500 * 40);
        scroll.SetContent(&engine::GetRectTransform(content));
        for (int i = 0; i < 500; ++i) {
            engine::Image& row = engine::AddWidget<engine::Image>(content, "Row");
            Place(row.gameObject(), 0, 40.0f * static_cast<float>(i), 1080, 40);
            engine::Image& button = engine::AddWidget<engine::Image>(row.gameObject(), "Button");
            Place(button.gameObject(), 800, 0, 200, 40);
            button.gameObject().AddComponent<engine::Button>().onClick.AddListener([] {});
            engine::Image& label = engine::AddWidget<engine::Image>(button.gameObject(), "Label");
            Place(label.gameObject(), 0, 0, 200, 40);
            label.SetRaycastTarget(false);
            engine::Image& icon = engine::AddWidget<engine::Image>(row.gameObject(), "Icon");
            Place(icon.gameObject(), 0, 0, 40, 40);
        }
    }
    ~Screen2000() { engine::Screen::Reset(); }
};

// Goal: a frame of dispatch (hit test, hover, drag) over 2,000 widgets under 1 ms.
void BM_EventDispatchWithTheFingerDraggingOver2000Widgets(benchmark::State& state) {
    engine::Engine engine;
    Screen2000 screen;
    engine::EventSystem::Attach();
    engine::Input::SimulatePointerDown({900, 10});
    engine.Step();
    float y = 10.0f;
    for (auto _ : state) {
        y = y > 30.0f ? 10.0f : y + 1.0f;
        engine::Input::SimulatePointerMove({900, y});
        engine::Input::BeginFrame();
        engine::EventSystem::ProcessFrame();
    }
}
BENCHMARK(BM_EventDispatchWithTheFingerDraggingOver2000Widgets)->Unit(benchmark::kMicrosecond);

// The same as a whole frame: the controls' own per-frame work and the scroll view included.
void BM_FrameWithTheFingerDraggingOver2000Widgets(benchmark::State& state) {
    engine::Engine engine;
    Screen2000 screen;
    engine::Input::SimulatePointerDown({900, 10});
    engine.Step();
    float y = 10.0f;
    for (auto _ : state) {
        y = y > 30.0f ? 10.0f : y + 1.0f;
        engine::Input::SimulatePointerMove({900, y});
        engine.Step();
    }
}
BENCHMARK(BM_FrameWithTheFingerDraggingOver2000Widgets)->Unit(benchmark::kMicrosecond);

// A tap on the topmost row: press and release frames.
void BM_TapOnTheTopmostOf2000Widgets(benchmark::State& state) {
    engine::Engine engine;
    Screen2000 screen;
    engine.Step();
    for (auto _ : state) {
        engine::Input::SimulatePointerDown({900, 19950});
        engine.Step();
        engine::Input::SimulatePointerUp();
        engine.Step();
    }
}
BENCHMARK(BM_TapOnTheTopmostOf2000Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
