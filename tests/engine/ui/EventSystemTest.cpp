/*
 * Pointer input is simulated frame by frame, and the events it raises are checked as lines of text
 * in one log. Recorder components append a line for each event they receive, so comparing the
 * whole log checks both who got an event and the order across objects. Where a test reads only
 * log.at(1), entry 0 is the enter event that comes before the press. The log is never emptied by
 * itself, so a test with several gestures clears it between them. The last test instead compares
 * the event system's hit test with a slower search that asks one graphic at a time.
 */
#include "engine/ui/EventSystem.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"

namespace {

using engine::Canvas;
using engine::CanvasGroup;
using engine::EventSystem;
using engine::GameObject;
using engine::Image;
using engine::PointerEventData;
using engine::Rect;
using engine::Vector2;

// Writes every event it gets into a shared log as "<object> <event>".
class Recorder : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IScrollHandler {
public:
    // Keeps a reference and not a copy: recorders on different objects must write into the same
    // log for the order between them to show.
    explicit Recorder(std::vector<std::string>& log) : m_log(log) {}

    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData& data) override {
        Write("down");
        lastPress = data.pressPosition;
    }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnScroll(PointerEventData& data) override {
        Write("scroll");
        lastDelta = data.scrollDelta;
    }

    Vector2 lastPress;
    // Written only by DragRecorder; a plain Recorder leaves it as it was built.
    Vector2 beginDelta;
    // Holds the scroll delta or, in a DragRecorder, the drag delta, whichever event came last.
    Vector2 lastDelta;

protected:
    // The name is read when the event arrives, so a recorder on "Box" writes "Box down". Tests
    // that give two objects the same name could not tell them apart in the log.
    void Write(const char* event) { m_log.push_back(gameObject().name + " " + event); }

private:
    std::vector<std::string>& m_log;
};

// A recorder that also takes drags.
class DragRecorder : public Recorder,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    using Recorder::Recorder;
    void OnBeginDrag(PointerEventData& data) override {
        Write("begin");
        beginDelta = data.delta;
    }
    void OnDrag(PointerEventData& data) override {
        Write("drag");
        lastDelta = data.delta;
    }
    void OnEndDrag(PointerEventData&) override { Write("end"); }
};

using Log = std::vector<std::string>;

class EventSystemTest : public uitest::UiFixture {
protected:
    // Passes the fixture's log on to the Recorder's constructor, which is what ties all recorders
    // of a test together.
    Recorder& Record(GameObject& object) { return object.AddComponent<Recorder>(log); }
    Recorder& RecordedBox(std::string name, Rect area) {
        return Record(Box(std::move(name), area).gameObject());
    }
    DragRecorder& DragBox(std::string name, Rect area) {
        return Box(std::move(name), area).gameObject().AddComponent<DragRecorder>(log);
    }

    Log log;
};

TEST_F(EventSystemTest, ATapGoesToTheLaterSiblingWhereWidgetsOverlap) {
    RecordedBox("Back", {100, 100, 300, 300});
    RecordedBox("Front", {200, 200, 300, 300});
    // Back covers 100 to 400 on both axes and Front 200 to 500, so (250, 250) lies in both and
    // (150, 150) in Back alone.
    Tap({250, 250});
    // The exit comes last, with the release: a lifted pointer is over nothing, even though its
    // position has not changed.
    EXPECT_EQ(log, (Log{"Front enter", "Front down", "Front up", "Front click", "Front exit"}));
    log.clear();
    Tap({150, 150});
    EXPECT_EQ(log, (Log{"Back enter", "Back down", "Back up", "Back click", "Back exit"}));
}

