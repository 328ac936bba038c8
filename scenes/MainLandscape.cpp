/*
 * Builds the scenery behind the screens: a sky and a background manager that hang under the
 * camera, and a separate tree of hill pictures that stays put in the world. BuildLandscape first
 * creates the manager and its sky, then lays the layers out in columns and hands each row to the
 * manager. After that it fills the three looks with pictures and colours, and last the weather
 * effects. Sorting orders keep everything in depth: sky at -100, hills from -50, effects at -10.
 */
#include "scenes/MainLandscape.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/graphics/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Material.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/LandscapeLooks.h"
#include "scenes/WeatherEffectTemplates.h"
#include "weather/ui/BackgroundManager.h"

namespace scenes::game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using first_run::kWhite;

// The landscape's layers stand under the main floor and reach past its ends.
constexpr int kLandscapeColumns = 7;
// The y of the lower edge of a view centred on the origin; the layers' heights are measured up
// from here.
constexpr float kLandscapeBottom = -kScreenHeight / 2.0f;

// Makes a one-pixel opaque texture. Channels are expected in 0 to 1; adding 0.5 before the cast
// rounds to the nearest byte instead of cutting down, so 0.5 gives 127.5 + 0.5 = 128. The colour's
// own alpha is ignored.
std::shared_ptr<const engine::Texture> SolidTexture(Color color) {
    auto texture = std::make_shared<engine::Texture>(1, 1);
    std::uint8_t* pixel = texture->PixelAt(0, 0);
    pixel[0] = static_cast<std::uint8_t>(color.r * 255.0f + 0.5f);
    pixel[1] = static_cast<std::uint8_t>(color.g * 255.0f + 0.5f);
    pixel[2] = static_cast<std::uint8_t>(color.b * 255.0f + 0.5f);
    pixel[3] = 255;
    return texture;
}

// The sky goes with the camera: a square larger than any view, drawn behind everything, plain
// until the landscape manager gives it the look's gradient.
engine::SpriteRenderer& SkyBehind(GameObject& camera) {
    GameObject& sky = camera.AddChild("Sky");
    engine::GetTransform(sky).SetLocalPosition(Vector3(0.0f, 0.0f, 30.0f));
    engine::GetTransform(sky).SetLocalScale(Vector3(2600.0f, 2600.0f, 1.0f));
    auto& renderer = sky.AddComponent<engine::SpriteRenderer>();
    // At one pixel to the unit the one-pixel sprite is one unit wide, so the scale above is
    // directly its size in the world.
    renderer.sprite = engine::Sprite::Create(SolidTexture(Hex("4867C3")), 0.5f, 0.5f, 1.0f);
    renderer.sortingOrder = -100;
    return renderer;
}

// The three looks' colours by day and by night, from the game's skies.
void Colours(skyvane::BackgroundMode& mode, const char* top, const char* bottom,
             const char* nightTop, const char* nightBottom) {
    mode.topColor = Hex(top);
    mode.bottomColor = Hex(bottom);
    mode.colorForOtherSprites = kWhite;
    mode.colorForOtherImages = kWhite;
    mode.colorForNavbar = kWhite;
    mode.nightTopColor = Hex(nightTop);
    mode.nightBottomColor = Hex(nightBottom);
    mode.nightColorForOtherSprites = Color(0.72f, 0.76f, 0.92f, 1.0f);
    mode.nightColorForOtherImages = Color(0.55f, 0.6f, 0.8f, 1.0f);
    mode.nightColorForNavbar = Color(0.8f, 0.84f, 0.96f, 1.0f);
    mode.nightbuttonsOverflowColor = kWhite;
    mode.buttonsOverflow = engine::Resources::LoadSprite("Decorations/ButtonsOverflow");
    mode.nightbuttonsOverflow = engine::Resources::LoadSprite("Decorations/ButtonsOverflowNight");
}

// Every column of a layer shows the look's picture, so a change of look reaches them all.
void SpreadOverColumns(skyvane::BackgroundMode& mode) {
    for (skyvane::BackgroundContainer& layer : mode.backgroundSprites) {
        // front() needs at least one picture, so a layer without any stays empty.
        if (!layer.background.empty()) {
            layer.background.assign(kLandscapeColumns, layer.background.front());
        }
    }
}

