#pragma once
// A full-screen image that covers the change from the splash or loading screen to the game: it
// starts opaque in the splash colour and fades to a target alpha at 1 / fadeDuration per second.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace skyvane {

class OverlayImageForTransitions : public engine::Component {
public:
    using FadeFinishCallback = std::function<void()>;

    // Set in the scene.
    float fadeDuration = 1.0f;
    engine::Color fadeFromSplashScreenColor = engine::Color::white;
    engine::Color fadeFromLoadingScreenColor = engine::Color::white;

    // Keeps the colour; the alpha is clamped to 0..1.
    void FadeImmediately(float targetAlpha);
    // Fading in from the splash colour to full cover first takes the loading colour. The
    // callback runs once the alpha reaches or passes the target (the last step may pass it); the
    // routine ends a frame later.
    engine::Routine Fade(float targetAlpha, FadeFinishCallback callback);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> image;
};

}  // namespace skyvane
