// Owning wrappers over the few kinds of OpenGL object that the renderer uses.
#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

#include "host/math.h"
#include "host/render/rgba.h"

namespace host::gl {

template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { generate(1, &name_); }
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    /// The name that was here is released with `other`.
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Name() { release(1, &name_); }
    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    /// `defines` goes before both shaders.
    Program(std::string_view defines, std::string_view vertex_shader, std::string_view fragment_shader);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(program_); }

    void use() const { glUseProgram(program_); }
    /// The program must be in use.
    void set(const char* uniform, Vec2 value) const {
        glUniform2fv(glGetUniformLocation(program_, uniform), 1, &value.x);
    }
    void set(const char* uniform, Vec4 value) const {
        glUniform4fv(glGetUniformLocation(program_, uniform), 1, &value.x);
    }
    void set(const char* uniform, const Mat4& value) const {
        glUniformMatrix4fv(glGetUniformLocation(program_, uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLuint program_;
};

inline void switch_to(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// Feeds a shader input from the bound buffer: floats, or bytes that stand for 0..1.
void attribute(GLuint location, GLint count, GLenum type, GLsizei stride, size_t offset);

inline Vec4 as_vector(Rgba colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

}  // namespace host::gl