// An effect of the front scene, drawn in front of the landscape and behind the screens.
engine::Template BehindScreens(engine::Template effect) {
    // Copied out before the call below, because that call moves `effect` into the lambda and the
    // name must not be read after the move.
    const std::string name = effect.name();
    return engine::Template(name, [effect = std::move(effect)]() -> GameObject& {
        // The order is set on each fresh copy, so the wrapped template itself stays unchanged.
        GameObject* made = engine::Instantiate(effect);
        for (auto* particles : made->GetComponentsInChildren<engine::ParticleSystem>()) {
            particles->sortingOrder = -10;
        }
        return *made;
    });
}

}  // namespace

skyvane::BackgroundManager& BuildLandscape(GameObject& camera) {
    GameObject& managerObject = camera.AddChild("BackgroundManager");
    engine::GetTransform(managerObject).SetLocalPosition(Vector3(0.0f, 0.0f, 10.0f));
    auto& manager = managerObject.AddComponent<skyvane::BackgroundManager>();
    manager.gradientShader = engine::MakeShader(std::string(engine::kVerticalGradientShader));
    manager.tintedBackground = &SkyBehind(camera);

    // Created without a parent, unlike the manager: the hills hold their place while the camera
    // slides past them.
    GameObject& landscape = GameObject::Create("Landscape");
    const std::vector<skyvane::BackgroundContainer> sunny = skyvane::SunnyLandscape();
    // Far to near: each layer a little lower and in front of the one before.
    const float heights[] = {420.0f, 330.0f, 250.0f, 160.0f};
    // Each layer index reads `heights` and `sunny` too, so both need an entry for every name in
    // kLandscapeLayers; there are four heights.
    for (std::size_t layer = 0; layer < skyvane::kLandscapeLayers.size(); ++layer) {
        GameObject& row = landscape.AddChild(std::string(skyvane::kLandscapeLayers[layer]));
        for (int column = 0; column < kLandscapeColumns; ++column) {
            GameObject& piece = row.AddChild("Piece " + std::to_string(column));
            // Centres the columns on the origin: 7 / 2 is 3, so columns 0 to 6 stand at -3 to 3
            // screen widths.
            const float x = static_cast<float>(column - kLandscapeColumns / 2) * kScreenWidth;
            engine::GetTransform(piece).SetPosition(
                Vector3(x, kLandscapeBottom + heights[layer], 0.0f));
            // The pictures are 100 pixels a unit; the world here is one unit a pixel.
            engine::GetTransform(piece).SetLocalScale(Vector3(100.5f, 100.0f, 1.0f));
            auto& renderer = piece.AddComponent<engine::SpriteRenderer>();
            renderer.sprite = sunny[layer].background.front();
            // Four layers get -50 to -47, nearer ones over farther ones, all above the sky and
            // below the effects.
            renderer.sortingOrder = -50 + static_cast<int>(layer);
        }
        manager.backgroundsContainer.emplace_back(&row);
    }
    // The looks must have their pictures before SpreadOverColumns runs, since it repeats what each
    // layer already holds.
    skyvane::AssignLandscapes(manager);
    Colours(manager.sunnyBackground, "0778C3", "3ABAFF", "213067", "B74B63");
    Colours(manager.greyBackground, "164783", "35ACF1", "1F2437", "654C8B");
    Colours(manager.snowBackground, "9199BA", "4B54B7", "1F2437", "4B54B7");
    // Pointers, so that the manager's own looks are changed and not copies of them.
    for (skyvane::BackgroundMode* mode :
         {&manager.sunnyBackground, &manager.greyBackground, &manager.snowBackground}) {
        SpreadOverColumns(*mode);
    }

    // Only templates are stored here; an effect comes into being, with its sorting order, when its
    // template is instantiated.
    manager.clearEffect = BehindScreens(ClearEffectTemplate());
    manager.clearNightEffect = BehindScreens(ClearNightEffectTemplate());
    manager.partlyCloudyEffect = BehindScreens(PartlyCloudyEffectTemplate());
    manager.partlyCloudyNightEffect = BehindScreens(PartlyCloudyNightEffectTemplate());
    manager.cloudyEffect = BehindScreens(CloudyEffectTemplate());
    manager.rainEffect = BehindScreens(RainEffectTemplate());
    manager.stormEffect = BehindScreens(StormEffectTemplate());
    manager.fogEffect = BehindScreens(FogEffectTemplate());
    manager.snowEffect = BehindScreens(SnowEffectTemplate());
    return manager;
}

}  // namespace scenes::game
