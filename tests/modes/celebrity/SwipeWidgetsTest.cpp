// The celebrity mode's pointer-driven cards on the manual clock, with the pointer, the screen
// size and the frame time given by the test: the multiplier carousel's places, drag threshold,
// choice of multiplier and price, settling and scaling; the card flipper's touch band, taps,
// turns per touch and settling.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"
#include "modes/celebrity/CelebrityManager.h"
#include "modes/celebrity/ui/CelebrityBetMultiplierScreen.h"
#include "modes/celebrity/ui/SwipeHorizontally.h"
#include "modes/celebrity/ui/SwipeHorizontallyMultipliers.h"
#include "modes/celebrity/ui/SwipeVerticallyToTurn.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

// At the settling speed of 3 used below, one such frame closes 3/60 = 0.05 of the remaining
// distance. The expected values after a single frame rest on this.
constexpr double kFrame = 1.0 / 60.0;

// Holds what the carousel and the flipper tests share. Cards builds a widget that is still
// switched off, the test then sets its fields, and Woken switches it on, so that values worked out
// on waking already see those settings. The pointer helpers each advance one frame, because a
// widget reacts to the pointer when the engine steps.
class SwipeTest : public ::testing::Test {
protected:
    // The size is global and fixes the numbers used throughout: the middle of the screen is at
    // 540, 960, and drag sensitivity is worked out from the width of 1080. TearDown gives it back
    // for other tests.
    void SetUp() override { engine::Screen::SetSize(1080, 1920); }
    void TearDown() override { engine::Screen::Reset(); }

    // `count` cards of the given height under a holder that is switched on once the widget on it
    // knows its cards, so that it wakes with them.
    template <typename Widget>
    Widget& Cards(int count, float height = 600.0f) {
        GameObject& holder = GameObject::Create("Cards");
        engine::GetRectTransform(holder);
        holder.SetActive(false);
        auto& widget = holder.AddComponent<Widget>();
        for (int i = 0; i < count; ++i) {
            GameObject& card = holder.AddChild("Card " + std::to_string(i));
            engine::GetRectTransform(card).SetSizeDelta(Vector2(300.0f, height));
            // The order in this list is the order of the ring, so card i is at index i. The list
            // refers to the cards, which belong to the holder.
            widget.objectsToSwipe.emplace_back(&card);
        }
        return widget;
    }
    template <typename Widget>
    static Widget& Woken(Widget& widget) {
        // Split from Cards so that a test can still change fields such as sensitivityDivider or
        // the active card, which take effect on waking.
        widget.gameObject().SetActive(true);
        return widget;
    }

    static float X(const engine::Ref<GameObject>& card) {
        return engine::GetTransform(*card).localPosition().x;
    }
    template <typename Widget>
    static std::vector<float> Places(const Widget& widget) {
        std::vector<float> places;
        for (const auto& card : widget.objectsToSwipe) {
            places.push_back(X(card));
        }
        return places;
    }
    static float TurnX(const engine::Ref<GameObject>& card) {
        // This is a component of the quaternion, not an angle: it is the sine of half the turn
        // about the x axis. A card turned by 90 degrees gives sin 45 = 0.707, one facing the
        // viewer gives 0.
        return engine::GetTransform(*card).rotation().x;
    }

    // One frame with the pointer pressed, moved or released there.
    void Press(float x, float y = 960.0f) {
        // The pointer is set before the step so that the widget sees it in that very frame.
        Input::SimulatePointerDown(Vector2(x, y));
        engine.Step(kFrame);
    }
    void MoveTo(float x, float y = 960.0f) {
        Input::SimulatePointerMove(Vector2(x, y));
        engine.Step(kFrame);
    }
    void Release(float x, float y = 960.0f) {
        Input::SimulatePointerUp(Vector2(x, y));
        engine.Step(kFrame);
    }

    engine::Engine engine;
};

// --- The multiplier carousel ---------------------------------------------------------------------

struct Ring {
    // The places are the expected horizontal positions after waking, in the order of the cards.
    int cards;
    int itemsDistance;
    int activeIndex;
    std::vector<float> places;
};
void PrintTo(const Ring& ring, std::ostream* out) {
    *out << ring.cards << " cards " << ring.itemsDistance << " apart, card " << ring.activeIndex
         << " active";
}

