/*
 * Builds small scenes before a fixed camera, draws them off screen at 1080 by 1920 and compares
 * chosen pixels with the colours that geometry and blending predict. The fixture supplies the
 * engine, the camera and its blue background; tests add objects, and ScreenX and ScreenY turn
 * world points into the pixels to probe. Later tests save the picture to disk, covering the PNG's
 * content and the targets that are refused. The last one compares a sprite decoded at its first
 * drawing with one decoded beforehand.
 */
#include "engine/render/Screenshot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/files/Files.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/log/Log.h"
#include "engine/math/Color32.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/world/Camera.h"
#include "engine/world/Card.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Screen.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"
#include "support/Pictures.h"
#include "support/ScratchFolder.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::GetTransform;
using engine::Texture;
using engine::Vector3;
using testing_support::At;
using testing_support::Solid;

// The camera shows 10 world units over the 1920 pixels of the reference height.
constexpr float kPixelsPerUnit = 192.0f;

// Screen pixel of a world point seen by the test camera at the origin.
float ScreenX(float worldX) {
    // World x = 0 falls on the middle column of 1080, so 0.5 gives 540 + 96 = 636. This holds
    // while the camera stays at x = 0.
    return 540.0f + worldX * kPixelsPerUnit;
}
float ScreenY(float worldY) {
    // Screen y grows upwards as world y does: 3 gives 960 + 576 = 1536.
    return 960.0f + worldY * kPixelsPerUnit;
}

// Every test starts from a fresh engine with one camera. Blue is the background, so a probe that
// expects pure blue checks that nothing was drawn there.
class ScreenshotTest : public ::testing::Test {
protected:
    ScreenshotTest() {
        // The screen's state is static and would otherwise carry over from an earlier test.
        engine::Screen::Reset();
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        GetTransform(cameraObject).SetPosition({0, 0, -10});
        engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
        // Half the visible height in world units: 5 above and 5 below the centre make the 10 that
        // kPixelsPerUnit is worked out from. Changing it here alone would misplace the probes.
        camera.orthographicSize = 5;
        camera.clearColor = Color(0, 0, 1, 1);
    }

    // Returns the renderer so that a test can tint, mirror or replace the sprite before it draws.
    engine::SpriteRenderer& AddSprite(const char* name, Vector3 position, Color32 color,
                                      int order) {
        GameObject& object = GameObject::Create(name);
        GetTransform(object).SetPosition(position);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        // 100 pixels at 100 pixels a unit: one world unit square.
        renderer.sprite = engine::Sprite::Create(Solid(100, 100, color));
        renderer.sortingOrder = order;
        return renderer;
    }

    // As a member it is built before the constructor's body runs, so it already exists when the
    // camera object is created.
    engine::Engine engine;
};

TEST_F(ScreenshotTest, SpritesAndLinesLandWhereTheCameraSeesThemOverTheClearColour) {
    // Red spans x from -0.5 to 0.5 and green from 0 to 1. The probe at 0.2 therefore lies on both
    // and must be green, -0.3 is red alone, 0.9 is green alone, and 1.1 is past both.
    AddSprite("Red", {0, 0, 0}, {255, 0, 0, 255}, 0);
    // Drawn later by its order, so it covers the red square where they overlap.
    AddSprite("Green", {0.5f, 0, 0}, {0, 255, 0, 255}, 1);
    GameObject& lineObject = GameObject::Create("Line");
    auto& line = lineObject.AddComponent<engine::LineRenderer>();
    line.SetPositions({{-2, 3, 0}, {2, 3, 0}});
    line.widthMultiplier = 0.2f;
    line.startColor = line.endColor = Color(1, 1, 0, 1);

    std::optional<Texture> picture = engine::RenderOffscreen();
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 1080);
    EXPECT_EQ(picture->height, 1920);
    EXPECT_EQ(At(*picture, 10, 10), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(*picture, ScreenX(-0.3f), ScreenY(0.3f)), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(*picture, ScreenX(0.2f), ScreenY(0)), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(*picture, ScreenX(0.9f), ScreenY(-0.4f)), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(*picture, ScreenX(1.1f), ScreenY(0)), Color32(0, 0, 255, 255));
    // The squares reach up to y = 0.5 and the line starts at 2.9, so 0.6 lies in the gap between
    // them.
    EXPECT_EQ(At(*picture, ScreenX(0), ScreenY(0.6f)), Color32(0, 0, 255, 255));
    // The line is 0.2 units thick around y = 3 and ends at x = +-2.
    EXPECT_EQ(At(*picture, ScreenX(0), ScreenY(3.05f)), Color32(255, 255, 0, 255));
    EXPECT_EQ(At(*picture, ScreenX(1.9f), ScreenY(2.95f)), Color32(255, 255, 0, 255));
    EXPECT_EQ(At(*picture, ScreenX(0), ScreenY(3.2f)), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(*picture, ScreenX(2.1f), ScreenY(3)), Color32(0, 0, 255, 255));
}

