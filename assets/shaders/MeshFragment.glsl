// Writes colour multiplied by alpha, so that one blend function serves see-through and glowing surfaces alike.
in vec4 shade;
in float fog;
#ifdef TEXTURED
in vec2 texel;
in vec3 emitted;
uniform sampler2D image;
#endif

uniform vec3 fogColor;
uniform float opacity;
uniform float cover;  // How much of what lies behind is hidden: 0 for added light.
uniform float cutoff;

out vec4 pixel;

void main() {
    vec4 surface = shade;
#ifdef TEXTURED
    vec4 sampled = texture(image, texel);
    surface = vec4(surface.rgb * sampled.rgb / max(sampled.a, 0.004) + emitted, surface.a * sampled.a);
#endif
#ifdef CUT_OUT
    if (surface.a < cutoff) discard;
#endif
    vec3 color = mix(surface.rgb, fogColor, clamp(fog, 0.0, 1.0));
#ifdef BLENDED
    pixel = vec4(color, cover) * (surface.a * opacity);
#else
    pixel = vec4(color, 1.0);
#endif
}