class CarouselPlacementTest : public SwipeTest, public ::testing::WithParamInterface<Ring> {};

// Card i first stands at (i - active) times the distance, and a place beyond half the ring is
// moved by the whole ring. With 4 cards 330 apart and card 3 active the ring is 1320 and its half
// 660: card 0 would stand at -990 and moves to 330, while card 1 at -660 is exactly on the edge
// and stays.
TEST_P(CarouselPlacementTest, TheActiveCardSitsInTheMiddleAndTheRingWrapsAtItsHalf) {
    const Ring& ring = GetParam();
    auto& carousel = Cards<skyvane::SwipeHorizontally>(ring.cards);
    carousel.itemsDistance = ring.itemsDistance;
    // Set while the carousel is still off, since the cards are placed around the active one when
    // it wakes.
    carousel.setActiveItem(ring.activeIndex);
    Woken(carousel);
    EXPECT_EQ(carousel.halfOfRange, ring.itemsDistance * ring.cards / 2);
    EXPECT_EQ(carousel.wholeRange, ring.itemsDistance * ring.cards);
    EXPECT_TRUE(carousel.readInput);
    EXPECT_EQ(Places(carousel), ring.places);
}

INSTANTIATE_TEST_SUITE_P(
    Rings, CarouselPlacementTest,
    ::testing::Values(Ring{3, 512, 0, {0.0f, 512.0f, -512.0f}},
                      // The card opposite the active one stands on the ring's edge, unwrapped.
                      Ring{4, 512, 0, {0.0f, 512.0f, 1024.0f, -512.0f}},
                      Ring{4, 512, 2, {-1024.0f, -512.0f, 0.0f, 512.0f}},
                      Ring{4, 330, 3, {330.0f, -660.0f, -330.0f, 0.0f}}));

TEST_F(SwipeTest, AMultiplierIsTwiceTheCardsPlaceInTheRingAndAtLeastOne) {
    EXPECT_EQ(skyvane::SwipeCarousel::MultiplierOf(0), 1);
    EXPECT_EQ(skyvane::SwipeCarousel::MultiplierOf(1), 2);
    EXPECT_EQ(skyvane::SwipeCarousel::MultiplierOf(2), 4);
    EXPECT_EQ(skyvane::SwipeCarousel::MultiplierOf(3), 6);
}

TEST_F(SwipeTest, ADragUnderSixPixelsMovesNothingAndTheFirstLongerStepCarriesTheWholeWay) {
    auto& carousel = Woken(Cards<skyvane::SwipeHorizontally>(3));
    // 1080 pixels over the divider of 200: a pixel moves the cards 1/5.4 of a unit.
    ASSERT_FLOAT_EQ(carousel.sensitivityDivider, 5.4f);
    Press(500.0f);
    MoveTo(505.0f);
    EXPECT_EQ(Places(carousel), (std::vector<float>{0.0f, 512.0f, -512.0f}));
    // The step is measured from the press at 500, not from the ignored position at 505: 54 pixels
    // over 5.4 are 10 units, whereas 49 would give about 9.07. The short first move is delayed,
    // not lost.
    MoveTo(554.0f);
    EXPECT_NEAR(X(carousel.objectsToSwipe[0]), 10.0f, 1e-3f);
    EXPECT_NEAR(X(carousel.objectsToSwipe[1]), 522.0f, 1e-3f);
    // From here on each step counts from the last one applied.
    MoveTo(581.0f);
    EXPECT_NEAR(X(carousel.objectsToSwipe[0]), 15.0f, 1e-3f);
}

TEST_F(SwipeTest, ACardDraggedPastTheRingsEdgeComesInFromTheOtherSide) {
    auto& carousel = Cards<skyvane::SwipeHorizontally>(3);
    // Waking divides the screen's width by this value, so 1080 gives one pixel per unit and the
    // distances below can be read directly as units.
    carousel.sensitivityDivider = 1080.0f;
    Woken(carousel);
    Press(200.0f);
    // 300 units to the right: the card at 512 would stand at 812, beyond the half of 768.
    MoveTo(500.0f);
    // 812 less the whole ring of 1536 is -724. The card that stood at -512 moves to -212 and needs
    // no wrapping.
    EXPECT_EQ(Places(carousel), (std::vector<float>{300.0f, 812.0f - 1536.0f, -212.0f}));
}

