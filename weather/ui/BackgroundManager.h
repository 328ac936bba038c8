#pragma once
// The game scene's landscape look: a sunny, a grey or a snowy set of layer pictures, a gradient
// sky, tints and one weather effect, each by day or by night. The look is applied when the
// current weather is first known and again when the sky condition changes, but never within
// three minutes of the last apply, so a flickering forecast does not flicker the landscape.
#include <cstdint>
#include <vector>

#include "core/sky/WeatherOvercast.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/events/Event.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Color.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Material.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace skyvane {

struct BackgroundContainer {
    // One layer's sprites, in child order.
    std::vector<engine::SpritePtr> background;
};

// One look; every field is scene data.
struct BackgroundMode {
    std::vector<engine::Ref<engine::GameObject>> objectsToDestroy;
    std::vector<BackgroundContainer> backgroundSprites;
    engine::SpritePtr buttonsOverflow;
    engine::Color topColor, bottomColor;
    engine::Color colorForOtherSprites, colorForOtherImages, colorForNavbar;
    std::vector<engine::Ref<engine::GameObject>> nightObjectsToDestroy;
    std::vector<engine::Ref<engine::GameObject>> nightObjectsToActivate;
    engine::SpritePtr nightbuttonsOverflow;
    engine::Color nightTopColor, nightBottomColor;
    engine::Color nightColorForOtherSprites, nightColorForOtherImages, nightColorForNavbar;
    engine::Color nightbuttonsOverflowColor;
};

class BackgroundManager : public engine::Component {
public:
    static BackgroundManager* Instance();

    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> backgroundsContainer;
    std::vector<engine::SpriteRenderer*> otherSpritesToColorize;
    std::vector<engine::Image*> otherImagesToColorize;
    // Draws with the gradient material.
    engine::SpriteRenderer* tintedBackground = nullptr;
    engine::ShaderPtr gradientShader;
    engine::SpriteRenderer* buttonsOverflow = nullptr;
    engine::Image* navbarGradientImage = nullptr;
    engine::Template clearEffect, cloudyEffect, fogEffect, partlyCloudyEffect, rainEffect,
        snowEffect, stormEffect, clearNightEffect, partlyCloudyNightEffect;
    BackgroundMode sunnyBackground, snowBackground, greyBackground;

    void SetProperBackgroundForWeather(WeatherOvercast overcast);
    void SetThisBackgroundMode(const BackgroundMode* mode);
    bool IsInTimeInterval() const;
    static void setSpritesForLayer(engine::GameObject& layer, const BackgroundContainer& sprites);

    const engine::MaterialPtr& material() const { return m_mat; }
    engine::GameObject* effectInstance() const { return m_effectInstance.Get(); }
    WeatherOvercast lastRecognizedOvercast = WeatherOvercast::Undefined;
    engine::DateTime lastBackgroundChange;
    std::int64_t sunrise = 0;
    std::int64_t sunset = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForWeather();
    void SetNewColors(engine::Color topColor, engine::Color bottomColor,
                      engine::Color colorForOtherSprites, engine::Color colorForOtherImages,
                      engine::Color colorForNavbar);
    void SpawnEffect(const engine::Template& effect);

    static engine::Ref<BackgroundManager> m_instance;
    engine::MaterialPtr m_mat;
    engine::Ref<engine::GameObject> m_effectInstance;
    engine::Subscription m_weatherChange;
};

}  // namespace skyvane
