/*
 * Runs three independent decorations that share no state. The sheep and the balloon act when
 * called, one spawning an object for a limited time and the other counting touches up to a delayed
 * destroy. The cloud moves by itself, a step in each Update.
 */
#include "weather/ui/Decorations.h"

#include <cmath>

#include "core/audio/AudioController.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Transform.h"

namespace skyvane {

void SheepScript::Btn_SheepTap() {
    // A tap is ignored while the shown object is still there.
    if (instantiated) {
        return;
    }
    StartRoutine(ShowForAWhile());
}

engine::Routine SheepScript::ShowForAWhile() {
    if (instantiateThis) {
        engine::GameObject* made = engine::Instantiate(instantiateThis, nullptr);
        if (made != nullptr) {
            engine::GetTransform(*made).SetPosition(engine::GetTransform(gameObject()).position());
            instantiated = made;
        }
    }
    co_await engine::WaitForSeconds{5.0};
    // Tested again because the object may have been removed during the wait.
    if (instantiated) {
        engine::Destroy(*instantiated);
    }
}

void FlyingBaloonScript::OnTouch() {
    ++m_numOfTouches;
    // Equality makes the burst happen once. With the default of 5, touches 1 to 4 only count, the
    // fifth bursts the balloon, and a sixth during the two seconds before removal does nothing.
    if (m_numOfTouches != numOfTouchesToDestroy) {
        return;
    }
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_baloonDestroy();
    }
    if (anim != nullptr) {
        anim->SetTrigger("rekt");
    }
    if (button != nullptr) {
        button->SetInteractable(false);
    }
    engine::Destroy(&gameObject(), 2.0);
}

void CloudVerticalOffsetter::Start() {
    m_trans = &engine::GetRectTransform(gameObject());
    m_isHeadingDown = true;
}

void CloudVerticalOffsetter::Update() {
    if (m_trans == nullptr) {
        return;
    }
    engine::Vector2 position = m_trans->anchoredPosition();
    // Smoothing slows down near its target, so the cloud turns within a tenth of the span instead
    // of waiting to arrive. Between 0 and 50 the margin is 5: it turns up at 5 or below and down
    // at 45 or above.
    const float margin = 0.1f * std::fabs(maxyPos - minyPos);
    const float target = m_isHeadingDown ? minyPos : maxyPos;
    position.y = engine::Mathf::SmoothDamp(position.y, target, m_v, deltaTime, maxSpeed);
    m_trans->SetAnchoredPosition(position);
    if (m_isHeadingDown && position.y <= minyPos + margin) {
        m_isHeadingDown = false;
    } else if (!m_isHeadingDown && position.y >= maxyPos - margin) {
        m_isHeadingDown = true;
    }
}

}  // namespace skyvane