// One row for each of the four cards: what must hold after a touch chooses it. A price of 0 goes
// with the plain "OK", since the multiplier 1 costs nothing.
struct Choice {
    int centred;
    std::int32_t multiplier;
    std::int32_t price;
    const char* button;
};
void PrintTo(const Choice& choice, std::ostream* out) {
    *out << "card " << choice.centred << " in the middle";
}

class CarouselChoiceTest : public SwipeTest, public ::testing::WithParamInterface<Choice> {
protected:
    // Four cards, x1 to x6, with the manager's table and the panel that shows the stake.
    skyvane::SwipeHorizontallyMultipliers& Carousel() {
        // The multiplier's price comes from the table held by the manager, so that must exist
        // before a card is chosen. Its two lists belong together by index: 2 costs 5, 4 costs 12
        // and 6 costs 20. The multiplier 1 is not listed.
        auto& manager =
            GameObject::Create("CelebrityManager").AddComponent<skyvane::CelebrityManager>();
        manager.CurrentCelebrityMultipliers.emplace();
        manager.CurrentCelebrityMultipliers->values = {2, 4, 6};
        manager.CurrentCelebrityMultipliers->hardCurrencyCosts = {5, 12, 20};
        GameObject& panel = GameObject::Create("MultiplierPanel");
        screen = &panel.AddComponent<skyvane::CelebrityBetMultiplierScreen>();
        GameObject& label = GameObject::Create("Wager");
        engine::GetRectTransform(label);
        screen->wagerText = &label.AddComponent<engine::Text>();
        GameObject& ok = GameObject::Create("Ok");
        engine::GetRectTransform(ok);
        auto& carousel = Cards<skyvane::SwipeHorizontallyMultipliers>(4);
        carousel.buttonTextToSetInfo = &ok.AddComponent<engine::Text>();
        // The label has its text before the carousel wakes, and this is the text expected again
        // for the card without a price.
        carousel.buttonTextToSetInfo->SetText("OK");
        carousel.celebrityBetMultiplierScreen = screen;
        return Woken(carousel);
    }
    // A touch that does not move: the card in the middle is chosen.
    void Choose(skyvane::SwipeHorizontallyMultipliers& carousel, int card) {
        // Setup comes after the active card is set, so that this card stands in the middle when
        // the touch arrives. The release is what makes the choice.
        carousel.SetActiveItem(card);
        carousel.Setup();
        Press(540.0f);
        Release(540.0f);
    }

    skyvane::CelebrityBetMultiplierScreen* screen = nullptr;
};

TEST_P(CarouselChoiceTest, TheCardInTheMiddleGivesTheMultiplierItsPriceAndTheButtonsText) {
    const Choice& choice = GetParam();
    skyvane::SwipeHorizontallyMultipliers& carousel = Carousel();
    screen->SetWager(50);
    Choose(carousel, choice.centred);
    EXPECT_EQ(carousel.activeIndex, choice.centred);
    EXPECT_EQ(screen->multiplier, choice.multiplier);
    // Despite its plural name this member holds a single number, the price of the chosen card.
    EXPECT_EQ(carousel.hardCurrencyCosts, choice.price);
    EXPECT_EQ(carousel.buttonTextToSetInfo->text(), choice.button);
    // The panel shows the stake times the multiplier, so the wager of 50 has to be set before the
    // choice: with card 3 the text ends in 300.
    EXPECT_EQ(screen->wagerText->text(), "<sprite=0>" + std::to_string(50 * choice.multiplier));
    EXPECT_TRUE(carousel.itemsAligning);
}

INSTANTIATE_TEST_SUITE_P(Cards, CarouselChoiceTest,
                         ::testing::Values(Choice{0, 1, 0, "OK"}, Choice{1, 2, 5, "<sprite=1>5"},
                                           Choice{2, 4, 12, "<sprite=1>12"},
                                           Choice{3, 6, 20, "<sprite=1>20"}));

