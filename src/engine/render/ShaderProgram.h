#pragma once

#include <string>

namespace engine {

// Compiles and links a GLSL program from a vertex and a fragment source written within the OpenGL
// ES 3.0 subset, each put behind the build's version line. Returns the program's name, or 0 with
// the driver's message in `error` (which stage failed, or the link). Needs a current context.
unsigned LinkShaderProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

}  // namespace engine
