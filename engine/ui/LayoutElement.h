#pragma once
// A layout element overrides the sizes a widget asks of the layout group it sits in. Each of the
// six sizes is "not set" (negative, the default) or a value in canvas units; a set value wins
// over what the widget's image or label asks for, since its priority (1) is above theirs (0).
// With ignoreLayout the widget is left out of its parent's layout and keeps its own placement.
//
// Changing a value needs no call to rebuild anything: layout runs every frame before drawing.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool value) { m_ignoreLayout = value; }

    float minWidth() const override { return m_minWidth; }
    void SetMinWidth(float value) { m_minWidth = value; }
    float minHeight() const override { return m_minHeight; }
    void SetMinHeight(float value) { m_minHeight = value; }
    float preferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float value) { m_preferredWidth = value; }
    float preferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float value) { m_preferredHeight = value; }
    // Shares of the space left over after the preferred sizes, relative to the siblings'.
    float flexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float value) { m_flexibleWidth = value; }
    float flexibleHeight() const override { return m_flexibleHeight; }
    void SetFlexibleHeight(float value) { m_flexibleHeight = value; }

    int layoutPriority() const override { return m_layoutPriority; }
    void SetLayoutPriority(int priority) { m_layoutPriority = priority; }

    // The values are read as they are; there is nothing to work out beforehand.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

private:
    bool m_ignoreLayout = false;
    float m_minWidth = -1.0f;
    float m_minHeight = -1.0f;
    float m_preferredWidth = -1.0f;
    float m_preferredHeight = -1.0f;
    float m_flexibleWidth = -1.0f;
    float m_flexibleHeight = -1.0f;
    int m_layoutPriority = 1;
};

}  // namespace engine