TEST_F(ScreenshotTest, ATintHalvesTheSpriteOverTheClearColour) {
    auto& sprite = AddSprite("White", {0, 0, 0}, {255, 255, 255, 255}, 0);
    sprite.color = Color(1, 0, 0, 0.5f);
    std::optional<Texture> picture = engine::RenderOffscreen();
    ASSERT_TRUE(picture.has_value());
    Color32 mixed = At(*picture, ScreenX(0), ScreenY(0));
    // The tint turns white into red at half opacity: 255 * 0.5 leaves about 128 of red and lets
    // about 127 of the blue behind through. The margin of 2 allows for rounding in the blend.
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_EQ(mixed.g, 0);
    EXPECT_NEAR(mixed.b, 127, 2);
}

TEST_F(ScreenshotTest, AScreenshotHoldsThePixelsThatTheTargetReadsBack) {
    auto& sprite = AddSprite("Mixed", {0, 0, 0}, {200, 100, 50, 255}, 0);
    sprite.color = Color(1, 1, 1, 0.6f);
    auto target = engine::OffscreenTarget::Create(1080, 1920);
    ASSERT_TRUE(target);
    // Draws the same scene by hand on a target of the screenshot's size, to compare with what
    // RenderOffscreen makes for itself.
    engine::SceneRenderer(*target).Render();
    Texture read = target->ReadPixels();
    std::optional<Texture> taken = engine::RenderOffscreen();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(At(*taken, ScreenX(0), ScreenY(0)), At(read, ScreenX(0), ScreenY(0)));
    // Two pictures that both missed the sprite would also be equal, so the centre must differ from
    // the background before the full comparison means anything.
    EXPECT_NE(At(read, ScreenX(0), ScreenY(0)), Color32(0, 0, 255, 255)) << "the sprite is drawn";
    EXPECT_TRUE(std::ranges::equal(taken->Pixels(), read.Pixels()));
}

TEST_F(ScreenshotTest, AMirroredSpriteShowsItsLeftHalfOnTheRight) {
    auto texture = Solid(100, 100, {255, 0, 0, 255});
    for (int y = 0; y < 100; ++y) {
        for (int x = 50; x < 100; ++x) {
            std::uint8_t* pixel = texture->PixelAt(x, y);
            // Columns 50 to 99 turn from red to green; blue is already 0 and alpha stays 255.
            pixel[0] = 0, pixel[1] = 255;
        }
    }
    auto& sprite = AddSprite("Half", {0, 0, 0}, {0, 0, 0, 255}, 0);
    // Replaces the plain black square from AddSprite with the two-coloured picture, which again
    // covers x from -0.5 to 0.5.
    sprite.sprite = engine::Sprite::Create(texture);
    std::optional<Texture> plain = engine::RenderOffscreen();
    sprite.flipX = true;
    std::optional<Texture> mirrored = engine::RenderOffscreen();
    // Both pictures are checked before either is read, since reading an empty optional is
    // undefined.
    ASSERT_TRUE(plain && mirrored);
    EXPECT_EQ(At(*plain, ScreenX(-0.3f), ScreenY(0)), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(*plain, ScreenX(0.3f), ScreenY(0)), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(*mirrored, ScreenX(-0.3f), ScreenY(0)), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(*mirrored, ScreenX(0.3f), ScreenY(0)), Color32(255, 0, 0, 255));
}

