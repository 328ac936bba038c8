/*
 * Swaps the animated weather object to suit the sky. Awake builds the table from type to template,
 * Setup turns the condition into a type and stores it, and SpawnEffect replaces the running
 * instance. Awake must come before Setup, because an empty table yields no effect.
 */
#include "weather/ui/WeatherAppEffects.h"

#include "engine/core/GameObject.h"

namespace skyvane {

void WeatherAppEffects::Awake() {
    // The table holds its own copies of the templates, so assigning another template to a field
    // after this has no effect on what is spawned.
    m_effects = {{WeatherType::Clear, clear},
                 {WeatherType::ClearNight, clearNight},
                 {WeatherType::PartlyCloudy, partlyCloudy},
                 {WeatherType::PartlyCloudyNight, partlyCloudyNight},
                 {WeatherType::Cloudy, cloudy},
                 {WeatherType::Rain, rain},
                 {WeatherType::Storm, storm},
                 {WeatherType::Fog, fog},
                 {WeatherType::Snow, snow}};
}

WeatherAppEffects::WeatherType WeatherAppEffects::WeatherOvercastToType(WeatherOvercast overcast,
                                                                        bool isNight) {
    switch (overcast) {
        case WeatherOvercast::Clear:
            return isNight ? WeatherType::ClearNight : WeatherType::Clear;
        case WeatherOvercast::FewClouds:
            return isNight ? WeatherType::PartlyCloudyNight : WeatherType::PartlyCloudy;
        case WeatherOvercast::Clouds:
            return WeatherType::Cloudy;
        case WeatherOvercast::Rain:
            return WeatherType::Rain;
        case WeatherOvercast::Snow:
            return WeatherType::Snow;
        case WeatherOvercast::Thunderstorm:
            return WeatherType::Storm;
        case WeatherOvercast::Fog:
            return WeatherType::Fog;
        default:
            // An unlisted condition falls back to the daytime clear effect, also when isNight is
            // true.
            return WeatherType::Clear;
    }
}

void WeatherAppEffects::Setup(WeatherOvercast overcast, bool isNight) {
    m_type = WeatherOvercastToType(overcast, isNight);
    SpawnEffect(m_type);
}

void WeatherAppEffects::SpawnEffect(WeatherType type) {
    // The old effect goes before the new template is looked up, so a type without a template ends
    // with nothing shown, not with the previous weather.
    if (effectInstance) {
        engine::Destroy(*effectInstance);
    }
    effectInstance = {};
    auto found = m_effects.find(type);
    if (found == m_effects.end() || !found->second) {
        return;
    }
    // The reference is filled only when an object was really made; otherwise it stays empty and
    // the next call has nothing to destroy.
    if (engine::GameObject* made =
            engine::Instantiate(found->second, &gameObject(), engine::WorldPosition::Reset)) {
        effectInstance = made;
    }
}

}  // namespace skyvane
