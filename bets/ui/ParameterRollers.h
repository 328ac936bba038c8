#pragma once
// Rollers that watch a fixed list of picker elements that a scene built in a scroll view, and
// copy the element nearest the middle line into a cursor element. Element i is centred when the
// content's offset y is i * h; the centre is found as round((y + h) / h) - 1, halves to even.
// Scenes bind GetCurrentElement to the list's position changes; the roller also runs it when it
// starts.
#include <cmath>
#include <vector>

#include "bets/ui/OvercastParameterScrollElement.h"
#include "bets/ui/WeatherParameterScrollElement.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace skyvane {

template <typename Element>
class ParameterRoller : public engine::Component {
public:
    // Set in the scene.
    float elementHeight = 0.0f;
    engine::Ref<engine::RectTransform> contentTransform;
    engine::Ref<Element> cursorElement;

    void GetCurrentElement() {
        if (!contentTransform || elementHeight <= 0.0f) {
            return;
        }
        const float y = contentTransform->anchoredPosition().y;
        const int k = static_cast<int>(std::nearbyint((y + elementHeight) / elementHeight));
        if (k - 1 == m_centerElementIndex) {
            return;
        }
        m_centerElementIndex = k - 1;
        if (m_centerElementIndex >= 0 &&
            m_centerElementIndex < static_cast<int>(m_elements.size())) {
            m_centerElement = m_elements[m_centerElementIndex];
        }
        if (cursorElement && m_centerElement) {
            MirrorInCursor(*cursorElement, *m_centerElement);
        }
    }

    Element* CenterElement() const { return m_centerElement.Get(); }
    int CenterElementIndex() const { return m_centerElementIndex; }

protected:
    void Awake() override {
        if (!contentTransform) {
            return;
        }
        for (const auto& child : contentTransform->gameObject().children()) {
            if (auto* element = child->GetComponent<Element>()) {
                m_elements.emplace_back(element);
            }
        }
    }
    void Start() override { GetCurrentElement(); }

    virtual void MirrorInCursor(Element& cursor, const Element& centre) = 0;

    std::vector<engine::Ref<Element>> m_elements;
    engine::Ref<Element> m_centerElement;
    int m_centerElementIndex = -1;
};

class RollerOvercast : public ParameterRoller<OvercastParameterScrollElement> {
protected:
    // The cursor's picture follows its own time of day.
    void MirrorInCursor(OvercastParameterScrollElement& cursor,
                        const OvercastParameterScrollElement& centre) override;
};

class RollerTemperature : public ParameterRoller<WeatherParameterScrollElement> {
public:
    // How far the list is from the element below and the one above the middle line; defined
    // while those lie within the list.
    float GetDistanceToLowerElement() const;
    float GetDistanceToHigherElement() const;

protected:
    void MirrorInCursor(WeatherParameterScrollElement& cursor,
                        const WeatherParameterScrollElement& centre) override;

private:
    float ElementY(int index) const;
};

class RollerWindspeed : public ParameterRoller<WeatherParameterScrollElement> {
protected:
    void MirrorInCursor(WeatherParameterScrollElement& cursor,
                        const WeatherParameterScrollElement& centre) override;
};

}  // namespace skyvane
