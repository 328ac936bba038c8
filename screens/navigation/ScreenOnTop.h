#pragma once
// What a screen opened on top of another (the key legend, the rating screen) keeps of its
// caller, and how it goes back: the caller hands a ScreenWithData, or its bare ScreenController;
// closing teleports back (with the caller's data when there is some) and removes and destroys
// the opened screen.
#include <any>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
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
    // Makes a screen from the template, adds it to the navigator's isolated screens and jumps to
    // it with the caller's payload; the screen made, or null for an empty template. Without an
    // isolated screen on the object made, or without a navigator, it stays where it was made.
    static engine::GameObject* Open(const engine::Template& screenTemplate, CameraController* cam,
                                    std::any payload);
};

}  // namespace skyvane
