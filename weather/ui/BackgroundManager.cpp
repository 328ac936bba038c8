/*
 * Dresses the landscape for a sky condition: it picks a look and an effect template, swaps layer
 * sprites, tints the scene and keeps one spawned effect as a child. Start launches a routine that
 * waits for the first weather, applies it and then subscribes to later changes. Both paths go
 * through SetProperBackgroundForWeather, which stores sunrise and sunset before anything asks
 * whether it is night. SetThisBackgroundMode relies on the same two bounds, so a direct call to it
 * uses whatever the last weather left in them.
 */
#include "weather/ui/BackgroundManager.h"

#include <algorithm>
#include <cmath>

#include "core/AuxiliaryMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "weather/WeatherDataManager.h"

namespace skyvane {

engine::Ref<BackgroundManager> BackgroundManager::m_instance;

// The scene is searched only while the held reference is empty, so a search that found nothing is
// repeated on the next call.
BackgroundManager* BackgroundManager::Instance() {
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<BackgroundManager>();
    }
    return m_instance.Get();
}

void BackgroundManager::Start() {
    // Made before the routine starts, because SetNewColors leaves out the gradient while m_mat is
    // null. Without a shader the other tints still apply.
    if (gradientShader) {
        m_mat = std::make_shared<engine::Material>(gradientShader);
    }
    StartRoutine(WaitForWeather());
}

void BackgroundManager::OnDestroy() {
    // The weather handler captures this, so the subscription is given up before the component goes
    // away.
    m_weatherChange = {};
}

engine::Routine BackgroundManager::WaitForWeather() {
    // The manager is looked up afresh at every check, since it may appear later than this
    // component. Both conditions matter: the lines after the wait dereference the manager and its
    // weather without testing them.
    co_await engine::WaitUntil{[] {
        WeatherDataManager* weather = WeatherDataManager::Instance();
        return weather != nullptr && weather->CurrentWeather().has_value();
    }};
    WeatherDataManager* weather = WeatherDataManager::Instance();
    // Recorded before subscribing, so that a first event carrying the same condition changes
    // nothing.
    lastRecognizedOvercast = weather->CurrentWeather()->overcastType();
    SetProperBackgroundForWeather(lastRecognizedOvercast);
    m_weatherChange = weather->OnCurrentWeatherChange.Subscribe(
        [this](const std::optional<CurrentWeatherServer>& current) {
            if (!current) {
                return;
            }
            // A change refused here is not recorded, so a later event can still bring it in. Clear
            // applied at 10:00 and Rain reported at 10:02 leaves the clear look; Rain reported
            // again at 10:05 still differs from Clear and is applied.
            if ((engine::DateTime::Now() - lastBackgroundChange).TotalMinutes() < 3.0) {
                return;
            }
            if (current->overcastType() == lastRecognizedOvercast) {
                return;
            }
            lastRecognizedOvercast = current->overcastType();
            SetProperBackgroundForWeather(lastRecognizedOvercast);
        });
}

void BackgroundManager::SetProperBackgroundForWeather(WeatherOvercast overcast) {
    // Stamped on every call, so a direct call also restarts the three-minute hold.
    lastBackgroundChange = engine::DateTime::Now();
    WeatherDataManager* weather = WeatherDataManager::Instance();
    const CurrentWeatherServer* current =
        weather != nullptr && weather->CurrentWeather() ? &*weather->CurrentWeather() : nullptr;
    // Zero or less counts as no time given. The fallbacks are 6:00 and 20:00 today by the local
    // clock, and they also serve a caller who arrives before any weather is held.
    sunrise =
        current != nullptr && current->sunrise > 0
            ? current->sunrise
            : static_cast<std::int64_t>(AuxiliaryMethods::CreateTimestampForTodayLocalTime(6, 0));
    sunset =
        current != nullptr && current->sunset > 0
            ? current->sunset
            : static_cast<std::int64_t>(AuxiliaryMethods::CreateTimestampForTodayLocalTime(20, 0));
    // Both bounds have to be set by now, as IsInTimeInterval compares against them.
    const bool night = IsInTimeInterval();
    // Clear and FewClouds keep this look and choose only an effect. A value without a case keeps
    // it too, and its null effect means nothing is spawned.
    const BackgroundMode* mode = &sunnyBackground;
    const engine::Template* effect = nullptr;
    switch (overcast) {
        case WeatherOvercast::Clouds:
            mode = &greyBackground;
            effect = &cloudyEffect;
            break;
        case WeatherOvercast::Rain:
            mode = &greyBackground;
            effect = &rainEffect;
            break;
        case WeatherOvercast::Thunderstorm:
            mode = &greyBackground;
            effect = &stormEffect;
            break;
        case WeatherOvercast::Fog:
            mode = &greyBackground;
            effect = &fogEffect;
            break;
        // NOTE: an unknown sky takes the snow look, as players have always seen it.
        case WeatherOvercast::Undefined:
        case WeatherOvercast::Snow:
            mode = &snowBackground;
            effect = &snowEffect;
            break;
        case WeatherOvercast::Clear:
            effect = night ? &clearNightEffect : &clearEffect;
            break;
        case WeatherOvercast::FewClouds:
            effect = night ? &partlyCloudyNightEffect : &partlyCloudyEffect;
            break;
        default:
            break;
    }
    SetThisBackgroundMode(mode);
    if (effect != nullptr) {
        SpawnEffect(*effect);
    }
}

