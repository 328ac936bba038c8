/*
 * Derives a control's state from its interactable flag, the canvas groups above it and two pointer
 * flags, and shows that state as a tint or a replacement sprite on a target graphic. The pointer
 * handlers and setters store their input and then call EvaluateAndTransitionToSelectionState,
 * which reads the state afresh and hands it to ApplyTint or ApplySprite. A tint may fade, in which
 * case ApplyTint merely sets the fade up and Update carries it out. ClearTransition undoes the
 * mark and has to run while the old transition and graphic are still in place.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKind.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (m_interactable == value) {
        return;
    }
    m_interactable = value;
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::EffectiveInteractable(gameObject());
}

void Selectable::SetTransition(Transition transition) {
    // The old transition's mark is taken off before the new one shows.
    ClearTransition();
    m_transition = transition;
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    // No clearing is needed first, as the new tint overwrites the old one. It is applied at once,
    // without a fade.
    m_colors = colors;
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::SetSpriteState(const SpriteState& state) {
    m_spriteState = state;
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Must come before the assignment, or the old graphic would keep its tint or sprite.
    ClearTransition();
    m_targetGraphic = graphic;
    EvaluateAndTransitionToSelectionState(true);
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(m_targetGraphic.Get());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (IsPressed()) {
        return SelectionState::Pressed;
    }
    if (m_pointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

RectTransform& Selectable::rectTransform() const {
    return GetRectTransform(gameObject());
}

bool Selectable::IsPressed() const {
    // The down flag outlasts the pointer's leaving, so a press that slides off the control and
    // back on shows as pressed again.
    return m_pointerDown && m_pointerInside && isActiveAndEnabled();
}

void Selectable::OnPointerDown(PointerEventData&) {
    // Recorded whether or not the control is interactable; currentSelectionState lets Disabled
    // outrank it.
    m_pointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    if (!m_targetGraphic) {
        m_targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    // The value Update compares with to notice a change in the groups.
    m_groupsAllowInteraction = CanvasGroup::EffectiveInteractable(gameObject());
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable() {
    // A control disabled in the middle of a press would otherwise come back looking pressed or
    // highlighted.
    m_pointerDown = false;
    m_pointerInside = false;
    ClearTransition();
}

void Selectable::Update() {
    // Canvas groups tell nobody when they change; a control looks at them once a frame.
    bool groupsAllow = GroupsAllowInteraction(gameObject());
    if (groupsAllow != m_groupsAllowInteraction) {
        m_groupsAllowInteraction = groupsAllow;
        EvaluateAndTransitionToSelectionState();
    }
    if (!m_fading) {
        return;
    }
    Graphic* graphic = m_targetGraphic.Get();
    if (graphic == nullptr) {
        m_fading = false;
        return;
    }
    m_fadeElapsed += static_cast<float>(Time::unscaledDeltaTime());
    // With a duration of 0.1, 0.05 seconds elapsed give 0.5. The cap at 1 makes the last step land
    // exactly on the target tint, after which the fade ends.
    float t = m_fadeDuration > 0.0f ? std::min(1.0f, m_fadeElapsed / m_fadeDuration) : 1.0f;
    graphic->SetTint(Color::Lerp(m_tintFrom, m_tintTo, t));
    m_fading = t < 1.0f;
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
    // An inactive control shows no state; OnEnable applies the current one later.
    if (!isActiveAndEnabled()) {
        return;
    }
    SelectionState state = currentSelectionState();
    switch (m_transition) {
        case Transition::ColorTint: {
            Color color = m_colors.normalColor;
            switch (state) {
                case SelectionState::Highlighted:
                    color = m_colors.highlightedColor;
                    break;
                case SelectionState::Pressed:
                    color = m_colors.pressedColor;
                    break;
                case SelectionState::Disabled:
                    color = m_colors.disabledColor;
                    break;
                case SelectionState::Normal:
                    break;
            }
            ApplyTint(color * m_colors.colorMultiplier, instant);
            break;
        }
        case Transition::SpriteSwap: {
            // Stays empty in the normal state, which takes the override off the image.
            SpritePtr sprite;
            switch (state) {
                case SelectionState::Highlighted:
                    sprite = m_spriteState.highlightedSprite;
                    break;
                case SelectionState::Pressed:
                    sprite = m_spriteState.pressedSprite;
                    break;
                case SelectionState::Disabled:
                    sprite = m_spriteState.disabledSprite;
                    break;
                case SelectionState::Normal:
                    break;
            }
            ApplySprite(sprite);
            break;
        }
        case Transition::None:
            break;
    }
}

void Selectable::ClearTransition() {
    // A fade left running would tint the graphic again in the next Update.
    m_fading = false;
    if (m_transition == Transition::ColorTint) {
        ApplyTint(Color::white, true);
    } else if (m_transition == Transition::SpriteSwap) {
        ApplySprite(nullptr);
    }
}

void Selectable::ApplyTint(Color target, bool instant) {
    Graphic* graphic = m_targetGraphic.Get();
    if (graphic == nullptr) {
        return;
    }
    if (instant || m_colors.fadeDuration <= 0.0f) {
        m_fading = false;
        graphic->SetTint(target);
        return;
    }
    // Starts from the tint now showing, so a state change in the middle of a fade goes on from
    // there without a jump. The duration is copied because Update runs the fade from its own
    // fields.
    m_tintFrom = graphic->tint();
    m_tintTo = target;
    m_fadeElapsed = 0.0f;
    m_fadeDuration = m_colors.fadeDuration;
    m_fading = true;
}

void Selectable::ApplySprite(const SpritePtr& sprite) {
    // A target graphic that isn't an image gives null here, so a sprite swap leaves it alone.
    if (Image* target = image()) {
        target->SetOverrideSprite(sprite);
    }
}

}  // namespace engine
