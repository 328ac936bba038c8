#pragma once
// Small components of the landscape's decorative objects: a sheep that shows something for a
// while when tapped, a balloon that bursts after several taps, and a cloud drifting up and down.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
}  // namespace engine

namespace skyvane {

class SheepScript : public engine::Component {
public:
    // Set in the scene.
    engine::Template instantiateThis;
    engine::Ref<engine::GameObject> instantiated;

    void Btn_SheepTap();

private:
    engine::Routine ShowForAWhile();
};

class FlyingBaloonScript : public engine::Component {
public:
    // Set in the scene.
    int numOfTouchesToDestroy = 5;
    engine::Animator* anim = nullptr;
    engine::Button* button = nullptr;

    void OnTouch();
    int numOfTouches() const { return m_numOfTouches; }

private:
    int m_numOfTouches = 0;
};

class CloudVerticalOffsetter : public engine::Component {
public:
    // Set in the scene: the two heights of the anchored position, the smoothing time and the
    // speed limit.
    float minyPos = 0.0f;
    float maxyPos = 0.0f;
    float deltaTime = 1.0f;
    float maxSpeed = 100.0f;

    bool isHeadingDown() const { return m_isHeadingDown; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::RectTransform* m_trans = nullptr;
    bool m_isHeadingDown = true;
    float m_v = 0.0f;
};

}  // namespace skyvane
