uniform highp mat4 transform;
attribute highp vec4 vertex;
attribute mediump vec4 texCoord;
varying mediump vec4 texc;

void main(void)
{
    gl_Position = transform * vertex;
    texc = texCoord;
}
