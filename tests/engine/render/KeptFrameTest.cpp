// A target that keeps its pixels is drawn again only where the frame changed. Every change a
// game makes, under or over still drawings, must leave the kept picture the same, pixel for
// pixel, as the frame drawn whole on a new target; and a frame that changes little draws little.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Color32.h"
#include "engine/render/PlacedWidget.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Screen.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "support/Pictures.h"

namespace {

using namespace engine;
using testing_support::Place;
using testing_support::Solid;

// A picture with soft, translucent edges and a hard middle, as the game's drawings have.
std::shared_ptr<engine::Texture> Blob(int size, engine::Color32 color) {
    auto texture = Solid(size, size, color);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int edge = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
            texture->PixelAt(x, y)[3] = static_cast<std::uint8_t>(std::min(255, 40 + edge * 24));
        }
    }
    return texture;
}

engine::MaterialPtr Gradient(Color bottom, Color top) {
    auto material = std::make_shared<engine::Material>(
        engine::MakeShader(std::string(engine::kVerticalGradientShader)));
    material->SetColor("_BottomColor", bottom);
    material->SetColor("_TopColor", top);
    return material;
}

class KeptFrameTest : public ::testing::Test {
protected:
    KeptFrameTest() {
        engine::Screen::Reset();
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        engine::GetTransform(cameraObject).SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = 960;

        // The world: a sky over the whole view, a cloud and a mirrored kite (drawn as textured
        // triangles, which are never cut).
        sky = &World("Sky", {0, 0}, Solid(4, 4, {255, 255, 255, 255}), -10);
        sky->material = Gradient(Color(0.2f, 0.5f, 0.9f, 1), Color(0.05f, 0.3f, 0.7f, 1));
        GetTransform(sky->gameObject()).SetLocalScale({300, 500, 1});
        cloud = &World("Cloud", {-200, 300}, Blob(240, {255, 255, 255, 255}), 0);
        kite = &World("Kite", {-60, 340}, Blob(120, {255, 200, 0, 255}), 1);
        kite->flipX = true;
        GetTransform(kite->gameObject()).SetLocalScale({1.37f, 1.61f, 1});

        // Still flakes drawn smaller than their picture, which the painter tints pixel by pixel.
        GameObject& snowObject = GameObject::Create("Snow");
        engine::GetTransform(snowObject).SetPosition({150, -250, 0});
        auto& snow = snowObject.AddComponent<engine::ParticleSystem>();
        snow.useAutoRandomSeed = false;
        snow.randomSeed = 11;
        snow.rateOverTime = 0;
        snow.startSpeed = 0;
        snow.startSize = 9;
        snow.startLifetime = 1000;
        snow.emitBoxSize = {300, 200};
        snow.startColor = snow.endColor = Color(0.9f, 0.95f, 1.0f, 0.8f);
        snow.sprite = engine::Sprite::Create(Blob(64, {255, 255, 255, 255}));
        snow.Emit(40);
        // Still raindrops beside the cloud, which the painter blends itself.
        engine::ParticleSystem& rain = Drops("Rain", {-150, 250}, 7);
        rain.startSpeed = 0;
        rain.startSize = 23;
        rain.emitBoxSize = {420, 300};
        rain.startColor = rain.endColor = Color(0.37f, 0.7f, 0.96f, 0.7f);
        rain.Emit(60);

        // The screen: a panel and a label over the cloud, a masked list, a faded group.
        GameObject& canvasObject = GameObject::Create("Canvas");
        engine::GetRectTransform(canvasObject);
        canvasObject.AddComponent<engine::Canvas>();
        canvas = &canvasObject;
        panel = &Place<Image>(canvasObject, "Panel", 180, 1100, 500, 300);
        panel->SetSprite(engine::Sprite::Create(Blob(64, {240, 240, 255, 255})));
        panel->sprite()->border = {20, 20, 20, 20};
        panel->SetType(Image::Type::Sliced);
        panel->SetColor(Color(1, 1, 1, 0.9f));
        label = &Place<Text>(canvasObject, "Label", 200, 1150, 460, 120);
        label->SetText("Warsaw 21 C");
        label->SetFontSize(56);
        label->SetColor(Color(0.12f, 0.14f, 0.22f, 1));
        label->SetAlignment(engine::TextAlignment::Center);
        Image& viewport = Place<Image>(canvasObject, "Viewport", 100, 300, 880, 400);
        viewport.gameObject().AddComponent<engine::Mask>().SetShowMaskGraphic(false);
        row = &Place<Image>(viewport.gameObject(), "Row", 40, -60, 700, 200);
        row->SetSprite(engine::Sprite::Create(Blob(50, {255, 203, 6, 255})));
        RectTransform& groupRect = engine::AddWidget<RectTransform>(canvasObject, "Group");
        groupRect.SetAnchors({0, 0}, {1, 1});
        groupRect.SetSizeDelta({0, 0});
        group = &groupRect.gameObject().AddComponent<engine::CanvasGroup>();
        Image& dial = Place<Image>(groupRect.gameObject(), "Dial", 700, 1500, 250, 250);
        dial.SetSprite(engine::Sprite::Create(Blob(80, {61, 190, 107, 255})));
        dial.SetType(Image::Type::Filled);
        dial.SetFillAmount(0.7f);
        target = engine::OffscreenTarget::Create(1080, 1920);
        renderer = std::make_unique<engine::SceneRenderer>(*target);
    }

