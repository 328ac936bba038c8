/*
 * Builds the weather front screen in code. BuildWeatherAppScene creates the camera, the screen
 * canvas and a separate sky canvas, then passes the screen canvas and its WeatherAppScript to one
 * helper per block of the screen. A helper lays out widgets, adds the component that drives them
 * and stores pointers to the widgets in it; the forecast and current weather helpers then store
 * that component in the script, so the script has to exist first. Forecast rows and the
 * temperature chart are handed over as templates that pair a name with a builder function.
 */
#include <string>

#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/LineRenderer.h"
#include "scenes/FirstRunScenes.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/WeatherEffectTemplates.h"
#include "weather/ui/CurrentWeatherElement.h"
#include "weather/ui/ForecastElements.h"
#include "weather/ui/ForecastLists.h"
#include "weather/ui/TemperatureChart.h"
#include "weather/ui/WeatherAppBackgroundScript.h"
#include "weather/ui/WeatherAppEffects.h"
#include "weather/ui/WeatherAppPlayButton.h"
#include "weather/ui/WeatherAppScript.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;
using namespace first_run;
using game::Panel;

// One column of the hourly strip. The row, the chart's point spacing and the length of the
// scrolled contents are all derived from it, so the line's points stay in step with the hours when
// it changes.
constexpr float kHourWidth = 150.0f;
constexpr float kHourHeight = 340.0f;

// Fills the three fields that both forecast elements have under the same names. Being a template,
// it needs no common base class: a Row type only has to offer dateText, overcastImage and
// temperatureText. The texts start empty and the picture starts without an image.
template <typename Row>
void RowParts(GameObject& row, Row& element, Vector2 date, Vector2 icon, float iconSize,
              Vector2 temperature, Vector2 textSize) {
    element.dateText = &Label(row, "Date", "", date, textSize, 40.0f, kBodyText);
    Image& picture = Picture(row, "Overcast", nullptr, icon, Vector2(iconSize, iconSize));
    picture.SetColor(kMutedText);
    element.overcastImage = &picture;
    element.temperatureText =
        &Label(row, "Temperature", "", temperature, textSize, 40.0f, kBodyText);
}

GameObject& HourRow() {
    GameObject& row = GameObject::Create("HourlyForecastElement");
    engine::GetRectTransform(row).SetSizeDelta(Vector2(kHourWidth, kHourHeight));
    // Hourly turns off child size control in its layout group, so the row has to bring its own
    // size; the preferred width repeats it for layout code that asks for one.
    auto& layout = row.AddComponent<engine::LayoutElement>();
    layout.SetPreferredWidth(kHourWidth);
    // Offsets count from the centre of the 340-unit row, which reaches from -170 to 170. The date
    // covers 110 to 170, the temperature 50 to 110 and the icon -32 to 52, which leaves everything
    // under -32 to the chart.
    auto& element = row.AddComponent<skyvane::HourlyForecastElement>();
    // The temperature line runs below the icon, through the lower part of the row.
    RowParts(row, element, Vector2(0.0f, 140.0f), Vector2(0.0f, 10.0f), 84.0f, Vector2(0.0f, 80.0f),
             Vector2(kHourWidth, 60.0f));
    return row;
}

GameObject& DayRow() {
    GameObject& row = GameObject::Create("DailyForecastElement");
    engine::GetRectTransform(row).SetSizeDelta(Vector2(880.0f, 84.0f));
    auto& element = row.AddComponent<skyvane::DailyForecastElement>();
    // The row spans -440 to 440. The date label covers -440 to -120 and the temperature 110 to
    // 430, so the 76-unit icon in the middle has room on both sides.
    RowParts(row, element, Vector2(-280.0f, 0.0f), Vector2(0.0f, 0.0f), 76.0f,
             Vector2(270.0f, 0.0f), Vector2(320.0f, 70.0f));
    // RowParts must have run before this, since it sets the two pointers used here. Aligning the
    // texts outwards makes them line up as columns down the list.
    element.dateText->SetAlignment(engine::TextAlignment::Left);
    element.temperatureText->SetAlignment(engine::TextAlignment::Right);
    return row;
}

