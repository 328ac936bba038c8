#pragma once
// A canvas is the root of a tree of widgets that is drawn and hit together. It lies either over
// the screen (ScreenSpaceOverlay) or in the world like any other object (WorldSpace), where the
// cameras see it.
//
// An overlay canvas that is a root canvas drives its own RectTransform (it is meant to be a root
// object, or below objects that are not placed): it covers the screen,
// its units are pixels divided by the scale factor, and the world position of any widget below
// it is a screen position in pixels (from the bottom left). The scale factor comes from a
// CanvasScaler on the same object when it has an enabled one. The placement is applied when the
// canvas wakes or is enabled, when its settings change, every frame in its Update and by
// ForceUpdateCanvases (which the event system and the renderer call before they use it), so a
// change of the screen size shows from the next of these on.
//
// A world-space canvas is placed by its RectTransform alone; its widgets are hit through its
// worldCamera, or the main camera when it has none. A canvas made at run time wakes as an
// overlay and is placed over the screen at once; turned into a world-space canvas it stays
// where that put it until it is placed (scenes and templates set the mode before it wakes).
//
// Canvases are drawn in this order: world-space ones (by sortingOrder, then load and hierarchy
// order), then overlay ones (the same way), so an overlay canvas with the higher sortingOrder is
// on top. A canvas inside another canvas is part of it unless it overrides the sorting, in which
// case it is drawn and hit as a canvas of its own with its own sortingOrder.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/world/Camera.h"

namespace engine {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    // Only for a canvas inside another: draw it as a canvas of its own with its own order.
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value) { m_overrideSorting = value; }

    // The camera a world-space canvas is seen and hit through (null: the main camera).
    Camera* worldCamera() const { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { m_worldCamera = camera; }
    // The camera pointer positions are mapped with: null for overlay canvases (pixels are world
    // units there), else worldCamera or the main camera.
    Camera* eventCamera() const;

    // Pixels per canvas unit of an overlay canvas: its CanvasScaler's when it has an enabled one,
    // else the value set here (1 by default). World-space canvases are not scaled.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    // Sprite pixels per canvas unit at a scale of 1; sliced borders are scaled against it.
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { m_referencePixelsPerUnit = value; }

    // Whether no enabled canvas lies above this one.
    bool isRootCanvas() const;
    // The topmost enabled canvas at or above this one.
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const { return const_cast<Canvas*>(this)->rootCanvas(); }
    // The canvas this one is drawn with: itself when it is a root or overrides the sorting,
    // else the one above it that is.
    Canvas& sortingCanvas();
    RectTransform& rectTransform() const;

    // The enabled graphics this canvas draws, in drawing order (depth first, hierarchy order),
    // on active objects only; nested canvases that override the sorting are left to themselves.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // Re-applies the placement of every root overlay canvas to the current screen.
    static void ForceUpdateCanvases();
    // Every active, enabled canvas that is drawn as a canvas of its own (roots and nested ones
    // that override the sorting), in drawing order: the last one is on top.
    static std::vector<Canvas*> CanvasesInDrawOrder();

    // The nearest enabled canvas at or above the object, or null.
    static Canvas* FindCanvas(const GameObject& object);
    // The topmost enabled canvas above the object, or null.
    static Canvas* FindRootCanvas(const GameObject& object);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // Makes a root overlay canvas cover the screen; nothing for other canvases.
    void ApplyScreenPlacement();

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    Ref<Camera> m_worldCamera;
    float m_scaleFactor = 1.0f;
    float m_referencePixelsPerUnit = 100.0f;
};

}  // namespace engine