    // Drops of a seeded emitter that gives birth to none of its own and keeps them for long.
    engine::ParticleSystem& Drops(const char* name, engine::Vector2 at, int seed) {
        GameObject& object = GameObject::Create(name);
        engine::GetTransform(object).SetPosition({at.x, at.y, 0});
        auto& drops = object.AddComponent<engine::ParticleSystem>();
        drops.useAutoRandomSeed = false;
        drops.randomSeed = seed;
        drops.rateOverTime = 0;
        drops.startLifetime = 1000;
        drops.sprite = engine::Sprite::Create(Blob(16, {255, 255, 255, 255}));
        return drops;
    }

    engine::SpriteRenderer& World(const char* name, engine::Vector2 at,
                                  std::shared_ptr<engine::Texture> texture, int order) {
        GameObject& object = GameObject::Create(name);
        engine::GetTransform(object).SetPosition({at.x, at.y, 0});
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = engine::Sprite::Create(std::move(texture), 0.5f, 0.5f, 1.0f);
        sprite.sortingOrder = order;
        return sprite;
    }

    // Steps a frame, draws it on the kept target, and counts the pixels that differ from the
    // same frame drawn whole on a new target.
    int DifferingPixels() {
        engine.Step();
        renderer->Draw();
        engine::Texture kept = target->ReadPixels();
        std::optional<engine::Texture> whole = engine::RenderOffscreen();
        EXPECT_TRUE(whole.has_value());
        int differing = 0;
        std::span<const std::uint8_t> mine = kept.Pixels();
        for (std::size_t i = 0; whole && i < mine.size(); i += 4) {
            differing += std::memcmp(&mine[i], &whole->Pixels()[i], 4) != 0 ? 1 : 0;
        }
        return differing;
    }

    // The share of the target that the last frame drew.
    double DrawnShare() const {
        return static_cast<double>(renderer->painter().lastFrameDrawnPixels()) / (1080.0 * 1920);
    }

    engine::Engine engine;
    engine::Camera* camera = nullptr;
    engine::SpriteRenderer* sky = nullptr;
    engine::SpriteRenderer* cloud = nullptr;
    engine::SpriteRenderer* kite = nullptr;
    GameObject* canvas = nullptr;
    Image* panel = nullptr;
    Text* label = nullptr;
    Image* row = nullptr;
    engine::CanvasGroup* group = nullptr;
    std::unique_ptr<engine::OffscreenTarget> target;
    std::unique_ptr<engine::SceneRenderer> renderer;
};

TEST_F(KeptFrameTest, EveryChangeUnderOrOverStillDrawingsLeavesThePictureAsADrawnWholeFrame) {
    struct Change {
        const char* what;
        std::function<void()> make;
        double mostDrawn;  // share of the target the frame may draw
    };
    const Change changes[] = {
        {"the cloud under the panel shows another picture",
         [&] {
             cloud->sprite =
                 engine::Sprite::Create(Blob(240, {227, 234, 243, 255}), 0.5f, 0.5f, 1.0f);
         },
         0.25},
        {"the cloud's colour changes", [&] { cloud->color = Color(1, 0.9f, 0.9f, 0.8f); }, 0.25},
        {"the cloud moves by a pixel and a half",
         [&] {
             GetTransform(cloud->gameObject()).SetPosition({-198.5f, 301, 0});
         },
         0.25},
        {"the cloud is deactivated", [&] { cloud->gameObject().SetActive(false); }, 0.25},
        {"the cloud is active again", [&] { cloud->gameObject().SetActive(true); }, 0.25},
        {"the mirrored kite moves under the list",
         [&] {
             GetTransform(kite->gameObject()).SetPosition({240, -60, 0});
         },
         0.25},
        {"the label's text changes", [&] { label->SetText("Warsaw 22 C"); }, 0.25},
        {"the panel's colour changes", [&] { panel->SetColor(Color(1, 0.8f, 0.8f, 1)); }, 0.25},
        {"the list's row scrolls under its mask",
         [&] {
             engine::GetRectTransform(row->gameObject()).SetAnchoredPosition({40, 10.25f});
         },
         0.25},
        {"the group fades", [&] { group->SetAlpha(0.5f); }, 0.25},
        {"an image appears over everything",
         [&] {
             Place<Image>(*canvas, "Cover", 150, 1000, 300, 500).SetColor(Color(0, 0, 0, 0.5f));
         },
         0.25},
        {"the sky's colours change",
         [&] { sky->material->SetColor("_TopColor", Color(0.1f, 0.2f, 0.3f, 1)); }, 1.0},
        {"the camera moves",
         [&] {
             GetTransform(camera->gameObject()).SetPosition({3, 2, -10});
         },
         1.0},
        {"nothing changes", [] {}, 0.0},
    };
    ASSERT_TRUE(target);
    ASSERT_EQ(DifferingPixels(), 0) << "the first frame";
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(DifferingPixels(), 0) << change.what;
        EXPECT_LE(DrawnShare(), change.mostDrawn) << change.what;
    }
}

