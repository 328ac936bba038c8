#pragma once
// A content size fitter sizes its own widget to what the widget's layout elements ask for: the
// minimum or the preferred size, per axis (typically a layout group's children, or a label's
// text). The size changes about the pivot, with the anchors kept; an unconstrained axis is left
// alone.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

class RectTransform;

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter();

    FitMode horizontalFit() const { return m_horizontalFit; }
    void SetHorizontalFit(FitMode mode) { m_horizontalFit = mode; }
    FitMode verticalFit() const { return m_verticalFit; }
    void SetVerticalFit(FitMode mode) { m_verticalFit = mode; }

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }

private:
    void FitAlongAxis(int axis);

    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
