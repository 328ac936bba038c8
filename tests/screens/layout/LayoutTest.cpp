// The layout helpers on a hand-stepped clock: backgrounds moved for tall cameras, followers and
// parallax layers, the cover fit of pictures, the transition fade, the scene camera without a
// navigator, the particle layer and the layout flag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/device/Sensors.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Screen.h"
#include "engine/world/Transform.h"
#include "screens/layout/CameraAspect.h"
#include "screens/layout/EmptyScreenScript.h"
#include "screens/layout/FollowCameraVertically.h"
#include "screens/layout/LayoutManager.h"
#include "screens/layout/MatchImageWithScreen.h"
#include "screens/layout/OrtoSizeBackgroundAdjust.h"
#include "screens/layout/OverlayImageForTransitions.h"
#include "screens/layout/ParallaxBackground.h"
#include "screens/layout/ParticleSortLayerScript.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenController.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Builds small scenes by hand, steps the engine and compares positions, sizes and colours with
// worked-out numbers. The screen size and the current sensors are shared by the whole process, so
// they are set up before each test and put back after it. Components that read their fields on
// waking are built through a Template, which lets the fields be set first; the others are added
// directly and do their work in the next step. The sensors are declared before the engine and so
// outlive it, since members are destroyed in reverse order.
class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() {
        engine::Screen::Reset();
        engine::Sensors::SetCurrent(&sensors);
    }
    ~LayoutTest() override {
        // A destructor's body runs before the members are destroyed, so the shared pointer is
        // cleared while the sensors still exist.
        engine::Sensors::SetCurrent(nullptr);
        engine::Screen::Reset();
    }
    engine::Camera& MainCamera(float size) {
        GameObject& object = GameObject::Create("Main Camera");
        // The tag marks this as the scene's main camera, so components that are not handed a
        // camera can find it.
        object.tag = "MainCamera";
        engine::GetTransform(object).SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.orthographicSize = size;
        return camera;
    }
    static Vector3 At(const engine::Component& component) {
        return engine::GetTransform(component.gameObject()).position();
    }

    engine::Sensors sensors;
    engine::Engine engine;
};

// The limit is a camera size of 960: at 900 and 960 nothing moves. At 1200 the excess is 240, so
// the background goes from 100 to -140, the top element moves by half of it, -120, and the
// follower's offset becomes -240.
TEST_F(LayoutTest, ATallCameraMovesTheBackgroundsDownOnceAndATabletLeavesThem) {
    MainCamera(1200);
    auto& adjust = GameObject::Create("Adjust").AddComponent<skyvane::OrtoSizeBackgroundAdjust>();
    GameObject& background = GameObject::Create("Sky");
    engine::GetTransform(background).SetPosition({0, 100, 0});
    GameObject& top = GameObject::Create("Top");
    engine::RectTransform& topRect = engine::GetRectTransform(top);
    auto& follower = GameObject::Create("Clouds").AddComponent<skyvane::FollowCameraVertically>();
    adjust.backgrounds = {&engine::GetTransform(background)};
    adjust.overlayTopElements = {&topRect};
    adjust.cameraFollowingElements = {&follower};

    adjust.Setup(900);
    EXPECT_EQ(engine::GetTransform(background).position().y, 100.0f);
    adjust.Setup(960);
    EXPECT_EQ(engine::GetTransform(background).position().y, 100.0f);
    adjust.Setup(1200);
    EXPECT_EQ(engine::GetTransform(background).position().y, -140.0f);
    EXPECT_EQ(topRect.localPosition().y, -120.0f);
    EXPECT_EQ(follower.offsetInYAxis, -240.0f);
    engine.Step();  // its own first frame sets up again with the camera's size
    // Were the shift applied again, the background would be at -380. Set-up therefore has to be
    // repeatable without adding up.
    EXPECT_EQ(engine::GetTransform(background).position().y, -140.0f);
    EXPECT_EQ(follower.offsetInYAxis, -240.0f);
}

TEST_F(LayoutTest, AFollowerTakesAFractionOfTheCamerasHeightAndStopsAtItsFloor) {
    engine::Camera& camera = MainCamera(960);
    auto& follower = GameObject::Create("Clouds").AddComponent<skyvane::FollowCameraVertically>();
    follower.followCamera = &camera;
    // Within range the follower takes the camera's height divided by 1.5: -1500 gives -1000 and
    // 900 gives 600. The first case is not that fraction, which would be -2666.67, but the fixed
    // lowest height.
    const std::pair<float, float> cases[] = {{-4000, -3026}, {0, 0}, {-1500, -1000}, {900, 600}};
    for (const auto& [cameraY, expected] : cases) {
        engine::GetTransform(camera.gameObject()).SetPosition({300, cameraY, -10});
        engine.Step();
        EXPECT_FLOAT_EQ(At(follower).y, expected) << cameraY;
        // The camera stands at x 300 throughout, so a follower that copied it unasked would show
        // here.
        EXPECT_FLOAT_EQ(At(follower).x, 0) << "x only when asked";
    }
    follower.followHorizontally = true;
    follower.offsetHorizontally = 10;
    sensors.SetGyroscope(true);
    sensors.SetUserAcceleration({0.5f, 0.25f, 0});
    engine.Step();
    // The parts add up: 300 / 1.5 = 200, plus the offset of 10, plus the device's 0.5, gives
    // 210.5. The height is 600 from the loop's last case plus 0.25, so the order of the cases
    // matters.
    EXPECT_FLOAT_EQ(At(follower).x, 300 / 1.5f + 10 + 0.5f);
    EXPECT_FLOAT_EQ(At(follower).y, 600.25f);
}

