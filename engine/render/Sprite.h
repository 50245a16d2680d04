#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. One whose picture is missing is empty, never null.
class Sprite : public Node {
public:
    Sprite();
    static Sprite* create();
    /// A frame of a loaded sheet, or else a file.
    static Sprite* create(std::string_view picture);
    static Sprite* create(Texture* texture);
    static Sprite* create(SpriteFrame* frame);

    // These also take the picture's size.
    void setPicture(std::string_view picture);
    void setTexture(Texture* texture);
    virtual void setFrame(SpriteFrame* frame);

    SpriteFrame* frame() const { return m_frame; }
    bool hasPicture() const { return frame() != nullptr; }
    std::string_view pictureName() const override;

    void setFlipX(bool flip) { m_style.flipX = flip; }
    void setFlipY(bool flip) { m_style.flipY = flip; }
    void setBlend(Blend blend) { m_style.blend = blend; }
    void setShaderState(ShaderState* state) { m_shader = state; }
    /// Drawn in the picture's place, in the same box, whenever the sprite is shown more than `fromScale` times its
    /// size: a picture drawn for that size stays sharp where the small one would be stretched into a blur.
    void setEnlargedPicture(std::string_view picture, float fromScale);
    ShaderState* shaderState() const { return m_shader; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    RefPtr<SpriteFrame> m_frame;
    RefPtr<SpriteFrame> m_enlarged;
    float m_enlargedFrom = 0;
    RefPtr<ShaderState> m_shader;
    PictureStyle m_style;
};

} // namespace engine
