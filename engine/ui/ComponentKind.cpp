/*
 * Sorts components into widget kinds by dynamic type and walks canvas groups with the result. The
 * first component of a type pays for the dynamic_casts in KindOf; later ones find its row by a
 * linear search. GroupsAllowInteraction reads those rows from the object upwards and stops at the
 * first enabled group that is not interactable.
 */
#include "engine/ui/ComponentKind.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Transform.h"

namespace engine {

// The reference points into a growing vector, so read it before a call that may add another type.
const ComponentKind& KindOf(const Component& component) {
    // NOTE: keyed by the address of the type's type_info. Should a type ever have two, it just
    // gets two rows with the same answer.
    static std::vector<std::pair<const std::type_info*, ComponentKind>> table;
    const std::type_info* type = &typeid(component);
    for (const auto& [known, kind] : table) {
        if (known == type) {
            return kind;
        }
    }
    ComponentKind kind;
    kind.transform = dynamic_cast<const Transform*>(&component) != nullptr;
    kind.rectTransform = dynamic_cast<const RectTransform*>(&component) != nullptr;
    kind.graphic = dynamic_cast<const Graphic*>(&component) != nullptr;
    kind.canvasGroup = dynamic_cast<const CanvasGroup*>(&component) != nullptr;
    kind.mask = dynamic_cast<const Mask*>(&component) != nullptr ||
                dynamic_cast<const RectMask2D*>(&component) != nullptr;
    kind.canvas = dynamic_cast<const Canvas*>(&component) != nullptr;
    table.emplace_back(type, kind);
    return table.back().second;
}

bool GroupsAllowInteraction(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        bool stop = false;
        for (const auto& component : at->components()) {
            if (!component->enabled() || !KindOf(*component).canvasGroup) {
                continue;
            }
            // The canvasGroup flag came from a dynamic_cast on this same dynamic type, so a
            // static_cast is enough.
            const auto& group = static_cast<const CanvasGroup&>(*component);
            if (!group.interactable()) {
                return false;
            }
            // Only noted here, so that other groups on the same object still count, whatever their
            // order.
            stop = stop || group.ignoreParentGroups();
        }
        if (stop) {
            return true;
        }
    }
    return true;
}

}  // namespace engine
