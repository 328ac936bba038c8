/*
 * Swaps a placed sky object for a new copy of a template, and looks that template up by sky and,
 * if given, time of day. An empty template from the lookup makes the swap do nothing, so the old
 * sky stays in its slot.
 */
#include "results/ui/OvercastSlot.h"

#include "core/assets/AssetManager.h"
#include "engine/ui/RectTransform.h"

namespace skyvane {

void ReplaceOvercastObject(engine::Ref<engine::GameObject>& slot,
                           const engine::Template& animation) {
    if (!slot || !animation) {
        return;
    }
    engine::GameObject& old = *slot;
    engine::GameObject* made =
        engine::Instantiate(animation, old.parent(), engine::WorldPosition::Reset);
    // The old object is still untouched here, so a failed copy leaves the slot filled.
    if (made == nullptr) {
        return;
    }
    const engine::RectTransform& from = engine::GetRectTransform(old);
    engine::RectTransform& to = engine::GetRectTransform(*made);
    to.SetAnchors(from.anchorMin(), from.anchorMax());
    to.SetPivot(from.pivot());
    to.SetAnchoredPosition(from.anchoredPosition());
    to.SetSizeDelta(from.sizeDelta());
    made->SetSiblingIndex(old.GetSiblingIndex());
    // Destroyed last, since the layout and sibling index above are read from it through
    // references.
    engine::Destroy(old);
    slot = made;
}

engine::Template AnimatedOvercast(WeatherOvercast overcast, const engine::DateTime& timeOfDay) {
    AssetManager* assets = AssetManager::Instance();
    return assets != nullptr ? assets->GetAnimatedOvercastTemplate(overcast, timeOfDay)
                             : engine::Template();
}

engine::Template AnimatedOvercast(WeatherOvercast overcast) {
    AssetManager* assets = AssetManager::Instance();
    return assets != nullptr ? assets->GetAnimatedOvercastTemplate(overcast) : engine::Template();
}

}  // namespace skyvane
