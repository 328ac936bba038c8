#pragma once
// Draws the living particles of an emitter in one batch of quads: a square of each particle's
// size about its position, the sprite stretched over it (a plain square without one), tinted by
// its colour. One batch, rather than a drawing each, keeps thousands of particles whose sizes
// and colours change every frame cheap on the software renderer.
#include "engine/math/Matrix4x4.h"

namespace engine {

class Painter;
class ParticleSystem;

void DrawParticles(Painter& painter, const ParticleSystem& system, const Matrix4x4& toScreen);

}  // namespace engine