TEST_F(EventSystemTest, CanvasesAreHitByOrderOverlayOverWorldThenSortingOrder) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    engine::GetTransform(cameraObject).SetPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>();  // 10 units over 1920 pixels
    GameObject& worldObject = GameObject::Create("World");
    Canvas& world = worldObject.AddComponent<Canvas>();
    world.SetRenderMode(engine::RenderMode::WorldSpace);
    // Far above the 5 of the Top canvas, to show that the sorting order does not lift a
    // world-space canvas over an overlay.
    world.SetSortingOrder(100);
    engine::RectTransform& worldRect = engine::GetRectTransform(worldObject);
    worldRect.SetSizeDelta({2, 2});
    worldRect.SetPosition({0, 0, 0});
    Record(worldObject).gameObject().AddComponent<Image>();

    GameObject& topObject = GameObject::Create("Top");
    topObject.AddComponent<Canvas>().SetSortingOrder(5);
    // Covers only the left half of the 1080 pixels, so a press at x = 270 meets both overlays and
    // one at x = 800 only Screen.
    Record(Box(topObject, "Popup", {0, 0, 540, 1920}).gameObject());
    RecordedBox("Screen", {0, 0, 1080, 1920});

    Press({270, 960});
    Release();
    EXPECT_EQ(log.at(1), "Popup down") << "the higher sorting order is on top";
    log.clear();
    Press({800, 960});
    Release();
    EXPECT_EQ(log.at(1), "Screen down") << "any overlay lies over a world-space canvas";
    log.clear();

    // Hides Screen, which would otherwise take every press. The Top canvas stays active, but its
    // Popup ends at x = 540 and the presses below are to the right of that.
    canvasObject->SetActive(false);
    // The world canvas spans 2 units = 384 pixels around the screen's centre.
    Press({540 + 150, 960});
    Release();
    EXPECT_EQ(log.at(1), "World down");
    log.clear();
    // 192 pixels either side of 540 gives 348 to 732: x = 690 was inside the world canvas, and x =
    // 790 is outside it, so nothing is logged at all.
    Tap({540 + 250, 960});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, ACanvasWhoseRaycasterIsSwitchedOffLetsThePointerThrough) {
    RecordedBox("Screen", {0, 0, 1080, 1920});
    GameObject& popupObject = GameObject::Create("Popup");
    popupObject.AddComponent<Canvas>().SetSortingOrder(1);
    auto& raycaster = popupObject.AddComponent<engine::GraphicRaycaster>();
    Record(Box(popupObject, "Panel", {0, 0, 1080, 1920}).gameObject());
    Tap({500, 500});
    EXPECT_EQ(log.at(1), "Panel down");
    log.clear();
    // Only the raycaster is switched off. The canvas and its Panel stay active and on top, yet the
    // same tap now reaches the canvas below.
    raycaster.SetEnabled(false);
    Tap({500, 500});
    EXPECT_EQ(log.at(1), "Screen down");
}

TEST_F(EventSystemTest, AnEventBubblesToTheNearestAncestorThatHandlesIt) {
    Image& row = Box("Row", {0, 0, 500, 500});
    Record(row.gameObject());
    Image& icon = Box(row.gameObject(), "Icon", {10, 10, 100, 100});
    Image& label = Box(icon.gameObject(), "Label", {0, 0, 50, 50});
    // The label covers the tapped point and is drawn over the icon, so it would be the one hit if
    // it were still a target.
    label.SetRaycastTarget(false);
    Tap({20, 20});
    EXPECT_EQ(log, (Log{"Row enter", "Row down", "Row up", "Row click", "Row exit"}))
        << "the icon is hit, the label lets the pointer through to it";
    // The raycast reports the graphic that was hit, not the object that handles the event: Icon
    // has no handler, and Row got the events by bubbling.
    EXPECT_EQ(EventSystem::Raycast({20, 20}).gameObject, &icon.gameObject());
}

TEST_F(EventSystemTest, ACanvasGroupThatDoesNotBlockLetsThePointerThroughToWhatLiesBelow) {
    RecordedBox("Below", {0, 0, 400, 400});
    Image& panel = Box("Panel", {0, 0, 400, 400});
    Record(panel.gameObject());
    CanvasGroup& group = panel.gameObject().AddComponent<CanvasGroup>();
    Tap({100, 100});
    EXPECT_EQ(log.at(1), "Panel down");
    log.clear();
    // The Panel keeps its recorder and its place on top; the group alone takes it, graphic and
    // all, out of the hit test.
    group.SetBlocksRaycasts(false);
    Tap({100, 100});
    EXPECT_EQ(log, (Log{"Below enter", "Below down", "Below up", "Below click", "Below exit"}));
}

TEST_F(EventSystemTest, AMaskClipsWhatLiesOutsideItFromThePointer) {
    RecordedBox("Below", {0, 0, 1080, 1920});
    Image& viewport = Box("Viewport", {0, 0, 200, 200});
    viewport.gameObject().AddComponent<engine::Mask>();
    // The viewport is no target itself, which shows that the mask clips its children whether or
    // not its own graphic can be hit.
    viewport.SetRaycastTarget(false);
    Record(Box(viewport.gameObject(), "Item", {0, 0, 200, 600}).gameObject());
    Tap({100, 100});
    EXPECT_EQ(log.at(1), "Item down");
    log.clear();
    // Inside the Item, which is 600 high, but beyond the 200 of the viewport.
    Tap({100, 400});
    EXPECT_EQ(log.at(1), "Below down") << "the item's part outside the mask is not hit";
}

