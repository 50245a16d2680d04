#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Service.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A fragment shader on the standard vertex shader. It is given `v_texCoord`, `v_color` and `u_texture`; texels and
/// its output have premultiplied alpha.
class ShaderProgram : public Ref {
public:
    /// Null, and logged, if it does not compile.
    static ShaderProgram* create(std::string_view fragmentSource);
    ~ShaderProgram() override;

    unsigned handle() const { return m_handle; }

private:
    unsigned m_handle = 0;
};

/// A program with one sprite's values for its uniforms.
class ShaderState : public Ref {
public:
    static ShaderState* create(ShaderProgram* program);

    void setUniform(std::string_view name, float value);
    /// A 3 x 3 matrix, uploaded in the order stored.
    void setUniform(std::string_view name, const std::array<float, 9>& matrix);

    ShaderProgram& program() const { return *m_program; }
    /// Into the program, which must be in use.
    void upload() const;

private:
    RefPtr<ShaderProgram> m_program;
    std::map<std::string, std::variant<float, std::array<float, 9>>> m_uniforms;
};

class ShaderCache : public Service<ShaderCache> {
public:
    ShaderProgram* find(std::string_view name) const;
    void add(std::string_view name, ShaderProgram* program);

private:
    std::map<std::string, RefPtr<ShaderProgram>, std::less<>> m_programs;
};

inline ShaderCache& shaders()
{
    return ShaderCache::instance();
}

} // namespace engine
