#pragma once
// Sorting layers order what is drawn in the world: a renderer on a later layer is drawn over one
// on an earlier layer, whatever their orders within the layer. "Default" is the first layer; the
// game adds its own (such as "Foreground") at start-up, each above those added before.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    // Adds a layer above all others; a name that already is a layer keeps its place.
    static void Add(std::string name);
    // The layer's place from the bottom; an unknown name draws as "Default" (0) does.
    static int ValueOf(std::string_view name);
    static bool Exists(std::string_view name);
    static const std::vector<std::string>& layers();
};

}  // namespace engine
