/*
 * Draws a node into the back buffer, reads the window's pixels into an image and hands that out as
 * a PNG file or a texture. Without a renderer the image stays a single pixel.
 */
#include "engine/render/RenderTexture.h"

#include "engine/files/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

RenderTexture* RenderTexture::capture(Node& node)
{
    auto* picture = make<RenderTexture>();
    picture->m_area = director().view().windowArea();
    if (!Renderer::exists())
        return picture;
    // The back buffer serves, since the next frame is drawn over it before anything is shown.
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(director().view());
    // The parent's transform puts the node where it stands in the scene.
    node.visit(renderer, node.parent() ? node.parent()->toWorldTransform() : Transform{});
    renderer.endFrame();
    picture->m_image = renderer.readWindowPixels();
    return picture;
}

void RenderTexture::saveAsPng(std::string_view fileName, std::function<void(const std::string& path)> done)
{
    const std::filesystem::path& folder = files().writableFolder();
    // Shared by both jobs: the first clears it on failure, the second reports it. The image is
    // captured by value, so this object may go before the writing ends.
    const auto path =
        std::make_shared<std::string>(folder.empty() ? "" : std::filesystem::absolute(folder / fileName).string());
    textures().runInBackground(
        [path, image = m_image] {
            createPrivately(*path);
            if (!image.savePng(*path))
                path->clear();
        },
        [path, done = std::move(done)] { done(*path); });
}

Texture* RenderTexture::toTexture() const
{
    Image opaque = m_image;
    for (int y = 0; y < opaque.height(); ++y) {
        for (Color& pixel : opaque.row(y))
            pixel.a = 255;
    }
    return Texture::create(opaque);
}

} // namespace engine
