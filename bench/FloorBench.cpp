// The floor the game's drawing is measured against: a bare SDL2 + OpenGL 3.3 core program, linked to
// nothing of the engine, that opens the game's window and replays one drawn frame of a played scene
// as `frame_bench --dump-floor-scene` wrote it (bench/FloorScene.h): the same textures in the same
// texel formats, the same triangles, the same draws in the game's order with the same blending,
// depth test and writes, culling, front face and polygon offset, so it covers the same pixels the
// same way. What it leaves out is what a frame need not do: it merges the game's consecutive draws
// that share a state, sets only the state that changes, works every corner's position, normal and
// colour out beforehand (no instancing, no per-object uniforms), needs no scissor (the UI's triangles
// come cut to their clip rectangles) and uploads nothing per frame. Its fragment shaders do only the
// sums of the game's for each draw: the lit colour, a texel, or a one-byte coverage texel for alpha
// (glyphs, and the shadows' and round particles' falloff, which the game works out per pixel).
//
//   floor_bench --frames N FILE   draws N frames and prints the mean and median time of a drawn frame
//                                 and the CPU time of all the process's threads per frame
//   floor_bench --open-close FILE SDL start, window, context, shaders, first frame, teardown, timed
//   floor_bench --picture OUT FILE draws one frame and writes it to OUT as a binary PPM, to look at
//
// Both print "name value" lines and the process's peak memory (VmHWM).
#include <SDL.h>

// Core entry points straight from the system libGL, as the engine takes them.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "FloorScene.h"

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vNormal = aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * aPosition;
}
)";

constexpr const char* kFragmentHead = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec3 uLight[3];
uniform sampler2D uTexture;
out vec4 fragColor;
vec4 Lit(vec4 base) {
    float diffuse = max(dot(normalize(vNormal), -uLight[0]), 0.0);
    return vec4(base.rgb * (uLight[2] + uLight[1] * diffuse), base.a);
}
)";

// In the order of floor_scene::Program.
constexpr std::array<const char*, floor_scene::kProgramCount> kFragmentBodies = {
    "void main() { fragColor = Lit(vColor); }\n",
    "void main() { fragColor = Lit(vColor * texture(uTexture, vUv)); }\n",
    "void main() { fragColor = vColor; }\n",
    "void main() { fragColor = vColor * texture(uTexture, vUv); }\n",
    "void main() { fragColor = vColor * vec4(1.0, 1.0, 1.0, texture(uTexture, vUv).r); }\n",
};

constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

