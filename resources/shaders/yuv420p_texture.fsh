#ifdef GL_ES
precision highp float;
#endif
uniform sampler2D yTexture;
uniform sampler2D uTexture;
uniform sampler2D vTexture;
varying mediump vec4 texc;

// BT.601 limited range. The engines hand over pictures with red and blue exchanged, so the
// channels are written back as (b, g, r).
void main(void)
{
    highp float y = 1.1643 * (texture2D(yTexture, texc.st).r - 0.0625);
    highp float u = texture2D(uTexture, texc.st).r - 0.5;
    highp float v = texture2D(vTexture, texc.st).r - 0.5;
    highp float r = y + 1.5958 * v;
    highp float g = y - 0.39173 * u - 0.81290 * v;
    highp float b = y + 2.017 * u;
    gl_FragColor = vec4(b, g, r, 1.0);
}
