#pragma once
// What the result screens do with the objects the scene may leave unset: write a label, show or
// hide an object, each only when it is there.
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace skyvane {

inline void SetTextIfSet(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace skyvane
