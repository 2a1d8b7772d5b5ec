/*
 * Works out how a particle moves, as formulas of its age instead of frame-by-frame steps. `PathOf`
 * draws the random part, a start, a velocity and the phases of its sway, from the particle's dice;
 * `PositionAt` and `FallAt` then give its place at any age. The caller must seed the dice alike
 * each time, or the particle would jump between frames. `Reach` bounds the same motion for
 * visibility tests, so a change to the formulas must be carried over to it.
 */
#include "engine/render/ParticleLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Registration.h"

namespace Engine {
namespace {

/// Radians a second, different for each axis so that the sway never looks like a line.
constexpr Vector3 kWanderPace{2.3f, 1.7f, 2.9f};

/// How far a unit of speed has carried a particle against the drag.
float Travel(float drag, float age) {
    // The speed decays exponentially, so the way tends to 1 / drag: with a drag of 2 it is 0.43
    // after one second and never passes 0.5. Zero drag needs its own case, as the formula would
    // divide by zero.
    return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
}

// A negative speed carries a particle as far as a positive one, so the sign is dropped.
float Largest(const FloatRange& range) {
    return std::max(std::abs(range.low), std::abs(range.high));
}

Vector3 Heading(EEmitToward toward, Vector3 outward, ParticleDice& dice) {
    switch (toward) {
        case EEmitToward::Anywhere: return dice.Direction();
        case EEmitToward::Outward: return outward;
        case EEmitToward::Up: return kUp;
        case EEmitToward::Down: return -kUp;
        case EEmitToward::Forward: return kForward;
        case EEmitToward::Back: return -kForward;
    }
    return kUp;
}

}  // namespace

// Steps the state by a fixed odd number and scrambles a copy of it, so nearby seeds still give
// unlike rolls.
float ParticleDice::Roll() {
    std::uint32_t bits = state += 0x9E3779B9u;
    bits = (bits ^ bits >> 16) * 0x21F0AAADu;
    bits = (bits ^ bits >> 15) * 0x735A2D97u;
    // Keeps 24 bits, which a float holds exactly, so the result is at least 0 and below 1 and
    // cannot round up to 1.
    return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
}

Vector3 ParticleDice::Direction() {
    // Bands of equal height on a sphere have equal area, so an even height and an even bearing
    // spread directions evenly, without crowding at the poles.
    const float height = 2 * Roll() - 1;
    const float around = 2 * kPi * Roll();
    const float level = std::sqrt(1 - height * height);
    return {level * std::sin(around), height, level * std::cos(around)};
}

void ParticleLayer::Describe(Fields<ParticleLayer>& fields) {
    using Layer = ParticleLayer;
    fields.Add("burst", &Layer::burst).Add("every", &Layer::every).Add("rate", &Layer::rate);
    fields.Add("perUnit", &Layer::perUnit)
        .Add("delay", &Layer::delay)
        .Add("life", &Layer::life)
        .Add("stays", &Layer::stays);

    fields.Add("from", &Layer::from).Add("radius", &Layer::radius).Add("arc", &Layer::arc).Add("even", &Layer::even);
    fields.Add("box", &Layer::box).Add("offset", &Layer::offset).Add("attached", &Layer::attached);

    fields.Add("toward", &Layer::toward).Add("spread", &Layer::spread).Add("speed", &Layer::speed);
    fields.Add("rise", &Layer::rise).Add("drag", &Layer::drag).Add("gravity", &Layer::gravity);
    fields.Add("orbit", &Layer::orbit).Add("wander", &Layer::wander);

    fields.Add("texture", &Layer::texture).Add("model", &Layer::model).Add("shape", &Layer::shape);
    fields.Add("blend", &Layer::blend).Add("brightness", &Layer::brightness).Add("facing", &Layer::facing);
    fields.Add("size", &Layer::size).Add("aspect", &Layer::aspect).Add("stretch", &Layer::stretch);
    fields.Add("angle", &Layer::angle).Add("spin", &Layer::spin).Add("sizes", &Layer::sizes);
    fields.Add("colors", &Layer::colors).Add("alphas", &Layer::alphas).Add("trail", &Layer::trail);
}

// How many rolls this takes depends on the layer's settings, not on the age, so later rolls stay
// the same from frame to frame.
ParticleLayer::Path ParticleLayer::PathOf(ParticleDice& dice, float turn) const {
    // The arc is centred on forward: with an arc of 90, a turn of 0 gives -45 degrees and 0.5
    // gives straight ahead.
    const float bearing = glm::radians(((even ? turn : dice.Roll()) - 0.5f) * arc);
    Vector3 outward{std::sin(bearing), 0, std::cos(bearing)};
    Path path{kZero, kZero, kZero};
    switch (from) {
        // `outward` keeps its bearing, so particles from a point can still fan out over the arc.
        case EEmitFrom::Point: break;
        case EEmitFrom::Circle: path.start = outward * radius; break;
        // The root evens out the density over the area: a roll of 0.25 lands at half the radius,
        // which encloses a quarter of the disc.
        case EEmitFrom::Disc: path.start = outward * (radius * std::sqrt(dice.Roll())); break;
        case EEmitFrom::Sphere:
            outward = dice.Direction();
            // The cube root does the same for volume: a roll of 0.125 lands at half the radius.
            path.start = outward * (radius * std::cbrt(dice.Roll()));
            break;
        case EEmitFrom::Box:
            path.start = (Vector3{dice.Roll(), dice.Roll(), dice.Roll()} - 0.5f) * box;
            outward = Normalized(path.start);
            break;
    }

    Vector3 heading = Heading(toward, outward, dice);
    if (spread > 0) {
        // `spread` is the widest angle away from the heading, so the whole cone is twice as wide.
        // The root keeps its middle from crowding.
        const float stray = glm::radians(spread) * std::sqrt(dice.Roll());
        heading = heading * std::cos(stray) + Normalized(glm::cross(heading, dice.Direction())) * std::sin(stray);
    }
    path.velocity = heading * speed.At(dice.Roll());
    path.velocity.y += rise.At(dice.Roll());
    if (wander > 0) path.wanderPhase = Vector3{dice.Roll(), dice.Roll(), dice.Roll()} * (2 * kPi);
    return path;
}

Vector3 ParticleLayer::PositionAt(const Path& path, float age) const {
    Vector3 position = path.start + path.velocity * Travel(drag, age);
    // Comes before the offset is added, so particles circle the middle of their source and not the
    // effect's origin.
    if (orbit != 0) position = AngleAxis(orbit * age, kUp) * position;
    // Taking off the sine at birth lets the sway begin at zero. The two sines differ by at most 2,
    // so no axis strays further than `wander`.
    if (wander > 0)
        position += (glm::sin(path.wanderPhase + kWanderPace * age) - glm::sin(path.wanderPhase)) * (wander / 2);
    return position + offset;
}

float ParticleLayer::FallAt(float age) const {
    // The way lost to drag is taken from the fall, which so nears a steady speed of gravity /
    // drag. Without drag, a gravity of 10 gives 20 units after 2 seconds.
    return gravity * (drag > 0 ? (age - Travel(drag, age)) / drag : age * age / 2);
}

// Adds up the greatest lengths as if all pointed the same way. Orbit is left out because turning
// does not change the distance from the centre. The result is unscaled; the caller applies the
// node's scale.
float ParticleLayer::Reach() const {
    const float longest = Largest(life);
    const float pace = Largest(speed) + Largest(rise);
    const float source = from == EEmitFrom::Box ? glm::length(box) / 2 : radius;
    // Counts the whole size and not half, which covers an upright picture raised by half its
    // height.
    const float body = Largest(size) * std::ranges::max(sizes.keys) * std::max(aspect, 1.0f) + pace * stretch;
    return glm::length(offset) + source + pace * Travel(drag, longest) + std::abs(FallAt(longest)) + wander + body;
}

}  // namespace Engine
