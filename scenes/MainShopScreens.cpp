/*
 * Builds three pieces of interface in code: a shop screen, a screen with a level slider and a
 * payment popup, and a hidden bank panel on a canvas of its own. The builders create widgets and
 * store pointers to them in the fields of the screen scripts, while presses go back to the scripts
 * through lambdas that hold plain pointers, so a script has to live as long as its buttons. Grid
 * makes the scrolling list for both the shop and the bank and gives it the cell template, whose
 * card is moved by a shared animator. BuildBankOverlay must run before ConnectBank, which adds the
 * close button.
 */
#include "scenes/MainShopScreens.h"

#include <memory>
#include <string>

#include "economy/ui/OverlayBankScript.h"
#include "economy/ui/ShopGrid.h"
#include "economy/ui/ShopItemElement.h"
#include "economy/ui/ShopScreen.h"
#include "economy/ui/UpgradeWagerLimitScreen.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/RectPlacement.h"
#include "screens/navigation/ScreenController.h"
#include "screens/ui/general/OverlayCanvasScript.h"

namespace scenes::game {

namespace {

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vector2;
using engine::Vector3;
using first_run::kBodyText;
using first_run::kMutedText;
using first_run::Label;
using first_run::Picture;

// The grid's cells, two to a row; an enlarged cell covers two by two of them.
constexpr float kCellWidth = 470.0f;
constexpr float kCellHeight = 560.0f;
constexpr float kCellSpacing = 20.0f;
// The two columns and their gap take 960, and the last 20 leave 10 on either side of the centred
// cells: 470 + 470 + 20 + 20 = 980.
constexpr float kGridWidth = 2.0f * kCellWidth + kCellSpacing + 20.0f;
// The bank stands over the screens and under the balances, which stay up to be watched.
constexpr int kBankOrder = kOverlayOrder - 1;

// --- The cells -----------------------------------------------------------------------------------

// A cell's card appears when it is set up, and grows over its placeholders while enlarged: from
// a left-hand place to the right and down, from a right-hand one to the left and down.
std::shared_ptr<const engine::AnimatorController> CellAnimations() {
    // The local static is built on the first call and returned again by later ones, so the cells
    // share one controller. The tracks look for a child called "Card", so the card made in
    // CellTemplate has to keep that name.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using engine::AnimationTrack;
        using engine::AnimatorConditionMode;
        auto made = std::make_shared<engine::AnimatorController>();
        // The three flags start at false, so a new cell rests in "Waiting" until "Start" is set.
        // The transitions below repeat these names as plain strings, and both places must agree.
        for (const char* flag : {"Start", "shouldBeBigger", "shouldBeBiggerRight"}) {
            made->parameters.push_back({flag, engine::AnimatorParameterType::Bool, 0.0f});
        }
        const Vector3 small(1.0f, 1.0f, 1.0f);
        const Vector3 big(2.0f, 2.0f, 1.0f);
        // The doubled card measures 940 by 1120, and a block of two by two cells with its gaps 960
        // by 1140. The block's centre lies 245 to the side of the first cell's centre and 290
        // below it, so moving the card there leaves a margin of 10 on each side.
        const float dx = (kCellWidth + kCellSpacing) / 2.0f;
        const float dy = -(kCellHeight + kCellSpacing) / 2.0f;

        engine::AnimatorState waiting;
        waiting.name = "Waiting";
        waiting.transitions.push_back({"Appear", {{AnimatorConditionMode::If, "Start"}}});
        engine::AnimatorState appear;
        appear.name = "Appear";
        appear.duration = 0.25f;
        appear.tracks.push_back(
            AnimationTrack::Scale("Card", {{0.0f, Vector3(0.9f, 0.9f, 1.0f)}, {0.25f, small}}));
        // There is no condition but an exit time of 1, so the state hands over once its 0.25
        // seconds have played through.
        appear.transitions.push_back({"Small", {}, true, 1.0f});
        engine::AnimatorState still;
        still.name = "Small";
        made->states = {waiting, appear};
        // One pass makes the growing and the shrinking state for a flag and hooks the growing one
        // to "Small". With "shouldBeBigger" x is 245 and the card moves right; with
        // "shouldBeBiggerRight" it is -245 and the card moves left.
        for (const auto& [flag, x] :
             {std::pair{"shouldBeBigger", dx}, {"shouldBeBiggerRight", -dx}}) {
            const std::string grow = std::string("Grow ") + flag;
            const std::string shrink = std::string("Shrink ") + flag;
            still.transitions.push_back({grow, {{AnimatorConditionMode::If, flag}}});
            engine::AnimatorState growing;
            growing.name = grow;
            growing.duration = 0.3f;
            growing.tracks.push_back(AnimationTrack::Scale("Card", {{0.0f, small}, {0.3f, big}}));
            growing.tracks.push_back(AnimationTrack::Position(
                "Card", {{0.0f, Vector3(0.0f, 0.0f, 0.0f)}, {0.3f, Vector3(x, dy, 0.0f)}}));
            // This transition waits for the flag to be cleared and is given no exit time, so the
            // card remains in the growing state while the flag holds.
            growing.transitions.push_back({shrink, {{AnimatorConditionMode::IfNot, flag}}});
            engine::AnimatorState shrinking;
            shrinking.name = shrink;
            // The state's length comes from ShopItemElement's constant, while the keys below end
            // at a fixed 0.5 seconds. A change to one calls for the same change to the other, or
            // the movement and the state would end at different times.
            shrinking.duration = static_cast<float>(skyvane::ShopItemElement::kShrinkSeconds);
            shrinking.tracks.push_back(AnimationTrack::Scale("Card", {{0.0f, big}, {0.5f, small}}));
            shrinking.tracks.push_back(AnimationTrack::Position(
                "Card", {{0.0f, Vector3(x, dy, 0.0f)}, {0.5f, Vector3(0.0f, 0.0f, 0.0f)}}));
            // Setting the flag again while the card shrinks leads back to growing. This transition
            // is listed ahead of the timed one to "Small".
            shrinking.transitions.push_back({grow, {{AnimatorConditionMode::If, flag}}});
            shrinking.transitions.push_back({"Small", {}, true, 1.0f});
            made->states.push_back(growing);
            made->states.push_back(shrinking);
        }
        // The list stores copies, so "Small" goes in after the loop, when both of its transitions
        // to growing are in place. Pushed before the loop, it would have neither, and no card
        // could be enlarged.
        made->states.push_back(still);
        made->defaultState = "Waiting";
        return made;
    }();
    return controller;
}

// An invisible cell of the grid's size, which holds a place for an enlarged cell.
engine::Template PlaceholderTemplate() {
    return engine::Template("ShopItemPlaceholder", []() -> GameObject& {
        GameObject& placeholder = GameObject::Create("ShopItemPlaceholder");
        engine::GetRectTransform(placeholder).SetSizeDelta(Vector2(kCellWidth, kCellHeight));
        return placeholder;
    });
}

// One cell: a card with the bundle's picture, title, description and a buy button with the
// price; pressing the card enlarges it.
engine::Template CellTemplate() {
    // The lambda builds a whole cell and returns its root, so the pointers stored in the element
    // refer to that cell's own children. The picture has no sprite and the texts are empty at this
    // point.
    return engine::Template("ShopItemElement", []() -> GameObject& {
        GameObject& cell = GameObject::Create("ShopItemElement");
        engine::GetRectTransform(cell).SetSizeDelta(Vector2(kCellWidth, kCellHeight));
        auto& element = cell.AddComponent<skyvane::ShopItemElement>();
        // The animator sits on the cell and moves the card inside it. The grid's layout places the
        // cell itself, so layout and animation do not overwrite each other's positions.
        cell.AddComponent<engine::Animator>().SetController(CellAnimations());

        // Enlarged, the card lies over its neighbours' texts.
        Image& card = Panel(cell, "Card", Vector2(0.0f, 0.0f), Vector2(kCellWidth, kCellHeight),
                            PanelPlace::OverTexts);
        // The card takes pointer hits itself, so while it covers its neighbours a press on it does
        // not reach the cells underneath.
        card.SetRaycastTarget(true);
        GameObject& cardObject = card.gameObject();
        // A see-through button over the whole card: its image has alpha 0 but still gives the
        // pointer something to hit. It is made before the picture, the texts and the buy button,
        // so these lie over it and the buy button keeps its own presses.
        auto& size = engine::AddWidget<engine::Button>(cardObject, "Btn_ChangeMySize");
        Stretch(size.rectTransform());
        size.gameObject().AddComponent<Image>().SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        element.button = &size;

        element.itemBundleImage = &Picture(cardObject, "Picture", nullptr, Vector2(0.0f, 115.0f),
                                           Vector2(250.0f, 250.0f));
        // A picture of another shape is fitted into the 250 by 250 box and not stretched: one of
        // 500 by 250 shows as 250 by 125.
        element.itemBundleImage->SetPreserveAspect(true);
        Text& title = Label(cardObject, "Title", "", Vector2(0.0f, -42.0f), Vector2(430.0f, 64.0f),
                            40.0f, kBodyText);
        title.SetFontStyle(engine::FontStyle::Bold);
        element.titleArea = &title.gameObject();
        Text& description = Label(cardObject, "Description", "", Vector2(0.0f, -112.0f),
                                  Vector2(430.0f, 76.0f), 30.0f, kMutedText);
        // The description is shown letter for letter, so tags in it are not read as formatting.
        description.SetRichText(false);
        element.descriptionArea = &description.gameObject();

        // The helper gets an empty caption and an empty handler, and the button is handed to the
        // element through buttonBuy. The price goes into the helper's own label, so the lookup
        // below relies on the button having a Text among its children.
        GameObject& buy = first_run::ActionButton(cardObject, "Btn_Buy", "", Vector2(0.0f, -212.0f),
                                                  Vector2(300.0f, 100.0f), [] {});
        element.buttonBuy = buy.GetComponent<engine::Button>();
        element.priceArea = &buy.GetComponentInChildren<Text>()->gameObject();
        element.placeholderTemplate = PlaceholderTemplate();
        return cell;
    });
}

// --- The grid and its tabs -----------------------------------------------------------------------

// A scrolling view of the cells, two to a row, with the grid component on the holder.
skyvane::ShopGrid& Grid(GameObject& holder, GameObject& parent, Vector2 position, float height) {
    // The view's image is fully transparent, yet it gives the scroll view a surface to be dragged
    // by in the gaps between the cells. The mask clips the cells to the view's rectangle.
    Image& view = engine::AddWidget<Image>(parent, "ShopItems");
    view.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    Place(view.rectTransform(), position, Vector2(kGridWidth, height));
    view.gameObject().AddComponent<engine::RectMask2D>();
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;

    RectTransform& content = engine::AddWidget<RectTransform>(view.gameObject(), "Grid");
    // The content hangs from the view's top edge and has its pivot there too, so it grows
    // downwards and the first row stays in place. With these anchors a size delta of zero makes it
    // exactly as wide as the view; the height is left to the fitter.
    content.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    content.SetPivot(Vector2(0.5f, 1.0f));
    content.SetAnchoredPosition(Vector2(0.0f, 0.0f));
    content.SetSizeDelta(Vector2(0.0f, 0.0f));
    auto& layout = content.gameObject().AddComponent<engine::GridLayoutGroup>();
    layout.SetCellSize(Vector2(kCellWidth, kCellHeight));
    layout.SetSpacing(Vector2(kCellSpacing, kCellSpacing));
    layout.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(2);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The height follows the number of rows, which is what gives the view something to scroll.
    // Five cells make three rows, 3 * 560 + 2 * 20 = 1720, so the shop's view of 1220 can scroll
    // by 500.
    content.gameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);

