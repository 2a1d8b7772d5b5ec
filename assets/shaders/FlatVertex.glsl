// Unlit triangles: the interface, text, sprites, particles, trails, decals and shadows.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 viewProjection;
uniform float brightness;
uniform float cover;  // How much of what lies behind is hidden: 0 for added light.

out vec4 shade;
#ifdef TEXTURED
out vec2 texel;
#endif

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    shade = vec4(color.rgb * brightness, cover) * color.a;
#ifdef TEXTURED
    texel = uv;
#endif
}