TEST_F(EventSystemTest, AReleaseAwayFromThePressedWidgetIsNoClick) {
    RecordedBox("A", {0, 0, 100, 100});
    RecordedBox("B", {500, 0, 100, 100});
    EventSystem::SetPixelDragThreshold(10);
    Press({50, 50});
    // This goes 500 pixels, far past the threshold, but a plain Recorder takes no drags, so none
    // begins and the press stays with A.
    MoveTo({550, 50});
    Release();
    // The up goes to the object that was pressed, wherever the pointer is by then. B is entered
    // and left but gets no down, up or click.
    EXPECT_EQ(log, (Log{"A enter", "A down", "A exit", "B enter", "A up", "B exit"}));
}

TEST_F(EventSystemTest, ADragBeginsOnlyOnceThePointerIsTheThresholdAwayFromItsPress) {
    // An assertion, because the distances below are worked out for a threshold of 10 and would
    // mean nothing with another.
    ASSERT_EQ(EventSystem::pixelDragThreshold(), 10);
    DragRecorder& box = DragBox("Box", {0, 0, 500, 500});
    Press({100, 100});
    MoveTo({106, 107});  // 9.2 pixels away
    EXPECT_EQ(log, (Log{"Box enter", "Box down"}));
    // The square root of 6 * 6 + 8 * 8 is 10, so reaching the threshold is enough. The begin and
    // the first drag event come from the same move.
    MoveTo({106, 108});  // exactly 10
    EXPECT_EQ(log, (Log{"Box enter", "Box down", "Box begin", "Box drag"}));
    // The delta counts from the last pointer position, (106, 107), and not from the press, which
    // would give (6, 8).
    EXPECT_EQ(box.beginDelta, Vector2(0, 1));
    MoveTo({106, 108});  // no movement, no drag event
    MoveTo({120, 90});
    EXPECT_EQ(log.back(), "Box drag");
    // From (106, 108) to (120, 90).
    EXPECT_EQ(box.lastDelta, Vector2(14, -18));
    EXPECT_EQ(box.lastPress, Vector2(100, 100));
    Release();
    EXPECT_EQ(log, (Log{"Box enter", "Box down", "Box begin", "Box drag", "Box drag", "Box up",
                        "Box click", "Box end", "Box exit"}))
        << "a drag on the pressed object itself keeps the click";

    log.clear();
    EventSystem::SetPixelDragThreshold(30);
    Press({100, 100});
    MoveTo({120, 100});
    MoveTo({129, 100});
    EXPECT_EQ(log, (Log{"Box enter", "Box down"}));
    // Distances of 20 and 29 started nothing; 30 does, which shows that the new threshold is used
    // and is inclusive too.
    MoveTo({130, 100});
    EXPECT_EQ(log.back(), "Box drag");
}

// Takes presses and clicks only, as a button does.
class Clickable : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerClickHandler {
public:
    explicit Clickable(Log& log) : m_log(log) {}
    void OnPointerDown(PointerEventData&) override { m_log.push_back("button down"); }
    void OnPointerUp(PointerEventData&) override { m_log.push_back("button up"); }
    void OnPointerClick(PointerEventData&) override { m_log.push_back("button click"); }

private:
    Log& m_log;
};

// Button is pressed but takes no drags, so the drag bubbles to List. The press is given up between
// List's begin and its first drag event, and the release then brings neither a second up nor a
// click. Had one object taken both press and drag, the click would have been kept.
TEST_F(EventSystemTest, ADragTakenByAParentEndsTheChildsPressWithoutAClick) {
    DragRecorder& list = DragBox("List", {0, 0, 500, 1000});
    Image& button = Box(list.gameObject(), "Button", {0, 0, 500, 100});
    button.gameObject().AddComponent<Clickable>(log);
    Press({100, 50});
    MoveTo({100, 70});
    Release();
    EXPECT_EQ(log, (Log{"List enter", "button down", "List begin", "button up", "List drag",
                        "List end", "List exit"}));
}

