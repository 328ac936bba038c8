#pragma once
// The sky-condition value of a picker: a picture of the condition, by day or by night after the
// time it is set up with, instead of a text. A scene may give it an animated picture object,
// which is then replaced by the condition's own animation.
#include <cstdint>

#include "bets/ui/WeatherParameterScrollElement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"

namespace skyvane {

class OvercastParameterScrollElement : public WeatherParameterScrollElement {
public:
    // Set in the scene; with an animated object the image is not used.
    engine::Ref<engine::Image> imageOvercast;
    engine::Ref<engine::GameObject> overcastAnimatedObject;
    engine::DateTime timeOfDay;

    // The type argument is not used: the element is always a sky condition.
    void Setup(std::int32_t value, const engine::DateTime& time, ParameterType type,
               bool isPredicted, bool isHit);
    void Setup(std::int32_t value, ParameterType type, bool isPredicted, bool isHit) override;
    // Keeps the picture; no screen fills a sky condition with a range.
    void Setup(std::int32_t valueMin, std::int32_t valueMax, ParameterType type, bool isPredicted,
               bool isHit) override;

private:
    void UpdatePicture();
};

}  // namespace skyvane
