/*
 * Checks how an orthographic camera maps world points to screen pixels and back, which camera
 * counts as the main one, and how a new screen size affects the safe area. The fixture sets the
 * screen to 1080 x 1920 before a test and resets it afterwards, because Screen is static state
 * that outlives the test. MakeCamera gives a size of 960, half that height, so expected pixels
 * follow directly from world coordinates. The z of a screen point is its depth in front of the
 * camera, which the way back to the world needs.
 */
#include "engine/world/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"

namespace {

using engine::Camera;
using engine::Engine;
using engine::GameObject;
using engine::GetTransform;
using engine::Quaternion;
using engine::Screen;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetSize(1080, 1920); }
    void TearDown() override { Screen::Reset(); }

    // The tag defaults to the one Camera::main() looks for; pass another to make a camera it
    // passes over.
    Camera& MakeCamera(const char* name, Vector3 position, const char* tag = "MainCamera") {
        GameObject& object = GameObject::Create(name);
        object.tag = tag;
        GetTransform(object).SetPosition(position);
        Camera& camera = object.AddComponent<Camera>();
        camera.orthographicSize = 960.0f;
        return camera;
    }

    Engine engine;
};

TEST_F(CameraTest, APortraitScreenShowsTheCanvasAroundTheCameraPixelForPixel) {
    Camera& camera = MakeCamera("Main Camera", {0, 0, -10});
    EXPECT_FLOAT_EQ(camera.aspect(), 1080.0f / 1920.0f);

    // A size of 960 on a 1080 x 1920 screen: one world unit per pixel, centred on the camera.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
    ExpectNear(camera.WorldToScreenPoint({540, 960, 0}), {1080, 1920, 10});
    // The depth is the point's z less the camera's: 5 - (-10) = 15.
    ExpectNear(camera.WorldToScreenPoint({-540, -960, 5}), {0, 0, 15});
    ExpectNear(camera.WorldToScreenPoint({-270, 480, 0}), {270, 1440, 10});

    ExpectNear(camera.ScreenToWorldPoint({0, 0, 10}), {-540, -960, 0});
    // Depth 0 lies in the camera's own plane, hence a world z of -10.
    ExpectNear(camera.ScreenToWorldPoint({1080, 1920, 0}), {540, 960, -10});
    ExpectNear(camera.ScreenToWorldPoint({270, 1440, 10}), {-270, 480, 0});
}

TEST_F(CameraTest, ScreenPointsFollowTheCameraAsItMovesAndZooms) {
    Camera& camera = MakeCamera("Main Camera", {1080, 0, -10});
    ExpectNear(camera.WorldToScreenPoint({1080, 0, 0}), {540, 960, 10});
    ExpectNear(camera.ScreenToWorldPoint({540, 960, 10}), {1080, 0, 0});

    // A larger size shows more of the world, so a point off centre comes nearer the middle.
    camera.orthographicSize = 1200.0f;
    // A pixel now covers 2400 / 1920 = 1.25 units, so 675 units to the right are 540 pixels and
    // 1200 up are 960: the top right corner.
    ExpectNear(camera.WorldToScreenPoint({1080 + 675, 1200, 0}), {1080, 1920, 10});
}

TEST_F(CameraTest, ScreenToWorldAndBackIsARoundTripForATurnedCamera) {
    Camera& camera = MakeCamera("Main Camera", {30, -40, -10});
    GetTransform(camera.gameObject()).SetRotation(Quaternion::Euler(0, 0, 90));
    // Turned by 90 degrees: the screen's right is the world's up.
    Vector3 centre = camera.WorldToScreenPoint({30, -40, 0});
    ExpectNear(camera.WorldToScreenPoint({30, -40 + 100, 0}), centre + Vector3{100, 0, 0});
    // The depths differ from point to point because z has to survive the round trip as well.
    for (Vector3 screen : {Vector3{0, 0, 10}, Vector3{1080, 1920, 3}, Vector3{12.5f, 1700, 10}}) {
        ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen);
    }
}

TEST_F(CameraTest, TheAspectFollowsTheScreenUnlessOneIsSet) {
    Camera& camera = MakeCamera("Main Camera", {0, 0, -10});
    camera.SetAspect(1.0f);
    // With an aspect of 1 the half width is 960 units, the same as the half height, so x = 960
    // lands on the right edge although the screen is narrower than it is high.
    ExpectNear(camera.WorldToScreenPoint({960, 0, 0}), {1080, 960, 10});
    camera.ResetAspect();
    Screen::SetSize(1536, 2048);
    EXPECT_FLOAT_EQ(camera.aspect(), 0.75f);
    // The half width is now 960 x 0.75 = 720 units, which again reaches the right edge, at 1536.
    ExpectNear(camera.WorldToScreenPoint({720, 0, 0}), {1536, 1024, 10});
}

TEST_F(CameraTest, TheMainCameraIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = MakeCamera("UI Camera", {}, "Untagged");
    Camera& hidden = MakeCamera("Hidden", {});
    hidden.gameObject().SetActive(false);
    Camera& disabled = MakeCamera("Disabled", {});
    disabled.SetEnabled(false);
    Camera& first = MakeCamera("First", {});
    Camera& second = MakeCamera("Second", {});
    EXPECT_EQ(Camera::main(), &first);
    // The tag plays no part in this list, but inactive objects and disabled cameras are left out.
    // The order is that of creation.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&untagged, &first, &second}));

    // Handing over as the front scene does: the tag comes off, and the next camera serves.
    first.gameObject().tag = "Untagged";
    // No engine step runs in between: the main camera is looked up from the current tags and
    // active states.
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(ScreenTest, ANewSizeMakesTheSafeAreaTheWholeScreen) {
    Screen::SetSize(1080, 2340);
    Screen::SetSafeArea({0, 40, 1080, 2250});
    Screen::SetDpi(420.0f);
    EXPECT_EQ(Screen::safeArea(), (engine::Rect{0, 40, 1080, 2250}));
    EXPECT_EQ(Screen::dpi(), 420.0f);
    // A height of 0 is raised to 1, which keeps the aspect's divisor above zero, and the safe area
    // set before is dropped.
    Screen::SetSize(1440, 0);
    EXPECT_EQ(Screen::width(), 1440);
    EXPECT_EQ(Screen::height(), 1);
    EXPECT_EQ(Screen::safeArea(), (engine::Rect{0, 0, 1440, 1}));
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::dpi(), 0.0f);
}

}  // namespace
