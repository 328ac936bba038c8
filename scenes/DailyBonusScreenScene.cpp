/*
 * Lays out the daily-bonus screen and hands the changing parts to its DailyLoginBonusScreen
 * component as pointers. BuildDailyBonusScreen creates the root and the component first, then
 * DayColumn, Rollers and Reward each build one panel and store what the component needs from it.
 * The panels and the exit button form a vertical stack without overlap, so a change to one's
 * height or position means checking its neighbours.
 */
#include "scenes/DailyBonusScreenScene.h"

#include <string>
#include <vector>

#include "core/AuxiliaryMethods.h"
#include "engagement/dailybonus/ui/DailyBonusCurrencyElement.h"
#include "engagement/dailybonus/ui/DailyBonusRoller.h"
#include "engagement/dailybonus/ui/DailyLoginBonusScreen.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/RectPlacement.h"
#include "screens/navigation/ScreenController.h"

namespace scenes::game {

namespace {

using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vector2;
using first_run::kBodyText;
using first_run::kMutedText;

// Each roller shows three cells: the one it stops on in the middle and its neighbours.
constexpr int kVisibleCells = 3;
// Three cells of 160 make a window 480 high, and the 136 symbol leaves 12 free above and below it
// in its cell.
constexpr float kCellHeight = 160.0f;
constexpr float kReelWidth = 300.0f;
constexpr float kSymbolSize = 136.0f;
// The day column's lines are drawn at this size, one line apart, from the top of the label.
constexpr float kDayFontSize = 60.0f;
// Three such lines make a label 210 high around the panel's centre, so its middle line runs from
// 35 above to 35 below, right on the "Today" band.
constexpr float kDayLineHeight = 70.0f;

// The cell is created inside the function, so each run yields a separate object. Its picture
// starts without a sprite, as the symbols are kept in the roller's spritesToSet.
engine::Template CellTemplate() {
    return engine::Template("DailyBonusCurrencyElement", []() -> GameObject& {
        GameObject& cell = GameObject::Create("DailyBonusCurrencyElement");
        engine::GetRectTransform(cell).SetSizeDelta(Vector2(kReelWidth, kCellHeight));
        Image& image = first_run::Picture(cell, "Image", nullptr, Vector2(0.0f, 0.0f),
                                          Vector2(kSymbolSize, kSymbolSize));
        cell.AddComponent<skyvane::DailyBonusCurrencyElement>().image = &image;
        return cell;
    });
}

// A well with a roller turning in it and the payline over its middle cell.
skyvane::DailyBonusRoller& Reel(GameObject& parent, const std::string& name, float x,
                                const std::vector<const char*>& symbols) {
    const float windowHeight = kCellHeight * static_cast<float>(kVisibleCells);
    Image& well = engine::AddWidget<Image>(parent, name + "Well");
    well.SetSprite(engine::Resources::LoadSprite("UI/DailyBonus/Reel"));
    well.SetType(Image::Type::Sliced);
    well.SetRaycastTarget(false);
    Place(well.rectTransform(), Vector2(x, 0.0f),
          Vector2(kReelWidth + 20.0f, windowHeight + 20.0f));

    // The window has exactly the size of the visible cells, and its mask cuts off whatever lies
    // outside. The well and the payline are its siblings, not its children: both are 320 wide
    // against 300 and would lose 10 at each side to the mask.
    engine::RectTransform& window = engine::AddWidget<engine::RectTransform>(parent, name);
    Place(window, Vector2(x, 0.0f), Vector2(kReelWidth, windowHeight));
    window.gameObject().AddComponent<engine::RectMask2D>();
    auto& roller = window.gameObject().AddComponent<skyvane::DailyBonusRoller>();
    for (const char* symbol : symbols) {
        roller.spritesToSet.push_back(engine::Resources::LoadSprite(symbol));
    }
    roller.rollerElementTemplate = CellTemplate();
    roller.visibleRollerElements = kVisibleCells;
    // The first visit spins.
    roller.isRolling = true;

    Image& payline = engine::AddWidget<Image>(parent, name + "Payline");
    payline.SetSprite(engine::Resources::LoadSprite("UI/DailyBonus/Payline"));
    payline.SetType(Image::Type::Sliced);
    payline.SetRaycastTarget(false);
    Place(payline.rectTransform(), Vector2(x, 0.0f),
          Vector2(kReelWidth + 20.0f, kCellHeight + 16.0f));
    return roller;
}

void DayColumn(GameObject& root, skyvane::DailyLoginBonusScreen& screen) {
    GameObject& panel =
        Panel(root, "DayColumn", Vector2(0.0f, 520.0f), Vector2(620.0f, 300.0f)).gameObject();
    Image& band = engine::AddWidget<Image>(panel, "Today");
    band.SetSprite(engine::Resources::LoadSprite("UI/Toggle"));
    band.SetType(Image::Type::Sliced);
    band.SetColor(::AuxiliaryMethods::HexToColor("FFCB06"));
    band.SetRaycastTarget(false);
    Place(band.rectTransform(), Vector2(0.0f, 0.0f), Vector2(520.0f, kDayLineHeight + 12.0f));
    // The empty key leaves the label blank and without a LanguageTextElement, so what is later
    // written through dayText is not tied to a key.
    Text& days = first_run::Label(panel, "DayText", "", Vector2(0.0f, 0.0f),
                                  Vector2(520.0f, kDayLineHeight * 3.0f), kDayFontSize, kBodyText);
    // Top-aligned at a fixed size, so the bonus day keeps to the middle line even when the
    // column's first or last line is empty.
    days.SetEnableAutoSizing(false);
    days.SetAlignment(engine::TextAlignment::Top);
    days.SetRichText(false);
    days.SetEnableWordWrapping(false);
    screen.dayText = &days;
}

void Rollers(GameObject& root, skyvane::DailyLoginBonusScreen& screen) {
    GameObject& panel =
        Panel(root, "DailyBonusRoller", Vector2(0.0f, 40.0f), Vector2(940.0f, 620.0f)).gameObject();
    // The wells are 320 wide, so centres at -210 and 210 leave 100 between them, from -50 to 50.
    screen.cashRoller =
        &Reel(panel, "CashRoller", -210.0f,
              {"UI/DailyBonus/CashLow", "UI/DailyBonus/CashNormal", "UI/DailyBonus/CashHigh"});
    screen.coinsRoller =
        &Reel(panel, "CoinsRoller", 210.0f,
              {"UI/DailyBonus/GemsLow", "UI/DailyBonus/GemsNormal", "UI/DailyBonus/GemsHigh"});
    // Shown from the entry on; the rollers set themselves up when it first shows.
    panel.SetActive(false);
    screen.dailyBonusRoller = &panel;
}

// The panel spans -560 to -280, just below the rollers' lower edge at -270 and above the exit
// button's top at -615. The title is a fixed localized text, while the reward has an empty key and
// is written through rewardText.
void Reward(GameObject& root, skyvane::DailyLoginBonusScreen& screen) {
    GameObject& panel =
        Panel(root, "RewardInfo", Vector2(0.0f, -420.0f), Vector2(860.0f, 280.0f)).gameObject();
    first_run::Label(panel, "Title", "dailyBonus.reward", Vector2(0.0f, 70.0f),
                     Vector2(760.0f, 70.0f), 44.0f, kMutedText);
    Text& reward = first_run::Label(panel, "RewardText", "", Vector2(0.0f, -40.0f),
                                    Vector2(760.0f, 130.0f), 96.0f, kBodyText);
    reward.SetFontStyle(engine::FontStyle::Bold);
    // Without wrapping, a long reward shrinks, from 96 down to 48 at the least, rather than
    // breaking into two lines.
    reward.SetEnableWordWrapping(false);
    screen.rewardText = &reward;
    panel.SetActive(false);
    screen.RewardInfo = &panel;
}

}  // namespace

skyvane::DailyLoginBonusScreen& BuildDailyBonusScreen(engine::Vector3 position,
                                                      skyvane::ScreenController& homeScreen) {
    GameObject& root = IsolatedScreen("DailyLoginBonusScreen", position);
    // The component must exist before the panels are built, since each builder stores its pointers
    // in it and the exit button's handler holds a reference to it.
    auto& screen = root.AddComponent<skyvane::DailyLoginBonusScreen>();
    screen.homeScreen = &homeScreen;
    Heading(root, "dailyBonus.title");
    DayColumn(root, screen);
    Rollers(root, screen);
    Reward(root, screen);
    GameObject& exit =
        first_run::ActionButton(root, "Btn_Exit", "dailyBonus.continue", Vector2(0.0f, -700.0f),
                                Vector2(600.0f, 170.0f), [&screen] { screen.Btn_Exit(); });
    exit.SetActive(false);
    screen.buttonExit = &exit;
    return screen;
}

}  // namespace scenes::game
