/*
 * Controls the alpha of one image: Awake makes it opaque, FadeImmediately jumps to a value and
 * Fade approaches it frame by frame as a routine.
 */
#include "screens/layout/OverlayImageForTransitions.h"

#include <utility>

#include "engine//core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace skyvane {

void OverlayImageForTransitions::Awake() {
    image = GetComponent<engine::Image>();
    if (image) {
        engine::Color color = fadeFromSplashScreenColor;
        color.a = 1.0f;
        image->SetColor(color);
    }
}

void OverlayImageForTransitions::FadeImmediately(float targetAlpha) {
    if (image) {
        image->SetAlpha(engine::Mathf::Clamp01(targetAlpha));
    }
}

engine::Routine OverlayImageForTransitions::Fade(float targetAlpha, FadeFinishCallback callback) {
    // Without an image the routine ends here and the callback is not run.
    if (!image) {
        co_return;
    }
    // Alphas mean something only within 0..1, and one beyond could never be reached.
    targetAlpha = engine::Mathf::Clamp01(targetAlpha);
    engine::Color color = image->color();
    if (color.r == fadeFromSplashScreenColor.r && color.g == fadeFromSplashScreenColor.g &&
        color.b == fadeFromSplashScreenColor.b && targetAlpha == 1.0f) {
        // This brings the loading colour's own alpha along, so the direction has to be read
        // afterwards.
        image->SetColor(fadeFromLoadingScreenColor);
    }
    // One direction only: the step that passes the target ends the fade there.
    float direction = image->color().a < targetAlpha ? 1.0f : -1.0f;
    // The image is tested again after each wait; if it is gone, the loop ends and the callback
    // still runs.
    while (image &&
           (direction > 0 ? image->color().a < targetAlpha : image->color().a > targetAlpha)) {
        // A duration of 0.5 s and a 0.02 s frame give steps of 0.04; a duration of zero or less
        // finishes in one step.
        float step =
            fadeDuration > 0 ? static_cast<float>(engine::Time::deltaTime()) / fadeDuration : 1.0f;
        image->SetAlpha(image->color().a + direction * step);
        co_await engine::NextFrame{};
    }
    if (callback) {
        callback();
    }
    co_await engine::NextFrame{};
}

}  // namespace skyvane
