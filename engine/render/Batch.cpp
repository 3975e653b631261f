#include "engine/render/Batch.h"

#include "engine/core/Log.h"

#include <array>
#include <cstddef>

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr const char* kVertexShader = R"(
    uniform vec2 pointSize;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * pointSize - 1.0, 0.0, 1.0);
        texel = uv;
        tint = color;
    }
)";

constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    uniform float threshold;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        gl_FragColor = texture2D(picture, texel) * tint;
        #ifdef ALPHA_TEST
        if (gl_FragColor.a <= threshold) discard;
        #endif
    }
)";

void attachShader(GLuint program, GLenum kind, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const std::array parts{defines, source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint makeProgram(const char* defines) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, defines, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, defines, kFragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) {
        return program;
    }
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    log::error("Cannot build the shaders: {}", reason.data());
    glDeleteProgram(program);
    return 0;
}

void describe(Attribute attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Batch::Vertex),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

Batch::Batch() : m_plain(makeProgram("")), m_alphaTested(makeProgram("#define ALPHA_TEST\n")) {
    glGenBuffers(1, &m_buffer);
}

Batch::~Batch() {
    glDeleteBuffers(1, &m_buffer);
    glDeleteProgram(m_plain);
    glDeleteProgram(m_alphaTested);
}

void Batch::begin(Size world) {
    m_drawCalls = m_triangles = 0;
    for (const GLuint program : {m_alphaTested, m_plain}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "pointSize"), 2 / world.width, 2 / world.height);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Batch::use(GLuint texture, bool blends) {
    if (texture != m_texture || blends != m_blends) {
        flush();
        m_texture = texture;
        m_blends = blends;
    }
}

void Batch::add(const Vertex& a, const Vertex& b, const Vertex& c) {
    m_vertices.push_back(a);
    m_vertices.push_back(b);
    m_vertices.push_back(c);
}

void Batch::setAlphaTest(std::optional<float> threshold) {
    flush();
    glUseProgram(threshold ? m_alphaTested : m_plain);
    if (threshold) {
        glUniform1f(glGetUniformLocation(m_alphaTested, "threshold"), *threshold);
    }
}

void Batch::flush() {
    if (m_vertices.empty()) {
        return;
    }
    if (m_blends) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    const auto count = static_cast<GLsizei>(m_vertices.size());
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glBufferData(GL_ARRAY_BUFFER, count * GLsizeiptr{sizeof(Vertex)}, m_vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, count);
    ++m_drawCalls;
    m_triangles += count / 3;
    m_vertices.clear();
}

} // namespace engine
