// The particle emitter on the manual clock: births by rate and burst, life and death, motion
// under gravity, size and colour over life, the cap, stop and clear, seeds, and its drawing.
#include "engine/world/ParticleSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Screenshot.h"
#include "engine/world/Camera.h"
#include "engine/world/Screen.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "support/Pictures.h"

namespace {

using engine::ParticleSystem;

// A frame of a whole number of binary fractions, so that the birth counts add up exactly.
constexpr double kFrame = 1.0 / 16.0;

// Steps the engine by hand in frames of 1/16 second, so ages and births can be counted frame by
// frame. The emitter sits at the origin, which makes particle positions easy to predict.
class ParticleSystemTest : public ::testing::Test {
protected:
    // The automatic seed is turned off before Play, so that the draws are the same in each run.
    // Tests set the remaining fields on the emitter that is already playing.
    ParticleSystem& Emitter() {
        auto& emitter = engine::GameObject::Create("Rain").AddComponent<ParticleSystem>();
        emitter.useAutoRandomSeed = false;
        emitter.randomSeed = 7;
        emitter.Play();
        return emitter;
    }
    engine::Engine engine;
};

TEST_F(ParticleSystemTest, APlayingEmitterGivesBirthAtItsRate) {
    ParticleSystem& emitter = Emitter();
    // Each frame owes 10 / 16 = 0.625 of a particle. The fraction has to be carried over from
    // frame to frame: 16 frames make exactly 10 and 8 more make 15.
    emitter.rateOverTime = 10;
    // A lifetime far beyond the test keeps deaths out of the count.
    emitter.startLifetime = 100;
    engine.StepSeconds(1.0, kFrame);
    EXPECT_EQ(emitter.particleCount(), 10);
    engine.StepSeconds(0.5, kFrame);
    EXPECT_EQ(emitter.particleCount(), 15);
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndAgainWhenItLoops) {
    ParticleSystem& emitter = Emitter();
    emitter.rateOverTime = 0;
    emitter.startLifetime = 100;
    emitter.duration = 2;
    // The bursts are listed out of time order on purpose: the one at 0 must still fire first.
    emitter.bursts = {{1.0f, 5}, {0.0f, 30}};
    emitter.Play();
    engine.Step(kFrame);
    EXPECT_EQ(emitter.particleCount(), 30);
    // The extra frame above puts the clock at 1.0625 here, just past the burst at 1 second, and at
    // 2.0625 after the next second, just past the start of the second cycle: 30 + 5 + 30 = 65.
    engine.StepSeconds(1.0, kFrame);
    EXPECT_EQ(emitter.particleCount(), 35);
    engine.StepSeconds(1.0, kFrame);
    EXPECT_EQ(emitter.particleCount(), 65) << "the second cycle's first burst";

    // The cycle under way still runs to its end: its burst at 1 second adds the last 5, and then
    // the emitter stops by itself.
    emitter.looping = false;
    engine.StepSeconds(4.0, kFrame);
    EXPECT_EQ(emitter.particleCount(), 70);
    EXPECT_FALSE(emitter.isPlaying());
}

TEST_F(ParticleSystemTest, AParticleDiesAtTheEndOfItsLifetime) {
    ParticleSystem& emitter = Emitter();
    emitter.rateOverTime = 0;
    emitter.startLifetime = 0.5f;
    emitter.Emit(3);
    // Seven frames make 0.4375 seconds. The eighth reaches exactly 0.5, and a particle whose age
    // equals its lifetime is already dead.
    engine.StepSeconds(0.4375, kFrame);
    EXPECT_EQ(emitter.particleCount(), 3);
    engine.Step(kFrame);
    EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesMoveAtTheirSpeedAndFallUnderGravity) {
    ParticleSystem& emitter = Emitter();
    emitter.rateOverTime = 0;
    emitter.startSpeed = 10;
    emitter.angle = 0;
    emitter.gravity = {0, -10};
    emitter.Emit(1);
    // One step of half a second updates the velocity first, to -10 x 0.5 = -5, and then moves the
    // particle with the new velocity: -5 x 0.5 = -2.5. Moving it before the update would leave y
    // at 0.
    emitter.Simulate(0.5f);
    const engine::Particle& particle = emitter.particles().front();
    EXPECT_FLOAT_EQ(particle.velocity.x, 10);
    EXPECT_FLOAT_EQ(particle.velocity.y, -5);
    EXPECT_FLOAT_EQ(particle.position.x, 5);
    EXPECT_FLOAT_EQ(particle.position.y, -2.5f);
}

TEST_F(ParticleSystemTest, DirectionsStayWithinTheSpreadAndBirthsWithinTheBox) {
    ParticleSystem& emitter = Emitter();
    emitter.rateOverTime = 0;
    emitter.startSpeed = 1;
    emitter.angle = 270;
    // The spread is the full width around the angle, 30 degrees to either side of straight down:
    // 240 to 300.
    emitter.angleSpread = 60;
    emitter.emitBoxSize = {4, 2};
    emitter.Emit(500);
    float smallestX = 0, largestX = 0;
    for (const engine::Particle& particle : emitter.particles()) {
        float degrees =
            std::atan2(particle.velocity.y, particle.velocity.x) * engine::Mathf::Rad2Deg;
        // atan2 gives -120 to -60 for these downward directions, so a full turn is added before
        // comparing.
        EXPECT_GE(degrees + 360.0f, 240.0f - 0.01f);
        EXPECT_LE(degrees + 360.0f, 300.0f + 0.01f);
        // The box is centred on the emitter, so a width of 4 reaches 2 to either side and a height
        // of 2 reaches 1.
        EXPECT_LE(std::fabs(particle.position.x), 2.0f);
        EXPECT_LE(std::fabs(particle.position.y), 1.0f);
        smallestX = std::min(smallestX, particle.position.x);
        largestX = std::max(largestX, particle.position.x);
    }
    // Births must also fill the box: among 500, some have to fall in the outer eighth at each end.
    EXPECT_LT(smallestX, -1.5f);
    EXPECT_GT(largestX, 1.5f);
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheFractionOfLife) {
    ParticleSystem& emitter = Emitter();
    emitter.rateOverTime = 0;
    emitter.startLifetime = 2;
    emitter.startSize = 3;
    // The curve falls from 1 at birth to 0 at death and multiplies the start size.
    emitter.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0);
    emitter.startColor = engine::Color(1, 0, 0, 1);
    emitter.endColor = engine::Color(0, 0, 1, 0);
    emitter.Emit(1);
    EXPECT_FLOAT_EQ(emitter.particles().front().size, 3);
    // One second of two is half of the life: the size is 3 x 0.5 = 1.5, and red, blue and alpha
    // are halfway between their start and end values.
    emitter.Simulate(1.0f);
    const engine::Particle& particle = emitter.particles().front();
    EXPECT_FLOAT_EQ(particle.size, 1.5f);
    EXPECT_FLOAT_EQ(particle.color.r, 0.5f);
    EXPECT_FLOAT_EQ(particle.color.b, 0.5f);
    EXPECT_FLOAT_EQ(particle.color.a, 0.5f);
}

