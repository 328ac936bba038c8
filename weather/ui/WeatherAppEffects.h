#pragma once
// The front scene's weather effect: one animated object under this component's object, chosen
// by the sky condition and by day or night. Every set-up replaces the effect shown, also when
// the type stays the same, so its animation starts over.
#include <map>

#include "core/sky/WeatherOvercast.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace skyvane {

class WeatherAppEffects : public engine::Component {
public:
    enum class WeatherType {
        Clear = 0,
        ClearNight = 1,
        PartlyCloudy = 2,
        PartlyCloudyNight = 3,
        Cloudy = 4,
        Rain = 5,
        Storm = 6,
        Fog = 7,
        Snow = 8,
    };

    // Set in the scene; an empty one gives no effect for its type.
    engine::Template clear, clearNight, partlyCloudy, partlyCloudyNight, cloudy, rain, storm, fog,
        snow;

    engine::Ref<engine::GameObject> effectInstance;
    WeatherType Type() const { return m_type; }

    void Setup(WeatherOvercast overcast, bool isNight);
    static WeatherType WeatherOvercastToType(WeatherOvercast overcast, bool isNight);

protected:
    void Awake() override;

private:
    void SpawnEffect(WeatherType type);

    WeatherType m_type = WeatherType::Clear;
    std::map<WeatherType, engine::Template> m_effects;
};

}  // namespace skyvane
