#version 440

layout(location = 0) in vec4 qt_VertexPosition;
layout(location = 1) in vec2 qt_VertexTexCoord;
layout(location = 2) in float qt_VertexOpacity;

layout(location = 0) out vec2 texCoord;
layout(location = 1) out float fade;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    vec4 tint;
    float qt_Opacity;
};

void main()
{
    texCoord = qt_VertexTexCoord;
    fade = qt_VertexOpacity * qt_Opacity;
    gl_Position = qt_Matrix * qt_VertexPosition;
}