TEST_F(EventSystemTest, AScrollViewHandsADragAcrossItsDirectionToTheParentThatTakesDrags) {
    DragRecorder& pager = DragBox("Pager", {0, 0, 1080, 1920});
    Image& view = Box(pager.gameObject(), "List", {0, 0, 1080, 1000});
    engine::ScrollRect& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    // Twice as high as the view, so there is room to scroll. Without it, a list that stays still
    // would prove nothing.
    Image& content = Box(view.gameObject(), "Content", {0, -1000, 1080, 2000});
    scroll.SetContent(&content.rectTransform());
    Vector2 start = content.rectTransform().anchoredPosition();

    Press({500, 500});
    // 30 across against 5 along: the main direction of the first move past the threshold decides
    // who gets the drag.
    MoveTo({530, 505});
    EXPECT_EQ(log.back(), "Pager drag") << "a sideways drag goes to the pager";
    // The pointer now moves in the list's own direction, but the choice has been made and the drag
    // stays with the pager.
    MoveTo({530, 600});
    Release();
    EXPECT_EQ(log.back(), "Pager exit");
    EXPECT_EQ(content.rectTransform().anchoredPosition(), start) << "the list stays where it was";

    log.clear();
    Press({500, 500});
    MoveTo({505, 530});
    // The move to 530 passes the threshold and starts the drag there, so the content moves by 560
    // - 530 = 30 and not by the 60 since the press.
    MoveTo({505, 560});
    // The content follows the finger from where the drag began, past the threshold.
    EXPECT_EQ(content.rectTransform().anchoredPosition().y, start.y + 30);
    Release();
    EXPECT_EQ(log, (Log{"Pager enter", "Pager down", "Pager up", "Pager exit"}))
        << "a vertical drag stays with the list and ends the pager's press";
}

TEST_F(EventSystemTest, TheWheelScrollsWhatLiesUnderThePointer) {
    Recorder& box = RecordedBox("Box", {0, 0, 100, 100});
    engine::Input::SimulatePointerMove({50, 50});
    engine::Input::SimulateScroll({0, 2});
    // Simulated input is handled in the next frame. The pointer is not pressed, so the scroll
    // arrives without an enter before it.
    engine.Step();
    EXPECT_EQ(log, (Log{"Box scroll"}));
    EXPECT_EQ(box.lastDelta, Vector2(0, 2));
}

TEST_F(EventSystemTest, EntersGoFromTheParentToTheChildAndExitsBackUp) {
    Recorder& panel = RecordedBox("Panel", {0, 0, 500, 500});
    Record(Box(panel.gameObject(), "Child", {0, 0, 100, 100}).gameObject());
    Press({300, 300});
    // Child lies within Panel, so the pointer is still over Panel: it gets no exit here, and no
    // second enter on the way back.
    MoveTo({50, 50});
    MoveTo({300, 300});
    MoveTo({800, 800});
    EXPECT_EQ(log, (Log{"Panel enter", "Panel down", "Child enter", "Child exit", "Panel exit"}));
}

TEST_F(EventSystemTest, NothingIsHitWhileThePointerIsUp) {
    RecordedBox("Box", {0, 0, 100, 100});
    engine::Input::SimulatePointerMove({50, 50});
    // Resting over the box for several frames does not count as hovering; only a press puts the
    // pointer over an object.
    engine.StepFrames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    Press({50, 50});
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventSystemTest, AnEventTriggerCallsItsEntriesAndTakesOnlyTheEventsItHasEntriesFor) {
    DragRecorder& list = DragBox("List", {0, 0, 500, 1000});
    Image& stepper = Box(list.gameObject(), "Stepper", {0, 0, 100, 100});
    auto& trigger = stepper.gameObject().AddComponent<engine::EventTrigger>();
    trigger.AddEntry(engine::EventTriggerType::PointerDown)
        .callback.AddListener([&](PointerEventData& data) {
            // The cast drops the decimals that std::to_string would write for a float, giving
            // "50".
            log.push_back("hold from " + std::to_string(static_cast<int>(data.pressPosition.x)));
        });
    trigger.AddEntry(engine::EventTriggerType::PointerUp)
        .callback.AddListener([&](PointerEventData&) { log.push_back("stop"); });
    Press({50, 50});
    Release();
    // List handles downs, ups and clicks as well but sees none of them, because the trigger took
    // the press. It still gets enter and exit as the parent of what was hit.
    EXPECT_EQ(log, (Log{"List enter", "hold from 50", "stop", "List exit"}));

    log.clear();
    Press({50, 50});
    MoveTo({50, 80});
    // The trigger has no drag entry yet, so List takes the drag, and that ends the trigger's
    // press: "stop" comes before the pointer is lifted.
    EXPECT_EQ(log, (Log{"List enter", "hold from 50", "List begin", "stop", "List drag"}))
        << "the drag goes on to the list";
    Release();

    log.clear();
    // With this entry the same gesture no longer bubbles to List. Entries can be added at any time
    // and count from the next press.
    trigger.AddEntry(engine::EventTriggerType::Drag).callback.AddListener([&](PointerEventData&) {
        log.push_back("stepper drag");
    });
    Press({50, 50});
    MoveTo({50, 80});
    EXPECT_EQ(log.back(), "stepper drag");
    Release();
}

