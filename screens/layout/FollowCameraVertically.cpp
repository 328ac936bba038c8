/*
 * Works out the position anew from the camera in each late update, so the sensor nudge never
 * accumulates.
 */
#include "screens/layout/FollowCameraVertically.h"

#include "engine/device/Sensors.h"
#include "engine/world/Transform.h"

namespace skyvane {

void FollowCameraVertically::LateUpdate() {
    if (!followCamera) {
        return;
    }
    engine::Sensors& sensors = engine::Sensors::Current();
    if (sensors.supportsGyroscope()) {
        engine::SensorVector acceleration = sensors.gyroUserAcceleration();
        gyroAddX = acceleration.x;
        gyroAddY = acceleration.y;
    }
    engine::Transform& place = engine::GetTransform(gameObject());
    engine::Vector3 camera = followCamera->position();
    objectPosition = place.position();
    // The limit is tested against the camera's y, and the held position takes neither offset nor
    // nudge.
    if (camera.y < minPosY) {
        objectPosition.y = minPosY;
    } else {
        // The ratio is a divisor and must not be zero; at 1.5, 150 camera units move the object
        // 100.
        objectPosition.y = camera.y / ratio + offsetInYAxis + gyroAddY;
    }
    if (followHorizontally) {
        objectPosition.x = camera.x / ratioHorizontally + offsetHorizontally + gyroAddX;
    }
    place.SetPosition(objectPosition);
}

}  // namespace skyvane
