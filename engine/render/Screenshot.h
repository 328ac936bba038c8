#pragma once
// Screenshots: the current frame drawn offscreen, at the game's reference size unless another
// is asked for, and written as a PNG. Offscreen drawing needs no window and no display, so
// headless runs and tests take screenshots as the desktop program does.
#include <filesystem>
#include <optional>

#include "engine/graphics/Texture.h"

namespace engine {

// The reference screen the game is laid out for, portrait.
constexpr int kReferenceWidth = 1080;
constexpr int kReferenceHeight = 1920;

// The current frame as pixels; nothing when no offscreen renderer could be made.
std::optional<Texture> RenderOffscreen(int width = kReferenceWidth, int height = kReferenceHeight);

// Draws the current frame and writes it to the file as a PNG. The file is written under a
// temporary name and renamed, so a failed or interrupted write leaves no broken picture.
// False (and the reason logged) when drawing or writing fails.
bool SaveScreenshot(const std::filesystem::path& file, int width = kReferenceWidth,
                    int height = kReferenceHeight);

}  // namespace engine