// A full tilt moves a layer by 250 sideways and 150 down, divided by the layer's number. The near
// layer, with 1, goes from (20, 40) to (270, -110); the far one, with 5, goes from (0, -300) to
// (50, -330).
TEST_F(LayoutTest, ParallaxLayersLeanWithTheDeviceAndNeverRiseAboveZero) {
    engine::Ref<skyvane::ParallaxBackground> parallax;
    engine::Ref<engine::RectTransform> nearLayer;
    engine::Ref<engine::RectTransform> farLayer;
    // Built as a scene builds it, so that the layers are set before it wakes.
    engine::Template layers("Parallax", [&]() -> GameObject& {
        GameObject& object = GameObject::Create("Parallax");
        nearLayer = &engine::GetRectTransform(object.AddChild("Near"));
        nearLayer->SetAnchoredPosition({20, 40});
        farLayer = &engine::GetRectTransform(object.AddChild("Far"));
        farLayer->SetAnchoredPosition({0, -300});
        parallax = &object.AddComponent<skyvane::ParallaxBackground>();
        parallax->images = {{nearLayer.Get(), 1.0f, {}}, {farLayer.Get(), 5.0f, {}}};
        return object;
    });
    ASSERT_NE(engine::Instantiate(layers), nullptr);
    engine.Step();
    EXPECT_FLOAT_EQ(nearLayer->localPosition().x, 20);
    // Its own height is 40, but a layer may not stand above 0. Once tilted, the shift still counts
    // from 40.
    EXPECT_FLOAT_EQ(nearLayer->localPosition().y, 0) << "held at 0 while the device lies still";
    EXPECT_FLOAT_EQ(farLayer->localPosition().y, -300);

    sensors.SetAcceleration({1.0f, -1.0f, 0});
    // The layers glide towards their target, so they get five seconds and a tolerance of half a
    // unit.
    engine.StepSeconds(5.0);
    EXPECT_NEAR(nearLayer->localPosition().x, 20 + 250, 0.5f);
    EXPECT_NEAR(nearLayer->localPosition().y, 40 - 150, 0.5f);
    EXPECT_NEAR(farLayer->localPosition().x, 250 / 5.0f, 0.5f);
    EXPECT_NEAR(farLayer->localPosition().y, -300 - 150 / 5.0f, 0.5f);
}

TEST_F(LayoutTest, APictureIsFittedToCoverTheViewFromItsTopCentre) {
    MainCamera(960);
    struct Case {
        int width, height;
        engine::Vector2 size;
    };
    // The view is 1080 by 1920, and the larger of the two scales wins so that no edge is left
    // bare. 160 x 90 needs 1920 / 90, which makes it 3413 wide; 90 x 320 needs 1080 / 90 = 12,
    // which makes it 3840 high.
    const Case cases[] = {
        {100, 100, {1920, 1920}}, {160, 90, {3413, 1920}}, {90, 320, {1080, 3840}}};
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create("Background");
        engine::RectTransform& rect = engine::GetRectTransform(object);
        auto& image = object.AddComponent<engine::Image>();
        image.SetSprite(
            engine::Sprite::Create(std::make_shared<engine::Texture>(c.width, c.height)));
        object.AddComponent<skyvane::MatchImageWithScreen>();
        engine.Step();
        EXPECT_EQ(rect.sizeDelta(), c.size) << c.width << " x " << c.height;
        EXPECT_EQ(rect.pivot(), engine::Vector2(0.5f, 1));
        EXPECT_EQ(rect.anchorMin(), engine::Vector2(0.5f, 1));
    }
}

