#pragma once
// The parameter elements of the claim and bet details screens: a value on a rounded plate whose
// colour tells the forecast or the hit, a sky condition on a sky-tinted one so that its white
// clouds show.
#include <string>
#include <type_traits>
#include <utility>

#include "bets/ui/OvercastParameterScrollElement.h"
#include "bets/ui/WeatherParameterScrollElement.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/RectPlacement.h"

namespace scenes::game {

template <typename Element>
Element& ParameterElement(engine::GameObject& parent, std::string name, engine::Vector2 position,
                          engine::Vector2 size) {
    using engine::Vector2;
    auto& plate = engine::AddWidget<engine::Image>(parent, std::move(name));
    plate.SetSprite(engine::Resources::LoadSprite("UI/Toggle"));
    plate.SetType(engine::Image::Type::Sliced);
    plate.SetRaycastTarget(false);
    Place(plate.rectTransform(), position, size);
    auto& element = plate.gameObject().template AddComponent<Element>();
    element.backgroundHighlightImage = &plate;
    element.hitHighlightColor = Hex("3DBE6B");
    if constexpr (std::is_same_v<Element, skyvane::OvercastParameterScrollElement>) {
        element.defaultHighlightColor = Hex("8FA3B8");
        element.predictedHighlightColor = Hex("5D8EBD");
        element.imageOvercast =
            &first_run::Picture(plate.gameObject(), "Overcast", nullptr, Vector2(0.0f, 0.0f),
                                size - Vector2(40.0f, 40.0f));
        element.imageOvercast->SetPreserveAspect(true);
    } else {
        element.defaultHighlightColor = Hex("E3EAF3");
        element.predictedHighlightColor = Hex("FFFFFF");
        engine::Text& value =
            first_run::Label(plate.gameObject(), "Value", "", Vector2(0.0f, 0.0f),
                             size - Vector2(20.0f, 20.0f), 50.0f, first_run::kBodyText);
        value.SetFontStyle(engine::FontStyle::Bold);
        // The wind's unit is written at an absolute size of 10 after the number.
        first_run::ScaleRichSizes(value, 2.6f);
        element.m_textFieldValue = &value;
    }
    return element;
}

}  // namespace scenes::game
