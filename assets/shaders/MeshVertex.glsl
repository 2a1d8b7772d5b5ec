// Models, lit at their corners: facets are flat, so lighting each pixel would give the same picture for more work.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 glow;  // Emitted light; alpha is 1 where the surface ignores the lights.
layout(location = 4) in vec2 uv;
layout(location = 5) in mat3x4 placement;  // The rows of the instance's matrix.
layout(location = 8) in vec4 tint;

uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 forward;
uniform vec3 towardKey;
uniform vec3 keyLight;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec2 fogRamp;  // Fog = depth * x + y.
uniform vec3 emission;
uniform vec4 rim;
uniform float unlit;
uniform float brightness;
uniform vec4 uvTransform;

out vec4 shade;
out float fog;
#ifdef TEXTURED
out vec2 texel;
out vec3 emitted;
#endif

void main() {
    vec3 world = vec4(position, 1.0) * placement;
    gl_Position = viewProjection * vec4(world, 1.0);

    // Cofactors keep normals upright under an uneven scale, and need no division by a scale of zero.
    vec3 x = placement[0].xyz, y = placement[1].xyz, z = placement[2].xyz;
    vec3 turned = normal * mat3(cross(y, z), cross(z, x), cross(x, y)) * sign(dot(x, cross(y, z)) + 1e-20);
    vec3 facing = turned * inversesqrt(max(dot(turned, turned), 1e-30));

    vec3 light = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + keyLight * max(dot(facing, towardKey), 0.0);
    light = mix(light, vec3(1.0), max(unlit, glow.a));

    float edge = 1.0 - abs(dot(facing, normalize(eye - world)));
    edge *= edge * rim.a;
    vec3 added = (glow.rgb + emission + rim.rgb * edge) * brightness;

    vec4 base = color * tint;
    shade = vec4(base.rgb * light * brightness, min(base.a + edge * color.a, 1.0));
    fog = dot(world - eye, forward) * fogRamp.x + fogRamp.y;
#ifdef TEXTURED
    texel = uv * uvTransform.xy + uvTransform.zw;
    emitted = added;
#else
    shade.rgb += added;
#endif
}