TEST_F(CarouselChoiceTest, DraggingTheNextCardToTheMiddleChoosesItOnRelease) {
    skyvane::SwipeHorizontallyMultipliers& carousel = Carousel();
    // 512 units to the left are 2764.8 pixels at 5.4 pixels a unit.
    Press(3000.0f);
    // The press starts far beyond the screen's 1080 pixels so that the long way to the left stays
    // at positive positions, ending at 235.2. The carousel takes the difference and does not mind
    // where the touch began.
    MoveTo(3000.0f - 512.0f * 5.4f);
    Release(3000.0f - 512.0f * 5.4f);
    EXPECT_EQ(carousel.activeIndex, 1);
    EXPECT_EQ(screen->multiplier, 2);
    EXPECT_EQ(carousel.buttonTextToSetInfo->text(), "<sprite=1>5");
}

TEST_F(CarouselChoiceTest, AMultiplierTheTableDoesNotListKeepsThePriceAndTextItHad) {
    skyvane::SwipeHorizontallyMultipliers& carousel = Carousel();
    // Only the multipliers are shortened, and the price of 20 stays in the other list. The price
    // is looked up by the multiplier's value, so 6 finds no entry although the card's place would
    // still lead to a price.
    skyvane::CelebrityManager::Instance()->CurrentCelebrityMultipliers->values = {2, 4};
    Choose(carousel, 1);
    Choose(carousel, 3);
    // The multiplier follows the card even without an entry in the table, so it can differ from
    // the one to which the price and the text belong.
    EXPECT_EQ(screen->multiplier, 6);
    EXPECT_EQ(carousel.hardCurrencyCosts, 5);
    EXPECT_EQ(carousel.buttonTextToSetInfo->text(), "<sprite=1>5");
}

TEST_F(SwipeTest, AfterAReleaseTheCardsSettleTowardsTheirPlacesAndShrinkWithTheirDistance) {
    auto& carousel = Cards<skyvane::SwipeHorizontally>(3);
    carousel.sensitivityDivider = 1080.0f;
    Woken(carousel);
    Press(500.0f);
    MoveTo(400.0f);
    ASSERT_FLOAT_EQ(X(carousel.objectsToSwipe[0]), -100.0f);
    // The release frame chooses card 0 again and settles it by a twentieth (3 x 1/60) at once.
    Release(400.0f);
    EXPECT_EQ(carousel.activeIndex, 0);
    EXPECT_NEAR(X(carousel.objectsToSwipe[0]), -95.0f, 1e-3f);
    // Card 1 was dragged from 512 to 412 and covers a twentieth of the 100 units back in this
    // frame, which gives 417.
    EXPECT_NEAR(X(carousel.objectsToSwipe[1]), 412.0f + 5.0f, 1e-3f);
    const float x = X(carousel.objectsToSwipe[1]);
    // The scale falls evenly from 1 in the middle to 0 at the ring's edge; at 417 it is 351/768,
    // about 0.46.
    const float s = (768.0f - x) / 768.0f;
    EXPECT_FLOAT_EQ(engine::GetTransform(*carousel.objectsToSwipe[1]).localScale().x, s);
    EXPECT_FLOAT_EQ(engine::GetTransform(*carousel.objectsToSwipe[1]).localScale().y, s);
    engine.StepSeconds(3.0, kFrame);
    // About 180 frames each leave 0.95 of the distance, so the 95 units shrink to roughly 0.009.
    // The cards approach their places without landing on them exactly, hence the tolerance.
    EXPECT_NEAR(X(carousel.objectsToSwipe[0]), 0.0f, 0.01f);
    EXPECT_NEAR(engine::GetTransform(*carousel.objectsToSwipe[0]).localScale().x, 1.0f, 1e-4f);
}

