/*
 * Draws a sprite with its colours turned about the grey axis, by means of a shader. The angle
 * becomes a 3 by 3 matrix, put together from rotations and scaled by the sprite's alpha, which the
 * shader receives as u_hue; alpha also goes there by itself as u_alpha. init() sets up the shader
 * state, and from then on setHue() and updateColor() rebuild the matrix and send it again. Without
 * a shader state the matrix is still computed but not sent.
 */
#include "utils/SpriteWithHue.h"

#include "utils/Singleton.h"

namespace {

constexpr std::string_view kHueProgram = "hue_program";

} // namespace

std::string_view colorRotationShaderBody()
{
    return R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;

void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(u_hue * texel.rgb, texel.a * u_alpha);
}
)";
}

void xRotateMat(ColorMatrix& matrix, float sine, float cosine)
{
    matrix = {1, 0, 0, 0, cosine, sine, 0, -sine, cosine};
}

void yRotateMat(ColorMatrix& matrix, float sine, float cosine)
{
    matrix = {cosine, 0, -sine, 0, 1, 0, sine, 0, cosine};
}

void zRotateMat(ColorMatrix& matrix, float sine, float cosine)
{
    matrix = {cosine, sine, 0, -sine, cosine, 0, 0, 0, 1};
}

// Gives b times a: for a colour taken as a row vector, b acts first and then a. The sum is built
// in a local, because hueMatrix() passes the same matrix as b and as product.
void matrixMult(const ColorMatrix& a, const ColorMatrix& b, ColorMatrix& product)
{
    ColorMatrix result{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            for (int k = 0; k < 3; ++k)
                result[row * 3 + column] += b[row * 3 + k] * a[k * 3 + column];
        }
    }
    product = result;
}

// Turns the grey axis onto z, turns about it, and turns back.
void hueMatrix(ColorMatrix& matrix, float radians)
{
    using std::numbers::inv_sqrt3_v, std::numbers::sqrt2_v;
    const auto then = [&matrix](auto rotation, float sine, float cosine) {
        ColorMatrix step;
        rotation(step, sine, cosine);
        matrixMult(step, matrix, matrix);
    };
    constexpr float diagonal = 1 / sqrt2_v<float>;
    constexpr float tiltSine = inv_sqrt3_v<float>;
    constexpr float tiltCosine = sqrt2_v<float> * inv_sqrt3_v<float>;

    // The first rotation takes (1, 1, 1) to (1, 0, root 2) and the second to (0, 0, root 3), so
    // the turn about z leaves it alone. The last two undo the first two in reverse order, which is
    // why greys keep their colour.
    xRotateMat(matrix, diagonal, diagonal);
    then(yRotateMat, -tiltSine, tiltCosine);
    then(zRotateMat, std::sin(radians), std::cos(radians));
    then(yRotateMat, tiltSine, tiltCosine);
    then(xRotateMat, -diagonal, diagonal);
}

void premultiplyAlpha(ColorMatrix& matrix, float alpha)
{
    for (float& element : matrix)
        element *= alpha;
}

SpriteWithHue* SpriteWithHue::create(std::string_view picture)
{
    return createWithSpriteFrame(spriteFrames().picture(picture));
}

SpriteWithHue* SpriteWithHue::create(std::string_view file, Rect rect)
{
    return createWithTexture(textures().load(file), rect);
}

SpriteWithHue* SpriteWithHue::createWithTexture(Texture* texture)
{
    // A null texture gets an empty rectangle here, and the overload below logs it.
    return createWithTexture(texture, {{}, texture ? texture->size() : Size{}});
}

SpriteWithHue* SpriteWithHue::createWithTexture(Texture* texture, Rect rect)
{
    if (!texture)
        logAssertion("Invalid texture for sprite");
    return createWithSpriteFrame(texture ? SpriteFrame::create(texture, rect) : nullptr);
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrameName(std::string_view name)
{
    SpriteFrame* frame = spriteFrames().find(name);
    if (!frame)
        logAssertion(formatText("Invalid spriteFrameName: %s", std::string(name).c_str()));
    return createWithSpriteFrame(frame);
}

bool SpriteWithHue::init()
{
    setupDefaultSettings();
    initShader();
    return true;
}

void SpriteWithHue::initShader()
{
    // The program is shared by name, but a new ShaderState is made for the sprite, so that sprites
    // can differ in hue and alpha. If no program can be made, no state is set and later updates
    // skip the uniforms.
    ShaderProgram* program = shaders().find(kHueProgram);
    if (!program) {
        program = ShaderProgram::create(shaderBody());
        if (!program)
            return;
        shaders().add(kHueProgram, program);
    }
    setShaderState(ShaderState::create(program));
    // Has to follow setShaderState(), because the uniforms are sent only when there is a state.
    updateColor();
}

void SpriteWithHue::setHue(float radians)
{
    m_fHue = radians;
    updateColorMatrix();
}

void SpriteWithHue::updateColor()
{
    Sprite::updateColor();
    updateColorMatrix();
    updateAlpha();
}

void SpriteWithHue::updateColorMatrix()
{
    hueMatrix(m_matHue, m_fHue);
    // hueMatrix() writes the matrix afresh, so alpha does not pile up over repeated updates. At
    // alpha 0.5 the colours are halved here, while u_alpha halves only the texel's alpha.
    premultiplyAlpha(m_matHue, getAlpha());
    if (shaderState())
        hueUniformCallback(*shaderState(), "u_hue");
}

void SpriteWithHue::updateAlpha()
{
    if (shaderState())
        shaderState()->setUniform("u_alpha", getAlpha());
}

void SpriteWithHue::hueUniformCallback(ShaderState& program, std::string_view uniform) const
{
    program.setUniform(uniform, m_matHue);
}
