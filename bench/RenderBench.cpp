// Cost of drawing a full screen of widgets offscreen with the software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Goals.h"
#include "engine/core/Engine.h"
#include "engine/render/PlacedWidget.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Screen.h"

namespace {

std::shared_ptr<engine::Texture> Picture(int size, std::uint8_t shade) {
    auto texture = std::make_shared<engine::Texture>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint8_t* pixel = texture->PixelAt(x, y);
            bool edge = x < 8 || y < 8 || x >= size - 8 || y >= size - 8;
            pixel[0] = shade, pixel[1] = edge ? 40 : 200, pixel[2] = 255 - shade;
            pixel[3] = edge ? 255 : 220;
        }
    }
    return texture;
}

// Goal: a 1080 x 1920 canvas with 500 images and 200 labels drawn offscreen within 4 ms.
void BM_OffscreenCanvasWithFiveHundredImagesAndTwoHundredLabels(benchmark::State& state) {
    engine::Engine engine;
    engine::Screen::Reset();
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    engine::GetRectTransform(canvas);
    canvas.AddComponent<engine::Canvas>();
    // The game's own pictures when the build wrote them beside the program; else stand-ins
    // that are translucent all over, the slowest case for a software renderer.
    engine::SpritePtr panel = engine::Resources::LoadSprite("UI/Panel");
    engine::SpritePtr icon = engine::Resources::LoadSprite("UI/IconInformation");
    if (!panel || !icon) {
        panel = engine::Sprite::Create(Picture(64, 90));
        panel->border = {16, 16, 16, 16};
        icon = engine::Sprite::Create(Picture(96, 200));
    }
    // A grid of cards over the whole screen, as a long list or the shop shows them, some tinted
    // in the game's yellow, with labels in the body-text colour.
    for (int i = 0; i < 500; ++i) {
        float x = static_cast<float>(i % 20) * 54.0f;
        float y = static_cast<float>(i / 20) * 76.0f;
        auto& image = testing_support::Place<engine::Image>(canvas, "Image" + std::to_string(i), x,
                                                            y, 100, 100);
        image.SetSprite(i % 2 == 0 ? panel : icon);
        image.SetType(i % 2 == 0 ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
        if (i % 4 == 1) {
            image.SetColor(engine::Color(1.0f, 0xCB / 255.0f, 0x06 / 255.0f, 1.0f));
        }
    }
    for (int i = 0; i < 200; ++i) {
        float x = static_cast<float>(i % 4) * 270.0f;
        float y = static_cast<float>(i / 4) * 38.0f;
        auto& label = testing_support::Place<engine::Text>(canvas, "Label" + std::to_string(i), x,
                                                           y, 260, 36);
        label.SetText("Station " + std::to_string(i) + ": 21.5 C");
        label.SetFontSize(28);
        label.SetAlignment(engine::TextAlignment::Center);
        label.SetColor(engine::Color(0x1F / 255.0f, 0x24 / 255.0f, 0x37 / 255.0f, 1.0f));
    }
    engine.Step();
    auto target =
        engine::OffscreenTarget::Create(engine::kReferenceWidth, engine::kReferenceHeight);
    if (!target) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine::SceneRenderer renderer(*target);
    renderer.Render();
    bench::Stopwatch frames;
    for (auto _ : state) {
        frames.Time([&] { renderer.Render(); });
    }
    bench::Goals(state).Report("frame_ms", frames.Median(), bench::Goal::AtMost, 4);
}
BENCHMARK(BM_OffscreenCanvasWithFiveHundredImagesAndTwoHundredLabels)
    ->Unit(benchmark::kMillisecond);

}  // namespace