    // The component's object and the view's parent may differ: the shop passes its root for both,
    // the bank its root as the holder and its panel as the parent.
    auto& grid = holder.AddComponent<skyvane::ShopGrid>();
    grid.cellTemplate = CellTemplate();
    grid.gridForInstantiatingShopItems = &content.gameObject();
    return grid;
}

// The two tab buttons over the grid, the item bundles' chosen at first.
void Tabs(GameObject& parent, skyvane::ShopGrid& grid, float y) {
    auto& group = parent.AddComponent<engine::ToggleGroup>();
    skyvane::ShopGrid* owner = &grid;
    // A change of tab reports to both toggles, off to one and on to the other. The handlers act on
    // the "on" alone, so one tap shows one list.
    engine::Toggle& items =
        ChipToggle(parent, "Btn_ShowItemBundles", "shop.tab.items", Vector2(-235.0f, y),
                   Vector2(450.0f, 120.0f), group, [owner](bool on) {
                       if (on) {
                           owner->Btn_ShowItemBundles();
                       }
                   });
    ChipToggle(parent, "Btn_ShowSoftCurrencyBundles", "shop.tab.cash", Vector2(235.0f, y),
               Vector2(450.0f, 120.0f), group, [owner](bool on) {
                   if (on) {
                       owner->Btn_ShowSoftCurrencyBundles();
                   }
               });
    // The mark is set without notifying, so the grid is not asked to show anything while its
    // screen is still being built.
    items.SetIsOnWithoutNotify(true);
}

