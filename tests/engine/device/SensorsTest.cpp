/*
 * Checks the sensor readings on a desktop: zero until a test sets them, with the user acceleration
 * read as zero for as long as no gyroscope is switched on.
 */
#include "engine/device/Sensors.h"

#include <gtest/gtest.h>

namespace {

using engine::Sensors;
using engine::SensorVector;

// Compares exactly, without a tolerance, since a reading must come back as the very float that was
// set.
void ExpectVector(SensorVector value, float x, float y, float z) {
    EXPECT_EQ(value.x, x);
    EXPECT_EQ(value.y, y);
    EXPECT_EQ(value.z, z);
}

TEST(Sensors, TheDesktopReadsZeroAndHasNoGyroscope) {
    Sensors sensors;
    ExpectVector(sensors.acceleration(), 0, 0, 0);
    EXPECT_FALSE(sensors.supportsGyroscope());
    ExpectVector(sensors.gyroUserAcceleration(), 0, 0, 0);
}

TEST(Sensors, TestsSetTheReadings) {
    Sensors sensors;
    sensors.SetAcceleration({0.25f, -0.5f, -1.0f});
    sensors.SetUserAcceleration({0.1f, 0.2f, 0.3f});
    ExpectVector(sensors.acceleration(), 0.25f, -0.5f, -1.0f);
    // Without a gyroscope there is no user acceleration to read.
    ExpectVector(sensors.gyroUserAcceleration(), 0, 0, 0);

    // The value set earlier now shows, so the setter keeps it even while it reads as zero.
    sensors.SetGyroscope(true);
    EXPECT_TRUE(sensors.supportsGyroscope());
    ExpectVector(sensors.gyroUserAcceleration(), 0.1f, 0.2f, 0.3f);
}

}  // namespace