TEST_F(SwipeTest, ACardWhosePlaceLiesAcrossTheRingJumpsThereRatherThanSweepingPastTheOthers) {
    auto& carousel = Woken(Cards<skyvane::SwipeHorizontally>(3));
    // Card 1 comes to the middle: card 2 has to go from -512 to 512, more than half the ring.
    carousel.setActiveItem(1);
    // Changing the active card does not move anything by itself; the cards travel once aligning is
    // switched on.
    carousel.setItemsAligning(true);
    engine.Step(kFrame);
    // The way of 1024 units exceeds half the ring, 768, so it is made in one frame. The other two
    // have 512 units to go and take the usual twentieth: card 0 reaches -25.6 and card 1 reaches
    // 486.4.
    EXPECT_FLOAT_EQ(X(carousel.objectsToSwipe[2]), 512.0f);
    EXPECT_NEAR(X(carousel.objectsToSwipe[0]), -512.0f * 0.05f, 1e-3f);
    EXPECT_NEAR(X(carousel.objectsToSwipe[1]), 512.0f * 0.95f, 1e-3f);
}

TEST_F(SwipeTest, WithInputOffThePointerIsIgnoredButTheCardsStillSettle) {
    auto& carousel = Cards<skyvane::SwipeHorizontally>(3);
    carousel.sensitivityDivider = 1080.0f;
    Woken(carousel);
    Press(500.0f);
    MoveTo(400.0f);
    Release(400.0f);
    // Input is switched off after the release, while the cards are still on their way back. If the
    // drag of 600 pixels below were read, card 0 would move far to the left instead of nearing 0.
    carousel.Btn_setReadInput(false);
    const float before = X(carousel.objectsToSwipe[0]);
    Press(900.0f);
    MoveTo(300.0f);
    EXPECT_GT(X(carousel.objectsToSwipe[0]), before) << "still settling towards 0";
    EXPECT_LT(X(carousel.objectsToSwipe[0]), 0.0f);
}

// --- The card flipper ----------------------------------------------------------------------------

class FlipperTest : public SwipeTest {
protected:
    // Three cards, the first facing the viewer, input on; a pixel of drag is a degree.
    skyvane::SwipeVerticallyToTurn& Flipper(int cards = 3, float height = 700.0f) {
        auto& flipper = Cards<skyvane::SwipeVerticallyToTurn>(cards, height);
        flipper.sensitivityDivider = 1080.0f;
        Woken(flipper);
        // This turns the cards edge on, including the active one. Card 0 is therefore turned back
        // to face the viewer before Setup, which looks for the card in front by its rotation.
        flipper.setActiveItem(0);
        engine::GetTransform(*flipper.objectsToSwipe[0]).SetRotation(engine::Quaternion::identity);
        flipper.Setup();
        // Setup leaves input switched off, so reading is turned on after it and not before.
        flipper.ReadInput(true);
        flipper.setItemsAligning(true);
        return flipper;
    }
    // A vertical drag from the middle of the screen in steps of 10 pixels, released 40 pixels
    // to the side, so that the release is no tap.
    void DragDown(float pixels) {
        // Pixels count as degrees here, so steps of 10 turn the card 10 degrees a frame, and a
        // drag of 120 goes well past the edge-on position at 90.
        Press(540.0f, 960.0f);
        for (float moved = 10.0f; moved <= pixels; moved += 10.0f) {
            MoveTo(540.0f, 960.0f - moved);
        }
        Release(580.0f, 960.0f - pixels);
    }
    void DragUp(float pixels) {
        Press(540.0f, 960.0f);
        for (float moved = 10.0f; moved <= pixels; moved += 10.0f) {
            MoveTo(540.0f, 960.0f + moved);
        }
        Release(580.0f, 960.0f + pixels);
    }
};

// Half of the card height of 700 is 350, and the middle of the 1920-pixel screen is 960, which
// gives the band from 610 to 1310. A touch has to start inside it to have an effect.
TEST_F(FlipperTest, TheTouchBandIsAsHighAsTheTallestCardAroundTheScreensMiddle) {
    skyvane::SwipeVerticallyToTurn& flipper = Flipper(3, 700.0f);
    EXPECT_FLOAT_EQ(flipper.touchDetectHeight, 350.0f);
    EXPECT_FLOAT_EQ(flipper.touchBoundDown, 610.0f);
    EXPECT_FLOAT_EQ(flipper.touchBoundUp, 1310.0f);
    EXPECT_EQ(flipper.activeIndex, 0);
    EXPECT_FALSE(flipper.objectsToSwipe.empty());
}

