#version 440

layout(location = 0) in vec2 texCoord;
layout(location = 1) in float fade;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    vec4 tint;
    float qt_Opacity;
};

layout(binding = 1) uniform sampler2D sprite;

// Premultiplied sprite colour, tinted and faded; the pipeline adds it to the target.
void main()
{
    fragColor = texture(sprite, texCoord) * tint * fade;
}
