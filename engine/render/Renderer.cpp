// Collecting a frame's quads. RendererOutput.cpp hands them to the graphics card.

#include "engine/render/Renderer.h"

#include "engine/render/SpriteFrame.h"

#include <algorithm>

namespace engine {
namespace {

/// How many batches back a quad looks for one to join.
constexpr std::size_t kBatchReach = 32;

// Corners in the wrong order give an empty box, never a negative size.
Rect between(Vec2 low, Vec2 high)
{
    return {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

// For boxes that lie apart, such as 0 to 10 and 20 to 30, the width comes out as 0.
Rect overlap(const Rect& a, const Rect& b)
{
    return between({std::max(a.x, b.x), std::max(a.y, b.y)},
                   {std::min(a.right(), b.right()), std::min(a.top(), b.top())});
}

// An empty box still counts with its corner, so a union has to start from a real box and not from
// `Rect{}`. That is why `m_maskBounds` is optional.
Rect joined(const Rect& a, const Rect& b)
{
    return between({std::min(a.x, b.x), std::min(a.y, b.y)},
                   {std::max(a.right(), b.right()), std::max(a.top(), b.top())});
}

Rect boundsOf(const std::array<Renderer::Corner, 4>& corners)
{
    const auto [left, right] =
        std::minmax({corners[0].position.x, corners[1].position.x, corners[2].position.x, corners[3].position.x});
    const auto [bottom, top] =
        std::minmax({corners[0].position.y, corners[1].position.y, corners[2].position.y, corners[3].position.y});
    return between({left, bottom}, {right, top});
}

/// Where the three stretches of a sliced side begin and end. Borders that do not fit shrink alike.
std::array<float, 4> cuts(float start, float length, float before, float after)
{
    // With a length of 30, borders of 20 and 40 halve to 10 and 20 and leave no middle. The first
    // test also keeps the divisor above zero.
    const float fit = before + after > length && length >= 0 ? length / (before + after) : 1;
    return {start, start + before * fit, start + length - after * fit, start + length};
}

/// A run of texels along one side of a sliced picture, and how far along the box it is shown.
struct Stretch {
    float firstTexel = 0, lastTexel = 0;
    float from = 0, to = 0;
};

/// Only the texels from `kept` to `keptEnd` have survived trimming.
std::array<Stretch, 3> stretches(const std::array<float, 4>& texels, const std::array<float, 4>& places, float kept,
                                 float keptEnd)
{
    std::array<Stretch, 3> result;
    for (int i = 0; i < 3; ++i) {
        const float first = std::max(texels[i], kept);
        const float last = std::min(texels[i + 1], keptEnd);
        // The stretch was trimmed away whole. Its zeros make `from` equal `to`, which `drawSliced`
        // skips.
        if (last < first)
            continue;
        const float length = texels[i + 1] - texels[i];
        // Smoothing would smear the borders far into a lengthened middle.
        const float inset = places[i + 1] - places[i] > length + 1 ? std::min(0.5f, (last - first) / 2) : 0;
        // Texels 10 to 20, kept from 15 on and shown at 100 to 140, give 120 to 140, sampled from
        // 15.5 to 19.5. A stretch without texels of its own, as when the borders meet, is shown at
        // full length from the texel at the cut.
        result[i] = {first + inset, last - inset,
                     mix(places[i], places[i + 1], length > 0 ? (first - texels[i]) / length : 0),
                     mix(places[i], places[i + 1], length > 0 ? (last - texels[i]) / length : 1)};
    }
    return result;
}

// Relies on the corner order that `drawRegion` uses, and compares exactly. A mirrored box passes,
// a turned one does not, even by a quarter.
bool isUpright(const std::array<Renderer::Corner, 4>& corners)
{
    const auto& [a, b, c, d] = corners;
    return a.position.y == b.position.y && b.position.x == c.position.x && c.position.y == d.position.y &&
           d.position.x == a.position.x;
}

} // namespace

void Renderer::drawPicture(const SpriteFrame& picture, const Transform& toWorld, const Rect& box,
                           const PictureStyle& style)
{
    const Slice& slice = style.slice;
    if (slice.left + slice.top + slice.right + slice.bottom > 0)
        return drawSliced(picture, toWorld, box, style);

    const Rect frame = picture.rect();
    const bool wholePictureCounts = m_maskPass != MaskPass::None && m_threshold >= 1;
    // The ink bounds belong to the texture, of which the frame may be just a part, hence the
    // overlap. While a mask with a threshold of 1 or more is drawn, blank texels count as well, so
    // the frame stays whole.
    const Rect source = wholePictureCounts ? frame : overlap(frame, picture.texture()->inkBounds());
    if (source.width <= 0 || source.height <= 0)
        return;
    const Size size = picture.size();
    // Measured in the untrimmed picture, so that trimmed and cropped pieces stay in place when
    // flipped. If 40 texels begin 15 from the left of a picture 100 wide, flipping puts them 45
    // from the left.
    const Vec2 fromTopLeft = picture.trim() + source.origin() - frame.origin();
    const float left = style.flipX ? size.width - fromTopLeft.x - source.width : fromTopLeft.x;
    const float bottom = style.flipY ? fromTopLeft.y : size.height - fromTopLeft.y - source.height;
    const Transform toBox{box.width / size.width, 0, 0, box.height / size.height, box.x, box.y};
    drawRegion(*picture.texture(), source, toWorld, toBox.apply(Rect{{left, bottom}, source.size()}), style);
}

void Renderer::drawSliced(const SpriteFrame& picture, const Transform& toWorld, const Rect& box,
                          const PictureStyle& style)
{
    const Slice& slice = style.slice;
    const Rect frame = picture.rect();
    // Where the untrimmed picture would lie in the texture, since borders are measured from its
    // edges. It may reach past the frame; `stretches` keeps the texels within it.
    const Rect whole{frame.origin() - picture.trim(), picture.size()};
    const auto columns = stretches(cuts(whole.x, whole.width, slice.left, slice.right),
                                   cuts(box.x, box.width, slice.left, slice.right), frame.x, frame.right());
    // Rows run downwards like the texels, so their places are depths below the box's top, which
    // `place` turns back into heights.
    const auto rows = stretches(cuts(whole.y, whole.height, slice.top, slice.bottom),
                                cuts(0, box.height, slice.top, slice.bottom), frame.y, frame.top());
    const auto place = [&](float x, float depth) { return toWorld.apply(Vec2{x, box.top() - depth}); };

    for (const Stretch& row : rows) {
        for (const Stretch& column : columns) {
            if (row.from == row.to || column.from == column.to)
                continue;
            drawQuad(*picture.texture(),
                     {Corner{place(column.from, row.to), {column.firstTexel, row.lastTexel}},
                      Corner{place(column.to, row.to), {column.lastTexel, row.lastTexel}},
                      Corner{place(column.to, row.from), {column.lastTexel, row.firstTexel}},
                      Corner{place(column.from, row.from), {column.firstTexel, row.firstTexel}}},
                     style);
        }
    }
}

void Renderer::drawRegion(Texture& texture, const Rect& source, const Transform& toWorld, const Rect& box,
                          const PictureStyle& style)
{
    // Flipping swaps texels and leaves the positions alone, so the corner order that `isUpright`
    // relies on holds.
    const auto [left, right] = style.flipX ? std::pair(source.right(), source.x) : std::pair(source.x, source.right());
    const auto [top, bottom] = style.flipY ? std::pair(source.top(), source.y) : std::pair(source.y, source.top());
    drawQuad(texture,
             {Corner{toWorld.apply(box.origin()), {left, bottom}},
              Corner{toWorld.apply(Vec2{box.right(), box.y}), {right, bottom}},
              Corner{toWorld.apply(Vec2{box.right(), box.top()}), {right, top}},
              Corner{toWorld.apply(Vec2{box.x, box.top()}), {left, top}}},
             style);
}

void Renderer::fillRect(const Transform& toWorld, const Rect& box, Color color)
{
    drawRegion(*m_white, {0, 0, 1, 1}, toWorld, box, {.color = color});
}

// Pushes a clip that `endReaching` pops, so clips pushed in between must be popped before it.
// Pairs do not nest: the inner end clears the edges for the outer one too.
void Renderer::beginReaching(Edges edges)
{
    m_reaching = edges;
    m_clips.push_back(m_windowArea);
}

void Renderer::endReaching()
{
    m_reaching = {};
    m_clips.pop_back();
}

void Renderer::drawReaching(Texture& texture, const std::array<Corner, 4>& corners, const PictureStyle& style)
{
    // Cleared while the pieces are drawn, since `drawQuad` would otherwise send each of them back
    // here without end. It is restored last.
    const Edges edges = std::exchange(m_reaching, {});
    drawQuad(texture, corners, style);
    const Rect box = boundsOf(corners);
    const Rect design{{}, m_designSize};
    const Rect& window = m_windowArea;
    // Each corner's texel, half a texel in from the border so that smoothing takes nothing from beside it.
    const auto texelAt = [&](bool right, bool top) {
        // Finds a corner by where it lies and not by its index, so a mirrored box also goes on
        // with the texels that are really at its border.
        const auto at = [&](bool r, bool t) {
            return std::ranges::find_if(corners,
                                        [&](const Corner& corner) {
                                            return (corner.position.x == box.right()) == r &&
                                                   (corner.position.y == box.top()) == t;
                                        })
                ->texel;
        };
        const Vec2 texel = at(right, top);
        const Vec2 across = at(!right, !top) - texel;
        // If the texel is 100 and the one across is 0, the difference of -100 is clamped to -0.5,
        // giving 99.5.
        return texel + Vec2{std::clamp(across.x, -0.5f, 0.5f), std::clamp(across.y, -0.5f, 0.5f)};
    };
    // The box split into three columns and three rows, the outer ones only where the box reaches the design's edge.
    const std::array<float, 4> xs{
        edges.left && box.x <= design.x + 0.5f ? std::min(window.x, box.x) : box.x, box.x, box.right(),
        edges.right && box.right() >= design.right() - 0.5f ? std::max(window.right(), box.right()) : box.right()};
    // With a design of 0 to 600 in a window of -40 to 640, a box from 0 to 300 gives -40, 0, 300,
    // 300 if both edges are asked for. The last row is empty and gets skipped below.
    const std::array<float, 4> ys{
        edges.bottom && box.y <= design.y + 0.5f ? std::min(window.y, box.y) : box.y, box.y, box.top(),
        edges.top && box.top() >= design.top() - 0.5f ? std::max(window.top(), box.top()) : box.top()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The middle piece is the quad already drawn above.
            if ((row == 1 && column == 1) || xs[column] == xs[column + 1] || ys[row] == ys[row + 1])
                continue;
            // Along an outer stretch the border texels go on unchanged.
            const auto texel = [&](int x, int y) {
                const bool right = column == 2 || (column == 1 && x == 1);
                const bool top = row == 2 || (row == 1 && y == 1);
                return texelAt(right, top);
            };
            drawQuad(texture,
                     {Corner{{xs[column], ys[row]}, texel(0, 0)}, Corner{{xs[column + 1], ys[row]}, texel(1, 0)},
                      Corner{{xs[column + 1], ys[row + 1]}, texel(1, 1)},
                      Corner{{xs[column], ys[row + 1]}, texel(0, 1)}},
                     style);
        }
    }
    m_reaching = edges;
}

void Renderer::drawQuad(Texture& texture, const std::array<Corner, 4>& corners, const PictureStyle& style)
{
    if (m_reaching.any() && isUpright(corners))
        return drawReaching(texture, corners, style);
    const bool isMask = m_maskPass != MaskPass::None;
    const Rect shown = overlap(boundsOf(corners), clipRect());
    // A transparent colour still shapes a mask, so it is dropped only outside a mask pass. The
    // negated test also drops sizes that are NaN.
    if (!(shown.width > 0 && shown.height > 0) || (style.color.a == 0 && !isMask))
        return;

    const bool isOpaque = texture.isOpaque() && style.color.a == 255 && style.blend == Blend::Normal && !style.shader;
    if (isMask) {
        m_maskBounds = joined(m_maskBounds.value_or(shown), shown);
    } else if (isOpaque && isUpright(corners) && m_maskDepth == 0 && shown == m_windowArea) {
        // Nothing that has been drawn so far will be seen.
        m_batches.clear();
        // Both lists go together, as quads refer to batches by index. Under a mask this would be
        // wrong: the quad might cover only part of the window, and the mask's own quads would be
        // lost.
        m_quads.clear();
    }

    // A mask pass overrides the style's shader, and a shader of its own overrides grey.
    ShaderState* uniforms = isMask ? nullptr : style.shader;
    ShaderProgram* program = uniforms     ? &uniforms->program()
                             : isMask     ? m_mask.get()
                             : style.grey ? m_grey.get()
                                          : m_plain.get();
    // Textures that share a page yield equal states and can join one batch. Their texels must
    // therefore be shifted to their place on the page and divided by the page's size.
    Texture& page = texture.page();
    const State state{&page, program, uniforms, !isOpaque, clipRect(), m_maskDepth, m_maskPass, m_threshold};

    // With premultiplied colours, light that covers nothing is added, and so needs no draw call of its own.
    const Color premultiplied = Image::premultiplied(style.color);
    const Color color = style.blend == Blend::Additive ? premultiplied.withAlpha(0) : premultiplied;
    const auto vertex = [color, place = texture.placeOnPage(), size = page.size()](const Corner& corner) {
        const Vec2 texel = corner.texel + place;
        return Vertex{corner.position, {texel.x / size.width, texel.y / size.height}, color};
    };
    m_quads.push_back(
        {batchFor(state, shown), {vertex(corners[0]), vertex(corners[1]), vertex(corners[2]), vertex(corners[3])}});
}

// A quad may be drawn ahead of its turn as long as it touches nothing that it overtakes.
std::size_t Renderer::batchFor(const State& state, const Rect& bounds)
{
    // With 40 batches the search covers 39 down to 8; with 5, all of them.
    const std::size_t oldest = m_batches.size() - std::min(m_batches.size(), kBatchReach);
    for (std::size_t index = m_batches.size(); index-- > oldest;) {
        Batch& batch = m_batches[index];
        // Tested before the overlap, because a quad that joins a batch is drawn after the quads
        // already in it and may cover them. Touching any other batch ends the search, since
        // passing it would swap the two.
        if (batch.state == state) {
            batch.bounds = joined(batch.bounds, bounds);
            return index;
        }
        if (batch.bounds.intersects(bounds))
            break;
    }
    // The state holds a bare pointer, so the batch keeps its own reference to the page in case its
    // other owners let go before the output.
    m_batches.push_back({state, state.texture, bounds});
    return m_batches.size() - 1;
}

void Renderer::pushClipRect(const Rect& worldBox)
{
    m_clips.push_back(overlap(worldBox, clipRect()));
}

void Renderer::popClipRect()
{
    m_clips.pop_back();
}

void Renderer::fillMask(const Rect& worldBox, MaskPass pass)
{
    // With the pass set, `drawQuad` picks the mask program. The window clip lets the fill reach
    // pixels outside the current clip.
    m_maskPass = pass;
    pushWindowClip();
    fillRect({}, worldBox, kWhite);
    popClipRect();
    m_maskPass = MaskPass::None;
}

// The stencil buffer holds, for each pixel, how many of the nested masks let it through.
void Renderer::drawMasked(const std::function<void()>& drawMask, const std::function<void()>& drawContent,
                          float threshold, bool inverted)
{
    // A mask met while another one is being drawn is ignored, and its content becomes part of the
    // outer shape.
    if (m_maskPass != MaskPass::None)
        return drawContent();
    // An inverted mask lets content through everywhere but where the mask draws, out to the window's edges: a
    // dimmer that reaches them keeps its hole and darkens the bars too.
    const Rect open = inverted ? m_windowArea : Rect{};
    // Raises the whole window from depth 0 to 1, say; the mask then lowers its own pixels to 0,
    // and content shows where 1 is left. The depth goes up before the mask is drawn here, but
    // after it for a plain mask, whose quads must carry the outer depth.
    if (inverted) {
        fillMask(open, MaskPass::Raise);
        ++m_maskDepth;
    }
    // Must follow the fill above, which records bounds too.
    m_maskBounds.reset();
    m_maskPass = inverted ? MaskPass::Lower : MaskPass::Raise;
    m_threshold = threshold;
    drawMask();
    m_maskPass = MaskPass::None;
    m_threshold = 1;
    if (!inverted)
        ++m_maskDepth;

    // A plain mask that drew nothing leaves an empty box, and clipping to it hides all the
    // content.
    const Rect raised = inverted ? open : m_maskBounds.value_or(Rect{});
    pushClipRect(inverted ? clipRect() : raised);
    drawContent();
    popClipRect();
    --m_maskDepth;
    // Runs at the outer depth again, so that the next mask does not find pixels still raised by
    // this one. The extra unit on each side covers pixels that the mask's edge only partly
    // touches.
    fillMask({raised.x - 1, raised.y - 1, raised.width + 2, raised.height + 2}, MaskPass::Restore);
}

} // namespace engine
