/*
 * Builds the leaderboard screen, the announcements screen, the home screen's quiz and daily bonus
 * countdowns, and the quiz's cloud and overlay, and gives the game's components pointers to the
 * parts they fill. The screens and countdowns are built at once, while list rows, cloud and
 * overlay are wrapped in templates whose builders run when a copy is made. Animations reach their
 * targets by child name and parameter name, so a builder and its controller must agree on those
 * strings. ConnectIndicators runs apart from the builders, because it passes on widgets made
 * elsewhere in the scene.
 */
#include "scenes/MainEngagementScreens.h"

// Sections: shared pieces; the leaderboard screen; the announcements screen; the home screen's
// countdowns; the quiz's cloud and overlay.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "engagement/announcements/ui/AnnouncementElement.h"
#include "engagement/announcements/ui/AnnouncementsBlackSheepSleepBehaviour.h"
#include "engagement/announcements/ui/AnnouncementsScreen.h"
#include "engagement/dailybonus/ui/DailyBonusController.h"
#include "engagement/leaderboard/ui/LeaderboardElement.h"
#include "engagement/leaderboard/ui/LeaderboardScreen.h"
#include "engagement/quiz/ui/NextQuizController.h"
#include "engagement/quiz/ui/QuizCloud.h"
#include "engagement/quiz/ui/QuizOverlayFadeOutAnimBehaviour.h"
#include "engagement/quiz/ui/QuizOverlayScript.h"
#include "engagement/ui/IndicatorScreen.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/LayerMask.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "scenes/FirstRunWidgets.h"
#include "scenes/GameScreenWidgets.h"
#include "scenes/RectPlacement.h"
#include "screens/widgets/TabsController.h"

