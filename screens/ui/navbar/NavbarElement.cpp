/*
 * Switches one navbar element between its wide and narrow look. Contents and button change at
 * once, while the minimum width and the scale of icon and label are tweened.
 */
#include "screens/ui/navbar/NavbarElement.h"

#include "engine/ui/RectTransform.h"

namespace skyvane {

void NavbarElement::Awake() {
    m_layout = GetComponent<engine::LayoutElement>();
}

void NavbarElement::ScaleTo(const engine::Ref<engine::GameObject>& object, float scale) {
    if (object) {
        engine::Tween::Scale(*object, engine::Vector3(scale, scale, scale), tweenSpeed);
    }
}

void NavbarElement::SetActive(bool active) {
    // Both stay empty when the image or text is unset, and ScaleTo then skips them.
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::GameObject> label;
    if (iconImage) {
        icon = &iconImage->gameObject();
    }
    if (labelText) {
        label = &labelText->gameObject();
    }
    if (active) {
        if (inactiveContents) {
            inactiveContents->SetActive(false);
        }
        if (activeContents) {
            activeContents->SetActive(true);
        }
        if (btn) {
            // The current area's button is switched off, so pressing it cannot open the same area
            // again.
            btn->SetInteractable(false);
        }
        if (m_layout) {
            engine::Tween::MinWidth(*m_layout, kActiveWidth, tweenSpeed);
        }
        ScaleTo(icon, 1.0f);
        ScaleTo(label, 1.0f);
    } else {
        engine::RectTransform& rect = engine::GetRectTransform(gameObject());
        // The width drops to 150 at once, with the height kept, besides the tween of the minimum
        // width; widening to 250 has no such direct step.
        rect.SetSizeDelta({kInactiveWidth, rect.sizeDelta().y});
        if (inactiveContents) {
            inactiveContents->SetActive(true);
        }
        if (activeContents) {
            activeContents->SetActive(false);
        }
        if (btn) {
            btn->SetInteractable(true);
        }
        if (m_layout) {
            engine::Tween::MinWidth(*m_layout, kInactiveWidth, tweenSpeed);
        }
        ScaleTo(icon, 0.0f);
        ScaleTo(label, 0.0f);
    }
    // The frame's layout pass takes the new widths up; nothing has to be marked.
}

}  // namespace skyvane
