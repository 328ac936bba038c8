/*
 * Opens a real SDL window through WindowTarget, renders a scene holding only a camera into it, and
 * reads a pixel back. It checks that the window has its own size while the target and the SDL
 * renderer work in the larger reference size.
 */
#include "engine/render/RenderTarget.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/SceneRenderer.h"
#include "engine/world/Camera.h"

namespace {

// SDL's dummy video driver gives windows without a display, drawn in memory by its software
// renderer; machines without it skip.
class WindowTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The software renderer draws into the dummy window's memory.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        m_video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // SDL reads the variable while the video subsystem starts, so it can go again at once and
        // does not leak into other tests.
        unsetenv("SDL_VIDEODRIVER");
        if (!m_video) {
            GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
        }
    }
    // GoogleTest runs this after a skip in SetUp too, so m_video keeps it from quitting a
    // subsystem that never started.
    void TearDown() override {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
        if (m_video) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    engine::Engine engine;
    bool m_video = false;
};

TEST_F(WindowTargetTest, TheWindowIsHalfTheReferenceSizeAndDrawsTheReferenceScreenScaled) {
    auto& camera = engine::GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    // The scene has nothing to draw, so the red clear colour is what the pixel check below looks
    // for.
    camera.AddComponent<engine::Camera>().clearColor = engine::Color(1, 0, 0, 1);
    auto target = engine::WindowTarget::Create("Skyvane", 540, 960, 1080, 1920);
    if (!target) {
        GTEST_SKIP() << "no renderer for a window of the dummy driver";
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(target->window(), &width, &height);
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    EXPECT_EQ(target->width(), 1080);
    EXPECT_EQ(target->height(), 1920);
    int logicalWidth = 0;
    int logicalHeight = 0;
    SDL_RenderGetLogicalSize(target->renderer(), &logicalWidth, &logicalHeight);
    EXPECT_EQ(logicalWidth, 1080);
    EXPECT_EQ(logicalHeight, 1920);
    {
        engine::SceneRenderer renderer(*target);
        renderer.Render();
    }
    // The point lies near the far corner of the 540 by 960 window, so a clear that covered only
    // part of it would show here.
    SDL_Rect corner{500, 900, 1, 1};
    Uint32 pixel = 0;
    ASSERT_EQ(
        SDL_RenderReadPixels(target->renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
    // Opaque red in ARGB order: alpha FF, red FF, green 00, blue 00. The pitch of 4 above is one
    // row of one four-byte pixel.
    EXPECT_EQ(pixel, 0xFFFF0000u);
}

}  // namespace
