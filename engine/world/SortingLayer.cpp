/*
 * Keeps the sorting layers in one shared list in which a layer's index is its drawing place.
 */
#include "engine/world/SortingLayer.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<std::string>& Layers() {
    // "Default" must stay first, since ValueOf falls back to index 0 for unknown names.
    static std::vector<std::string> layers{"Default"};
    return layers;
}

}  // namespace

void SortingLayer::Add(std::string name) {
    // A duplicate would never be found, as ValueOf stops at the first match.
    if (!Exists(name)) {
        Layers().push_back(std::move(name));
    }
}

int SortingLayer::ValueOf(std::string_view name) {
    const auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    return it != layers.end() ? static_cast<int>(it - layers.begin()) : 0;
}

bool SortingLayer::Exists(std::string_view name) {
    const auto& layers = Layers();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

const std::vector<std::string>& SortingLayer::layers() {
    return Layers();
}

}  // namespace engine