GLuint Compile(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        std::fprintf(stderr, "floor_bench: shader: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Consecutive draws of one state merged into one.
std::vector<floor_scene::Draw> Merged(const std::vector<floor_scene::Draw>& draws) {
    std::vector<floor_scene::Draw> merged;
    for (const floor_scene::Draw& draw : draws) {
        if (draw.count == 0) {
            continue;
        }
        if (!merged.empty() && merged.back().SameState(draw) &&
            merged.back().first + merged.back().count == draw.first) {
            merged.back().count += draw.count;
        } else {
            merged.push_back(draw);
        }
    }
    return merged;
}

// The window, context, programs, textures and the one buffer the floor needs.
class Floor {
public:
    bool Open(floor_scene::Scene& scene) {
        _width = scene.size[0];
        _height = scene.size[1];
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "floor_bench: %s\n", SDL_GetError());
            return false;
        }
        // The attributes and flags of the game's window.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        _window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _width, _height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        _context = _window != nullptr ? SDL_GL_CreateContext(_window) : nullptr;
        if (_context == nullptr) {
            std::fprintf(stderr, "floor_bench: %s\n", SDL_GetError());
            return false;
        }
        SDL_GL_SetSwapInterval(0);
        for (size_t i = 0; i < kFragmentBodies.size(); ++i) {
            _programs[i] = Link(std::string(kFragmentHead) + kFragmentBodies[i]);
            if (_programs[i] == 0) {
                return false;
            }
            glUseProgram(_programs[i]);
            glUniform3fv(glGetUniformLocation(_programs[i], "uLight"), 3, scene.light);
            glUniform1i(glGetUniformLocation(_programs[i], "uTexture"), 0);
            _viewProjection[i] = glGetUniformLocation(_programs[i], "uViewProjection");
        }
        std::copy(std::begin(scene.viewProjection), std::end(scene.viewProjection), _sceneViewProjection);
        for (floor_scene::Texture& texture : scene.textures) {
            _textures.push_back(Upload(texture));
            // Its bytes are on the GPU now.
            std::vector<unsigned char>().swap(texture.texels);
        }
        UploadVertices(scene.vertices);
        std::vector<float>().swap(scene.vertices);
        _draws = Merged(scene.draws);
        std::copy(std::begin(scene.clear), std::end(scene.clear), _clear);
        glViewport(0, 0, _width, _height);
        return true;
    }

    // One frame, waited for so the software rasteriser has really drawn it.
    void Frame() {
        DrawFrame();
        glFinish();
        SDL_GL_SwapWindow(_window);
    }

    void DrawFrame() {
        glClearColor(_clear[0], _clear[1], _clear[2], _clear[3]);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBindVertexArray(_vertexArray);
        // Nothing is known to be set at the start of a frame: the first draw sets all of it.
        const floor_scene::Draw* last = nullptr;
        for (const floor_scene::Draw& draw : _draws) {
            Apply(draw, last);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(draw.first), static_cast<GLsizei>(draw.count));
            last = &draw;
        }
    }

    size_t drawCount() const { return _draws.size(); }

    // A frame drawn and read back before it is shown, top row first, as a binary PPM.
    bool WritePicture(const char* file) {
        DrawFrame();
        std::vector<unsigned char> rgb(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, _width, _height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        std::ofstream out(file, std::ios::binary);
        out << "P6\n" << _width << " " << _height << "\n255\n";
        const size_t row = static_cast<size_t>(_width) * 3;
        for (int y = _height - 1; y >= 0; --y) {
            out.write(reinterpret_cast<const char*>(rgb.data() + static_cast<size_t>(y) * row),
                      static_cast<std::streamsize>(row));
        }
        return static_cast<bool>(out);
    }

    void Close() {
        if (_context != nullptr) {
            if (!_textures.empty()) {
                glDeleteTextures(static_cast<GLsizei>(_textures.size()), _textures.data());
            }
            glDeleteBuffers(1, &_vertexBuffer);
            glDeleteVertexArrays(1, &_vertexArray);
            for (const GLuint program : _programs) {
                glDeleteProgram(program);
            }
            SDL_GL_DeleteContext(_context);
            _context = nullptr;
        }
        if (_window != nullptr) {
            SDL_DestroyWindow(_window);
            _window = nullptr;
        }
        SDL_Quit();
    }

private:
    static void Set(GLenum capability, int32_t on) { on != 0 ? glEnable(capability) : glDisable(capability); }

    // Sends what differs from the last draw's state.
    void Apply(const floor_scene::Draw& d, const floor_scene::Draw* last) {
        const auto changed = [&](auto member) { return last == nullptr || d.*member != last->*member; };
        if (changed(&floor_scene::Draw::program)) {
            glUseProgram(_programs[static_cast<size_t>(d.program)]);
        }
        const size_t program = static_cast<size_t>(d.program);
        if (_clipSent[program] != d.clip) {
            glUniformMatrix4fv(_viewProjection[program], 1, GL_FALSE,
                               d.clip != 0 ? kIdentity : _sceneViewProjection);
            _clipSent[program] = d.clip;
        }
        if (changed(&floor_scene::Draw::texture) && d.texture >= 0) {
            glBindTexture(GL_TEXTURE_2D, _textures[static_cast<size_t>(d.texture)]);
        }
        if (changed(&floor_scene::Draw::blend)) {
            Set(GL_BLEND, d.blend);
        }
        if (last == nullptr || std::memcmp(d.blendFunc, last->blendFunc, sizeof(d.blendFunc)) != 0) {
            glBlendFuncSeparate(static_cast<GLenum>(d.blendFunc[0]), static_cast<GLenum>(d.blendFunc[1]),
                                static_cast<GLenum>(d.blendFunc[2]), static_cast<GLenum>(d.blendFunc[3]));
        }
        if (changed(&floor_scene::Draw::depthTest)) {
            Set(GL_DEPTH_TEST, d.depthTest);
        }
        if (changed(&floor_scene::Draw::depthWrite)) {
            glDepthMask(d.depthWrite != 0 ? GL_TRUE : GL_FALSE);
        }
        if (changed(&floor_scene::Draw::depthFunc)) {
            glDepthFunc(static_cast<GLenum>(d.depthFunc));
        }
        if (changed(&floor_scene::Draw::cull)) {
            Set(GL_CULL_FACE, d.cull);
        }
        if (changed(&floor_scene::Draw::cullFace)) {
            glCullFace(static_cast<GLenum>(d.cullFace));
        }
        if (changed(&floor_scene::Draw::frontFace)) {
            glFrontFace(static_cast<GLenum>(d.frontFace));
        }
        if (changed(&floor_scene::Draw::polygonOffset)) {
            Set(GL_POLYGON_OFFSET_FILL, d.polygonOffset);
        }
        if (changed(&floor_scene::Draw::offsetFactor) || changed(&floor_scene::Draw::offsetUnits)) {
            glPolygonOffset(d.offsetFactor, d.offsetUnits);
        }
    }

    static GLuint Link(const std::string& fragmentSource) {
        const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
        const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
        if (vertex == 0 || fragment == 0) {
            return 0;
        }
        const GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return program;
    }

    // The texture in its own texel format, filtered as the game's.
    static GLuint Upload(const floor_scene::Texture& texture) {
        GLuint name = 0;
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const bool one = texture.channels == 1;
        glTexImage2D(GL_TEXTURE_2D, 0, one ? GL_R8 : GL_RGBA8, texture.width, texture.height, 0,
                     one ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.texels.data());
        if (texture.mipmapped != 0) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        texture.mipmapped != 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return name;
    }

    void UploadVertices(const std::vector<float>& vertices) {
        glGenVertexArrays(1, &_vertexArray);
        glBindVertexArray(_vertexArray);
        glGenBuffers(1, &_vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                     vertices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(floor_scene::kFloatsPerVertex * sizeof(float));
        const GLint sizes[] = {4, 3, 2, 4};
        size_t offset = 0;
        for (GLuint location = 0; location < 4; ++location) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, sizes[location], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset * sizeof(float)));
            offset += static_cast<size_t>(sizes[location]);
        }
    }

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    int _width = 540;
    int _height = 960;
    std::array<GLuint, floor_scene::kProgramCount> _programs{};
    std::array<GLint, floor_scene::kProgramCount> _viewProjection{};
    // Whether each program's matrix is the identity (clip-space corners); -1 before it is sent.
    std::array<int32_t, floor_scene::kProgramCount> _clipSent{-1, -1, -1, -1, -1};
    float _sceneViewProjection[16] = {};
    std::vector<GLuint> _textures;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    std::vector<floor_scene::Draw> _draws;
    float _clear[4] = {};
};

long PeakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// CPU time of every thread of the process (the rasteriser's too), in milliseconds.
double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const bool openClose = argc == 3 && std::strcmp(argv[1], "--open-close") == 0;
    const bool frames = argc == 4 && std::strcmp(argv[1], "--frames") == 0;
    const bool picture = argc == 4 && std::strcmp(argv[1], "--picture") == 0;
    if (!openClose && !frames && !picture) {
        std::fprintf(stderr,
                     "usage: floor_bench --frames N FILE | floor_bench --open-close FILE | "
                     "floor_bench --picture OUT FILE\n");
        return 2;
    }
    floor_scene::Scene scene;
    std::string error;
    if (!floor_scene::Read(argv[argc - 1], scene, error)) {
        std::fprintf(stderr,
                     "floor_bench: '%s' is not a scene written by frame_bench --dump-floor-scene: %s\n",
                     argv[argc - 1], error.c_str());
        return 1;
    }
    const size_t triangles = scene.vertices.size() / floor_scene::kFloatsPerVertex / 3;
    const size_t gameDraws = scene.draws.size();
    Floor floor;
    const auto start = std::chrono::steady_clock::now();
    if (!floor.Open(scene)) {
        floor.Close();
        return 1;
    }
    if (picture) {
        const bool written = floor.WritePicture(argv[2]);
        floor.Close();
        if (!written) {
            std::fprintf(stderr, "floor_bench: cannot write '%s'\n", argv[2]);
            return 1;
        }
    } else if (openClose) {
        floor.Frame();
        floor.Close();
        std::printf("floor_open_close_ms %.2f\n", Milliseconds(std::chrono::steady_clock::now() - start));
    } else {
        const int count = std::max(1, std::atoi(argv[2]));
        // The first frames warm the driver's caches; they are not counted.
        for (int i = 0; i < 10; ++i) {
            floor.Frame();
        }
        std::vector<double> times;
        const auto first = std::chrono::steady_clock::now();
        const double cpuBefore = ProcessCpuMilliseconds();
        for (int i = 0; i < count; ++i) {
            const auto before = std::chrono::steady_clock::now();
            floor.Frame();
            times.push_back(Milliseconds(std::chrono::steady_clock::now() - before));
        }
        const double cpu = (ProcessCpuMilliseconds() - cpuBefore) / count;
        const double mean = Milliseconds(std::chrono::steady_clock::now() - first) / count;
        std::sort(times.begin(), times.end());
        std::printf("floor_triangles %zu\n", triangles);
        std::printf("floor_game_draws %zu\n", gameDraws);
        std::printf("floor_draws %zu\n", floor.drawCount());
        // The mean, as Google Benchmark reports the game's frames; the median beside it.
        std::printf("floor_frame_ms %.3f\n", mean);
        std::printf("floor_frame_median_ms %.3f\n", times[times.size() / 2]);
        std::printf("floor_frame_cpu_ms %.3f\n", cpu);
        floor.Close();
    }
    std::printf("floor_peak_kib %ld\n", PeakKiB());
    return 0;
}