TEST_F(KeptFrameTest, AStillFrameDrawsNothingAndAMovingCloudOnlyWhereItWasAndIs) {
    ASSERT_TRUE(target);
    engine.Step();
    renderer->Draw();
    EXPECT_DOUBLE_EQ(DrawnShare(), 1.0);
    engine.Step();
    renderer->Draw();
    EXPECT_EQ(renderer->painter().lastFrameDrawnPixels(), 0);
    for (int frame = 0; frame < 20; ++frame) {
        GetTransform(cloud->gameObject()).SetPosition({-200.0f + frame * 3.3f, 300, 0});
        EXPECT_EQ(DifferingPixels(), 0) << "frame " << frame;
        // The cloud's 240 pixels square twice, with their margins.
        EXPECT_LT(renderer->painter().lastFrameDrawnPixels(), 2 * 250 * 250) << "frame " << frame;
    }
}

TEST_F(KeptFrameTest, DriftingParticlesFarApartAreDrawnOnlyWhereEachWasAndIs) {
    // Three large drops over most of the view, each a pixel on every frame, as the sky's
    // drifting clouds are: what lies between them is not drawn again.
    engine::ParticleSystem& drift = Drops("Drift", {0, -200}, 3);
    drift.angle = 0;
    drift.angleSpread = 0;
    drift.startSpeed = 60;
    drift.startSize = 100;
    drift.emitBoxSize = {900, 900};
    drift.startColor = drift.endColor = Color(1, 1, 1, 0.8f);
    drift.Emit(3);
    ASSERT_TRUE(target);
    ASSERT_EQ(DifferingPixels(), 0);
    for (int frame = 0; frame < 12; ++frame) {
        EXPECT_EQ(DifferingPixels(), 0) << "frame " << frame;
        // Each drop's 100 pixels square, where it was and where it is, with their margins.
        EXPECT_LT(renderer->painter().lastFrameDrawnPixels(), 3 * 2 * 110 * 110)
            << "frame " << frame;
    }
}

TEST_F(KeptFrameTest, AStretchedLabelIsDrawnWholeWhereverAChangeCutsIt) {
    // A label on a squeezed world canvas: its letters are rendered for the taller side and
    // stretched across, and SDL's stretch through a smaller clip picks other letter pixels.
    GameObject& sign = GameObject::Create("Sign");
    RectTransform& signRect = engine::GetRectTransform(sign);
    sign.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    signRect.SetSizeDelta({600, 200});
    signRect.SetPosition({-100, -150, 0});
    signRect.SetLocalScale({0.77f, 1.0f, 1.0f});
    Text& words = engine::AddWidget<Text>(sign, "Words");
    engine::GetRectTransform(words.gameObject()).SetAnchors({0, 0}, {1, 1});
    engine::GetRectTransform(words.gameObject()).SetSizeDelta({0, 0});
    words.SetText("Weather station");
    words.SetFontSize(70);
    words.SetColor(Color(1, 1, 1, 1));
    ASSERT_TRUE(target);
    ASSERT_EQ(DifferingPixels(), 0);
    for (int frame = 0; frame < 12; ++frame) {
        GetTransform(cloud->gameObject()).SetPosition({-330.0f + frame * 17.7f, -100, 0});
        EXPECT_EQ(DifferingPixels(), 0) << "frame " << frame;
    }
}

}  // namespace
