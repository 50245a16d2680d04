#pragma once

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture of the whole window, the design area and the bars around it, drawn off screen.
class RenderTexture : public Ref {
public:
    /// Draws the node and its children now.
    static RenderTexture* capture(Node& node);

    /// What the picture shows, in design units: place it here to cover the window as it was.
    const Rect& area() const { return m_area; }

    /// Writes an opaque PNG into the writable folder without stalling the frame. `done` runs on the main thread in a
    /// later frame, with the file's full path, or an empty one on failure.
    void saveAsPng(std::string_view fileName, std::function<void(const std::string& path)> done);
    /// The picture as `saveAsPng` writes it, opaque, for when it cannot be written.
    Texture* toTexture() const;

private:
    Image m_image{1, 1};
    Rect m_area;
};

} // namespace engine