GameObject& ChartTemplate() {
    GameObject& chart = GameObject::Create("TemperatureChart");
    RectTransform& rect = engine::GetRectTransform(chart);
    // Centred on the rows and as tall as they are; the list sizes its width to its hours.
    rect.SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 1.0f));
    // The vertical anchors are stretched from 0 to 1, so a height of 0 here means no difference
    // from the parent's height. The horizontal anchors coincide, so the width is an absolute one.
    rect.SetSizeDelta(Vector2(kHourWidth, 0.0f));
    // Keeps a layout group from giving the chart a column of its own next to the hours it is drawn
    // across.
    chart.AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    auto& component = chart.AddComponent<skyvane::TemperatureChart>();
    auto& line = chart.AddComponent<engine::LineRenderer>();
    // Points are taken in the chart's own space, so the line travels with the strip when it is
    // scrolled.
    line.useWorldSpace = false;
    line.startColor = engine::Color(1.0f, 0.8f, 0.024f, 1.0f);
    line.endColor = line.startColor;
    line.sortingOrder = 1;
    component.line = &line;
    // In world units, like the camera's 10-unit view: 6 pixels of the reference screen.
    component.lineWidth = 6.0f * 10.0f / kScreenHeight;
    // Equal to the row width, so neighbouring points are exactly one hour column apart.
    component.gapBetweenElements = kHourWidth;
    return chart;
}

void CurrentWeather(GameObject& canvas, skyvane::WeatherAppScript& screen) {
    Image& panel = Panel(canvas, "CurrentWeather", Vector2(0.0f, 560.0f), Vector2(980.0f, 560.0f));
    GameObject& body = panel.gameObject();
    auto& element = body.AddComponent<skyvane::CurrentWeatherElement>();
    element.locationText = &Label(body, "Location", "", Vector2(0.0f, 190.0f),
                                  Vector2(880.0f, 90.0f), 56.0f, kBodyText);
    element.locationText->SetFontStyle(engine::FontStyle::Bold);
    Image& icon =
        Picture(body, "Overcast", nullptr, Vector2(-230.0f, -40.0f), Vector2(300.0f, 300.0f));
    element.overcastImg = &icon;
    element.temperatureText = &Label(body, "Temperature", "", Vector2(200.0f, 20.0f),
                                     Vector2(420.0f, 200.0f), 150.0f, kBodyText);
    element.windText = &Label(body, "Wind", "", Vector2(200.0f, -150.0f), Vector2(420.0f, 130.0f),
                              52.0f, kMutedText);
    // The unit is written at an absolute size of 5, meant to read small under the number.
    ScaleRichSizes(*element.windText, 6.0f);
    element.loadingIndicatorGO = &Spinner(body, Vector2(0.0f, -20.0f), 140.0f);
    screen.currentWeatherElement = &element;
}

void Hourly(GameObject& canvas, skyvane::WeatherAppScript& screen) {
    Image& panel = Panel(canvas, "HourlyForecast", Vector2(0.0f, 20.0f), Vector2(980.0f, 460.0f));
    GameObject& body = panel.gameObject();
    Label(body, "Title", "weather.next.hours", Vector2(0.0f, 180.0f), Vector2(880.0f, 70.0f), 44.0f,
          kMutedText);
    Image& viewport = engine::AddWidget<Image>(body, "Viewport");
    viewport.rectTransform().SetAnchoredPosition(Vector2(0.0f, -30.0f));
    viewport.rectTransform().SetSizeDelta(Vector2(900.0f, kHourHeight));
    // The mask takes its shape from this image, so the image has to be there even though
    // SetShowMaskGraphic(false) keeps it from being drawn.
    viewport.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    viewport.gameObject().AddComponent<engine::Mask>().SetShowMaskGraphic(false);
    auto& scroll = body.AddComponent<engine::ScrollRect>();
    scroll.vertical = false;
    scroll.SetViewport(&viewport.rectTransform());

    RectTransform& contents = engine::AddWidget<RectTransform>(viewport.gameObject(), "Contents");
    // Anchors and pivot both sit at the left middle, so the strip starts at the viewport's left
    // edge with the first hour in view, and any change of its width extends it to the right.
    contents.SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    contents.SetPivot(Vector2(0.0f, 0.5f));
    // Room for 25 columns: 25 * 150 = 3750 units, of which the 900-unit viewport shows six hours
    // at a time.
    contents.SetSizeDelta(Vector2(kHourWidth * 25.0f, kHourHeight));
    auto& layout = contents.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // The group only positions the rows; their sizes stay as HourRow set them.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    scroll.SetContent(&contents);

    auto& list = body.AddComponent<skyvane::HourlyForecast>();
    list.contentsArea = &contents;
    list.forecastElementTemplate = engine::Template("HourlyForecastElement", HourRow);
    list.temperatureChartTemplate = engine::Template("TemperatureChart", ChartTemplate);
    screen.hourlyForecastArea = &list;
}

