/*
 * Builds shader programs and keeps their linked binaries on disk. The constructor first tries the
 * stored binary and compiles from source if there is none or the driver refuses it, then saves the
 * result for the next run. Loading and saving must agree on the key and on the file's layout.
 */
#include "host/render/gl.h"

#include <fmt/core.h>

#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "host/device/assets.h"

namespace host::gl {

namespace {

namespace fs = std::filesystem;

// The name is only a hash of the key, so two keys could share a file. load_binary therefore
// compares the whole key stored inside.
fs::path binary_file(const std::string& key) {
    return cache_folder() / "programs" / fmt::format("{:016x}", std::hash<std::string>{}(key));
}

/// A file holds the key, the binary's format and the binary.
bool load_binary(GLuint program, const std::string& key) {
    std::ifstream file{binary_file(key), std::ios::binary};
    const std::string bytes{std::istreambuf_iterator<char>{file}, {}};
    GLenum format = 0;
    // A file that cannot be opened reads as empty and ends here too. At least one byte must follow
    // the key and the format, or there is no binary to index.
    if (bytes.size() <= key.size() + sizeof format || bytes.compare(0, key.size(), key) != 0)
        return false;
    std::memcpy(&format, &bytes[key.size()], sizeof format);
    const size_t binary = key.size() + sizeof format;
    glProgramBinary(program, format, &bytes[binary], static_cast<GLsizei>(bytes.size() - binary));
    // The driver may refuse a binary, for instance one of a format it no longer takes. The same
    // program object can then still be linked from source.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

void save_binary(GLuint program, const std::string& key) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    std::string binary(std::max(length, 0), '\0');
    GLenum format = 0;
    glGetProgramBinary(program, length, &length, &format, binary.data());
    // With no binary to be had or no folder to put it in, nothing is stored, and the program is
    // used as it is.
    if (length <= 0 || cache_folder().empty())
        return;

    write_whole(binary_file(key), {key,
                                   {reinterpret_cast<const char*>(&format), sizeof format},
                                   {binary.data(), static_cast<size_t>(length)}});
}

}  // namespace

Program::Program(std::string_view defines, std::string_view vertex_shader, std::string_view fragment_shader)
    : program_(glCreateProgram()) {
    // Linking the first program of a run costs the driver some 10 ms, so linked programs are kept on disk.
    const std::string key = fmt::format(
        "{}\n{}\n{}\n{}\n{}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
        reinterpret_cast<const char*>(glGetString(GL_VERSION)), defines, vertex_shader, fragment_shader);
    if (load_binary(program_, key))
        return;
    for (const auto& [kind, body] :
         {std::pair{GL_VERTEX_SHADER, vertex_shader}, {GL_FRAGMENT_SHADER, fragment_shader}}) {
        // The version line has to come first in the source, so the defines go after it.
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
        // The shader is only marked here: it lives on while it is attached to the program, and
        // goes with it.
        glDeleteShader(shader);
    }
    // The hint takes effect at the next link, so it must come before it.
    glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program_);
    save_binary(program_, key);
}

void attribute(GLuint location, GLint count, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a byte of 255 arrives as 1.0. The call records the
    // buffer and vertex array bound at this moment, so both must be bound beforehand.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride,
                          reinterpret_cast<const void*>(offset));
}

}  // namespace host::gl
