/*
 * Flips a stack of cards about the x axis by changing the rotation of the card at activeIndex.
 * Update passes the pointer to ReadPointer, which drags, turns to another card or ends the frame
 * early; Settle then eases the active card towards the identity rotation while itemsAligning is
 * on. A turn parks the outgoing card edge on and brings the next one in almost edge on, so
 * dragging or settling can carry it round. Awake must run first, because it sets the drag scale
 * and the touch band.
 */
#include "modes/celebrity/ui/SwipeVerticallyToTurn.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"

namespace skyvane {

namespace {

// The quaternion x of a turn of about 97 degrees about x: past it the card in front gives way.
constexpr float kTurnOverX = 0.75f;
// A release this close to the touch's start, in pixels, counts as a tap.
constexpr float kTapSlack = 2.0f;

}  // namespace

void SwipeVerticallyToTurn::Awake() {
    sensitivityDivider = static_cast<float>(engine::Screen::width()) / sensitivityDivider;
    for (const engine::Ref<engine::GameObject>& card : objectsToSwipe) {
        if (engine::RectTransform* rect = card ? engine::FindRectTransform(*card) : nullptr) {
            touchDetectHeight = std::max(touchDetectHeight, rect->rect().height);
        }
    }
    // Half the height is kept because the band extends equally both ways from the middle. On a
    // screen 1920 high with a tallest card of 800, it runs from 560 to 1360.
    touchDetectHeight /= 2.0f;
    const float middle = static_cast<float>(engine::Screen::height() / 2);
    touchBoundDown = middle - touchDetectHeight;
    touchBoundUp = touchDetectHeight + middle;
}

void SwipeVerticallyToTurn::Setup() {
    readInput = false;
    for (int i = 0; i < CardCount(); ++i) {
        engine::GameObject* card = objectsToSwipe[static_cast<std::size_t>(i)].Get();
        // This is the quaternion's x component, not an angle, and the comparison is exact, so a
        // card that is still slightly turned does not count. If no card matches, activeIndex stays
        // as it was.
        if (card != nullptr && engine::GetTransform(*card).rotation().x == 0.0f) {
            activeIndex = i;
        }
    }
}

void SwipeVerticallyToTurn::setActiveItem(int setTo) {
    if (setTo >= 0 && setTo < CardCount()) {
        activeIndex = setTo;
    }
    // The active card is turned edge on as well, even when the index was refused. It comes round
    // to the viewer once Settle runs.
    resetAllSwipeableObjectsPosition();
}

void SwipeVerticallyToTurn::resetAllSwipeableObjectsPosition() {
    for (const engine::Ref<engine::GameObject>& card : objectsToSwipe) {
        if (card) {
            engine::GetTransform(*card).SetLocalRotation(
                engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        }
    }
}

void SwipeVerticallyToTurn::Btn_goToNextObject() {
    if (CardCount() == 0) {
        return;
    }
    resetAllSwipeableObjectsPosition();
    activeIndex = (activeIndex + 1) % CardCount();
    SetActiveRotation(-85.0f);
}

engine::GameObject* SwipeVerticallyToTurn::ActiveCard() const {
    if (activeIndex < 0 || activeIndex >= CardCount()) {
        return nullptr;
    }
    return objectsToSwipe[static_cast<std::size_t>(activeIndex)].Get();
}

void SwipeVerticallyToTurn::SetActiveRotation(float degrees) {
    if (engine::GameObject* card = ActiveCard()) {
        engine::GetTransform(*card).SetRotation(engine::Quaternion::Euler(degrees, 0.0f, 0.0f));
    }
}

// Both rotations act on whichever card activeIndex names, so the outgoing card must be parked
// before the index moves. The incoming card starts 5 degrees short of edge on, on the negative
// side, and turns up towards 0.
void SwipeVerticallyToTurn::TurnToNext() {
    if (CardCount() == 0) {
        return;
    }
    SetActiveRotation(90.0f);
    activeIndex = (activeIndex + 1) % CardCount();
    SetActiveRotation(-85.0f);
}

void SwipeVerticallyToTurn::TurnToPrevious() {
    if (CardCount() == 0) {
        return;
    }
    SetActiveRotation(90.0f);
    // Adding the count before subtracting keeps the remainder from going negative: from card 0 of
    // 4 this gives 3.
    activeIndex = (activeIndex + CardCount() - 1) % CardCount();
    SetActiveRotation(85.0f);
}

void SwipeVerticallyToTurn::Update() {
    // With input off the pointer is not read, but settling still runs.
    if (readInput && !ReadPointer()) {
        return;
    }
    if (itemsAligning) {
        Settle(static_cast<float>(engine::Time::deltaTime()));
    }
}

bool SwipeVerticallyToTurn::ReadPointer() {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        if (pointer.y > touchBoundUp || pointer.y < touchBoundDown) {
            // The flag outlasts this frame, so the hold and the release of the same touch are
            // ignored too. The next press inside the band clears it.
            doNotSwipe = true;
            return false;
        }
        doNotSwipe = false;
        thisMoveRotations = 0;
        m_lastPointerDownPosition = pointer;
        m_thisTouchStartPosition = pointer;
        itemsAligning = false;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        if (doNotSwipe) {
            return false;
        }
        const float width = static_cast<float>(engine::Screen::width());
        // On a screen 1080 wide the middle region runs from 216 to 864, ends excluded.
        if (std::fabs(m_thisTouchStartPosition.x - pointer.x) < kTapSlack &&
            pointer.x > 0.2f * width && pointer.x < 0.8f * width) {
            TurnToNext();
        }
        itemsAligning = true;
    } else if (engine::Input::GetMouseButton(0)) {
        if (doNotSwipe) {
            return false;
        }
        Drag(pointer);
    }
    return true;
}

void SwipeVerticallyToTurn::Drag(engine::Vector3 pointer) {
    // Positive when the pointer moves down. At a width of 1080 the default divider is 5.4, so 54
    // pixels turn the card by 10 degrees.
    const float moved = m_lastPointerDownPosition.y - pointer.y;
    if (std::fabs(moved) <= m_horizontalDragThreshold) {
        return;
    }
    engine::GameObject* card = ActiveCard();
    if (card == nullptr) {
        return;
    }
    engine::Transform& turn = engine::GetTransform(*card);
    const float x = turn.rotation().x;
    // After a turn in this touch the incoming card follows only until it faces the viewer.
    if (thisMoveRotations == 0 || (thisMoveRotations < 0 && x >= 0.0f) ||
        (thisMoveRotations > 0 && x <= 0.0f)) {
        turn.Rotate(engine::Vector3(moved / sensitivityDivider, 0.0f, 0.0f), engine::Space::Self);
    }
    // The rotation is read again because the card may just have turned. The component is the sine
    // of half the angle, so 0.75 is reached at about 97 degrees, some 525 pixels of drag from
    // facing the viewer at a divider of 5.4.
    const float turned = turn.rotation().x;
    if (turned < -kTurnOverX) {
        --thisMoveRotations;
        TurnToPrevious();
    } else if (turned > kTurnOverX) {
        ++thisMoveRotations;
        TurnToNext();
    }
    // The reference moves on even when the card was held still, so movement spent against that
    // stop is not added to a later step.
    m_lastPointerDownPosition = pointer;
}

void SwipeVerticallyToTurn::Settle(float deltaTime) {
    if (engine::GameObject* card = ActiveCard()) {
        engine::Transform& turn = engine::GetTransform(*card);
        turn.SetRotation(engine::Quaternion::Lerp(turn.rotation(), engine::Quaternion::identity,
                                                  deltaTime * aligningItemSpeed));
    }
}

}  // namespace skyvane
