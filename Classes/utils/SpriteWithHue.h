#pragma once

#include "Prelude.h"

/// Row by row.
using ColorMatrix = std::array<float, 9>;

/// The hue of the recoloured rides.
inline constexpr float kRideHue = -std::numbers::pi_v<float> / 2;

std::string_view colorRotationShaderBody();
void xRotateMat(ColorMatrix& matrix, float sine, float cosine);
void yRotateMat(ColorMatrix& matrix, float sine, float cosine);
void zRotateMat(ColorMatrix& matrix, float sine, float cosine);
/// `product` becomes b × a, and may be either of them.
void matrixMult(const ColorMatrix& a, const ColorMatrix& b, ColorMatrix& product);
/// Turns colours about the grey axis.
void hueMatrix(ColorMatrix& matrix, float radians);
void premultiplyAlpha(ColorMatrix& matrix, float alpha);

/// A sprite whose colours can be turned round the colour wheel. One whose picture is missing is empty, never null.
class SpriteWithHue : public Sprite {
public:
    explicit SpriteWithHue(SpriteFrame* frame) { setFrame(frame); }
    /// A frame of a loaded sheet, or else a file.
    static SpriteWithHue* create(std::string_view picture);
    static SpriteWithHue* create(std::string_view file, Rect rect);
    static SpriteWithHue* createWithTexture(Texture* texture);
    static SpriteWithHue* createWithTexture(Texture* texture, Rect rect);
    static SpriteWithHue* createWithSpriteFrame(SpriteFrame* frame) { return make<SpriteWithHue>(frame); }
    static SpriteWithHue* createWithSpriteFrameName(std::string_view name);
    bool init() override;

    float getHue() const { return m_fHue; }
    void setHue(float radians);
    float getAlpha() const { return displayedColor().a / 255.0f; }

protected:
    void updateColor() override;

private:
    void setupDefaultSettings() { m_fHue = 0; }
    void initShader();
    static std::string_view shaderBody() { return colorRotationShaderBody(); }
    void updateColorMatrix();
    void updateAlpha();
    void hueUniformCallback(ShaderState& program, std::string_view uniform) const;

    float m_fHue = 0;
    ColorMatrix m_matHue{};
};
