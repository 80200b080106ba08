#include "host/render/gl.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace host::gl {

Program::Program(std::string_view defines, std::string_view vertex_shader, std::string_view fragment_shader)
    : program_(glCreateProgram()) {
    for (const auto& [kind, body] :
         {std::pair{GL_VERTEX_SHADER, vertex_shader}, {GL_FRAGMENT_SHADER, fragment_shader}}) {
        const std::string source =
            fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        GLint compiled = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (!compiled) {
            std::array<char, 512> message{};
            glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
            throw std::runtime_error(fmt::format("a shader does not compile: {}", message.data()));
        }
        glAttachShader(program_, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program_);
}

void attribute(GLuint location, GLint count, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride,
                          reinterpret_cast<const void*>(offset));
}

}  // namespace host::gl
