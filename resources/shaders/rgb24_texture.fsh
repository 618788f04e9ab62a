#ifdef GL_ES
precision highp float;
#endif
uniform sampler2D texture;
uniform int blurEnabled;
uniform vec2 texelSize;
uniform int horizontalPass;
varying mediump vec4 texc;

// One axis of a 17-tap Gaussian (sigma 4); the weights are built step by step and normalised.
void main(void)
{
    if (blurEnabled == 0) {
        gl_FragColor = texture2D(texture, texc.st);
        return;
    }
    float sigma = 4.0;
    vec2 direction = horizontalPass > 0 ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
    vec3 g;
    g.x = 1.0 / (sqrt(2.0 * 3.14159265) * sigma);
    g.y = exp(-0.5 / (sigma * sigma));
    g.z = g.y * g.y;
    vec4 sum = texture2D(texture, texc.st) * g.x;
    float weights = g.x;
    for (int i = 1; i <= 8; i++) {
        g.xy *= g.yz;
        vec2 offset = float(i) * texelSize * direction;
        sum += texture2D(texture, texc.st - offset) * g.x;
        sum += texture2D(texture, texc.st + offset) * g.x;
        weights += 2.0 * g.x;
    }
    gl_FragColor = sum / weights;
}