TEST_F(FlipperTest, ATapInTheMiddleOfTheWidthTurnsToTheNextCardAndOneAtTheSideDoesNot) {
    skyvane::SwipeVerticallyToTurn& flipper = Flipper();
    Press(540.0f);
    // One pixel of movement still passes as a tap, while the drags in this suite end 40 pixels or
    // more to the side to avoid being one.
    Release(541.0f);
    EXPECT_EQ(flipper.activeIndex, 1);
    // The card that was in front has been turned by 90 degrees, so it is seen edge on.
    EXPECT_NEAR(TurnX(flipper.objectsToSwipe[0]), std::sin(45.0f * 3.14159265f / 180.0f), 1e-4f);
    Press(150.0f);
    Release(150.0f);
    EXPECT_EQ(flipper.activeIndex, 1);
}

TEST_F(FlipperTest, DraggingFarDownInOneTouchTurnsOneCardAndTheNextStopsOnceItFacesTheViewer) {
    skyvane::SwipeVerticallyToTurn& flipper = Flipper();
    Press(540.0f, 960.0f);
    for (float moved = 10.0f; moved <= 400.0f; moved += 10.0f) {
        MoveTo(540.0f, 960.0f - moved);
    }
    // At a pixel per degree the 400 pixels would be enough for several turns, but the touch is
    // allowed one.
    EXPECT_EQ(flipper.thisMoveRotations, 1);
    EXPECT_EQ(flipper.activeIndex, 1);
    // The incoming card came in at -85 degrees and followed the drag only up to facing front.
    const float x = TurnX(flipper.objectsToSwipe[1]);
    EXPECT_GE(x, 0.0f);
    // The sine of half the angle is below 0.1, so the card has turned less than about 11.5 degrees
    // past the front.
    EXPECT_LT(x, 0.1f);
    Release(580.0f, 560.0f);
    EXPECT_EQ(flipper.activeIndex, 1);
}

TEST_F(FlipperTest, ATurnAwayAndBackInOneTouchEndsOnTheFirstCard) {
    skyvane::SwipeVerticallyToTurn& flipper = Flipper();
    Press(540.0f, 960.0f);
    for (float moved = 10.0f; moved <= 150.0f; moved += 10.0f) {
        MoveTo(540.0f, 960.0f - moved);
    }
    ASSERT_EQ(flipper.activeIndex, 1);
    // The pointer goes back beyond its starting point, up to 50 pixels on the other side, to turn
    // the second card away again. The turns of one touch are counted with their direction, so one
    // forward and one back leave 0.
    for (float moved = 140.0f; moved >= -50.0f; moved -= 10.0f) {
        MoveTo(540.0f, 960.0f - moved);
    }
    EXPECT_EQ(flipper.thisMoveRotations, 0);
    EXPECT_EQ(flipper.activeIndex, 0);
}

// Dragging up goes to the previous card and dragging down to the next one. With three cards the
// index therefore runs from 0 to 2 and from 2 back to 0.
TEST_F(FlipperTest, FromTheLastCardTheNextIsTheFirstAndFromTheFirstThePreviousIsTheLast) {
    skyvane::SwipeVerticallyToTurn& flipper = Flipper();
    DragUp(120.0f);
    EXPECT_EQ(flipper.activeIndex, 2);
    // The previous card comes in from the other side, at 85 degrees.
    DragDown(120.0f);
    EXPECT_EQ(flipper.activeIndex, 0);
}

TEST_F(FlipperTest, AVerticalDragReleasedWhereItStartedAlsoCountsAsATap) {
    skyvane::SwipeVerticallyToTurn& flipper = Flipper();
    Press(540.0f, 960.0f);
    for (float moved = 10.0f; moved <= 120.0f; moved += 10.0f) {
        MoveTo(540.0f, 960.0f - moved);
    }
    ASSERT_EQ(flipper.activeIndex, 1);
    // The release is 120 pixels below the press but at the same horizontal position, and that is
    // what decides about a tap. The touch thus turns two cards: the drag goes from 0 to 1 and the
    // tap from 1 to 2.
    Release(540.0f, 840.0f);
    EXPECT_EQ(flipper.activeIndex, 2);
}

