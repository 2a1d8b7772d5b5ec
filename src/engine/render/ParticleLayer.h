/// One kind of particle in an effect; docs/rendering.md explains each field. A particle's whole life follows from its
/// birth, so nothing is simulated: where it is gets worked out only when it is drawn.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Model.h"
#include "engine/render/OverLife.h"

namespace Engine {

enum class EEmitFrom { Point, Sphere, Circle, Disc, Box };
enum class EEmitToward { Anywhere, Outward, Up, Down, Forward, Back };
enum class EFacing { Camera, Motion, Ground, Level, Upright };

/// A particle's random numbers: the same ones, in the same order, each time that it is drawn.
class ParticleDice {
public:
    explicit ParticleDice(std::uint32_t seed) : state(seed) {}

    /// In 0..1.
    float Roll();
    Vector3 Direction();

private:
    std::uint32_t state;
};

struct ParticleLayer {
    static void Describe(Fields<ParticleLayer>& fields);

    /// Its place, before the effect's own transform and without gravity, at some age.
    struct Path {
        Vector3 start;
        Vector3 velocity;
        Vector3 wanderPhase;
    };

    /// `turn` is where it stands in its burst, 0..1, for layers that spread evenly.
    Path PathOf(ParticleDice& dice, float turn) const;
    Vector3 PositionAt(const Path& path, float age) const;
    /// How far gravity has pulled a particle down by that age.
    float FallAt(float age) const;
    bool EmitsOverTime() const { return rate > 0 || perUnit > 0 || every > 0 || stays; }
    /// How far a particle can get from where the effect was at its birth.
    float Reach() const;

    // When
    int burst = 0;
    float every = 0;
    float rate = 0;
    float perUnit = 0;
    float delay = 0;
    FloatRange life{0.5f};
    bool stays = false;

    // Where
    EEmitFrom from = EEmitFrom::Point;
    float radius = 0.5f;
    float arc = 360;
    bool even = false;
    Vector3 box{1};
    Vector3 offset{0};
    bool attached = false;

    // Motion
    EEmitToward toward = EEmitToward::Anywhere;
    float spread = 0;
    FloatRange speed;
    FloatRange rise;
    float drag = 0;
    float gravity = 0;
    float orbit = 0;
    float wander = 0;

    // Look
    std::shared_ptr<Sprite> texture;
    std::shared_ptr<Model> model;
    EShape shape = EShape::None;
    EBlend blend = EBlend::Glow;
    float brightness = 1;
    EFacing facing = EFacing::Camera;
    FloatRange size{0.5f};
    float aspect = 1;
    float stretch = 0;
    FloatRange angle;
    FloatRange spin;
    OverLife<float> sizes{{1}};
    OverLife<Color> colors{{kWhite}};
    OverLife<float> alphas{{1, 1, 0}};
    float trail = 0;
};

}  // namespace Engine
