/*
 * Shows a picture as a scene node. Whether it comes from a name, a texture or a frame, the picture
 * goes through setFrame, which holds it and gives the node its size; draw then hands frame, box
 * and style to the renderer.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite()
{
    setAnchor(kAnchorCenter);
}

Sprite* Sprite::create()
{
    return make<Sprite>();
}

Sprite* Sprite::create(std::string_view picture)
{
    return create(spriteFrames().picture(picture));
}

Sprite* Sprite::create(Texture* texture)
{
    return create(SpriteFrame::whole(texture));
}

Sprite* Sprite::create(SpriteFrame* frame)
{
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

void Sprite::setPicture(std::string_view picture)
{
    setFrame(spriteFrames().picture(picture));
}

void Sprite::setTexture(Texture* texture)
{
    setFrame(SpriteFrame::whole(texture));
}

void Sprite::setFrame(SpriteFrame* frame)
{
    m_frame = frame;
    setSize(frame ? frame->size() : Size{});
}

std::string_view Sprite::pictureName() const
{
    return m_frame ? std::string_view(m_frame->name()) : std::string_view();
}

void Sprite::setEnlargedPicture(std::string_view picture, float fromScale)
{
    // Leaves the size alone, so the box remains that of the normal frame.
    m_enlarged = spriteFrames().picture(picture);
    m_enlargedFrom = fromScale;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld)
{
    if (!m_frame)
        return;
    m_style.color = displayedColor();
    m_style.shader = m_shader;
    // The length of the transformed x axis is the scale, whatever the rotation: doubled and turned
    // by 90 degrees, a is 0 and b is 2, giving 2.
    const bool isEnlarged = m_enlarged && std::hypot(toWorld.a, toWorld.b) > m_enlargedFrom;
    renderer.drawPicture(isEnlarged ? *m_enlarged : *m_frame, toWorld, {{}, size()}, m_style);
}

} // namespace engine
