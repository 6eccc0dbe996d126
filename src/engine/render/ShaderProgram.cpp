/*
 * Compiles two GLSL sources and links them into an OpenGL program. Zero means failure in both
 * functions, since OpenGL gives no shader or program that name, and a failing path deletes what it
 * had created, so the caller owns just the returned program.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/render/Gl.h"

namespace engine {

namespace {

unsigned Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    // GLSL wants the version line first, so it is passed as a separate string ahead of the source.
    const char* parts[] = {kGlslVersion, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

unsigned LinkShaderProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const unsigned vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vertex == 0) {
        return 0;
    }
    const unsigned fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here and goes when the program does, whether
    // or not the link succeeded.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        error = std::string("shader program: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace engine