TEST_F(LayoutTest, TheTransitionImageFadesAtItsRateAndCallsBackOnArrival) {
    // The colour's own alpha is 0, so the opaque image after waking shows that the alpha is
    // replaced and only the colour is taken.
    const engine::Color splash(0.1f, 0.2f, 0.3f, 0.0f);
    const engine::Color loading(0.9f, 0.8f, 0.7f, 0.25f);
    engine::Ref<skyvane::OverlayImageForTransitions> overlay;
    engine::Template fader("Fade", [&]() -> GameObject& {
        GameObject& object = GameObject::Create("Fade");
        object.AddComponent<engine::Image>();
        overlay = &object.AddComponent<skyvane::OverlayImageForTransitions>();
        overlay->fadeDuration = 0.5f;
        overlay->fadeFromSplashScreenColor = splash;
        overlay->fadeFromLoadingScreenColor = loading;
        return object;
    });
    engine::Instantiate(fader);
    auto* image = overlay->GetComponent<engine::Image>();
    EXPECT_EQ(image->color(), engine::Color(0.1f, 0.2f, 0.3f, 1.0f)) << "opaque splash at wake";
    // A target above 1 is held at full cover.
    overlay->FadeImmediately(1.5f);
    EXPECT_EQ(image->color().a, 1.0f);

    int called = 0;
    overlay->StartRoutine(overlay->Fade(0.0f, [&] { ++called; }));
    // A tenth a frame of 0.05 s: down from 1 in half a second.
    engine.StepSeconds(0.4, 0.05);
    // Eight frames have taken off 0.8, so 0.2 is left and the callback must not have run yet.
    EXPECT_EQ(called, 0);
    EXPECT_NEAR(image->color().a, 0.2f, 0.01f);
    double waited = 0;
    // Two more frames should finish the fade, but repeated subtraction of 0.1 is not exact and may
    // need a third, hence the limit of 0.15 seconds. The loop's own limit keeps it from running
    // forever if the callback never comes.
    while (called == 0 && waited < 1.0) {
        engine.Step(0.05);
        waited += 0.05;
    }
    EXPECT_EQ(called, 1);
    EXPECT_LE(waited, 0.15 + 1e-9);
    EXPECT_LE(image->color().a, 1e-6f);
    EXPECT_EQ(image->color().r, 0.1f) << "the colour stays";

    // Back to full cover from the splash colour: the loading colour first.
    overlay->StartRoutine(overlay->Fade(1.0f, nullptr));
    // No frame has been stepped since the start, so the colour changes as soon as the routine
    // begins.
    EXPECT_EQ(image->color().r, 0.9f);
    engine.StepSeconds(1.0, 0.05);
    EXPECT_GE(image->color().a, 1.0f);
}

// The height is twice the camera's size, 2 x 960 = 1920, and the width follows the screen's
// aspect: 1080 / 2340 x 1920 = 886.15.
TEST_F(LayoutTest, ASceneWithoutNavigatorSizesItsCanvasToTheScreensAspect) {
    engine::Screen::SetSize(1080, 2340);
    engine::Ref<skyvane::CameraAspect> aspect;
    engine::Ref<GameObject> canvasObject;
    engine::Template scene("Front", [&]() -> GameObject& {
        GameObject& root = GameObject::Create("Front");
        GameObject& canvas = root.AddChild("WeatherAppCanvas");
        canvasObject = &canvas;
        // Called for its effect: it gives the canvas the rectangle that is measured at the end.
        engine::GetRectTransform(canvas);
        canvas.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
        auto& screen = canvas.AddComponent<skyvane::ScreenController>();
        GameObject& camera = root.AddChild("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<engine::Camera>();
        aspect = &camera.AddComponent<skyvane::CameraAspect>();
        aspect->weatherAppCanvas = &screen;
        return root;
    });
    engine::Instantiate(scene);
    // No frame has run yet, so the sizes must be in place as soon as the scene has been created.
    EXPECT_NEAR(aspect->ScreenSize().x, 1080.0f / 2340.0f * 1920.0f, 0.01f);
    EXPECT_EQ(aspect->CameraComponent()->orthographicSize, 960.0f);
    engine::RectTransform& rect = engine::GetRectTransform(*canvasObject);
    EXPECT_NEAR(rect.sizeDelta().x, 886.15f, 0.01f);
    EXPECT_EQ(rect.sizeDelta().y, 1920.0f);
}

TEST_F(LayoutTest, AParticleEffectIsPutInTheForegroundLayer) {
    GameObject& object = GameObject::Create("Sparkles");
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    object.AddComponent<skyvane::ParticleSortLayerScript>();
    // Adding the script changes nothing yet; the layer is set in the first frame.
    EXPECT_EQ(particles.sortingLayerName, "Default");
    engine.Step();
    EXPECT_EQ(particles.sortingLayerName, "Foreground");
}

TEST_F(LayoutTest, TheLayoutFlagIsRaisedAtTheManagersFirstFrame) {
    auto& layout = GameObject::Create("LayoutManager").AddComponent<skyvane::LayoutManager>();
    // The manager can be found as soon as it is added, but its flag rises only with the first
    // frame. Code that needs the finished layout must therefore ask for the flag, not just for the
    // manager.
    EXPECT_EQ(skyvane::LayoutManager::Manager(), &layout);
    EXPECT_FALSE(layout.IsLayoutSetupComplete());
    engine.Step();
    EXPECT_TRUE(layout.IsLayoutSetupComplete());
}

}  // namespace
