#pragma once
// Layers sort game objects for ray casts: every object has a layer from 0 to 31, and a mask has
// one bit per layer (bit n set: layer n takes part). Layers have names from one table shared by
// the whole game: "Default" is 0 and "UI" is 5; the game names further layers at start-up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // The layer's number, or -1 for a name that no layer has.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" for an unnamed layer or a number outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <typename... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // Names a layer (renaming it when it had a name); numbers outside 0..31 are ignored.
    static void SetLayerName(int layer, std::string name);

    // Whether the mask lets objects of the layer take part; layers outside 0..31 never do.
    static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount &&
               (static_cast<unsigned>(mask) >> static_cast<unsigned>(layer) & 1u) != 0;
    }
};

}  // namespace engine
