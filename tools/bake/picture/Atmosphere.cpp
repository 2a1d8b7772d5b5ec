/*
 * Works out how bright a surface is, what colour the sky has and how much haze lies in between.
 * The constructor does the costly part: it reads the recipe, then draws the faces into a depth map
 * as seen from the light. After that the public methods only read. Sky and haze share one function
 * for the air's colour, so distant things fade into the sky behind them.
 */
#include "bake/picture/Atmosphere.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bake/picture/Scan.h"

namespace Bake {
namespace {

constexpr int kShadowCells = 2048;
/// In cells of the shadow map: keeps a face from shading itself.
constexpr float kShadowLift = 2.5f;
/// The sun's inner and outer glow, in its own radii.
constexpr float kInnerGlow = 2;
constexpr float kOuterGlow = 9;

glm::vec3 ReadLight(const Value& light) {
    return glm::vec3(Palette().Read(light["colour"])) * light.Number("strength", 1);
}

// A vertical direction would run parallel to the up vector that CastShadows gives to the view,
// which then has no defined sideways axis. The check also stops a zero vector, which can't be
// normalised.
glm::vec3 ReadDirection(const Value& value) {
    const glm::vec3 direction = ReadVector(value);
    if (direction.x == 0 && direction.z == 0) value.Fail("expected a direction that is not straight up or down");
    return glm::normalize(direction);
}

// Guards values that are later divided by, such as a lamp's reach or the depth of the haze.
float Positive(const Value& value) {
    if (value.Number() <= 0) value.Fail("expected more than 0");
    return value.Number();
}

}  // namespace

Atmosphere::Atmosphere(const Value& recipe, const Faces& faces) : ambient(Palette().ReadGradient(recipe["ambient"])) {
    const Value light = recipe["light"];
    light.Allow({"from", "colour", "strength"});
    toLight = ReadDirection(light["from"]);
    lightColour = ReadLight(light);
    for (const Value& lamp : recipe["lamps"].Items()) {
        lamp.Allow({"name", "at", "colour", "strength", "reach"});
        lamps.push_back({ReadVector(lamp["at"]), ReadLight(lamp), Positive(lamp["reach"])});
    }

    const Value haze = recipe["haze"];
    haze.Allow({"start", "depth", "mist", "mistHeight"});
    hazeStart = haze.Number("start", 0);
    hazeDepth = Positive(haze["depth"]);
    mist = haze.Number("mist", 0);
    // Without mist the height keeps its default of 1, so Veil still divides by something other
    // than 0.
    if (mist > 0) mistHeight = Positive(haze["mistHeight"]);

    ReadSky(recipe["sky"]);
    // Must come after `toLight` is set, since the map is drawn along that direction.
    CastShadows(recipe["shadows"], faces);
}

void Atmosphere::ReadSky(const Value& sky) {
    sky.Allow({"colour", "top", "sun"});
    skyColours = Palette().ReadGradient(sky["colour"]);
    // Compared with a direction's y later on: a top of 30 degrees gives 0.5.
    if (const auto top = sky.Find("top")) skyTop = std::sin(glm::radians(Positive(*top)));
    // Without a sun the radius stays 0, which Air and Sky take to mean that there is none.
    if (const auto sun = sky.Find("sun")) {
        sun->Allow({"toward", "colour", "strength", "degrees"});
        toSun = ReadDirection((*sun)["toward"]);
        sunColour = ReadLight(*sun);
        sunRadius = glm::radians(Positive((*sun)["degrees"]));
    }
}

void Atmosphere::CastShadows(const Value& shadows, const Faces& faces) {
    shadows.Allow({"at", "reach"});
    const glm::vec3 middle = ReadVector(shadows["at"]);
    shadowCellSize = 2 * Positive(shadows["reach"]) / kShadowCells;
    // Centres the view on `at`, then scales it to cells, so that spot falls on the middle of the
    // map. Depth grows away from the light, as the search for the nearest face needs, and is
    // counted in cells too.
    toShadowMap = Placement({kShadowCells / 2, kShadowCells / 2, 0}, glm::vec3(0), glm::vec3(1 / shadowCellSize)) *
                  glm::lookAtLH(middle, middle - toLight, {0, 1, 0});

    // Cells that no face covers stay infinitely deep and so count as lit.
    shadowDepths.assign(size_t{kShadowCells} * kShadowCells, INFINITY);
    for (const Face& face : faces) {
        if (face.glows) continue;
        Scan(face.Transformed(toShadowMap).corners, kShadowCells, 0, kShadowCells, [this](int x, int y, float depth) {
            float& nearest = shadowDepths[static_cast<size_t>(y) * kShadowCells + x];
            nearest = std::min(nearest, depth);
        });
    }
}

float Atmosphere::Sunlit(glm::vec3 point, glm::vec3 normal) const {
    const glm::vec3 place(toShadowMap * glm::vec4(point + normal * (kShadowLift * shadowCellSize), 1));
    // Points off the map are lit. The margin of one cell keeps the three by three block read below
    // inside it.
    if (std::min(place.x, place.y) < 1 || std::max(place.x, place.y) >= kShadowCells - 1) return 1;

    // A square two cells wide, which overlaps three by three of them.
    const glm::vec2 within = glm::fract(glm::vec2(place));
    // With a fraction of 0.25 the weights are 0.75, 1 and 0.25. They add up to 2 each way, hence
    // the division by 4 at the end.
    const float across[] = {1 - within.x, 1, within.x};
    const float down[] = {1 - within.y, 1, within.y};
    const size_t corner = static_cast<size_t>(place.y - 1) * kShadowCells + static_cast<size_t>(place.x - 1);
    float lit = 0;
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            if (shadowDepths[corner + y * kShadowCells + x] > place.z) lit += across[x] * down[y];
        }
    }
    return lit / 4;
}

