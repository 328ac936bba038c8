/*
 * Keeps one table of layer names, built on first use, and translates names to layer numbers and
 * bit masks, and numbers back to names. Lookups scan upwards from layer 0, so a name given to two
 * layers resolves to the lower one.
 */
#include "engine/world/LayerMask.h"

#include <array>

namespace engine {

namespace {

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> table;
        table[0] = "Default";
        table[5] = "UI";
        return table;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names[layer] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        return {};
    }
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) {
            // The unsigned shift lets layer 31 use the top bit; "Default" and "UI" give 1 | 32 =
            // 33.
            mask |= 1u << static_cast<unsigned>(layer);
        }
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) {
        Names()[layer] = std::move(name);
    }
}

}  // namespace engine