// A news light next to the shop's title: the mode's icon with a red dot, shown when lit.
GameObject& Indicator(GameObject& parent, std::string name, const char* icon, float x) {
    // The icon and the dot are children of the disc, so switching the returned object on or off
    // shows or hides the whole light at once.
    Image& disc =
        Picture(parent, std::move(name), engine::Resources::LoadSprite("UI/Game/IconDisc"),
                Vector2(x, 700.0f), Vector2(76.0f, 76.0f));
    Picture(disc.gameObject(), "Icon", engine::Resources::LoadSprite(icon), Vector2(0.0f, 3.0f),
            Vector2(46.0f, 46.0f));
    Picture(disc.gameObject(), "Dot", engine::Resources::LoadSprite("UI/Game/Badge"),
            Vector2(26.0f, 26.0f), Vector2(30.0f, 30.0f));
    disc.gameObject().SetActive(false);
    return disc.gameObject();
}

// Puts the script on the screen first and hands it the widgets as they are made. The heights fit
// together: the tabs reach from 640 down to 520, the grid from 520 down to -700, and the row
// button that BuildShopScreens adds starts at -725. Changing one of them means checking the
// others.
skyvane::ShopScreen& Shop(engine::Vector3 position, skyvane::ScreenController& homeScreen) {
    GameObject& root = IsolatedScreen("ShopScreen", position);
    auto& shop = root.AddComponent<skyvane::ShopScreen>();
    shop.slideToThisScreenOnBack = &homeScreen;
    BackButton(root, BackArrow::Home, BackKeyOf(root));
    // The title is held to a width of 480, from -240 to 240, to leave room for the lights. These
    // are 76 wide and stand at 300, 390 and 480, so the first begins at 262 and 14 remain between
    // neighbours.
    Heading(root, "shop.title", Vector2(0.0f, 700.0f))
        .rectTransform()
        .SetSizeDelta(Vector2(480.0f, 110.0f));
    shop.notificationsIndicator = &Indicator(root, "ResultsIndicator", "UI/Game/Results", 300.0f);
    shop.celebrityNotificationsIndicator =
        &Indicator(root, "CelebrityIndicator", "UI/Game/NavCelebrity", 390.0f);
    shop.announcementsNotificationsIndicator =
        &Indicator(root, "AnnouncementsIndicator", "UI/Game/NavAnnouncements", 480.0f);
    skyvane::ShopGrid& grid = Grid(root, root, Vector2(0.0f, -90.0f), 1220.0f);
    Tabs(root, grid, 580.0f);
    shop.shopGrid = &grid;
    shop.loading = &BusyIndicator(root, "Loading", Vector2(0.0f, -90.0f), 120.0f);
    return shop;
}