// What the topmost widget is by the graphics' own tests, one graphic at a time.
GameObject* HitByEachGraphic(Vector2 point) {
    // Both lists are in draw order, so walking them backwards visits the topmost first and the
    // first hit is the answer.
    std::vector<Canvas*> canvases = Canvas::CanvasesInDrawOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!engine::GraphicRaycaster::AcceptsPointer(**canvas)) {
            continue;
        }
        std::vector<engine::Graphic*> graphics = (*canvas)->GraphicsInDrawOrder();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            if ((*graphic)->Raycast(point, (*canvas)->eventCamera())) {
                return &(*graphic)->gameObject();
            }
        }
    }
    // Matches the null object that the event system's raycast gives where nothing is hit, so the
    // two can be compared at empty points too.
    return nullptr;
}

TEST_F(EventSystemTest, TheHitTestAgreesWithEachGraphicsOwnTestOnAMixedScreen) {
    engine::Screen::SetSize(600, 600);
    engine.Step();
    Image& panel = Box("Panel", {50, 50, 400, 400});
    panel.rectTransform().SetLocalRotation(engine::Quaternion::Euler(0, 0, 20));
    Image& stretched = engine::AddWidget<Image>(panel.gameObject(), "Stretched");
    // Half of the panel's width less 20 and 0.7 of its height plus 10 make 180 x 290 before
    // scaling. Together with the panel's turn, this tests points against a rotated, unevenly
    // scaled rectangle.
    stretched.rectTransform().SetAnchors({0.1f, 0.2f}, {0.6f, 0.9f});
    stretched.rectTransform().SetSizeDelta({-20, 10});
    stretched.rectTransform().SetAnchoredPosition({15, -5});
    stretched.rectTransform().SetLocalScale({1.5f, 0.75f, 1});
    stretched.gameObject().AddComponent<engine::Mask>();
    // Starts outside its masked parent, so part of it must not be hit.
    Box(stretched.gameObject(), "Clipped", {-50, -50, 300, 120});
    GameObject& group = panel.gameObject().AddChild("Group");  // no transform of its own
    group.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    Image& passThrough = Box(group, "PassThrough", {200, 0, 150, 150});
    Image& regained = Box(passThrough.gameObject(), "Regained", {0, 0, 60, 60});
    // Opts out of the group above that blocks nothing, so it can be hit although its parent
    // PassThrough cannot.
    regained.gameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    GameObject& overlayObject = GameObject::Create("Second");
    overlayObject.AddComponent<Canvas>().SetSortingOrder(1);
    Box(overlayObject, "Corner", {400, 400, 150, 80}).rectTransform().SetPivot({0.5f, 0.5f});

    std::set<std::string> seen;
    // 86 steps each way, or 7396 points. The step is coarse enough to be quick and still lands on
    // each widget.
    for (float x = 0; x < 600; x += 7) {
        for (float y = 0; y < 600; y += 7) {
            GameObject* expected = HitByEachGraphic({x, y});
            // An assertion, so that a disagreement stops at its first point instead of being
            // reported thousands of times.
            ASSERT_EQ(EventSystem::Raycast({x, y}).gameObject, expected) << x << ", " << y;
            if (expected != nullptr) {
                seen.insert(expected->name);
            }
        }
    }
    // Guards against an empty agreement: two searches that both found nothing would pass every
    // comparison above.
    EXPECT_EQ(seen, (std::set<std::string>{"Panel", "Stretched", "Clipped", "Regained", "Corner"}))
        << "every kind of widget is reached, and PassThrough never";
}

}  // namespace
