#pragma once
// Motion sensors: the accelerometer and, where the device has one, the gyroscope's user
// acceleration (the device's acceleration without gravity), in units of g. The desktop has
// neither: the accelerometer reads zero and there is no gyroscope. Tests set the readings.
namespace engine {

struct SensorVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

class Sensors {
public:
    static Sensors& Current();
    static void SetCurrent(Sensors* sensors);

    SensorVector acceleration() const { return m_acceleration; }
    bool supportsGyroscope() const { return m_gyroscope; }
    // Zero on a device without a gyroscope.
    SensorVector gyroUserAcceleration() const {
        return m_gyroscope ? m_userAcceleration : SensorVector{};
    }

    // Test controls.
    void SetAcceleration(SensorVector value) { m_acceleration = value; }
    void SetGyroscope(bool present) { m_gyroscope = present; }
    void SetUserAcceleration(SensorVector value) { m_userAcceleration = value; }

private:
    SensorVector m_acceleration;
    bool m_gyroscope = false;
    SensorVector m_userAcceleration;
};

}  // namespace engine