// --- The wager-limit upgrade ---------------------------------------------------------------------

// A slider of whole levels: a track, its fill and a grip.
engine::Slider& LevelSlider(GameObject& parent, Vector2 position, float width) {
    Image& track = engine::AddWidget<Image>(parent, "SliderUpgradeWager");
    track.SetSprite(engine::Resources::LoadSprite("UI/LoadingBarBackground"));
    track.SetType(Image::Type::Sliced);
    Place(track.rectTransform(), position, Vector2(width, 44.0f));
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    // The slider moves in whole steps, but no range is set here, so the caller receives it with
    // its default bounds.
    slider.SetWholeNumbers(true);

    RectTransform& fillArea = engine::AddWidget<RectTransform>(track.gameObject(), "Fill Area");
    Stretch(fillArea);
    Image& fill = engine::AddWidget<Image>(fillArea.gameObject(), "Fill");
    fill.SetSprite(engine::Resources::LoadSprite("UI/LoadingBarFill"));
    fill.SetType(Image::Type::Sliced);
    // The fill lets the pointer through, so a press on the filled part reaches the track beneath.
    fill.SetRaycastTarget(false);
    // The slider moves the anchors; the rectangles follow them exactly.
    fill.rectTransform().SetSizeDelta(Vector2(0.0f, 0.0f));
    slider.SetFillRect(&fill.rectTransform());

    RectTransform& handleArea = engine::AddWidget<RectTransform>(track.gameObject(), "Handle Area");
    Stretch(handleArea);
    Image& handle = engine::AddWidget<Image>(handleArea.gameObject(), "Handle");
    handle.SetSprite(engine::Resources::LoadSprite("UI/Shop/SliderHandle"));
    // As wide as it is tall: the height adds to the track's.
    handle.rectTransform().SetSizeDelta(Vector2(96.0f, 96.0f - 44.0f));
    // Added to the track's 44, the 52 make a grip 96 high, which stands out 26 above and below the
    // track.
    slider.SetHandleRect(&handle.rectTransform());
    slider.SetTargetGraphic(&handle);
    return slider;
}

