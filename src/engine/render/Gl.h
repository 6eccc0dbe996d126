#pragma once

// The OpenGL entry points. The desktop has OpenGL 3.3 core from the system's libGL (glvnd exports
// every core function); the browser has WebGL 2, which is OpenGL ES 3.0. The engine keeps to what
// both have, and its shaders start with kGlslVersion.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
// ES fragment shaders need a default precision for floats.
inline constexpr const char* kGlslVersion = "#version 300 es\nprecision highp float;\n";
#else
inline constexpr const char* kGlslVersion = "#version 330 core\n";
#endif

}  // namespace engine