void Daily(GameObject& canvas, skyvane::WeatherAppScript& screen) {
    Image& panel = Panel(canvas, "DailyForecast", Vector2(0.0f, -430.0f), Vector2(980.0f, 400.0f));
    GameObject& body = panel.gameObject();
    Label(body, "Title", "weather.next.days", Vector2(0.0f, 150.0f), Vector2(880.0f, 70.0f), 44.0f,
          kMutedText);
    RectTransform& contents = engine::AddWidget<RectTransform>(body, "Contents");
    contents.SetAnchoredPosition(Vector2(0.0f, -30.0f));
    // This list does not scroll, so the rows have to fit: three rows of 84 take 252 of the 300
    // units before any spacing, while a fourth would need 336.
    contents.SetSizeDelta(Vector2(880.0f, 300.0f));
    auto& layout = contents.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& list = body.AddComponent<skyvane::DailyForecast>();
    list.contentsArea = &contents;
    list.forecastElementTemplate = engine::Template("DailyForecastElement", DayRow);
    screen.dailyForecastArea = &list;
}

void PlayButton(GameObject& canvas, skyvane::WeatherAppScript& screen) {
    // The click handler keeps this plain pointer and owns nothing, so the script must live as long
    // as the button. Both belong to the same canvas.
    skyvane::WeatherAppScript* owner = &screen;
    GameObject& button =
        ActionButton(canvas, "Btn_Play_Load_Game_OnClick", "play", Vector2(0.0f, -760.0f),
                     Vector2(620.0f, 150.0f), [owner] { owner->Btn_Play_Load_Game_OnClick(); });
    auto& play = button.AddComponent<skyvane::WeatherAppPlayButton>();
    // The status sits in the indicator below the button and hides with it.
    GameObject& indicator = engine::AddWidget<RectTransform>(canvas, "PlayLoading").gameObject();
    engine::GetRectTransform(indicator).SetAnchoredPosition(Vector2(0.0f, -885.0f));
    engine::GetRectTransform(indicator).SetSizeDelta(Vector2(900.0f, 80.0f));
    Spinner(indicator, Vector2(-330.0f, 0.0f), 64.0f);
    play.statusLabel = &Label(indicator, "Status", "", Vector2(40.0f, 0.0f), Vector2(640.0f, 70.0f),
                              40.0f, kWhite);
    // The indicator is a child of the canvas, not of the button, so hiding it takes the spinner
    // and the status along and leaves the button in place.
    play.loadingIndicator = &indicator;
}

}  // namespace

void BuildWeatherAppScene() {
    MainCamera();
    GameObject& canvas = ScreenCanvas("WeatherApp");
    auto& screen = canvas.AddComponent<skyvane::WeatherAppScript>();

    // The sky has a canvas of its own below the screen's, so that the weather effect falls in
    // front of the sky and behind the panels and the popups.
    GameObject& skyCanvas = ScreenCanvas("WeatherAppSky", -1);
    Image& sky = engine::AddWidget<Image>(skyCanvas, "Sky");
    // Corner to corner anchors with a zero size delta make the sky fill its canvas at any aspect.
    sky.rectTransform().SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    sky.rectTransform().SetSizeDelta(Vector2(0.0f, 0.0f));
    // The picture covers the whole screen, so it must not take part in hit testing for touches.
    sky.SetRaycastTarget(false);
    auto& background = sky.gameObject().AddComponent<skyvane::WeatherAppBackgroundScript>();
    background.gradientShader = engine::MakeShader(std::string(engine::kVerticalGradientShader));
    screen.weatherAppBackground = &background;

    GameObject& effects = engine::AddWidget<RectTransform>(canvas, "WeatherEffects").gameObject();
    auto& spawner = effects.AddComponent<skyvane::WeatherAppEffects>();
    // Each of these calls packs a builder function into a template; the emitters come from running
    // that function.
    spawner.clear = ClearEffectTemplate();
    spawner.clearNight = ClearNightEffectTemplate();
    spawner.partlyCloudy = PartlyCloudyEffectTemplate();
    spawner.partlyCloudyNight = PartlyCloudyNightEffectTemplate();
    spawner.cloudy = CloudyEffectTemplate();
    spawner.rain = RainEffectTemplate();
    spawner.storm = StormEffectTemplate();
    spawner.fog = FogEffectTemplate();
    spawner.snow = SnowEffectTemplate();
    screen.weatherEffectsSpawner = &spawner;

    // The blocks are stacked by fixed offsets from the centre: current weather covers 280 to 840,
    // hourly -210 to 250, daily -630 to -230 and the button -835 to -685. Making one taller means
    // moving its neighbours.
    CurrentWeather(canvas, screen);
    Hourly(canvas, screen);
    Daily(canvas, screen);
    PlayButton(canvas, screen);
}

}  // namespace scenes
