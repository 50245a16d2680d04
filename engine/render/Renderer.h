#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Service.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <optional>
#include <vector>

namespace engine {

class SpriteFrame;
class View;

enum class Blend { Normal, Additive };

/// Borders of a picture that keep their size when it is stretched.
struct Slice {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct PictureStyle {
    /// Straight alpha.
    Color color = kWhite;
    Blend blend = Blend::Normal;
    Slice slice = {};
    bool flipX = false;
    bool flipY = false;
    bool grey = false;
    ShaderState* shader = nullptr;
};

/// Collects what the nodes draw into few draw calls. Boxes are in the node's coordinates.
class Renderer : public Service<Renderer> {
public:
    /// A corner in world coordinates, and its place in the texture in pixels from the top left.
    struct Corner {
        Vec2 position;
        Vec2 texel;
    };

    /// Needs a `Surface`.
    Renderer();
    ~Renderer();

    void beginFrame(const View& view);
    void endFrame();

    void drawPicture(const SpriteFrame& picture, const Transform& toWorld, const Rect& box, const PictureStyle& style);
    /// `source` is in the texture's pixels, from its top left.
    void drawRegion(Texture& texture, const Rect& source, const Transform& toWorld, const Rect& box,
                    const PictureStyle& style);
    void drawQuad(Texture& texture, const std::array<Corner, 4>& corners, const PictureStyle& style);
    void fillRect(const Transform& toWorld, const Rect& box, Color color);

    /// Limits drawing to an upright box in world coordinates, within any limit already set.
    void pushClipRect(const Rect& worldBox);
    void popClipRect();
    /// Lets drawing reach the whole window, past the design area, until `popClipRect`.
    void pushWindowClip() { m_clips.push_back(m_windowArea); }
    /// Outside this nothing shows.
    const Rect& clipRect() const { return m_clips.back(); }
    /// Until `endReaching`, upright pictures that reach these sides of the design area go on to the window's edges,
    /// drawn on with their border pixels, and nothing is limited to the design area.
    void beginReaching(Edges edges);
    void endReaching();
    /// Runs `drawContent`, which shows only where `drawMask` drew with more than `threshold` alpha, or only elsewhere.
    void drawMasked(const std::function<void()>& drawMask, const std::function<void()>& drawContent, float threshold,
                    bool inverted);

    /// Of the last finished frame.
    int drawCalls() const { return m_drawCalls; }
    /// The design area as last drawn, until it is presented.
    Image readPixels() const { return readPixels(m_viewport); }
    /// The whole window as last drawn, bars included.
    Image readWindowPixels() const { return readPixels({{}, m_frameSize}); }
    /// In the window's pixels, from its bottom left.
    static Image readPixels(const Rect& area);

private:
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        Color color;
    };
    enum class MaskPass { None, Raise, Lower, Restore };
    /// All that must be equal for quads to share a draw call.
    struct State {
        Texture* texture = nullptr;
        ShaderProgram* program = nullptr;
        ShaderState* uniforms = nullptr;
        bool blends = true;
        Rect clip;
        int maskDepth = 0;
        MaskPass maskPass = MaskPass::None;
        float threshold = 1;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        RefPtr<Texture> keepsTexture;
        /// Around all of its quads.
        Rect bounds;
        int firstVertex = 0;
        int vertexCount = 0;
    };
    struct Quad {
        std::size_t batch;
        std::array<Vertex, 4> corners;
    };

    void drawReaching(Texture& texture, const std::array<Corner, 4>& corners, const PictureStyle& style);
    void drawSliced(const SpriteFrame& picture, const Transform& toWorld, const Rect& box, const PictureStyle& style);
    std::size_t batchFor(const State& state, const Rect& bounds);
    void fillMask(const Rect& worldBox, MaskPass pass);
    void uploadVertices();
    void apply(const State& state) const;
    void applyMask(const State& state) const;

    RefPtr<ShaderProgram> m_plain;
    RefPtr<ShaderProgram> m_grey;
    RefPtr<ShaderProgram> m_mask;
    RefPtr<Texture> m_white;
    unsigned m_vertexBuffer = 0;

    Rect m_viewport;
    Size m_designSize;
    Size m_frameSize;
    Rect m_windowArea;
    Edges m_reaching;
    std::vector<Quad> m_quads;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
    std::vector<Rect> m_clips;
    int m_maskDepth = 0;
    MaskPass m_maskPass = MaskPass::None;
    float m_threshold = 1;
    std::optional<Rect> m_maskBounds;
    int m_drawCalls = 0;
};

} // namespace engine
