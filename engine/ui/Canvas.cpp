/*
 * Works out which canvas governs an object, lists graphics in draw order and sizes overlay
 * canvases to the screen. Lookups climb the parent chain through enabled canvases, while graphics
 * are gathered downward from one canvas. CanvasesInDrawOrder picks the canvases that sort on their
 * own, and GraphicsInDrawOrder gives the contents of one of them, so an enabled nested canvas that
 * overrides sorting is listed by the first and left out of its ancestor's graphics.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"

namespace engine {

namespace {

Canvas* EnabledCanvasOn(const GameObject& object) {
    for (Canvas* canvas : object.GetComponents<Canvas>()) {
        if (canvas->enabled()) {
            return canvas;
        }
    }
    return nullptr;
}

// Depth first, an object's own graphics before its children's, so children draw over their
// parents.
void CollectGraphics(const GameObject& object, const Canvas& owner, std::vector<Graphic*>& found) {
    if (!object.activeSelf()) {
        return;
    }
    // The owner is exempt, or a canvas that overrides sorting would skip its own subtree.
    if (Canvas* nested = EnabledCanvasOn(object);
        nested != nullptr && nested != &owner && nested->overrideSorting()) {
        return;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled()) {
            found.push_back(graphic);
        }
    }
    for (const auto& child : object.children()) {
        CollectGraphics(*child, owner, found);
    }
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    m_renderMode = mode;
    ApplyScreenPlacement();
}

Camera* Canvas::eventCamera() const {
    const Canvas& root = rootCanvas();
    // The root's mode decides, so a nested canvas under an overlay root gets no camera whatever
    // its own mode says.
    if (root.m_renderMode == RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    Camera* camera = root.worldCamera();
    return camera != nullptr ? camera : Camera::main();
}

float Canvas::scaleFactor() const {
    if (m_renderMode == RenderMode::WorldSpace) {
        return 1.0f;
    }
    // An enabled scaler on the same object takes precedence over m_scaleFactor.
    for (CanvasScaler* scaler : gameObject().GetComponents<CanvasScaler>()) {
        if (scaler->enabled()) {
            return scaler->ScaleFactorFor(
                {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
        }
    }
    return m_scaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
    m_scaleFactor = factor;
    ApplyScreenPlacement();
}

bool Canvas::isRootCanvas() const {
    for (GameObject* up = gameObject().parent(); up != nullptr; up = up->parent()) {
        if (EnabledCanvasOn(*up) != nullptr) {
            return false;
        }
    }
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* up = gameObject().parent(); up != nullptr; up = up->parent()) {
        if (Canvas* found = EnabledCanvasOn(*up)) {
            // No early exit: the last match on the way up is the topmost enabled canvas.
            root = found;
        }
    }
    return *root;
}

Canvas& Canvas::sortingCanvas() {
    if (m_overrideSorting) {
        return *this;
    }
    for (GameObject* up = gameObject().parent(); up != nullptr; up = up->parent()) {
        if (Canvas* found = EnabledCanvasOn(*up)) {
            // The nearest enabled ancestor answers for itself, so the climb ends at the first
            // canvas that overrides sorting, or at the root.
            return found->sortingCanvas();
        }
    }
    return *this;
}

RectTransform& Canvas::rectTransform() const {
    return GetRectTransform(gameObject());
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> found;
    // CollectGraphics checks only activeSelf from here down, so an inactive ancestor has to be
    // caught here.
    if (gameObject().activeInHierarchy()) {
        CollectGraphics(gameObject(), *this, found);
    }
    return found;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        canvas->ApplyScreenPlacement();
    }
}

std::vector<Canvas*> Canvas::CanvasesInDrawOrder() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        if (canvas->enabled() && &canvas->sortingCanvas() == canvas) {
            canvas->ApplyScreenPlacement();
            canvases.push_back(canvas);
        }
    }
    // Pairs compare left to right, so overlay canvases come after all others: a camera canvas of
    // order 10 ranks (0, 10), ahead of an overlay one of order -5 at (1, -5).
    auto rank = [](Canvas* canvas) {
        bool overlay = canvas->rootCanvas().renderMode() == RenderMode::ScreenSpaceOverlay;
        return std::pair{overlay ? 1 : 0, canvas->sortingOrder()};
    };
    // Stable, so canvases of equal rank keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [&](Canvas* a, Canvas* b) { return rank(a) < rank(b); });
    return canvases;
}

Canvas* Canvas::FindCanvas(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (Canvas* found = EnabledCanvasOn(*at)) {
            return found;
        }
    }
    return nullptr;
}

Canvas* Canvas::FindRootCanvas(const GameObject& object) {
    Canvas* nearest = FindCanvas(object);
    return nearest != nullptr ? &nearest->rootCanvas() : nullptr;
}

void Canvas::Awake() {
    ApplyScreenPlacement();
}

void Canvas::OnEnable() {
    ApplyScreenPlacement();
}

void Canvas::Update() {
    // Repeating the placement here picks up a changed screen size or scaler without any
    // notification.
    ApplyScreenPlacement();
}

void Canvas::ApplyScreenPlacement() {
    // Other canvases keep the transform they have, including one that has just left overlay mode.
    if (m_renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) {
        return;
    }
    float scale = scaleFactor();
    // The screen size is divided by the scale below, so zero or less falls back to 1.
    if (scale <= 0.0f) {
        scale = 1.0f;
    }
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    RectTransform& placement = rectTransform();
    placement.SetAnchors(Vector2::zero, Vector2::zero);
    placement.SetPivot({0.5f, 0.5f});
    // Size and local scale cancel out: a 1920x1080 screen at scale 2 gives a 960x540 rectangle,
    // drawn twice as large and centred at (960, 540).
    placement.SetSizeDelta(screen / scale);
    placement.SetLocalRotation(Quaternion::identity);
    placement.SetLocalScale({scale, scale, scale});
    // A root has no parent rectangle, so its anchored position is its local position.
    placement.SetAnchoredPosition3D(Vector3(screen / 2.0f, 0.0f));
}

}  // namespace engine
