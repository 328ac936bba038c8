#pragma once
// The base of everything drawn in the world (sprites, lines, cards) and the list the renderer
// draws from. Renderers are sorted by sorting layer, then by their order within the layer, then
// from far to near (a larger world z first, as the cameras look along +z), then in load and
// hierarchy order; later ones are drawn over earlier ones.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The place of the sorting layer from the bottom.
    int sortingLayerValue() const;
    // Where the renderer's object lies in the world.
    Matrix4x4 localToWorldMatrix() const;
};

struct RenderItem {
    Renderer* renderer = nullptr;
    Matrix4x4 localToWorld;
};

// Every enabled renderer on an active object, in drawing order.
std::vector<RenderItem> CollectRenderers();

}  // namespace engine
