#pragma once
// A canvas group fades and locks a whole branch of widgets at once. Its alpha multiplies the
// alpha of every graphic below it; a group that is not interactable makes every control below
// it not interactable; a group that does not block raycasts lets the pointer pass through every
// graphic below it. Groups nest: the values of all enabled groups on the object and its parents
// combine, up to and including the nearest one that ignores its parents' groups.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    // Clamped to 0..1.
    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_blocksRaycasts = value; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_ignoreParentGroups = value; }

    // The product of the alphas of the groups that apply to the object (1 without any).
    static float EffectiveAlpha(const GameObject& object);
    // Whether every group that applies to the object is interactable.
    static bool EffectiveInteractable(const GameObject& object);
    // Whether every group that applies to the object blocks raycasts.
    static bool EffectiveBlocksRaycasts(const GameObject& object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace engine