TEST_F(ScreenshotTest, ACardTurnedAwayShowsItsBackPicture) {
    GameObject& object = GameObject::Create("Card");
    auto& card = object.AddComponent<engine::Card>();
    card.frontSprite = engine::Sprite::Create(Solid(10, 10, {255, 0, 0, 255}));
    card.backSprite = engine::Sprite::Create(Solid(10, 10, {0, 255, 0, 255}));
    // Two units square, so the card reaches from -1 to 1 and the probes at 0.9 sit just inside a
    // corner.
    card.size = {2, 2};
    std::optional<Texture> front = engine::RenderOffscreen();
    GetTransform(object).SetEulerAngles({0, 180, 0});
    std::optional<Texture> back = engine::RenderOffscreen();
    // A turn of less than 90 degrees still shows the front. cos 60 is 0.5, so the edge moves from
    // x = 1 to 0.5, between the probes at 0.45 and 0.55.
    GetTransform(object).SetEulerAngles({0, 60, 0});
    std::optional<Texture> turning = engine::RenderOffscreen();
    ASSERT_TRUE(front && back && turning);
    EXPECT_EQ(At(*front, ScreenX(0.9f), ScreenY(0.9f)), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(*back, ScreenX(0.9f), ScreenY(0.9f)), Color32(0, 255, 0, 255));
    // Turned by 60 degrees the card is half as wide on the screen.
    EXPECT_EQ(At(*turning, ScreenX(0.45f), ScreenY(0.9f)), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(*turning, ScreenX(0.55f), ScreenY(0.9f)), Color32(0, 0, 255, 255));
}

TEST_F(ScreenshotTest, AScreenshotIsAPngOfTheReferenceSize) {
    AddSprite("Red", {0, 0, 0}, {255, 0, 0, 255}, 0);
    auto file = std::filesystem::temp_directory_path() / "skyvane-screenshot-test.png";
    // A picture left by an earlier run must not pass for the one saved here.
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::SaveScreenshot(file));
    auto bytes = engine::Resources::ReadFile(file);
    // Removed as soon as its bytes are in memory, so that a failing check below does not leave it
    // behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(bytes.has_value());
    engine::TexturePtr decoded = engine::ImageCodec::Decode(*bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 1080);
    EXPECT_EQ(decoded->height, 1920);
    EXPECT_EQ(At(*decoded, 540, 960), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(*decoded, 5, 5), Color32(0, 0, 255, 255));
}

TEST_F(ScreenshotTest, AScreenshotIntoAMissingFolderFailsAndLeavesNothing) {
    // Must exist before the save, so that the error is logged while the capture is listening.
    engine::LogCapture log;
    auto file = std::filesystem::path("/nonexistent-folder/shot.png");
    EXPECT_FALSE(engine::SaveScreenshot(file));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Cannot write the screenshot " + file.string()));
}