TEST_F(FlipperTest, ATouchStartingOutsideTheBandNeitherTurnsNorLetsTheCardSettleUntilReleased) {
    skyvane::SwipeVerticallyToTurn& flipper = Flipper();
    engine::Transform& card = engine::GetTransform(*flipper.objectsToSwipe[0]);
    // A card 40 degrees off would normally settle towards the front, so any movement during the
    // touch would show in its rotation.
    card.SetRotation(engine::Quaternion::Euler(-40.0f, 0.0f, 0.0f));
    const engine::Quaternion turned = card.rotation();
    // The press at 1500 lies above the band's upper limit of 1310. The later positions are inside
    // the band, but the touch is judged by where it began.
    Press(540.0f, 1500.0f);
    MoveTo(540.0f, 1200.0f);
    MoveTo(540.0f, 900.0f);
    Release(540.0f, 900.0f);
    EXPECT_EQ(flipper.activeIndex, 0);
    // The frame of the release still belongs to the touch, so the card has not moved yet; settling
    // goes on with the next frame.
    EXPECT_FLOAT_EQ(card.rotation().x, turned.x);
    engine.Step(kFrame);
    EXPECT_GT(card.rotation().x, turned.x) << "settling again once released";
}

TEST_F(FlipperTest, OnReleaseTheCardInFrontSettlesByFrameTimeTimesItsSpeed) {
    skyvane::SwipeVerticallyToTurn& flipper = Flipper();
    engine::Transform& card = engine::GetTransform(*flipper.objectsToSwipe[0]);
    Press(540.0f, 960.0f);
    for (float moved = 10.0f; moved <= 40.0f; moved += 10.0f) {
        MoveTo(540.0f, 960.0f - moved);
    }
    const engine::Quaternion before = card.rotation();
    // Forty pixels turn the card by 40 degrees, and the sine of half of that is about 0.34.
    ASSERT_GT(before.x, 0.2f);
    // The height equals that of the last move, so the release adds no further turn, and the 60
    // pixels to the side keep it from being a tap. What changes the rotation in this frame is the
    // settling alone.
    Release(600.0f, 920.0f);
    const engine::Quaternion expected = engine::Quaternion::Lerp(
        before, engine::Quaternion::identity, static_cast<float>(kFrame) * 3.0f);
    EXPECT_NEAR(card.rotation().x, expected.x, 1e-5f);
    engine.StepSeconds(4.0, kFrame);
    EXPECT_NEAR(card.rotation().x, 0.0f, 1e-3f);
}

TEST_F(FlipperTest, SetupTakesTheLastCardFacingTheViewerExactly) {
    skyvane::SwipeVerticallyToTurn& flipper = Flipper();
    flipper.setActiveItem(1);
    // The index is taken over at once although no card faces the viewer yet, so the index and the
    // rotations can disagree until a card is turned to the front.
    EXPECT_EQ(flipper.activeIndex, 1);
    for (const auto& card : flipper.objectsToSwipe) {
        EXPECT_NEAR(TurnX(card), std::sin(45.0f * 3.14159265f / 180.0f), 1e-4f) << "edge on";
    }
    // Card 2 is now the one facing front while the active index is still 1; Setup goes by the
    // rotation and corrects the index.
    engine::GetTransform(*flipper.objectsToSwipe[2]).SetRotation(engine::Quaternion::identity);
    flipper.Setup();
    EXPECT_EQ(flipper.activeIndex, 2);
    EXPECT_FALSE(flipper.readInput);
    // A card out of range keeps the card in front but still turns every card away.
    flipper.setActiveItem(7);
    EXPECT_EQ(flipper.activeIndex, 2);
    EXPECT_NEAR(TurnX(flipper.objectsToSwipe[2]), std::sin(45.0f * 3.14159265f / 180.0f), 1e-4f);
}

}  // namespace
