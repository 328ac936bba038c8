#pragma once
// A cast from a component to another of its types, with the answer of dynamic_cast remembered
// per dynamic type. The layout pass asks every component of every widget which roles it plays,
// every frame, and for a screen of 2,000 widgets the dynamic_cast searches alone would take
// longer than the frame may. The offset of a base within an object depends only on the
// object's most derived type, so one dynamic_cast per type and target says it for all.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

template <typename T>
T* ComponentCast(const Component& component) {
    using Target = std::remove_const_t<T>;
    constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
    // Few types play a part in layout, so a short list beats a hash map.
    static std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> offsets;
    auto* base = const_cast<char*>(reinterpret_cast<const char*>(&component));
    const std::type_info* type = &typeid(component);
    for (const auto& [known, offset] : offsets) {
        if (known == type) {
            return offset == kNotOne ? nullptr : reinterpret_cast<Target*>(base + offset);
        }
    }
    auto* cast = dynamic_cast<Target*>(const_cast<Component*>(&component));
    offsets.emplace_back(type, cast != nullptr ? reinterpret_cast<char*>(cast) - base : kNotOne);
    return cast;
}

// The first component of that type on the object, or null.
template <typename T>
T* FindComponentCast(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (T* found = ComponentCast<T>(*component)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