TEST_F(ScreenshotTest, AScreenshotReplacesOnlyARegularFileAndNeverWritesThroughALink) {
    testing_support::ScratchFolder scratch;
    std::filesystem::path victim = scratch / "victim.txt";
    ASSERT_TRUE(engine::Files::WriteAllBytes(victim, std::string_view("keep me")));
    // The old fixed temporary name, planted as a link: the screenshot must not go through it.
    std::filesystem::path shot = scratch / "shot.png";
    std::filesystem::create_symlink(victim, scratch / "shot.png.part");
    // Succeeds although the name beside it is already taken by the link.
    ASSERT_TRUE(engine::SaveScreenshot(shot));
    EXPECT_TRUE(engine::ImageCodec::Decode(*engine::Resources::ReadFile(shot)));
    EXPECT_EQ(engine::Resources::ReadFile(victim),
              (std::vector<std::uint8_t>{'k', 'e', 'e', 'p', ' ', 'm', 'e'}));
    // Targets that are no regular file are refused and stay what they were.
    std::filesystem::path link = scratch / "link.png";
    // The link leads to a regular file and is still refused: the path itself is judged, not what
    // it points to.
    std::filesystem::create_symlink(victim, link);
    std::filesystem::path pipe = scratch / "pipe.png";
    // Opening a pipe for writing normally waits for a reader, and there is none here, so a save
    // that opened it could hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& target : {link, pipe}) {
        // A new capture for each target, so the error about the link cannot satisfy the check for
        // the pipe.
        engine::LogCapture log;
        EXPECT_FALSE(engine::SaveScreenshot(target)) << target;
        EXPECT_TRUE(log.HasContaining(engine::LogLevel::Error, "it is not a regular file"));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    // Still the seven bytes of "keep me", so nothing was written through link.png either.
    EXPECT_EQ(engine::Resources::ReadFile(victim)->size(), 7u);
}

TEST_F(ScreenshotTest, APictureFromAFileLooksAsIfDecodedAtOnceAndIsHeldByTheRendererAlone) {
    // A stretched, tinted picture with soft edges, drawn from its file and from its bytes.
    auto picture = Solid(37, 23, {250, 200, 40, 255});
    for (int x = 0; x < 37; ++x) {
        // The bottom and top rows become translucent, which makes blending at the edges part of
        // the comparison.
        picture->PixelAt(x, 0)[3] = picture->PixelAt(x, 22)[3] = 90;
        // Green climbs along the middle row up to 36 * 7 = 252, which still fits a byte.
        picture->PixelAt(x, 11)[1] = static_cast<std::uint8_t>(x * 7);
    }
    std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(*picture);
    testing_support::ScratchFolder folder;
    std::filesystem::create_directories(folder / "Decorations");
    ASSERT_TRUE(engine::Files::WriteAllBytes(folder / "Decorations/Kite.png", png));
    engine::Resources::SetRoot(folder.path());
    engine::SpritePtr fromFile = engine::Resources::LoadSprite("Decorations/Kite");
    // The root is static, so it is put back before the next check can end the test. The sprite is
    // drawn after this and must not need the root any more.
    engine::Resources::SetRoot({});
    ASSERT_NE(fromFile, nullptr);
    engine::SpriteRenderer& kite = AddSprite("Kite", {0.3f, -1.2f, 0}, {0, 0, 0, 0}, 0);
    // At 100 pixels a unit the picture covers 0.37 * 4.3 by 0.23 * 2.9 units, about 305 by 128
    // screen pixels, so it is scaled unevenly.
    GetTransform(kite.gameObject()).SetLocalScale({4.3f, 2.9f, 1});
    kite.color = Color(1, 0.8f, 0.9f, 0.75f);

    // The reference picture: the same PNG bytes, decoded before the sprite is made.
    kite.sprite = engine::Sprite::Create(engine::ImageCodec::Decode(png));
    std::optional<Texture> atOnce = engine::RenderOffscreen();
    kite.sprite = fromFile;
    // Has to be asked before the drawing below: loading alone must not have decoded the picture.
    EXPECT_FALSE(fromFile->texture->decoded());
    std::optional<Texture> onFirstShow = engine::RenderOffscreen();
    ASSERT_TRUE(atOnce && onFirstShow);
    // Position, scale and tint are the same in both drawings, so any differing byte comes from the
    // way the picture was decoded.
    EXPECT_TRUE(std::ranges::equal(atOnce->Pixels(), onFirstShow->Pixels()));
    // Probes the sprite's centre, so that two pictures without the kite cannot pass as equal.
    EXPECT_NE(At(*onFirstShow, ScreenX(0.3f), ScreenY(-1.2f)), Color32(0, 0, 255, 255));
    // The renderer took its copy and let the picture's own go; it decodes again when wanted.
    EXPECT_FALSE(fromFile->texture->decoded());
}

}  // namespace