// True outside the span from sunrise to sunset, in other words at night. All three values are Unix
// seconds, and the bounds themselves count as day: with 1000 and 5000, a now of 999 or 5001 gives
// true, 1000 or 5000 gives false. While both bounds are still zero the answer is true.
bool BackgroundManager::IsInTimeInterval() const {
    const std::int64_t now = engine::DateTime::UtcNow().ToUnixSeconds();
    return now < sunrise || now > sunset;
}

void BackgroundManager::SetThisBackgroundMode(const BackgroundMode* mode) {
    if (mode == nullptr) {
        return;
    }
    // Layers and sprite sets are paired by index up to the shorter list. With four layers and
    // three sets, the fourth layer keeps its sprites.
    const std::size_t layers =
        std::min(mode->backgroundSprites.size(), backgroundsContainer.size());
    for (std::size_t i = 0; i < layers; ++i) {
        if (backgroundsContainer[i]) {
            setSpritesForLayer(*backgroundsContainer[i], mode->backgroundSprites[i]);
        }
    }
    const auto show = [](const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
        for (const auto& object : objects) {
            if (object) {
                object->SetActive(active);
            }
        }
    };
    if (IsInTimeInterval()) {
        for (const auto& layer : backgroundsContainer) {
            if (!layer) {
                continue;
            }
            for (const auto& child : layer->children()) {
                if (auto* renderer = child->GetComponent<engine::SpriteRenderer>()) {
                    renderer->color = mode->nightColorForOtherImages;
                }
            }
        }
        show(mode->nightObjectsToActivate, true);
        SetNewColors(mode->nightTopColor, mode->nightBottomColor, mode->nightColorForOtherSprites,
                     mode->nightColorForOtherImages, mode->nightColorForNavbar);
        if (mode->nightbuttonsOverflow && buttonsOverflow != nullptr) {
            buttonsOverflow->sprite = mode->nightbuttonsOverflow;
            buttonsOverflow->color = mode->nightbuttonsOverflowColor;
        }
        // Objects in this list are switched off, not destroyed, so the references stay usable for
        // the next look. It runs after the activation above, so an object named in both lists ends
        // up inactive.
        show(mode->nightObjectsToDestroy, false);
    } else {
        SetNewColors(mode->topColor, mode->bottomColor, mode->colorForOtherSprites,
                     mode->colorForOtherImages, mode->colorForNavbar);
        if (mode->buttonsOverflow && buttonsOverflow != nullptr) {
            buttonsOverflow->sprite = mode->buttonsOverflow;
        }
        show(mode->objectsToDestroy, false);
    }
}

// Gives each child the sprite of the same index, then treats the tail of a layer that has more
// children than sprites. Children without a sprite renderer are passed over.
void BackgroundManager::setSpritesForLayer(engine::GameObject& layer,
                                           const BackgroundContainer& sprites) {
    const std::size_t children = layer.childCount();
    const std::size_t count = sprites.background.size();
    const auto put = [&layer](std::size_t index, const engine::SpritePtr& sprite) {
        if (auto* renderer = layer.GetChild(index).GetComponent<engine::SpriteRenderer>()) {
            renderer->sprite = sprite;
        }
    };
    for (std::size_t i = 0; i < std::min(children, count); ++i) {
        put(i, sprites.background[i]);
    }
    // The last child takes the last sprite and, above five children, the one before it takes the
    // first. With 7 children and 5 sprites, children 0 to 4 get sprites 0 to 4, child 5 gets
    // sprite 0 and child 6 gets sprite 4. The count test keeps front and back off an empty list.
    if (children > count && count > 0) {
        if (children > 5) {
            put(children - 2, sprites.background.front());
        }
        put(children - 1, sprites.background.back());
    }
}

void BackgroundManager::SetNewColors(engine::Color topColor, engine::Color bottomColor,
                                     engine::Color colorForOtherSprites,
                                     engine::Color colorForOtherImages,
                                     engine::Color colorForNavbar) {
    // One material is kept and its two colours rewritten. The names have to match the properties
    // of the gradient shader.
    if (m_mat) {
        m_mat->SetColor("_TopColor", topColor);
        m_mat->SetColor("_BottomColor", bottomColor);
        if (tintedBackground != nullptr) {
            tintedBackground->material = m_mat;
        }
    }
    for (engine::SpriteRenderer* renderer : otherSpritesToColorize) {
        if (renderer != nullptr) {
            renderer->color = colorForOtherSprites;
        }
    }
    for (engine::Image* image : otherImagesToColorize) {
        if (image != nullptr) {
            image->SetColor(colorForOtherImages);
        }
    }
    if (navbarGradientImage != nullptr) {
        navbarGradientImage->SetColor(colorForNavbar);
    }
}

void BackgroundManager::SpawnEffect(const engine::Template& effect) {
    // An empty template returns before the old effect is destroyed, so that effect stays.
    if (!effect) {
        return;
    }
    if (m_effectInstance) {
        engine::Destroy(*m_effectInstance);
    }
    engine::GameObject* made = engine::Instantiate(effect, nullptr);
    if (made != nullptr) {
        // Attached only after creation, so the local position is zeroed last to put the effect on
        // this object's origin.
        made->SetParent(&gameObject(), engine::WorldPosition::Keep);
        engine::GetTransform(*made).SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    // Stored even when null, so the reference does not go on naming the destroyed effect.
    m_effectInstance = made;
}

}  // namespace skyvane
