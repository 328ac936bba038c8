/*
 * Paints the sky gradient by writing two colours into one material. Awake makes the material and
 * fills the colour table, Start puts the material on the image, and Setup maps the weather to a
 * table entry that SetBackgroundColor applies. The image and the material are shared state, so a
 * colour change needs no new assignment to the image.
 */
#include "weather/ui/WeatherAppBackgroundScript.h"

#include "core/AuxiliaryMethods.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace skyvane {

namespace {
// Both names must match the properties of the shader set in gradientShader, or the colours do not
// reach the gradient.
constexpr const char* kTopColor = "_TopColor";
constexpr const char* kBottomColor = "_BottomColor";
}  // namespace

void WeatherAppBackgroundScript::Awake() {
    m_img = GetComponent<engine::Image>();
    m_mat = std::make_shared<engine::Material>(gradientShader);
    using B = OvercastBackground;
    const auto add = [this](B type, const char* top, const char* bottom) {
        // The pair holds the top colour first and the bottom one second, the order
        // SetBackgroundColor reads them in. As emplace does not overwrite, an entry already in the
        // map keeps its colours.
        backgroundColors.emplace(type, std::make_pair(AuxiliaryMethods::HexToColor(top),
                                                      AuxiliaryMethods::HexToColor(bottom)));
    };
    add(B::Default, "4867C3", "5D8EBD");
    add(B::Clear, "0778C3", "3ABAFF");
    add(B::PartlyCloudy, "0781C4", "38ABF1");
    add(B::Cloudy, "164783", "35ACF1");
    add(B::Rain, "3074A5", "8BC6EA");
    add(B::Storm, "132C4B", "82A8C0");
    add(B::Fog, "47818B", "95C1C9");
    add(B::Snow, "9199BA", "4B54B7");
    add(B::Clear_Night, "213067", "B74B63");
    add(B::PartlyCloudy_Night, "1F2437", "654C8B");
}

void WeatherAppBackgroundScript::Start() {
    // Gives the gradient colours before any weather is known. Setup has to come after this, since
    // Clear replaces whatever was set earlier.
    SetBackgroundColor(OvercastBackground::Clear);
    if (m_img != nullptr) {
        m_img->SetMaterial(m_mat);
    }
}

void WeatherAppBackgroundScript::Setup(WeatherOvercast overcast, bool isNight) {
    SetBackgroundColor(WeatherOvercastToBackgroundType(overcast, isNight));
}

void WeatherAppBackgroundScript::SetBackgroundColor(OvercastBackground backgroundType) {
    auto found = backgroundColors.find(backgroundType);
    // Before Awake there is neither a material nor a table, so a call that early changes nothing.
    if (m_mat == nullptr || found == backgroundColors.end()) {
        return;
    }
    m_mat->SetColor(kTopColor, found->second.first);
    m_mat->SetColor(kBottomColor, found->second.second);
}

WeatherAppBackgroundScript::OvercastBackground
WeatherAppBackgroundScript::WeatherOvercastToBackgroundType(WeatherOvercast overcast,
                                                            bool isNight) {
    using B = OvercastBackground;
    // Night matters for a clear sky and for few clouds; the other conditions look the same at any
    // hour. Rain at night, for example, still gives Rain.
    switch (overcast) {
        case WeatherOvercast::Clear:
            return isNight ? B::Clear_Night : B::Clear;
        case WeatherOvercast::FewClouds:
            return isNight ? B::PartlyCloudy_Night : B::PartlyCloudy;
        case WeatherOvercast::Clouds:
            return B::Cloudy;
        case WeatherOvercast::Rain:
            return B::Rain;
        case WeatherOvercast::Snow:
            return B::Snow;
        case WeatherOvercast::Thunderstorm:
            return B::Storm;
        case WeatherOvercast::Fog:
            return B::Fog;
        default:
            return B::Default;
    }
}

}  // namespace skyvane
