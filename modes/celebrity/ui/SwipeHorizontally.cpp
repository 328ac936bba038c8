/*
 * Moves a ring of cards along their parent's x axis, with activeIndex as the link between input
 * and layout. Each frame Update takes the pointer first, then eases the cards, then scales them
 * from the positions just set. Dragging shifts the cards directly, a release turns the nearest
 * position back into activeIndex, and PlaceOf turns that index into the targets for settling.
 * Awake has to run before the rest, since it works out the ring lengths and the drag divider.
 */
#include "modes/celebrity/ui/SwipeHorizontally.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"
#include "modes/celebrity/ui/CelebrityBetMultiplierScreen.h"

namespace skyvane {

namespace {

float CardX(engine::GameObject& card) {
    return engine::GetTransform(card).localPosition().x;
}

void SetCardX(engine::GameObject& card, float x) {
    engine::GetTransform(card).SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
}

}  // namespace

void SwipeCarousel::Awake() {
    // The field is overwritten with its own result, so this must run once per carousel. With a
    // width of 1080 and the default 200 it becomes 5.4, and a drag of 54 pixels moves the cards 10
    // units.
    sensitivityDivider = static_cast<float>(engine::Screen::width()) / sensitivityDivider;
    halfOfRange = itemsDistance * CardCount() / 2;
    wholeRange = itemsDistance * CardCount();
    Setup();
}

void SwipeCarousel::Setup() {
    readInput = true;
    for (int i = 0; i < CardCount(); ++i) {
        if (engine::GameObject* card = objectsToSwipe[static_cast<std::size_t>(i)].Get()) {
            SetCardX(*card, static_cast<float>(PlaceOf(i)));
        }
    }
}

// A single wrap is enough while both indices lie in the ring. With five cards 512 apart the half
// range is 1280: with card 0 active, card 4 starts at 2048 and wraps to -512, while card 2 stays
// at 1024. A card exactly at half the range is not wrapped.
int SwipeCarousel::PlaceOf(int index) const {
    int x = itemsDistance * (index - activeIndex);
    if (x < -halfOfRange) {
        x += wholeRange;
    }
    if (x > halfOfRange) {
        x -= wholeRange;
    }
    return x;
}

std::int32_t SwipeCarousel::MultiplierOf(int index) {
    return index * 2 < 1 ? 1 : index * 2;
}

// An index outside the ring is ignored. The cards themselves stay put until Setup places them or
// Settle moves them.
void SwipeCarousel::ChangeActiveItem(int setTo) {
    if (setTo >= 0 && setTo < CardCount()) {
        activeIndex = setTo;
    }
}

void SwipeCarousel::ResetSwipeableObjectsRotation() {
    for (const engine::Ref<engine::GameObject>& card : objectsToSwipe) {
        if (card) {
            engine::GetTransform(*card).SetLocalRotation(engine::Quaternion::identity);
        }
    }
}

void SwipeCarousel::Btn_goToNextObject() {
    if (CardCount() == 0) {
        return;
    }
    if (engine::GameObject* card = objectsToSwipe[static_cast<std::size_t>(activeIndex)].Get()) {
        engine::GetTransform(*card).SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    }
    activeIndex = (activeIndex + 1) % CardCount();
    if (engine::GameObject* card = objectsToSwipe[static_cast<std::size_t>(activeIndex)].Get()) {
        engine::GetTransform(*card).SetRotation(engine::Quaternion::Euler(-85.0f, 0.0f, 0.0f));
    }
}

void SwipeCarousel::Update() {
    if (readInput) {
        ReadPointer();
    }
    // This comes after the pointer, so a release starts settling in its own frame, towards the
    // card it has just chosen.
    if (itemsAligning) {
        Settle(static_cast<float>(engine::Time::deltaTime()));
    }
    ScaleByDistance();
}

void SwipeCarousel::ReadPointer() {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        // Drag measures from this point, so without it the first step would include the distance
        // from the previous touch. Settling stops too, or it would pull against the finger.
        m_lastPointerDownPosition = pointer;
        itemsAligning = false;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        Release();
    } else if (engine::Input::GetMouseButton(0)) {
        Drag(pointer);
    }
}