namespace scenes::game {

namespace {

using engine::AnimationTrack;
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::TextAlignment;
using engine::Vector2;
using engine::Vector3;
using first_run::kBodyText;
using first_run::kMutedText;
using first_run::kWhite;
using first_run::Label;
using first_run::Picture;

// ---- Shared pieces ----

// The area between the titles and the navbar that the side screens fill.
constexpr float kListTop = 620.0f;
// The leaderboard uses this bottom with a lower top of its own, and the announcements use the top
// above with a higher bottom of their own.
constexpr float kListBottom = -770.0f;

// Takes no touches, so a plate made with it does not block a button beneath it.
Image& Sliced(GameObject& parent, std::string name, const char* picture, Vector2 position,
              Vector2 size) {
    Image& image = engine::AddWidget<Image>(parent, std::move(name));
    image.SetSprite(engine::Resources::LoadSprite(picture));
    image.SetType(Image::Type::Sliced);
    image.SetRaycastTarget(false);
    Place(image.rectTransform(), position, size);
    return image;
}

// A label for texts the game fills in, aligned as given.
Text& Field(GameObject& parent, std::string name, Vector2 position, Vector2 size, float fontSize,
            Color color, TextAlignment alignment = TextAlignment::Center) {
    Text& label = Label(parent, std::move(name), "", position, size, fontSize, color);
    label.SetAlignment(alignment);
    return label;
}

// Returns the label it was given, so it can wrap the call that creates the label.
Text& Bold(Text& label) {
    label.SetFontStyle(engine::FontStyle::Bold);
    return label;
}

// A row of a list, as a template builds it: a fixed height in the list's layout.
GameObject& ListRow(const std::string& name, float width, float height) {
    // The height is given twice on purpose: as the rect's size and as the preferred height that
    // the list's layout reads when it stacks the rows.
    GameObject& row = GameObject::Create(name);
    engine::GetRectTransform(row).SetSizeDelta(Vector2(width, height));
    row.AddComponent<engine::LayoutElement>().SetPreferredHeight(height);
    return row;
}

// A view whose child shows while a flag is set (or, `shownWhileSet` false, while it is clear):
// it fades in when it comes and goes at once.
std::shared_ptr<const engine::AnimatorController> FlagViewAnimations(const char* flag,
                                                                     const char* child,
                                                                     bool shownWhileSet) {
    // Makes a new controller per call, since the flag and the child differ. The animator must sit
    // on the parent of the child: the hidden state deactivates the child, and an animator on it
    // would go down with it.
    constexpr float kFadeIn = 0.2f;
    auto made = std::make_shared<engine::AnimatorController>();
    made->parameters.push_back({flag, AnimatorParameterType::Bool, 0.0f});
    engine::AnimatorState shown;
    shown.name = "Shown";
    shown.duration = kFadeIn;
    // The child is activated and faded from 0 to 1 in the same state. The alpha track needs
    // something on the child that carries an alpha, which is why the callers put a CanvasGroup
    // there.
    shown.tracks.push_back(AnimationTrack::Active(child, {{0.0f, true}}));
    shown.tracks.push_back(AnimationTrack::Alpha(child, {{0.0f, 0.0f}, {kFadeIn, 1.0f}}));
    engine::AnimatorState hidden;
    hidden.name = "Hidden";
    // A single key and no fade, which is what makes the child disappear at once.
    hidden.tracks.push_back(AnimationTrack::Active(child, {{0.0f, false}}));
    // For the list, called with "hide" and false, the child shows while "hide" is clear and goes
    // when it is set. For the detail, called with "show" and true, it is the other way round.
    const AnimatorConditionMode whenShown =
        shownWhileSet ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot;
    const AnimatorConditionMode whenHidden =
        shownWhileSet ? AnimatorConditionMode::IfNot : AnimatorConditionMode::If;
    shown.transitions.push_back({"Hidden", {{whenHidden, flag}}});
    hidden.transitions.push_back({"Shown", {{whenShown, flag}}});
    made->states = {shown, hidden};
    // The flag starts out false, so the default state is the one that fits a clear flag; otherwise
    // the view would begin in the wrong state and switch right away.
    made->defaultState = shownWhileSet ? "Hidden" : "Shown";
    return made;
}

// ---- The leaderboard screen ----

using skyvane::LeaderboardElement;
using skyvane::LeaderboardScreen;

// The size is shared by the template's rows, the player's own entry and the width of the list, so
// that they line up.
constexpr float kBoardRowHeight = 118.0f;
constexpr float kBoardRowWidth = 960.0f;

// The parts of one row, laid out over a white pill.
LeaderboardElement& BoardRow(GameObject& row, float width) {
    // Used both for the rows of the list and for the player's own entry, so a change here alters
    // both. It adds the background and the element to the given object and returns the element.
    Image& background = row.AddComponent<Image>();
    background.SetSprite(engine::Resources::LoadSprite("UI/Toggle"));
    background.SetType(Image::Type::Sliced);
    background.SetRaycastTarget(false);
    auto& element = row.AddComponent<LeaderboardElement>();
    element.backgroundImage = &background;
    element.currentPlayerBackgroundHighlight = Hex("FFCB06");

    // Columns are measured from the row's edges. At a width of 960, left is -480: the place is
    // centred at -400, the avatar at -280, the name spans -230 to 130 and the points span 140 to
    // 440.
    const float left = -width / 2.0f;
    element.placeText = &Bold(
        Field(row, "Place", Vector2(left + 80.0f, 0.0f), Vector2(120.0f, 80.0f), 44.0f, kBodyText));
    element.playerImage =
        &Picture(row, "Avatar", nullptr, Vector2(left + 200.0f, 0.0f), Vector2(88.0f, 88.0f));
    Text& name = Field(row, "Name", Vector2(left + 430.0f, 0.0f), Vector2(360.0f, 80.0f), 40.0f,
                       kBodyText, TextAlignment::Left);
    // Without wrapping, a long name stays on its one line instead of growing into the neighbouring
    // rows.
    name.SetEnableWordWrapping(false);
    element.nameText = &name;
    Text& points = Bold(Field(row, "Points", Vector2(-left - 190.0f, 0.0f), Vector2(300.0f, 80.0f),
                              40.0f, kBodyText, TextAlignment::Right));
    points.SetEnableWordWrapping(false);
    element.pointsText = &points;
    return element;
}

// The element that BoardRow returns is not needed here: it is a component on the row, and the row
// is what the template hands out.
engine::Template BoardRowTemplate() {
    return engine::Template("LeaderboardElement", []() -> GameObject& {
        GameObject& row = ListRow("LeaderboardElement", kBoardRowWidth, kBoardRowHeight);
        BoardRow(row, kBoardRowWidth);
        return row;
    });
}

// The tab bar: main, celebrity, accuracy and stars, each button drawing its board.
void BoardTabs(GameObject& root, LeaderboardScreen& screen) {
    struct Tab {
        const char* key;
        LeaderboardScreen::LeaderboardTab value;
    };
    // A tab has two numbers: its index in this table, which gives its place in the bar and its
    // slot in the controller, and its enum value, which the screen's ShowTab takes. They need not
    // be equal.
    const Tab tabs[] = {
        {"leaderboard.tab.main", LeaderboardScreen::LeaderboardTab::TabLeaderboardGlobal},
        {"leaderboard.tab.celebrity", LeaderboardScreen::LeaderboardTab::TabLeaderboardCelebrity},
        {"leaderboard.tab.accuracy", LeaderboardScreen::LeaderboardTab::TabLeaderboardAccuracy},
        {"leaderboard.tab.stars", LeaderboardScreen::LeaderboardTab::TabLeaderboardStars},
    };
    GameObject& bar = Widget(root, "Tabs", Vector2(0.0f, 560.0f), Vector2(980.0f, 110.0f));
    auto& controller = bar.AddComponent<skyvane::TabsController>();
    // Only buttons and their pictures are registered with this controller; the boards themselves
    // are switched by the screen's ShowTab.
    controller.onlyTabButtons = true;
    // The count matches the table above and the spacing: centres at -369, -123, 123 and 369, with
    // buttons 238 wide, leave 8 between them and end at 488 of the bar's 490. A further tab needs
    // all of these changed.
    for (int i = 0; i < 4; ++i) {
        const int value = static_cast<int>(tabs[i].value);
        LeaderboardScreen* owner = &screen;
        skyvane::TabsController* bank = &controller;
        // The index and the value are captured by copy, because the loop variable moves on. A
        // press first redraws the bar by index and then asks the screen for the board by value.
        GameObject& button = first_run::ActionButton(
            bar, "Btn_ShowTab " + std::to_string(value), tabs[i].key,
            Vector2(-369.0f + 246.0f * static_cast<float>(i), 0.0f), Vector2(238.0f, 104.0f),
            [owner, bank, i, value] {
                bank->showTab(i);
                owner->ShowTab(value);
            },
            "UI/ButtonSecondary");
        // The label may shrink from 36 down to 24 to fit a longer translation. Its size delta
        // takes 24 off the button's width, which leaves 238 - 24 = 214.
        Text* label = button.GetComponentInChildren<Text>();
        label->SetFontSize(36.0f);
        label->SetFontSizeMax(36.0f);
        label->SetFontSizeMin(24.0f);
        label->rectTransform().SetSizeDelta(Vector2(-24.0f, 0.0f));
        // The three lists run in parallel, so each turn must append one entry to each; a skipped
        // entry would shift the pictures of the later tabs.
        controller.buttons.emplace_back(button.GetComponent<engine::Button>());
        controller.tabsImagesActive.push_back(engine::Resources::LoadSprite("UI/Button"));
        controller.tabsImagesNotActive.push_back(
            engine::Resources::LoadSprite("UI/ButtonSecondary"));
    }
    screen.tabsController = &controller;
}

}  // namespace

// From top to bottom: the heading, the tabs, the player's entry and the scrolling list, with the
// lock notice over the list. The rows come later from the template.
LeaderboardScreen& BuildLeaderboardScreen(Vector3 position) {
    GameObject& root = SliderScreen("LeaderboardScreen", position);
    auto& screen = root.AddComponent<LeaderboardScreen>();
    Heading(root, "navbar.leaderboards", Vector2(0.0f, 700.0f));
    BoardTabs(root, screen);

    // The player's own entry stands above the list, always highlighted.
    GameObject& own = Widget(root, "PlayerLeaderboardElement", Vector2(0.0f, 425.0f),
                             Vector2(kBoardRowWidth, kBoardRowHeight + 10.0f));
    // The entry's holder is 128 high around 425, so it spans 361 to 489, between the tabs, which
    // end at 505, and the list, which starts at 345.
    screen.playerLeaderboardElement = &BoardRow(own, kBoardRowWidth);

    constexpr float top = 345.0f;
    // ScrollList returns the content and writes the scroll view through this pointer, so it is
    // used only after that call. The list is 345 + 770 = 1115 high and centred at (345 - 770) / 2
    // = -212.5.
    engine::ScrollRect* scroll = nullptr;
    RectTransform& content =
        ScrollList(root, "ResultsScrollView", Vector2(0.0f, (top + kListBottom) / 2.0f),
                   Vector2(kBoardRowWidth, top - kListBottom), 12.0f, &scroll);
    screen.leaderboardScrollRect = scroll;
    screen.leaderboardsScrollContents = &content;
    screen.resultsScrollView = &scroll->gameObject();
    screen.leaderboardElementTemplate = BoardRowTemplate();

    // Made after the list, so it is drawn over it, and hidden until the screen shows it.
    GameObject& locked =
        Panel(root, "TextLockedAccuracy", Vector2(0.0f, 80.0f), Vector2(900.0f, 420.0f))
            .gameObject();
    Picture(locked, "Lock", engine::Resources::LoadSprite("UI/Game/Lock"), Vector2(0.0f, 90.0f),
            Vector2(140.0f, 140.0f));
    Label(locked, "Text", "accuracy.locked", Vector2(0.0f, -80.0f), Vector2(780.0f, 180.0f), 44.0f,
          kBodyText);
    locked.SetActive(false);
    screen.textLockedAccuracy = &locked;
    return screen;
}

namespace {

// ---- The announcements screen ----

using skyvane::AnnouncementElement;
using skyvane::AnnouncementsScreen;

// The row size is used for the template and the list's width, and the text column is computed from
// the width.
constexpr float kNewsRowHeight = 340.0f;
constexpr float kNewsRowWidth = 980.0f;

// The first link of an announcement, opened by the element.
GameObject& LinkButton(GameObject& parent, AnnouncementElement& element, Vector2 position,
                       Vector2 size, const char* picture, float fontSize) {
    // The handler holds the element by reference. In both uses the element sits on an object above
    // the button, so it lives at least as long as the button does.
    GameObject& button = first_run::ActionButton(
        parent, "Btn_OpenURL", "", position, size, [&element] { element.Btn_OpenURL(); }, picture);
    Text* label = button.GetComponentInChildren<Text>();
    // Fitting may reduce the text to 60 percent of its size: 30 becomes 18 in a list row, and 44
    // becomes 26.4 in the detail.
    label->SetFontSize(fontSize);
    label->SetFontSizeMax(fontSize);
    label->SetFontSizeMin(fontSize * 0.6f);
    label->rectTransform().SetSizeDelta(Vector2(-40.0f, 0.0f));
    element.linkButtonText = label;
    element.openURLButton = &button;
    // Hidden from the start, and only after the label has been looked up. The element holds the
    // button and can show it for an announcement that has a link.
    button.SetActive(false);
    return button;
}

engine::Template NewsRowTemplate() {
    // Everything is made inside the builder, so each copy of the row has its own element, and its
    // two handlers point to that element.
    return engine::Template("Btn_ClickedThisAnnoucement", []() -> GameObject& {
        GameObject& row = ListRow("Btn_ClickedThisAnnoucement", kNewsRowWidth, kNewsRowHeight);
        // Unlike a leaderboard row, this background keeps taking touches, because the whole row is
        // a button.
        Image& panel = row.AddComponent<Image>();
        panel.SetSprite(engine::Resources::LoadSprite(PanelPicture(PanelPlace::OverSky)));
        panel.SetType(Image::Type::Sliced);
        auto& element = row.AddComponent<AnnouncementElement>();
        row.AddComponent<engine::Button>().onClick.AddListener(
            row, [&element] { element.Btn_ClickedThisAnnoucement(); });

        const float left = -kNewsRowWidth / 2.0f;
        Image& picture = Picture(row, "Picture", engine::Resources::LoadSprite("UI/Announcement"),
                                 Vector2(left + 175.0f, 18.0f), Vector2(270.0f, 150.0f));
        picture.SetPreserveAspect(true);
        element.announcementImage = &picture;
        // The text column starts 340 from the left edge, clear of the picture, and stops 70 short
        // of the right edge: -150 to 420 at a width of 980, so its middle is 135.
        constexpr float textLeft = -kNewsRowWidth / 2.0f + 340.0f;
        constexpr float textWidth = kNewsRowWidth - 340.0f - 70.0f;
        const float textX = textLeft + textWidth / 2.0f;
        Text& title = Bold(Field(row, "Title", Vector2(textX, 115.0f), Vector2(textWidth, 64.0f),
                                 42.0f, kBodyText, TextAlignment::Left));
        title.SetEnableWordWrapping(false);
        element.titleText = &title;
        element.dateText = &Field(row, "Date", Vector2(textX, 62.0f), Vector2(textWidth, 44.0f),
                                  32.0f, kMutedText, TextAlignment::Left);
        Text& content = Field(row, "Content", Vector2(textX, -38.0f), Vector2(textWidth, 140.0f),
                              32.0f, kBodyText, TextAlignment::TopLeft);
        // Rich text is off, so tags in an announcement's body appear as plain characters and
        // cannot change the layout.
        content.SetRichText(false);
        element.contentText = &content;
        element.notificationBulb = &Badge(row, "NotificationBulb", Vector2(-left - 40.0f, 130.0f));
        LinkButton(row, element, Vector2(-left - 190.0f, -120.0f), Vector2(320.0f, 84.0f),
                   "UI/ButtonSecondary", 30.0f);
        return row;
    });
}

// Two nested objects are needed: the view carries the animator and stays active, while the child
// "List" is what the animator shows and hides.
void NewsList(GameObject& root, AnnouncementsScreen& screen) {
    GameObject& view = Widget(root, "AnnouncementsListView", Vector2(0.0f, 0.0f),
                              Vector2(kScreenWidth, kScreenHeight));
    GameObject& list =
        Widget(view, "List", Vector2(0.0f, 0.0f), Vector2(kScreenWidth, kScreenHeight));
    // Gives the list an alpha for the fade in FlagViewAnimations.
    list.AddComponent<engine::CanvasGroup>();
    Heading(list, "navbar.announcements", Vector2(0.0f, 700.0f));
    // Ends above the common bottom to leave room for the sheep, whose picture reaches up to -680 +
    // 100 = -580. The list is 620 + 560 = 1180 high, centred at 30.
    constexpr float bottom = -560.0f;
    engine::ScrollRect* scroll = nullptr;
    RectTransform& content =
        ScrollList(list, "AnnouncementsScroll", Vector2(0.0f, (kListTop + bottom) / 2.0f),
                   Vector2(kNewsRowWidth, kListTop - bottom), 24.0f, &scroll);
    // The child's name passed here must stay the same as the widget's name above.
    view.AddComponent<engine::Animator>().SetController(FlagViewAnimations("hide", "List", false));
    screen.announcementsListView = &view;
    screen.announcementsScroll = scroll;
    screen.parentWithAnnoucements = &content.gameObject();
    screen.announcementTemplate = NewsRowTemplate();
}

// The detail is spread over two elements: one on the title, outside the panel, and one on the view
// for the picture, date, text and link. An announcement has to be given to both to be shown whole.
void NewsDetail(GameObject& root, AnnouncementsScreen& screen) {
    GameObject& title =
        Widget(root, "AnnouncementDetailTitle", Vector2(0.0f, 700.0f), Vector2(900.0f, 110.0f));
    auto& titleElement = title.AddComponent<AnnouncementElement>();
    Text& titleText =
        Bold(Field(title, "Title", Vector2(0.0f, 0.0f), Vector2(900.0f, 110.0f), 64.0f, kWhite));
    // The title takes the place of the list's heading at y 700, so it is kept on one line and
    // starts hidden.
    titleText.SetEnableWordWrapping(false);
    titleText.SetRichText(false);
    titleElement.titleText = &titleText;
    title.SetActive(false);
    screen.announcementDetailTitle = &title;

    GameObject& view = Widget(root, "AnnouncementDetailView", Vector2(0.0f, 0.0f),
                              Vector2(kScreenWidth, kScreenHeight));
    // The element and the animator sit on the view, not on the panel, so they stay active while
    // the panel is switched off.
    auto& element = view.AddComponent<AnnouncementElement>();
    // Drawn over the list's place, so opaque.
    GameObject& panel =
        Panel(view, "Panel", Vector2(0.0f, -20.0f), Vector2(980.0f, 1260.0f), PanelPlace::OverTexts)
            .gameObject();
    panel.AddComponent<engine::CanvasGroup>();
    IconButton(panel, "Btn_HideAnnouncement", "UI/Game/Close", Vector2(400.0f, 540.0f), 110.0f,
               [&screen] { screen.HideAnnouncement(); });
    Image& picture = Picture(panel, "Picture", engine::Resources::LoadSprite("UI/Announcement"),
                             Vector2(0.0f, 290.0f), Vector2(820.0f, 420.0f));
    picture.SetPreserveAspect(true);
    // The same picture goes to the element and to the screen, so either can change it. The default
    // sprite given to the screen is the one the picture starts with.
    element.announcementImage = &picture;
    screen.announcementImage = &picture;
    screen.defaultAnnouncementSprite = engine::Resources::LoadSprite("UI/Announcement");
    element.dateText = &Field(panel, "Date", Vector2(0.0f, 40.0f), Vector2(860.0f, 60.0f), 36.0f,
                              kMutedText, TextAlignment::Left);
    Text& content = Field(panel, "Content", Vector2(0.0f, -215.0f), Vector2(860.0f, 420.0f), 40.0f,
                          kBodyText, TextAlignment::TopLeft);
    content.SetRichText(false);
    element.contentText = &content;
    LinkButton(panel, element, Vector2(0.0f, -510.0f), Vector2(640.0f, 130.0f), "UI/Button", 44.0f);
    // The flag starts clear, so the panel is hidden until "show" is set.
    view.AddComponent<engine::Animator>().SetController(FlagViewAnimations("show", "Panel", true));
    screen.announcementDetailView = &view;
}

// Sleeps (with its zigzags rising) until woken; awake for a while, then asleep again.
std::shared_ptr<const engine::AnimatorController> SheepAnimations(const char* wakeUp) {
    // This behaviour is created once and reused, while the controller around it is new on each
    // call because the trigger's name is an argument.
    static const std::shared_ptr<skyvane::AnnouncementsBlackSheepSleepBehaviour> sleeping =
        std::make_shared<skyvane::AnnouncementsBlackSheepSleepBehaviour>();
    auto made = std::make_shared<engine::AnimatorController>();
    made->parameters.push_back({"IsSleeping", AnimatorParameterType::Bool, 0.0f});
    made->parameters.push_back({wakeUp, AnimatorParameterType::Trigger, 0.0f});

    engine::AnimatorState asleep;
    asleep.name = "Sleeping";
    // The loop is as long as the zigzags' tracks. They have faded to 0 at 2.4 s, so their jump
    // back from (100, 120) to (70, 70) on the next round is not seen.
    asleep.duration = 2.4f;
    asleep.loop = true;
    // Both states set all three children, so entering a state fully decides what is visible,
    // whatever the state before left behind.
    asleep.tracks.push_back(AnimationTrack::Active("Asleep", {{0.0f, true}}));
    asleep.tracks.push_back(AnimationTrack::Active("Awake", {{0.0f, false}}));
    asleep.tracks.push_back(AnimationTrack::Active("Zzz", {{0.0f, true}}));
    asleep.tracks.push_back(AnimationTrack::Position(
        "Zzz", {{0.0f, Vector3(70.0f, 70.0f, 0.0f)}, {2.4f, Vector3(100.0f, 120.0f, 0.0f)}}));
    asleep.tracks.push_back(
        AnimationTrack::Alpha("Zzz", {{0.0f, 0.0f}, {0.6f, 1.0f}, {2.4f, 0.0f}}));
    asleep.behaviours.push_back(sleeping);
    asleep.transitions.push_back({"Awake", {{AnimatorConditionMode::If, wakeUp}}});

    engine::AnimatorState awake;
    awake.name = "Awake";
    awake.duration = 3.0f;
    awake.tracks.push_back(AnimationTrack::Active("Asleep", {{0.0f, false}}));
    awake.tracks.push_back(AnimationTrack::Active("Awake", {{0.0f, true}}));
    awake.tracks.push_back(AnimationTrack::Active("Zzz", {{0.0f, false}}));
    // A short hop: 30 units up by 0.15 s and down again by 0.3 s, after which the sheep stands
    // still for the rest of the 3 s.
    awake.tracks.push_back(AnimationTrack::Position("Awake", {{0.0f, Vector3(0.0f, 0.0f, 0.0f)},
                                                              {0.15f, Vector3(0.0f, 30.0f, 0.0f)},
                                                              {0.3f, Vector3(0.0f, 0.0f, 0.0f)}}));
    // Has no condition, so the sheep falls asleep again by itself without a trigger.
    engine::AnimatorTransition back;
    back.destination = "Sleeping";
    back.hasExitTime = true;
    awake.transitions.push_back(back);

    made->states = {asleep, awake};
    made->defaultState = "Sleeping";
    return made;
}

void Sheep(GameObject& root, AnnouncementsScreen& screen) {
    // The tap area is an invisible image that carries the button. The pictures over it take no
    // touches, so a tap on any of them reaches this one.
    Image& spot = engine::AddWidget<Image>(root, "Btn_TapSheepHead");
    spot.SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    Place(spot.rectTransform(), Vector2(-300.0f, -680.0f), Vector2(280.0f, 200.0f));
    GameObject& sheep = spot.gameObject();
    sheep.AddComponent<engine::Button>().onClick.AddListener(
        sheep, [&screen] { screen.Btn_TapSheepHead(); });
    const Vector2 size(280.0f, 200.0f);
    Picture(sheep, "Asleep", engine::Resources::LoadSprite("Decorations/BlackSheepAsleep"),
            Vector2(0.0f, 0.0f), size)
        .SetRaycastTarget(false);
    // Starts inactive to match the animator's default state, so both pictures do not show together
    // before the first update.
    Image& awake =
        Picture(sheep, "Awake", engine::Resources::LoadSprite("Decorations/BlackSheepAwake"),
                Vector2(0.0f, 0.0f), size);
    awake.SetRaycastTarget(false);
    awake.gameObject().SetActive(false);
    Picture(sheep, "Zzz", engine::Resources::LoadSprite("Decorations/Zzz"), Vector2(70.0f, 70.0f),
            Vector2(90.0f, 90.0f))
        .SetRaycastTarget(false);
    // Must be the same word as the one given to SheepAnimations below: the screen uses this one,
    // and the controller listens for the other.
    screen.wakeUpTrigger = "WakeUp";
    auto& animator = sheep.AddComponent<engine::Animator>();
    animator.SetController(SheepAnimations("WakeUp"));
    screen.sheepHeadAnimator = &animator;
}

}  // namespace

// The order of the calls is the drawing order: the sheep at the back, then the list, then the
// detail, whose panel has to cover the list.
AnnouncementsScreen& BuildAnnouncementsScreen(Vector3 position) {
    GameObject& root = SliderScreen("AnnouncementsScreen", position);
    auto& screen = root.AddComponent<AnnouncementsScreen>();
    Sheep(root, screen);
    NewsList(root, screen);
    NewsDetail(root, screen);
    return screen;
}

// Copies pointers only and takes no ownership, so the widgets must outlive the screen. All fields
// are overwritten on each call, so an entry left null in the argument clears what the screen had.
void ConnectIndicators(skyvane::IndicatorScreen& screen, const SideScreenIndicators& indicators) {
    screen.dailyBonusScreen = indicators.dailyBonusScreen;
    screen.notificationsIndicator = indicators.notifications;
    screen.celebrityNotificationsIndicator = indicators.celebrityNotifications;
    screen.announcementsNotificationsIndicator = indicators.announcements;
    screen.notificationsNotificationsIndicator = indicators.quickModeNotifications;
}

// ---- The home screen's countdowns ----

namespace {

// Shared by the two countdown pills and the bonus button, so that the button covers exactly the
// pill it replaces.
constexpr Vector2 kPillSize(400.0f, 104.0f);

// A dark pill with an icon at its left, as the balances are drawn.
GameObject& Pill(GameObject& parent, std::string name, const char* icon, Vector2 position) {
    // The icon is centred 58 from the left edge: -200 + 58 = -142, so it spans -180 to -104.
    GameObject& pill =
        Sliced(parent, std::move(name), "UI/Game/CounterPill", position, kPillSize).gameObject();
    Picture(pill, "Icon", engine::Resources::LoadSprite(icon),
            Vector2(-kPillSize.x / 2.0f + 58.0f, 0.0f), Vector2(76.0f, 76.0f))
        .SetRaycastTarget(false);
    return pill;
}

// The pill's countdown, right of its icon.
Text& PillTimer(GameObject& pill) {
    // Spans -100 to 180, so it begins just right of the icon. It is kept on one line, because the
    // pill has height for one only.
    Text& timer =
        Bold(Field(pill, "Timer", Vector2(40.0f, 2.0f), Vector2(280.0f, 80.0f), 44.0f, kWhite));
    timer.SetEnableWordWrapping(false);
    timer.SetRichText(false);
    return timer;
}

}  // namespace

// The two countdowns stand side by side at x -220 and 220; with a width of 400 they leave 40
// between them. The bonus screen is kept by pointer and by the jump handler, so it must outlive
// these widgets.
void BuildEngagementWidgets(GameObject& homeContent, skyvane::ScreenController& dailyBonusScreen) {
    constexpr float y = -140.0f;
    GameObject& quiz = Pill(homeContent, "NextQuiz", "UI/Game/Quiz", Vector2(-220.0f, y));
    auto& nextQuiz = quiz.AddComponent<skyvane::NextQuizController>();
    nextQuiz.timerTextField = &PillTimer(quiz);
    // Giving the templates builds nothing yet; the cloud and the overlay come into being only when
    // a copy is made.
    nextQuiz.quizCloudTemplate = QuizCloudTemplate();
    nextQuiz.quizOverlayTemplate = QuizOverlayTemplate();

    // Holds two faces in one place, the dark pill and the button, of which the button starts
    // hidden. The holder itself stays active and carries the controller that gets both.
    GameObject& bonus = Widget(homeContent, "DailyBonusCountdown", Vector2(220.0f, y), kPillSize);
    GameObject& waiting = Pill(bonus, "Unavailable", "UI/Game/Gift", Vector2(0.0f, 0.0f));
    GameObject& ready = first_run::ActionButton(bonus, "Btn_DailyBonus", "", Vector2(0.0f, 0.0f),
                                                kPillSize, JumpTo(dailyBonusScreen));
    Picture(ready, "Icon", engine::Resources::LoadSprite("UI/Game/Gift"),
            Vector2(-kPillSize.x / 2.0f + 58.0f, 4.0f), Vector2(76.0f, 76.0f))
        .SetRaycastTarget(false);
    ready.SetActive(false);
    // Hangs on the holder and is made after both faces, so it is drawn over whichever of them is
    // showing.
    Text& timer = PillTimer(bonus);
    auto& controller = bonus.AddComponent<skyvane::DailyBonusController>();
    controller.timerTextField = &timer;
    controller.unavailableGO = &waiting;
    controller.availableGO = &ready;
    controller.dailyBonusScreen = &dailyBonusScreen;
}

// ---- The quiz's cloud and overlay ----

namespace {

// The cloud's picture is 360 by 240 at 100 pixels a unit; the world is one unit a pixel.
constexpr float kCloudScale = 100.0f;
// Low on the right of the view, over the hills, where the screens keep little.
constexpr Vector2 kCloudPlace(230.0f, -540.0f);
// Over the screens, under the balances and the navbar.
constexpr int kCloudOrder = 30;
// Over the screens and the navbar, under the popups.
constexpr int kOverlayOrder = 80;

// Gives the origin when there is no main camera, so the cloud and the overlay can still be placed.
// Both callers use x and y and set z to 0 themselves.
Vector3 CameraPlace() {
    engine::Camera* camera = engine::Camera::main();
    return camera != nullptr ? camera->position() : Vector3(0.0f, 0.0f, 0.0f);
}

// Drifts to and fro and bobs, so that it reads as something to catch.
std::shared_ptr<const engine::AnimatorController> CloudDrift() {
    // Built once and shared by all clouds. It moves the child and not the root, so the place that
    // BuildCloud gives the root is not overwritten.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        engine::AnimatorState drift;
        drift.name = "Drift";
        // The last key at 8 s equals the first, so the loop closes without a jump. On the way the
        // cloud rises 30 at either side, 90 units from the middle.
        drift.duration = 8.0f;
        drift.loop = true;
        drift.tracks.push_back(
            AnimationTrack::Position("Btn_CloudClick", {{0.0f, Vector3(0.0f, 0.0f, 0.0f)},
                                                        {2.0f, Vector3(90.0f, 30.0f, 0.0f)},
                                                        {4.0f, Vector3(0.0f, 0.0f, 0.0f)},
                                                        {6.0f, Vector3(-90.0f, 30.0f, 0.0f)},
                                                        {8.0f, Vector3(0.0f, 0.0f, 0.0f)}}));
        made->states = {drift};
        return made;
    }();
    return controller;
}

// Reads the camera when a copy is made, so the cloud appears relative to the view at that moment.
// With the camera at (2000, 0) the root lands at (2230, -540).
GameObject& BuildCloud() {
    GameObject& root = GameObject::Create("QuizCloud");
    const Vector3 camera = CameraPlace();
    engine::GetTransform(root).SetPosition(
        Vector3(camera.x + kCloudPlace.x, camera.y + kCloudPlace.y, 0.0f));
    // The click part is a child with the name that CloudDrift moves; renaming it would stop the
    // drift.
    GameObject& cloud = root.AddChild("Btn_CloudClick");
    engine::GetTransform(cloud).SetLocalScale(Vector3(kCloudScale, kCloudScale, 1.0f));
    // The layer is looked up by name, so a layer called "QuizClouds" must be defined.
    cloud.layer = engine::LayerMask::NameToLayer("QuizClouds");
    auto& renderer = cloud.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Resources::LoadSprite("Decorations/QuizCloud");
    renderer.sortingOrder = kCloudOrder;
    // The size is in the child's own units, before its scale: 3.6 by 2.4 times 100 gives 360 by
    // 240 in the world, the same as the picture.
    cloud.AddComponent<engine::BoxCollider2D>().size = Vector2(3.6f, 2.4f);
    cloud.AddComponent<skyvane::QuizCloud>();
    root.AddComponent<engine::Animator>().SetController(CloudDrift());
    return root;
}

// Fades in; shows the verdict's texts and the claim button; fades out and removes itself.
std::shared_ptr<const engine::AnimatorController> OverlayAnimations() {
    // The usual path is Hidden, FadeIn, Open, ShowAnswer, FadeOut, Gone. FadeIn and FadeOut move
    // on when they have played; the other steps wait for their triggers.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto made = std::make_shared<engine::AnimatorController>();
        for (const char* trigger : {"FadeIn", "ShowAnswer", "FadeOut"}) {
            made->parameters.push_back({trigger, AnimatorParameterType::Trigger, 0.0f});
        }
        engine::AnimatorState hidden;
        hidden.name = "Hidden";
        hidden.tracks.push_back(AnimationTrack::Alpha("", {{0.0f, 0.0f}}));
        hidden.transitions.push_back({"FadeIn", {{AnimatorConditionMode::If, "FadeIn"}}});

        engine::AnimatorState fadeIn;
        fadeIn.name = "FadeIn";
        fadeIn.duration = 0.25f;
        fadeIn.tracks.push_back(AnimationTrack::Alpha("", {{0.0f, 0.0f}, {0.25f, 1.0f}}));
        fadeIn.tracks.push_back(AnimationTrack::Scale(
            "Panel", {{0.0f, Vector3(0.92f, 0.92f, 1.0f)}, {0.25f, Vector3(1.0f, 1.0f, 1.0f)}}));
        engine::AnimatorTransition opened;
        opened.destination = "Open";
        opened.hasExitTime = true;
        fadeIn.transitions.push_back(opened);

        // Has no tracks and no exit time, so the question stays up until the "ShowAnswer" trigger
        // comes.
        engine::AnimatorState open;
        open.name = "Open";
        open.transitions.push_back({"ShowAnswer", {{AnimatorConditionMode::If, "ShowAnswer"}}});

        engine::AnimatorState answer;
        answer.name = "ShowAnswer";
        answer.duration = 0.5f;
        // The timer has been visible until now and starts again from 0 along with the rest. The
        // claim button's label is listed beside the button because it is a graphic of its own with
        // its own alpha.
        for (const char* shown :
             {"Panel/Timer", "Panel/CashWon", "Panel/Btn_Claim", "Panel/Btn_Claim/Label"}) {
            answer.tracks.push_back(AnimationTrack::Alpha(shown, {{0.0f, 0.0f}, {0.5f, 1.0f}}));
        }

        engine::AnimatorState fadeOut;
        fadeOut.name = "FadeOut";
        fadeOut.duration = 0.3f;
        fadeOut.tracks.push_back(AnimationTrack::Alpha("", {{0.0f, 1.0f}, {0.3f, 0.0f}}));
        // The behaviour belongs to the shared controller, so all overlays use the same object and
        // it should keep nothing that belongs to one of them.
        fadeOut.behaviours.push_back(std::make_shared<skyvane::QuizOverlayFadeOutAnimBehaviour>());
        engine::AnimatorTransition gone;
        gone.destination = "Gone";
        gone.hasExitTime = true;
        fadeOut.transitions.push_back(gone);

        // Keeps the overlay at alpha 0 after the fade, so it does not flash up again before it is
        // removed.
        engine::AnimatorState away;
        away.name = "Gone";
        away.tracks.push_back(AnimationTrack::Alpha("", {{0.0f, 0.0f}}));

        // Leads out of any state, so the overlay can also close before an answer is shown. It is
        // the only way out of ShowAnswer, which has no transition of its own.
        made->anyStateTransitions.push_back({"FadeOut", {{AnimatorConditionMode::If, "FadeOut"}}});
        made->states = {hidden, fadeIn, open, answer, fadeOut, away};
        made->defaultState = "Hidden";
        return made;
    }();
    return controller;
}

