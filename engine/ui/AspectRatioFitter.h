#pragma once
// An aspect ratio fitter keeps its widget at aspectRatio (width / height):
//   WidthControlsHeight   the height follows the width
//   HeightControlsWidth   the width follows the height
//   FitInParent           the largest rectangle of that ratio inside the parent, centred
//   EnvelopeParent        the smallest rectangle of that ratio that covers the parent, centred
// The two parent modes stretch the anchors over the parent and size the widget against it.
// None leaves the widget alone.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

class AspectRatioFitter : public Component, public ILayoutSelfController {
public:
    enum class AspectMode {
        None,
        WidthControlsHeight,
        HeightControlsWidth,
        FitInParent,
        EnvelopeParent
    };

    AspectRatioFitter();

    AspectMode aspectMode() const { return m_aspectMode; }
    void SetAspectMode(AspectMode mode) { m_aspectMode = mode; }
    float aspectRatio() const { return m_aspectRatio; }
    // Kept within 0.001..1000, so that neither side collapses or explodes.
    void SetAspectRatio(float ratio);

    // The parent modes act in both steps, so that they see the parent's final size.
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void FitToParent();

    AspectMode m_aspectMode = AspectMode::None;
    float m_aspectRatio = 1.0f;
};

}  // namespace engine