void SwipeCarousel::Release() {
    itemsAligning = true;
    const float half = static_cast<float>(itemsDistance / 2);
    for (int i = 0; i < CardCount(); ++i) {
        engine::GameObject* card = objectsToSwipe[static_cast<std::size_t>(i)].Get();
        // Both ends are excluded: with a spacing of 512 a card must lie between -256 and 256. If
        // no card does, the earlier activeIndex stands and its multiplier is sent again.
        if (card != nullptr && CardX(*card) > -half && CardX(*card) < half) {
            activeIndex = i;
        }
    }
    const std::int32_t multiplier = MultiplierOf(activeIndex);
    if (celebrityBetMultiplierScreen) {
        celebrityBetMultiplierScreen->SetMultiplier(multiplier);
    }
    OnMultiplierChosen(multiplier);
}

void SwipeCarousel::Drag(engine::Vector3 pointer) {
    const float moved = m_lastPointerDownPosition.x - pointer.x;
    // Small jitters leave the reference where it was, so the first real step carries the whole
    // way moved since the press.
    if (std::fabs(moved) <= m_horizontalDragThreshold) {
        return;
    }
    // A card that leaves one end re-enters at the other by a full ring length, which keeps the
    // spacing. With five cards the edge is 1280, so a card dragged to 1285 continues at -1275.
    const float edge = static_cast<float>(CardCount() * itemsDistance / 2);
    for (const engine::Ref<engine::GameObject>& card : objectsToSwipe) {
        if (!card) {
            continue;
        }
        tempPosition = engine::Vector3(CardX(*card) - moved / sensitivityDivider, 0.0f, 0.0f);
        if (tempPosition.x < -edge) {
            tempPosition.x += static_cast<float>(wholeRange);
        } else if (tempPosition.x > edge) {
            tempPosition.x -= static_cast<float>(wholeRange);
        }
        engine::GetTransform(*card).SetLocalPosition(tempPosition);
    }
    m_lastPointerDownPosition = pointer;
}

void SwipeCarousel::Settle(float deltaTime) {
    // The step is a share of the remaining distance: a 0.02 second frame at speed 3 covers 6 % of
    // it. The clamp keeps a long frame from overshooting the target.
    const float step = engine::Mathf::Clamp01(deltaTime * aligningItemSpeed);
    for (int i = 0; i < CardCount(); ++i) {
        engine::GameObject* card = objectsToSwipe[static_cast<std::size_t>(i)].Get();
        if (card == nullptr) {
            continue;
        }
        engine::Transform& place = engine::GetTransform(*card);
        const engine::Vector3 target(static_cast<float>(PlaceOf(i)), 0.0f, 0.0f);
        // A card whose place lies across the ring jumps there rather than sweeping past the rest.
        if (std::fabs(target.x - place.localPosition().x) > static_cast<float>(halfOfRange)) {
            place.SetLocalPosition(target);
        } else {
            place.SetLocalPosition(engine::Vector3::Lerp(place.localPosition(), target, step));
        }
    }
}

void SwipeCarousel::ScaleByDistance() {
    if (halfOfRange == 0) {
        return;
    }
    const float half = static_cast<float>(halfOfRange);
    for (const engine::Ref<engine::GameObject>& card : objectsToSwipe) {
        if (!card) {
            continue;
        }
        engine::Transform& place = engine::GetTransform(*card);
        // The scale falls evenly from 1 at the centre to 0 at half the range. With a half range of
        // 1280, a neighbour at 512 gets 0.6 and a card at 1024 gets 0.2.
        const float s = (half - std::fabs(place.localPosition().x)) / half;
        place.SetLocalScale(engine::Vector3(s, s, place.localScale().z));
    }
}

}  // namespace skyvane
