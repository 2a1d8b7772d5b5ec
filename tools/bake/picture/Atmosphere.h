// The light and the air of a vista: sun and shadows, lamps, sky and haze.
#pragma once

#include "bake/model/Model.h"

namespace Bake {

class Atmosphere {
public:
    /// `faces` cast the shadows.
    Atmosphere(const Value& recipe, const Faces& faces);

    /// What a face receives at a point.
    glm::vec3 LightAt(glm::vec3 point, glm::vec3 normal) const;
    /// `direction` has a length of 1.
    glm::vec3 Sky(glm::vec3 direction) const;
    /// What is left of a point's `colour` from `distance` away.
    glm::vec3 Veil(glm::vec3 colour, glm::vec3 point, glm::vec3 direction, float distance) const;

private:
    struct Lamp {
        glm::vec3 position;
        glm::vec3 colour;
        float reach;
    };

    void ReadSky(const Value& sky);
    void CastShadows(const Value& shadows, const Faces& faces);
    /// From 0 in full shadow to 1.
    float Sunlit(glm::vec3 point, glm::vec3 normal) const;
    /// The sky without the sun's disc.
    glm::vec3 Air(glm::vec3 direction) const;

    glm::vec3 toLight{0, 1, 0};
    glm::vec3 lightColour{1};
    /// From faces that look down to those that look up.
    Gradient ambient;
    std::vector<Lamp> lamps;

    Gradient skyColours;
    /// The sine of the angle at which the sky's last colour is reached.
    float skyTop = 1;
    glm::vec3 toSun{0, 1, 0};
    glm::vec3 sunColour{0};
    float sunRadius = 0;

    /// The distance that takes away two thirds of a colour, beyond the one where haze starts.
    float hazeDepth = 1;
    float hazeStart = 0;
    /// Mist thickens the haze near the ground, by so many times, and thins out over this height.
    float mist = 0;
    float mistHeight = 1;

    glm::mat4 toShadowMap{1};
    float shadowCellSize = 0;
    std::vector<float> shadowDepths;
};

}  // namespace Bake