glm::vec3 Atmosphere::LightAt(glm::vec3 point, glm::vec3 normal) const {
    glm::vec3 light(ambient.At(normal.y / 2 + 0.5f));
    if (const float facing = glm::dot(normal, toLight); facing > 0)
        light += lightColour * (facing * Sunlit(point, normal));
    for (const Lamp& lamp : lamps) {
        const glm::vec3 toLamp = lamp.position - point;
        // The addend avoids a division by 0 for a point right at the lamp.
        const float distance = glm::length(toLamp) + 1e-4f;
        if (distance >= lamp.reach) continue;
        const float left = 1 - distance / lamp.reach;
        // Fades to nothing at the reach: halfway there a quarter is left. The 0.25 lets light
        // creep somewhat round to faces turned away. Lamps cast no shadows.
        light += lamp.colour * (left * left * std::max(0.0f, 0.25f + 0.75f * glm::dot(normal, toLamp) / distance));
    }
    return light;
}

glm::vec3 Atmosphere::Air(glm::vec3 direction) const {
    const glm::vec3 colour(skyColours.At(direction.y / skyTop));
    if (sunRadius == 0) return colour;
    // The straight distance between two directions of length 1 stands in for the angle, which is
    // close enough near the sun.
    const float radii = glm::distance(direction, toSun) / sunRadius;
    const auto glow = [radii](float reach) { return std::exp(-radii / reach * 1.5f); };
    return colour + sunColour * (glow(kInnerGlow) + 0.3f * glow(kOuterGlow));
}

glm::vec3 Atmosphere::Sky(glm::vec3 direction) const {
    if (sunRadius == 0) return Air(direction);
    const float disc = 1 - glm::smoothstep(0.96f, 1.04f, glm::distance(direction, toSun) / sunRadius);
    return Air(direction) + disc * 2.0f;
}

glm::vec3 Atmosphere::Veil(glm::vec3 colour, glm::vec3 point, glm::vec3 direction, float distance) const {
    if (distance <= hazeStart) return colour;
    // A mist of 3 makes the haze four times as thick at the ground. Only the height of the seen
    // point counts, not the path to it.
    const float thickness = 1 + mist * std::exp(-std::max(point.y, 0.0f) / mistHeight);
    return glm::mix(Air(direction), colour, std::exp(-(distance - hazeStart) * thickness / hazeDepth));
}

}  // namespace Bake