TEST_F(ParticleSystemTest, NoMoreThanMaxParticlesLiveAtOnce) {
    ParticleSystem& emitter = Emitter();
    emitter.maxParticles = 50;
    // The rate would give 1000 births in this second and none of the particles dies in it, so the
    // cap alone holds the count at 50.
    emitter.rateOverTime = 1000;
    emitter.startLifetime = 100;
    engine.StepSeconds(1.0, kFrame);
    EXPECT_EQ(emitter.particleCount(), 50);
}

TEST_F(ParticleSystemTest, StopLetsTheLivingLiveOutAndClearRemovesThem) {
    ParticleSystem& emitter = Emitter();
    // One birth per frame: 8 frames give 8, and the 16 frames after Stop would add 16 more if
    // births went on.
    emitter.rateOverTime = 16;
    emitter.startLifetime = 100;
    engine.StepSeconds(0.5, kFrame);
    emitter.Stop();
    EXPECT_EQ(emitter.particleCount(), 8);
    engine.StepSeconds(1.0, kFrame);
    EXPECT_EQ(emitter.particleCount(), 8);
    emitter.Clear();
    EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ASeedGivesTheSameParticlesEveryTime) {
    auto run = [this](std::uint32_t seed) {
        ParticleSystem& emitter = Emitter();
        emitter.angleSpread = 180;
        emitter.emitBoxSize = {10, 10};
        emitter.randomSeed = seed;
        // Emitter() has already started playing with seed 7, so Play is called again after the new
        // seed is set. No frame is stepped, which leaves the 20 emitted particles as the whole
        // result.
        emitter.Play();
        emitter.Emit(20);
        std::vector<float> values;
        for (const engine::Particle& particle : emitter.particles()) {
            values.insert(values.end(), {particle.position.x, particle.position.y,
                                         particle.velocity.x, particle.velocity.y});
        }
        return values;
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));
}

