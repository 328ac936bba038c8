/*
 * Builds the draw list: it gathers the active renderers, pairs each with its world matrix and sort
 * keys, sorts them and returns the bare items. The keys are worked out once per renderer, so the
 * sort does not repeat the layer lookup by name.
 */
#include "engine/world/Renderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/Transform.h"

namespace engine {

int Renderer::sortingLayerValue() const {
    return SortingLayer::ValueOf(sortingLayerName);
}

Matrix4x4 Renderer::localToWorldMatrix() const {
    return LocalToWorldOf(gameObject());
}

std::vector<RenderItem> CollectRenderers() {
    struct Entry {
        RenderItem item;
        int layer;
        int order;
        float depth;
    };
    std::vector<Entry> entries;
    for (Renderer* renderer : FindObjectsOfType<Renderer>()) {
        if (!renderer->isActiveAndEnabled()) {
            continue;
        }
        Matrix4x4 world = renderer->localToWorldMatrix();
        // Element (2, 3) is the z of the matrix's translation, the depth of the object's origin.
        entries.push_back({{renderer, world},
                           renderer->sortingLayerValue(),
                           renderer->sortingOrder,
                           world(2, 3)});
    }
    // The sort must be stable: renderers equal in all three keys keep the order in which they were
    // found.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.depth > b.depth;
    });
    std::vector<RenderItem> items;
    items.reserve(entries.size());
    for (const Entry& entry : entries) {
        items.push_back(entry.item);
    }
    return items;
}

}  // namespace engine