// The confirmation panel with the new stake and the two ways to pay, hidden at first.
void ConfirmationPanel(GameObject& root, skyvane::UpgradeWagerLimitScreen& screen) {
    // The popup starts without a size and is stretched over the root, so that the veil and the
    // panel appear and vanish together with it. The veil is made first and so lies behind the
    // panel.
    GameObject& popup = Widget(root, "UpgradePopup", Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f));
    Stretch(engine::GetRectTransform(popup));
    Image& dim = engine::AddWidget<Image>(popup, "Dim");
    dim.SetSprite(engine::Resources::LoadSprite("UI/Game/Dim"));
    Stretch(dim.rectTransform());
    GameObject& panel =
        Panel(popup, "Panel", Vector2(0.0f, -40.0f), Vector2(900.0f, 860.0f), PanelPlace::OverTexts)
            .gameObject();
    skyvane::UpgradeWagerLimitScreen* owner = &screen;
    // Closing calls the same method as the button that opens the popup in Upgrade, so that method
    // has to handle both directions.
    IconButton(panel, "Btn_ShowHideUpgradePopup close", "UI/Game/Close", Vector2(380.0f, 360.0f),
               96.0f, [owner] { owner->Btn_ShowHideUpgradePopup(); });
    Text& message = Label(panel, "IncreaseMessage", "", Vector2(0.0f, 250.0f),
                          Vector2(680.0f, 170.0f), 50.0f, kBodyText);
    message.SetFontStyle(engine::FontStyle::Bold);
    screen.textIncreaseMessage = &message;
    struct Payment {
        bool premium;
        const char* caption;
        float y;
    };
    // Both rows come from one body, with the caption at y and the button 100 below: 90 and -10 for
    // gems, -200 and -300 for cash. The caption's lower edge meets the button's upper edge, at 60
    // and at -230. The flag also picks which two fields of the screen are filled.
    for (const Payment& payment :
         {Payment{true, "upgrade.pay.gems", 90.0f}, Payment{false, "upgrade.pay.cash", -200.0f}}) {
        Label(panel, payment.premium ? "GemsCaption" : "CashCaption", payment.caption,
              Vector2(0.0f, payment.y), Vector2(700.0f, 60.0f), 38.0f, kMutedText);
        // The lambda copies the flag, because payment refers to an element of a list that is gone
        // once the loop ends, while the button is pressed later. The argument is also part of the
        // object's name, which keeps the two buttons apart.
        GameObject& pay = first_run::ActionButton(
            panel, std::string("Btn_UpgradeWagerLimit ") + (payment.premium ? "true" : "false"), "",
            Vector2(0.0f, payment.y - 100.0f), Vector2(620.0f, 140.0f),
            [owner, premium = payment.premium] { owner->Btn_UpgradeWagerLimit(premium); });
        Text* price = pay.GetComponentInChildren<Text>();
        price->SetFontSize(56.0f);
        price->SetFontSizeMax(56.0f);
        (payment.premium ? screen.upgradeWagerLimitButtonPremium : screen.upgradeWagerLimitButton) =
            pay.GetComponent<engine::Button>();
        (payment.premium ? screen.upgradeCostPremiumText : screen.upgradeCostText) = price;
    }
    popup.SetActive(false);
    screen.upgradePopupCanvas = &popup;
}

