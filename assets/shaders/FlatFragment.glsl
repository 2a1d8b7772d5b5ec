// Textures and output both hold colour multiplied by alpha.
in vec4 shade;
#ifdef TEXTURED
in vec2 texel;
uniform sampler2D image;
#endif

out vec4 pixel;

void main() {
    pixel = shade;
#ifdef TEXTURED
    // The bias picks the larger of two mip levels, which keeps icons sharp without paying to blend both.
    // Plain triangles that share the draw carry a coordinate far outside the image.
    pixel *= texel.x < -1000.0 ? vec4(1.0) : texture(image, texel, -0.5);
#endif
#ifdef GREY
    pixel.rgb = vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114)));
#endif
}