// Adds a camera to the emitter's fixture, to check the drawn picture. With a size of 960 on the
// 1080 x 1920 screen, one world unit is one pixel and the origin is drawn at (540, 960). The
// engine is a member of the base class, so it exists before this constructor creates objects.
class ParticleDrawingTest : public ParticleSystemTest {
protected:
    ParticleDrawingTest() {
        engine::Screen::Reset();
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        engine::GetTransform(cameraObject).SetPosition({0, 0, -10});
        cameraObject.AddComponent<engine::Camera>().orthographicSize = 960;
    }
    ~ParticleDrawingTest() override { engine::Screen::Reset(); }

    // A white backdrop over the whole view.
    engine::SpriteRenderer& Backdrop() {
        auto& backdrop =
            engine::GameObject::Create("Backdrop").AddComponent<engine::SpriteRenderer>();
        // 8 pixels at 0.01 pixels per unit make a square of 800 units. It reaches 400 from the
        // centre, and the tests sample at most 150 away.
        backdrop.sprite = engine::Sprite::Create(testing_support::Solid(8, 8, {255, 255, 255, 255}),
                                                 0.5f, 0.5f, 0.01f);
        return backdrop;
    }
    // One red particle, 200 pixels square, still in the middle of the view.
    ParticleSystem& RedSquare() {
        ParticleSystem& emitter = Emitter();
        emitter.rateOverTime = 0;
        emitter.startSpeed = 0;
        emitter.startSize = 200;
        emitter.startColor = engine::Color(1, 0, 0, 1);
        // Equal start and end colours keep the red constant as the particle ages.
        emitter.endColor = emitter.startColor;
        return emitter;
    }
};

TEST_F(ParticleDrawingTest, ParticlesAreDrawnAsTintedSquaresInTheirSortingLayer) {
    engine::SortingLayer::Add("Foreground");
    Backdrop();
    ParticleSystem& emitter = RedSquare();
    emitter.sortingLayerName = "Foreground";
    emitter.Emit(1);
    engine.Step();

    std::optional<engine::Texture> picture = engine::RenderOffscreen();
    ASSERT_TRUE(picture.has_value());
    engine::Color32 centre = testing_support::At(*picture, 540, 960);
    EXPECT_EQ(centre.r, 255);
    // Green tells the two apart: it is 0 in the red square and 255 in the white backdrop.
    EXPECT_EQ(centre.g, 0);
    // The square reaches 100 pixels from the centre, so 150 is outside it.
    engine::Color32 outside = testing_support::At(*picture, 540, 960 + 150);
    EXPECT_EQ(outside.g, 255) << "only the particle's square is red";

    emitter.sortingLayerName = "Default";
    emitter.sortingOrder = -1;
    // No step comes before this picture: layer and order are read when drawing, so the change
    // shows at once.
    picture = engine::RenderOffscreen();
    EXPECT_EQ(testing_support::At(*picture, 540, 960).g, 255) << "now under the backdrop";
}

TEST_F(ParticleDrawingTest, ASpritesClearPixelsLeaveWhatLiesBelowAndItsOpaqueOnesAreTinted) {
    // Puts the backdrop below the particle, which stays in the same layer with its default order.
    Backdrop().sortingOrder = -1;
    // The left half clear but for colour bytes that a careless tint would bring out.
    auto drop = testing_support::Solid(4, 4, {255, 255, 255, 255});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 2; ++x) {
            std::uint8_t* pixel = drop->PixelAt(x, y);
            // Blue with an alpha of 0: were the alpha ignored, the red tint would turn these
            // pixels black.
            pixel[0] = 0, pixel[1] = 0, pixel[2] = 255, pixel[3] = 0;
        }
    }
    ParticleSystem& emitter = RedSquare();
    emitter.sprite = engine::Sprite::Create(drop);
    emitter.Emit(1);
    engine.Step();

    std::optional<engine::Texture> picture = engine::RenderOffscreen();
    ASSERT_TRUE(picture.has_value());
    // The four sprite columns cover 50 pixels each, so 50 to either side of the middle is a full
    // column away from the edge between the clear and the opaque half.
    engine::Color32 left = testing_support::At(*picture, 540 - 50, 960);
    EXPECT_EQ(std::vector<int>({left.r, left.g, left.b}), std::vector<int>({255, 255, 255}));
    engine::Color32 right = testing_support::At(*picture, 540 + 50, 960);
    EXPECT_EQ(std::vector<int>({right.r, right.g, right.b}), std::vector<int>({255, 0, 0}));
}

}  // namespace
