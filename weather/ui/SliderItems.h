#pragma once
// Value items of the bet pickers: a temperature, a wind speed or a sky icon, each of which can
// be highlighted. The label and image getters look their child up once and keep it.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace skyvane {

class ISliderItem {
public:
    virtual ~ISliderItem() = default;
    virtual void HighlightActive(engine::Color highlightColor) = 0;
};

class ITextSliderItem : public ISliderItem {
public:
    virtual engine::Text* ValueField() = 0;
    virtual engine::Text* UnitsField() = 0;
};

class IImageSliderItem : public ISliderItem {
public:
    virtual engine::Image* Image() = 0;
};

// The colour of an active item's value.
inline constexpr engine::Color kActiveSliderItemColor{0.31f, 0.61f, 1.0f, 1.0f};

// What the temperature and wind items share: their labels and their value range.
class TextSliderItem : public engine::Component, public ITextSliderItem {
public:
    engine::Text* valueField = nullptr;
    engine::Text* unitsField = nullptr;
    int Value = 0;
    int ValueRangeMin = 0;
    int ValueRangeMax = 0;

    void HighlightActive(engine::Color highlightColor) override;
    engine::Text* ValueField() override;
    engine::Text* UnitsField() override;
};

class TemperatureSliderItem : public TextSliderItem {
public:
    void Setup(int value) { Value = value; }
    void SetElementActive(bool isActive);

protected:
    void Start() override;
};

class WindSliderItem : public TextSliderItem {
public:
    void SetElementActive(bool isActive);

protected:
    void Awake() override;
};

class WeatherSliderItem : public engine::Component, public IImageSliderItem {
public:
    engine::Image* image = nullptr;

    void SetElementActive(bool isActive);
    void HighlightActive(engine::Color highlightColor) override;
    engine::Image* Image() override;

protected:
    void Awake() override;
};

}  // namespace skyvane