// Builds the screen from top to bottom: the present level, the chooser, the button that opens the
// popup, and the popup. The texts for the level, the amount and the increase start empty and are
// handed to the script through its fields.
skyvane::UpgradeWagerLimitScreen& Upgrade(engine::Vector3 position,
                                          skyvane::ScreenController& shopScreen) {
    GameObject& root = IsolatedScreen("UpgradeWagerLimitScreen", position);
    auto& screen = root.AddComponent<skyvane::UpgradeWagerLimitScreen>();
    screen.slideToThisScreenOnBack = &shopScreen;
    screen.screenShop = &shopScreen;
    BackButton(root, BackArrow::Home, BackKeyOf(root));
    Heading(root, "upgrade.title", Vector2(0.0f, 700.0f));

    GameObject& level =
        Panel(root, "Level", Vector2(0.0f, 300.0f), Vector2(940.0f, 600.0f)).gameObject();
    Picture(level, "Icon", engine::Resources::LoadSprite("UI/Shop/WagerLimit"),
            Vector2(0.0f, 190.0f), Vector2(150.0f, 150.0f));
    Text& tier = Label(level, "UpgradeLevel", "", Vector2(0.0f, 60.0f), Vector2(840.0f, 80.0f),
                       56.0f, kBodyText);
    tier.SetFontStyle(engine::FontStyle::Bold);
    screen.upgradeLevelText = &tier;
    Label(level, "CurrentCaption", "upgrade.current", Vector2(0.0f, -25.0f), Vector2(840.0f, 60.0f),
          38.0f, kMutedText);
    Text& amount = Label(level, "LimitUpgradeAmount", "", Vector2(0.0f, -115.0f),
                         Vector2(840.0f, 100.0f), 76.0f, kBodyText);
    amount.SetFontStyle(engine::FontStyle::Bold);
    screen.limitUpgradeAmountText = &amount;
    Text& increase = Label(level, "IncreaseTo", "", Vector2(0.0f, -225.0f), Vector2(840.0f, 70.0f),
                           46.0f, Hex("3DBE6B"));
    increase.SetFontStyle(engine::FontStyle::Bold);
    screen.textIncreaseTo = &increase;

    GameObject& chooser =
        Panel(root, "Chooser", Vector2(0.0f, -140.0f), Vector2(940.0f, 220.0f)).gameObject();
    skyvane::UpgradeWagerLimitScreen* owner = &screen;
    // The buttons cover -440 to -320 and 320 to 440 and the slider -260 to 260, which leaves 60
    // between them. The buttons call the script and do not touch the slider here, so the stepping
    // is up to the script.
    IconButton(chooser, "Btn_SliderMinusOnClick", "UI/Shop/Minus", Vector2(-380.0f, 0.0f), 120.0f,
               [owner] { owner->Btn_SliderMinusOnClick(); });
    screen.sliderUpgradeWager = &LevelSlider(chooser, Vector2(0.0f, 0.0f), 520.0f);
    IconButton(chooser, "Btn_SliderPlusOnClick", "UI/Shop/Plus", Vector2(380.0f, 0.0f), 120.0f,
               [owner] { owner->Btn_SliderPlusOnClick(); });

    screen.upgradePopupButton =
        first_run::ActionButton(root, "Btn_ShowHideUpgradePopup", "upgrade.button",
                                Vector2(0.0f, -420.0f), Vector2(620.0f, 170.0f),
                                [owner] { owner->Btn_ShowHideUpgradePopup(); })
            .GetComponent<engine::Button>();
    screen.loading = &BusyIndicator(root, "Loading", Vector2(0.0f, -600.0f), 90.0f);
    // The popup is added last, so that it comes after the screen's other widgets and covers them
    // when shown.
    ConfirmationPanel(root, screen);
    return screen;
}

}  // namespace

// --- Public
// ----------------------------------------------------------------------------------------

