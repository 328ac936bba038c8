#pragma once
// What a screen opened on top of another (the key legend, the rating screen) keeps of its
// caller, and how it goes back: the caller hands a ScreenWithData, or its bare ScreenController;
// closing teleports back (with the caller's data when there is some) and removes and destroys
// the opened screen.
#include <any>

#include "engine/core/Object.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenController.h"

namespace skyvane {

class ScreenOnTop {
public:
    engine::Ref<ScreenController> callingScreenController;
    std::any dataToPass;

    // A ScreenWithData gives the caller and its data, a bare ScreenController the caller alone;
    // anything else changes nothing.
    void Take(const std::any& data);
    bool HasDataToPass() const { return dataToPass.has_value(); }
    // Teleports back to the caller when it and the navigator are set.
    void ReturnToCaller(CameraController* cam) const;
    // Removes the screen from the navigator's isolated screens and destroys its object.
    static void RemoveAndDestroy(CameraController* cam, engine::GameObject& screen);
};

}  // namespace skyvane
