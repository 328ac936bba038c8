#pragma once
// An orthographic camera. It looks along its transform's forward axis from its transform's
// position and shows a box orthographicSize world units above and below its centre and
// orthographicSize * aspect to the left and right, stretched over the whole screen. Screen points
// are in pixels from the bottom left, y upwards; their z is the distance in front of the camera
// in world units. The camera's scale plays no part.
//
// The main camera is the first active and enabled camera whose object is tagged "MainCamera"
// (load order, then hierarchy order); handing the role to another camera is a matter of tags.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera : public Component {
public:
    // Half the height of the view in world units.
    float orthographicSize = 5.0f;
    // What the renderer fills the view with before drawing.
    Color clearColor = Color::black;
    // Whether this camera carries the audio listener: sounds are heard where it is.
    bool hasAudioListener = false;

    // Width over height of the view: the screen's, unless one was set.
    float aspect() const;
    void SetAspect(float aspect);
    // Follows the screen's aspect again.
    void ResetAspect();
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 position() const;
    Quaternion rotation() const;

    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    // World points to screen pixels, z being the distance in front of the camera.
    Matrix4x4 worldToScreenMatrix() const;

    static Camera* main();
    // Every active and enabled camera, in load order then hierarchy order.
    static std::vector<Camera*> allCameras();

private:
    float m_aspect = 0.0f;  // 0: the screen's
};

}  // namespace engine
