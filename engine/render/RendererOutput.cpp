/*
 * Turns the batches and quads gathered during a frame into OpenGL ES calls. beginFrame copies the
 * view's measures, which endFrame uses later to clear the window, lay out the vertices and draw
 * batch after batch. For a batch the program is put in use first, then come texture, blending,
 * scissor and stencil, because uniforms go into whichever program is in use. endFrame empties the
 * batch and quad lists, so the next frame starts afresh.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/View.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

ShaderProgram* programWith(std::string_view body)
{
    return ShaderProgram::create(R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float u_threshold;
void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
)" + std::string(body) + "\n}");
}

void setEnabled(GLenum feature, bool enabled)
{
    enabled ? glEnable(feature) : glDisable(feature);
}

int whole(float pixels)
{
    return static_cast<int>(std::lround(pixels));
}

} // namespace

Renderer::Renderer()
    : m_plain(programWith("gl_FragColor = texel * v_color;")),
      m_grey(programWith("gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a) * v_color;")),
      m_mask(programWith("if (texel.a <= u_threshold) discard; gl_FragColor = texel;"))
{
    Image white(1, 1);
    white.set(0, 0, kWhite);
    m_white = Texture::create(white);
    glGenBuffers(1, &m_vertexBuffer);
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &m_vertexBuffer);
}

void Renderer::beginFrame(const View& view)
{
    m_viewport = view.viewport();
    m_designSize = view.designSize();
    m_frameSize = view.frameSize();
    m_windowArea = view.windowArea();
    m_clips.assign(1, {{}, m_designSize});
}

void Renderer::endFrame()
{
    const bool usesMasks =
        std::ranges::any_of(m_batches, [](const Batch& batch) { return batch.state.maskPass != MaskPass::None; });
    // glClear obeys the scissor box and the colour mask, and the last batch of the frame before
    // may have left both set.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | (usesMasks ? GL_STENCIL_BUFFER_BIT : 0));
    // The whole window, so that backdrops can reach into the bars; the design area is a scissor box.
    glViewport(0, 0, whole(m_frameSize.width), whole(m_frameSize.height));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    uploadVertices();

    const ShaderProgram* inUse = nullptr;
    for (const Batch& batch : m_batches) {
        // The exchange notes the new program and yields the old one, so a run of batches with the
        // same program switches once.
        if (const ShaderProgram* program = batch.state.program; std::exchange(inUse, program) != program) {
            glUseProgram(program->handle());
            glUniform4f(glGetUniformLocation(program->handle(), "u_windowArea"), m_windowArea.x, m_windowArea.y,
                        m_windowArea.width, m_windowArea.height);
        }
        apply(batch.state);
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }
    m_drawCalls = static_cast<int>(m_batches.size());
    m_batches.clear();
    m_quads.clear();
}

/// Batch by batch, each in the order in which its quads came.
void Renderer::uploadVertices()
{
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    // A counting sort. Two batches of 2 and 1 quads first count 12 and 6 vertices; the next loop
    // makes their starts 0 and 12 and sets the counts back to 0; the last loop raises the counts
    // again as write positions, ending at 12 and 6.
    for (const Quad& quad : m_quads)
        m_batches[quad.batch].vertexCount += std::ssize(kTriangles);
    for (int next = 0; Batch & batch : m_batches)
        batch.firstVertex = std::exchange(next, next + std::exchange(batch.vertexCount, 0));
    m_vertices.resize(m_quads.size() * kTriangles.size());
    for (const Quad& quad : m_quads) {
        Batch& batch = m_batches[quad.batch];
        for (const int corner : kTriangles)
            m_vertices[batch.firstVertex + batch.vertexCount++] = quad.corners[corner];
    }

    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, m_vertices.size() * sizeof(Vertex), m_vertices.data(), GL_STREAM_DRAW);
    const auto describe = [](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Types other than float are normalised, so a colour byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void Renderer::apply(const State& state) const
{
    glBindTexture(GL_TEXTURE_2D, state.texture->handle());
    setEnabled(GL_BLEND, state.blends);
    if (state.uniforms)
        state.uniforms->upload();

    const Transform toPixels{m_viewport.width / m_designSize.width,
                             0,
                             0,
                             m_viewport.height / m_designSize.height,
                             m_viewport.x,
                             m_viewport.y};
    const Rect clip = toPixels.apply(state.clip);
    setEnabled(GL_SCISSOR_TEST, state.clip != m_windowArea);
    // The edges are rounded, not the width: 10.4 to 20.6 becomes 10 to 21, and a neighbour that
    // starts at 20.6 starts at 21 too, with neither gap nor overlap.
    glScissor(whole(clip.x), whole(clip.y), whole(clip.right()) - whole(clip.x), whole(clip.top()) - whole(clip.y));
    applyMask(state);
}

void Renderer::applyMask(const State& state) const
{
    const bool isMask = state.maskPass != MaskPass::None;
    setEnabled(GL_STENCIL_TEST, isMask || state.maskDepth > 0);
    glColorMask(!isMask, !isMask, !isMask, !isMask);
    // No alpha is at or below -1, so a threshold of 1 or more keeps the whole quad.
    if (isMask)
        glUniform1f(glGetUniformLocation(m_mask->handle(), "u_threshold"), state.threshold >= 1 ? -1 : state.threshold);

    // Indexed by MaskPass, so the order must follow that enum.
    constexpr std::array<GLenum, 4> kChangeByPass{GL_KEEP, GL_INCR, GL_DECR, GL_REPLACE};
    // GL_EQUAL passes pixels whose stencil holds maskDepth: at depth 0 the GL_INCR pass turns 0
    // into 1, and a second quad over the same pixel no longer matches, so it counts once. Restore
    // instead takes the pixels above maskDepth and sets them back to it.
    glStencilFunc(state.maskPass == MaskPass::Restore ? GL_LESS : GL_EQUAL, state.maskDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, kChangeByPass[static_cast<int>(state.maskPass)]);
}

Image Renderer::readPixels(const Rect& area)
{
    Image image(whole(area.width), whole(area.height));
    glReadPixels(whole(area.x), whole(area.y), image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 image.row(0).data());
    // GL hands over the bottom row first, so the rows are swapped end for end. With an odd height
    // the middle row stays put.
    for (int y = 0; y < image.height() / 2; ++y)
        std::ranges::swap_ranges(image.row(y), image.row(image.height() - 1 - y));
    return image;
}

} // namespace engine