ShopScreens BuildShopScreens(engine::Vector3 shopPosition, engine::Vector3 upgradePosition,
                             skyvane::ScreenController& homeScreen) {
    // The two screens lead to each other, so the order matters: the upgrade takes the shop's
    // controller, and the shop gets its button once the upgrade's controller exists. Both lookups
    // rely on the screen's root bearing a ScreenController.
    skyvane::ShopScreen& shop = Shop(shopPosition, homeScreen);
    auto* shopController = shop.gameObject().GetComponent<skyvane::ScreenController>();
    skyvane::UpgradeWagerLimitScreen& upgrade = Upgrade(upgradePosition, *shopController);
    RowButton(shop.gameObject(), "Btn_OpenUpgradeWagerLimit", "upgrade.open", "UI/Shop/WagerLimit",
              Vector2(0.0f, -800.0f), Vector2(940.0f, 150.0f),
              JumpTo(*upgrade.gameObject().GetComponent<skyvane::ScreenController>()));
    // The struct merely points at the scripts, which belong to their game objects.
    return {&shop, &upgrade};
}

// The bank has a canvas of its own and is not part of a screen, so it can lie over whichever one
// is in view. The raycaster lets the pointer reach the widgets on this canvas. The panel has no
// close button yet, because that needs the overlay canvas, which ConnectBank brings.
skyvane::OverlayBankScript& BuildBankOverlay() {
    GameObject& root = GameObject::Create("BankOverlay");
    RectTransform& rect = engine::GetRectTransform(root);
    rect.SetSizeDelta(Vector2(kScreenWidth, kScreenHeight));
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    canvas.SetSortingOrder(kBankOrder);
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::GraphicRaycaster>();
    auto& bank = root.AddComponent<skyvane::OverlayBankScript>();

    // The veil keeps the screen below from the pointer while the bank is open.
    Image& dim = engine::AddWidget<Image>(root, "Dim");
    dim.SetSprite(engine::Resources::LoadSprite("UI/Game/Dim"));
    Stretch(dim.rectTransform());
    Image& bankPanel = Panel(root, "BankPanel", Vector2(0.0f, -95.0f), Vector2(1040.0f, 1630.0f),
                             PanelPlace::OverTexts);
    // The clouds' shaded side, so that the white cards stand out on it.
    bankPanel.SetColor(Hex("E3EAF3"));
    GameObject& panel = bankPanel.gameObject();
    Text& title = Label(panel, "Title", "bank.title", Vector2(0.0f, 715.0f),
                        Vector2(600.0f, 100.0f), 64.0f, kBodyText);
    title.SetFontStyle(engine::FontStyle::Bold);
    // The grid's component goes on the root beside the bank's script, while its view lies on the
    // panel. There the view reaches from -775 to 525 and the tabs from 530 to 650, within a panel
    // that runs from -815 to 815.
    skyvane::ShopGrid& grid = Grid(root, panel, Vector2(0.0f, -125.0f), 1300.0f);
    Tabs(panel, grid, 590.0f);
    bank.shopGrid = &grid;
    bank.loading = &BusyIndicator(panel, "Loading", Vector2(0.0f, -125.0f), 120.0f);
    root.SetActive(false);
    return bank;
}

// Ties the two together in both directions: the overlay receives the bank's root, and the bank's
// close button calls the overlay. Call it once for a bank, since a second call would add another
// close button.
void ConnectBank(skyvane::OverlayBankScript& bank, skyvane::OverlayCanvasScript& overlay) {
    overlay.bankOverlay = &bank.gameObject();
    // The panel is found by the name BuildBankOverlay gave it and the result is used at once, so
    // the name has to be the same in both functions.
    GameObject& panel = *bank.gameObject().FindChild("BankPanel");
    skyvane::OverlayCanvasScript* owner = &overlay;
    IconButton(panel, "Btn_GoToBank", "UI/Game/Close", Vector2(440.0f, 715.0f), 100.0f,
               [owner] { owner->Btn_GoToBank(); });
}

// The jump needs the shop's controller, so the button can be added once BuildShopScreens has made
// the shop.
void ShopButton(GameObject& homeContent, skyvane::ScreenController& shop) {
    IconButton(homeContent, "Btn_OpenShop", "UI/Shop/Shop", Vector2(460.0f, 690.0f), 110.0f,
               JumpTo(shop));
}

}  // namespace scenes::game
