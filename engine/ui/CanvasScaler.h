#pragma once
// Scales an overlay canvas to the screen. With ScaleWithScreenSize the canvas keeps the
// reference resolution's units: the scale factor is the screen's size over the reference size,
// taken on the width, on the height or in between (matchWidthOrHeight 0 is the width, 1 the
// height), blended logarithmically so that a screen twice as wide and half as high at 0.5 gets a
// scale of 1. With ConstantPixelSize the canvas uses the scale factor set here. The scaler sits
// on the canvas's object; the canvas asks it for the factor whenever it places itself.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return m_mode; }
    void SetUiScaleMode(ScaleMode mode) { m_mode = mode; }
    // The size the canvas was laid out for; the game's screens are 1080 x 1920.
    Vector2 referenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { m_referenceResolution = resolution; }
    float matchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);
    // The factor used with ConstantPixelSize.
    float scaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor) { m_scaleFactor = factor; }

    // The canvas scale factor for a screen of that size in pixels.
    float ScaleFactorFor(Vector2 screenSize) const;

private:
    ScaleMode m_mode = ScaleMode::ScaleWithScreenSize;
    Vector2 m_referenceResolution{1080.0f, 1920.0f};
    float m_match = 0.0f;
    float m_scaleFactor = 1.0f;
};

}  // namespace engine
