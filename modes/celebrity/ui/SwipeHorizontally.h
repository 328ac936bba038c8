#pragma once
// The sideways carousels of the celebrity mode: a ring of cards that the player drags sideways.
// On release the card nearest the centre becomes active and the stake multiplier follows from
// its place in the ring (x1, x2, x4, x6, ...), which goes to the multiplier panel; then the
// cards settle on their places. Each card shrinks with its distance from the centre.
//
// The pointer is read every frame (button 0, screen pixels); drags are divided by the screen
// width over sensitivityDivider, so that a drag moves the cards alike on every screen. While
// readInput is off the cards still settle and scale.
//
// SwipeCarousel is the ring itself; SwipeHorizontally and SwipeHorizontallyMultipliers name its
// operations as the scenes and screens call them, and the second also prices the multiplier.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace skyvane {

class CelebrityBetMultiplierScreen;

class SwipeCarousel : public engine::Component {
public:
    // Set in the scene: the cards in ring order.
    std::vector<engine::Ref<engine::GameObject>> objectsToSwipe;
    float aligningItemSpeed = 3.0f;
    bool readInput = false;
    // At creation: the screen width in pixels over this.
    float sensitivityDivider = 200.0f;
    engine::Ref<CelebrityBetMultiplierScreen> celebrityBetMultiplierScreen;
    bool itemsAligning = false;
    int activeIndex = 0;
    // The spacing of the cards, in their parent's units.
    int itemsDistance = 512;
    int halfOfRange = 0;
    int wholeRange = 0;
    engine::Vector3 tempPosition;

    // Input on, and every card on its place for the active index.
    void Setup();
    void Btn_setReadInput(bool setTo) { readInput = setTo; }
    void Btn_goToNextObject();

    // The place of card i: the active card at 0, the ring wrapped so that no card lies beyond
    // half its length.
    int PlaceOf(int index) const;
    // The multiplier a card stands for: twice its index, at least 1.
    static std::int32_t MultiplierOf(int index);

protected:
    void Awake() override;
    void Update() override;

    void ChangeItemsAligning(bool setTo) { itemsAligning = setTo; }
    void ChangeActiveItem(int setTo);
    void ResetSwipeableObjectsRotation();
    // A release chose the card; the multiplier is told to the panel first.
    virtual void OnMultiplierChosen(std::int32_t multiplier) { (void)multiplier; }

    float m_horizontalDragThreshold = 6.0f;
    engine::Vector3 m_lastPointerDownPosition;

private:
    void ReadPointer();
    void Release();
    void Drag(engine::Vector3 pointer);
    void Settle(float deltaTime);
    void ScaleByDistance();
    int CardCount() const { return static_cast<int>(objectsToSwipe.size()); }
};

// The carousel without a price.
class SwipeHorizontally : public SwipeCarousel {
public:
    void setItemsAligning(bool setTo) { ChangeItemsAligning(setTo); }
    void setActiveItem(int setTo) { ChangeActiveItem(setTo); }
    void resetAllSwipeableObjectsPosition() { ResetSwipeableObjectsRotation(); }
};

}  // namespace skyvane