// The button gets an empty action here; the overlay receives the Button itself and not the object
// around it.
engine::Button& AnswerButton(GameObject& panel, int number, float y) {
    GameObject& button = first_run::ActionButton(
        panel, "Btn_Answer_OnClick " + std::to_string(number), "", Vector2(0.0f, y),
        Vector2(820.0f, 140.0f), [] {}, "UI/Quiz/AnswerNeutral");
    Text* label = button.GetComponentInChildren<Text>();
    label->SetFontSize(42.0f);
    label->SetFontSizeMax(42.0f);
    label->rectTransform().SetSizeDelta(Vector2(-60.0f, 0.0f));
    auto* control = button.GetComponent<engine::Button>();
    // The pictures say right and wrong; no tint on top of them.
    control->SetTransition(engine::Selectable::Transition::None);
    return *control;
}

// Builds the overlay as a root in the world with its own canvas, sized like a screen and laid over
// the camera's current view.
GameObject& BuildOverlay() {
    GameObject& root = GameObject::Create("QuizOverlay");
    RectTransform& rect = engine::GetRectTransform(root);
    rect.SetSizeDelta(Vector2(kScreenWidth, kScreenHeight));
    engine::Camera* camera = engine::Camera::main();
    // The orthographic size is half the height of the view, so this scale makes the canvas exactly
    // as high as the view. If the size is half of kScreenHeight the scale is 1; if it equals
    // kScreenHeight the scale is 2.
    const float scale = camera != nullptr ? 2.0f * camera->orthographicSize / kScreenHeight : 1.0f;
    rect.SetLocalScale(Vector3(scale, scale, 1.0f));
    const Vector3 place = CameraPlace();
    rect.SetPosition(Vector3(place.x, place.y, 0.0f));
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::WorldSpace);
    // At 80 against the cloud's 30, the overlay is drawn over a cloud that is still drifting.
    canvas.SetSortingOrder(kOverlayOrder);
    // The group carries the alpha that the controller fades for the whole overlay, and the
    // raycaster lets the buttons on this separate canvas receive touches.
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::GraphicRaycaster>();
    auto& overlay = root.AddComponent<skyvane::QuizOverlayScript>();

    // The backdrop takes every touch, so nothing under the quiz can be pressed.
    Image& backdrop = engine::AddWidget<Image>(root, "Backdrop");
    Stretch(backdrop.rectTransform());
    backdrop.SetColor(Hex("1F2437", 0.45f));

    // "Panel" and the names of its children are the paths used in OverlayAnimations, so they must
    // change together.
    GameObject& panel =
        Panel(root, "Panel", Vector2(0.0f, -10.0f), Vector2(960.0f, 1540.0f), PanelPlace::OverTexts)
            .gameObject();
    Picture(panel, "Icon", engine::Resources::LoadSprite("UI/IconQuestion"), Vector2(0.0f, 640.0f),
            Vector2(150.0f, 150.0f))
        .SetRaycastTarget(false);
    Bold(Label(panel, "Title", "quiz.title", Vector2(0.0f, 530.0f), Vector2(840.0f, 80.0f), 52.0f,
               kBodyText));
    // Set before the timer is made, because the timer label takes its colour from this field.
    overlay.timerTextColor = Hex("E2504C");
    Text& timer = Bold(Field(panel, "Timer", Vector2(0.0f, 430.0f), Vector2(840.0f, 90.0f), 60.0f,
                             overlay.timerTextColor));
    timer.SetRichText(false);
    overlay.timerText = &timer;
    Text& question = Bold(
        Field(panel, "Question", Vector2(0.0f, 250.0f), Vector2(840.0f, 250.0f), 48.0f, kBodyText));
    question.SetRichText(false);
    overlay.questionText = &question;
    // Shares the question's place exactly and starts hidden, so the question has to give way when
    // the explanation is shown.
    Text& explanation = Field(panel, "Explanation", Vector2(0.0f, 250.0f), Vector2(840.0f, 250.0f),
                              40.0f, kMutedText);
    explanation.SetRichText(false);
    explanation.gameObject().SetActive(false);
    overlay.explenationText = &explanation;

    // The three answers are 170 apart and 140 high, which leaves 30 between them. The first one's
    // top, at 40 + 70 = 110, stays below the question, which ends at 125.
    overlay.answer1Btn = &AnswerButton(panel, 1, 40.0f);
    overlay.answer2Btn = &AnswerButton(panel, 2, -130.0f);
    overlay.answer3Btn = &AnswerButton(panel, 3, -300.0f);
    overlay.neutralAnswerBtnSprite = engine::Resources::LoadSprite("UI/Quiz/AnswerNeutral");
    overlay.rightAnswerBtnSprite = engine::Resources::LoadSprite("UI/Quiz/AnswerRight");
    overlay.wrongAnswerBtnSprite = engine::Resources::LoadSprite("UI/Quiz/AnswerWrong");

    Text& cash = Bold(
        Field(panel, "CashWon", Vector2(0.0f, -460.0f), Vector2(700.0f, 110.0f), 80.0f, kBodyText));
    cash.SetEnableWordWrapping(false);
    overlay.cashWonText = &cash;
    // Made with an empty action and hidden at once; the overlay gets the button and its label and
    // decides when it appears.
    GameObject& claim = first_run::ActionButton(panel, "Btn_Claim", "", Vector2(0.0f, -620.0f),
                                                Vector2(560.0f, 150.0f), [] {});
    claim.SetActive(false);
    overlay.claimBtn = claim.GetComponent<engine::Button>();
    // The lookup passes true because the button is already switched off here, and its label would
    // otherwise be skipped as inactive.
    overlay.claimBtnText = claim.GetComponentInChildren<Text>(true);

    // Attached last, when the children that the controller's paths name are in place.
    root.AddComponent<engine::Animator>().SetController(OverlayAnimations());
    return root;
}

}  // namespace

// The template holds the builder function and no finished object, so each copy is built anew and
// placed by the camera of that moment.
engine::Template QuizCloudTemplate() {
    return engine::Template("QuizCloud", BuildCloud);
}

// As the builder runs per copy, the overlay's scale follows the camera's size at the time the quiz
// opens.
engine::Template QuizOverlayTemplate() {
    return engine::Template("QuizOverlay", BuildOverlay);
}

}  // namespace scenes::game
