#pragma once
// The card flipper of the celebrity bet and claim screens: a stack of cards that turn about
// their horizontal axis, one facing the viewer and the others edge on. A vertical drag turns the
// card in front; once it has turned past about 97 degrees the next card (dragged down) or the
// previous one (dragged up) comes in from the other side, and in one touch at most one card
// turns each way: the incoming card follows the drag only until it faces the viewer. A tap in
// the middle 60 % of the width turns to the next card. On release the card in front settles to
// face the viewer.
//
// Only a touch that starts in the band around the middle of the screen, as high as the tallest
// card, drags the cards; one that starts above or below it does nothing (not even the settling)
// until it is released. The owner screens set the card in front and switch input on after their
// entry animation, and off when they are cleared or left.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace skyvane {

class SwipeVerticallyToTurn : public engine::Component {
public:
    // Set in the scene: the cards in stack order.
    std::vector<engine::Ref<engine::GameObject>> objectsToSwipe;
    float aligningItemSpeed = 3.0f;
    bool readInput = false;
    // At creation: the screen width in pixels over this; drags in pixels over it are degrees.
    float sensitivityDivider = 200.0f;
    bool itemsAligning = false;
    int activeIndex = 0;
    // The turns of the current touch: +1 for each to the next card, -1 to the previous one.
    int thisMoveRotations = 0;
    // Set in the scene as the least height; at creation half the tallest card's height.
    float touchDetectHeight = 0.0f;
    // The band of the screen (pixels from the bottom) in which a touch may start a drag.
    float touchBoundUp = 0.0f;
    float touchBoundDown = 0.0f;
    bool doNotSwipe = false;

    // Input off; the card in front becomes the last one facing the viewer exactly.
    void Setup();
    void ReadInput(bool shouldRead) { readInput = shouldRead; }
    void Btn_setReadInput(bool setTo) { readInput = setTo; }
    void setItemsAligning(bool setTo) { itemsAligning = setTo; }
    // Turns every card away, after making card setTo the active one when there is such a card.
    void setActiveItem(int setTo);
    // Every card edge on to the viewer.
    void resetAllSwipeableObjectsPosition();
    void Btn_goToNextObject();

protected:
    void Awake() override;
    void Update() override;

private:
    void TurnToNext();
    void TurnToPrevious();
    // False when the frame ends here, before the settling.
    bool ReadPointer();
    void Drag(engine::Vector3 pointer);
    void Settle(float deltaTime);
    engine::GameObject* ActiveCard() const;
    void SetActiveRotation(float degrees);
    int CardCount() const { return static_cast<int>(objectsToSwipe.size()); }

    float m_horizontalDragThreshold = 6.0f;
    engine::Vector3 m_lastPointerDownPosition;
    engine::Vector3 m_thisTouchStartPosition;
};

}  // namespace skyvane
