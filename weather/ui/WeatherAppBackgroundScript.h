#pragma once
// The front scene's sky: a vertical two-colour gradient on the image of its object, chosen by
// the sky condition and by day or night. The material is made once when the object wakes; every
// set-up only changes its two colours.
#include <map>
#include <utility>

#include "core/sky/WeatherOvercast.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Material.h"

namespace engine {
class Image;
}

namespace skyvane {

class WeatherAppBackgroundScript : public engine::Component {
public:
    enum class OvercastBackground {
        Default = -1,
        Clear = 0,
        PartlyCloudy = 1,
        Cloudy = 2,
        Rain = 3,
        Storm = 4,
        Fog = 5,
        Snow = 6,
        Clear_Night = 7,
        PartlyCloudy_Night = 8,
    };

    // Set in the scene.
    engine::ShaderPtr gradientShader;

    void Setup(WeatherOvercast overcast, bool isNight);
    void SetBackgroundColor(OvercastBackground backgroundType);
    static OvercastBackground WeatherOvercastToBackgroundType(WeatherOvercast overcast,
                                                              bool isNight);

    const engine::MaterialPtr& material() const { return m_mat; }
    std::map<OvercastBackground, std::pair<engine::Color, engine::Color>> backgroundColors;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Image* m_img = nullptr;
    engine::MaterialPtr m_mat;
};

}  // namespace skyvane
