/*
 * Links fragment shaders with one shared vertex shader, and keeps programs by name and uniform
 * values by sprite. A ShaderState stores its values until upload writes them, which has to come
 * after the renderer has put the program in use. The attribute numbers are fixed here and must
 * match those the renderer feeds.
 */
#include "engine/render/Shader.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// Maps the window area to GL's range of -1 to 1: with x starting at -100 and a width of 1200, -100
// becomes -1, 500 becomes 0 and 1100 becomes 1.
constexpr std::string_view kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_windowArea;
varying vec2 v_texCoord;
varying vec4 v_color;
void main()
{
    gl_Position = vec4((a_position - u_windowArea.xy) / u_windowArea.zw * 2.0 - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

void attachStage(GLuint program, GLenum stage, std::string_view source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed because a string_view need not end in a null.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL keeps a shader while it is attached, so this merely marks it to go with the program.
    glDeleteShader(shader);
}

} // namespace

ShaderProgram* ShaderProgram::create(std::string_view fragmentSource)
{
    auto* program = make<ShaderProgram>();
    // Without a renderer no GL call is made: the program keeps handle 0 and still counts as
    // created.
    if (!Renderer::exists())
        return program;
    const GLuint handle = program->m_handle = glCreateProgram();
    attachStage(handle, GL_VERTEX_SHADER, kVertexSource);
    attachStage(handle, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect at linking, so they are bound before it.
    for (GLuint index = 0; const char* attribute : {"a_position", "a_texCoord", "a_color"})
        glBindAttribLocation(handle, index++, attribute);
    glLinkProgram(handle);

    GLint linked = GL_FALSE;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(handle, reason.size(), nullptr, reason.data());
    logError(std::string("a shader does not compile: ") + reason.data());
    return nullptr;
}

ShaderProgram::~ShaderProgram()
{
    if (m_handle != 0)
        glDeleteProgram(m_handle);
}

ShaderState* ShaderState::create(ShaderProgram* program)
{
    if (!program)
        return nullptr;
    auto* state = make<ShaderState>();
    state->m_program = program;
    return state;
}

void ShaderState::setUniform(std::string_view name, float value)
{
    m_uniforms[std::string(name)] = value;
}

void ShaderState::setUniform(std::string_view name, const std::array<float, 9>& matrix)
{
    m_uniforms[std::string(name)] = matrix;
}

void ShaderState::upload() const
{
    for (const auto& [name, value] : m_uniforms) {
        // A name the program lacks gives -1, which the glUniform calls silently ignore.
        const GLint location = glGetUniformLocation(m_program->handle(), name.c_str());
        if (const float* number = std::get_if<float>(&value))
            glUniform1f(location, *number);
        else
            glUniformMatrix3fv(location, 1, GL_FALSE, std::get<1>(value).data());
    }
}

ShaderProgram* ShaderCache::find(std::string_view name) const
{
    const auto found = m_programs.find(name);
    return found == m_programs.end() ? nullptr : found->second.get();
}

void ShaderCache::add(std::string_view name, ShaderProgram* program)
{
    // Replaces a program already under this name; states that hold the old one keep it.
    m_programs[std::string(name)] = program;
}

} // namespace engine
