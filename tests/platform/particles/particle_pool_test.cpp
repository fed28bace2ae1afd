/*
 * Exercises the particle pool directly, without a scene: emitting, ageing, movement, and the size
 * and colour curves. Particles enter through Emit, which reports whether they were accepted, and
 * Step then ages and moves the live ones.
 */
#include "platform/particles/particle_pool.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Ostrel::Platform {
namespace {

Particle Living(float lifetime) {
  Particle p;
  p.lifetime = lifetime;
  return p;
}

TEST(ParticlePoolTest, ParticlesExpireAtTheirLifetimeAndNoLifetimeIsRefused) {
  ParticlePool pool(8);
  EXPECT_TRUE(pool.Emit(Living(0.1f)));
  EXPECT_TRUE(pool.Emit(Living(0.3f)));
  EXPECT_TRUE(pool.Emit(Living(0.5f)));
  EXPECT_FALSE(pool.Emit(Living(0.0f)));
  pool.Step(0.2f);
  ASSERT_EQ(pool.Live().size(), 2u);
  pool.Step(0.0f);  // a paused frame ages nothing
  // The total age is now 0.4, past the 0.3 lifetime; the last step brings it to 0.5, where the
  // remaining particle expires.
  pool.Step(0.2f);
  ASSERT_EQ(pool.Live().size(), 1u);
  EXPECT_FLOAT_EQ(pool.Live()[0].lifetime, 0.5f);
  pool.Step(0.1f);
  EXPECT_TRUE(pool.Live().empty());
}

TEST(ParticlePoolTest, AFullPoolDropsNewParticlesAndNeverGrows) {
  ParticlePool pool(16);
  const Particle* storage = pool.Live().data();
  for (int frame = 0; frame < 50; ++frame) {
    // Lifetimes cycle through 0.05, 0.1, 0.15 and 0.2 s. None ends within one step of 1/60 s, so
    // the second frame finds 10 alive, takes 6 more and drops 4.
    for (int i = 0; i < 10; ++i) pool.Emit(Living(0.05f * static_cast<float>(1 + i % 4)));
    EXPECT_LE(pool.Live().size(), pool.Capacity());
    pool.Step(1.0f / 60.0f);
  }
  EXPECT_EQ(pool.Live().data(), storage);
  EXPECT_GE(pool.Live().capacity(), 16u);
  EXPECT_GT(pool.Dropped(), 0u);
}

TEST(ParticlePoolTest, ParticlesMoveFallAndSlowDown) {
  ParticlePool pool(4);
  Particle p = Living(10.0f);
  p.velocity = {2.0f, 0.0f, 0.0f};
  p.gravity = 10.0f;
  pool.Emit(p);
  p.gravity = 0.0f;
  p.drag = 1.0f;
  pool.Emit(p);
  pool.Step(0.5f);
  const Particle& falling = pool.Live()[0];
  EXPECT_FLOAT_EQ(falling.position.x, 1.0f);
  EXPECT_FLOAT_EQ(falling.velocity.y, -5.0f);
  EXPECT_LT(falling.position.y, 0.0f);
  // Drag shrinks speed exponentially: 2 * exp(-1 * 0.5) is about 1.21.
  EXPECT_NEAR(pool.Live()[1].velocity.x, 2.0f * std::exp(-0.5f), 1e-5f);
}

TEST(ParticlePoolTest, SizeAndColourFollowTheirEvenlySpacedKeys) {
  Particle p = Living(2.0f);
  p.size = 2.0f;
  p.sizeKeys = 3;
  p.sizeOverLife = {0.0f, 1.0f, 0.5f};
  p.colorKeys = 2;
  p.colorOverLife = {glm::vec4(1.0f), glm::vec4(0.0f)};
  struct Case {
    float age, size, alpha;
  };
  // At age 1.5 of 2 the particle is 0.75 through its life, halfway between size keys 1 and 0.5.
  // That gives 0.75 times the base size 2, or 1.5, and alpha has faded to 0.25.
  for (const Case c : {Case{0.0f, 0.0f, 1.0f}, Case{0.5f, 1.0f, 0.75f}, Case{1.0f, 2.0f, 0.5f},
                       Case{1.5f, 1.5f, 0.25f}, Case{2.0f, 1.0f, 0.0f}}) {
    p.age = c.age;
    EXPECT_FLOAT_EQ(p.CurrentSize(), c.size) << "age " << c.age;
    EXPECT_FLOAT_EQ(p.CurrentColor().a, c.alpha) << "age " << c.age;
  }
  p.sizeKeys = 1;
  EXPECT_FLOAT_EQ(p.CurrentSize(), 0.0f);  // one key holds all life
}

}  // namespace
}  // namespace Ostrel::Platform
