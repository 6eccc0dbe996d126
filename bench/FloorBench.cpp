// The floor the game's drawing is measured against: a bare SDL2 + OpenGL 3.3 core program, linked to
// nothing of the engine, that opens the game's 540 x 960 window and draws every triangle one drawn
// frame of the apartment puts on screen, as `frame_bench --dump-floor-scene` wrote them, with the least
// a program needs to cover the same pixels the same way:
// - the shapes, in world space with the game's colours, camera and light: one draw with one shader,
//   the same depth test, culling and per-pixel lighting, no blending;
// - the blob shadows and the HUD, already in clip space (the HUD cut to its clip rectangles, so no
//   scissor is needed): one shader that multiplies the vertex colour by one texture sample and the
//   game's alpha blending. The shadows go first, depth-tested without writing depth and pulled
//   towards the camera as the game's are; the HUD after, without the depth test. That is two draws
//   from one buffer for one blend state, as the depth state differs.
// Every blended pixel samples one RGBA8 texture the size of the largest the HUD samples, with
// linear filtering as the game's: opaque white, so the HUD shows as its shapes in their colours
// (text as the glyphs' boxes), and a soft disc in one corner that the shadows sample, exactly their
// falloff. The HUD pays the same per pixel as with the game's sprite sheet and glyphs, as a software
// rasteriser's cost does not depend on what the texels hold, and it blends every pixel however
// opaque. What the floor leaves out is only what a frame need not do: per-object state, a second
// texture and program, scissor changes, uploads.
//
//   floor_bench --frames N FILE   draws N frames and prints the mean and median time of a drawn frame
//                                 and the CPU time of all the process's threads per frame
//   floor_bench --open-close FILE SDL start, window, context, shader, first frame, teardown, timed
//   floor_bench --picture OUT FILE draws one frame and writes it to OUT as a binary PPM, to look at
//
// Both print "name value" lines and the process's peak memory (VmHWM).
#include <SDL.h>

// Core entry points straight from the system libGL, as the engine takes them.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// What frame_bench writes: a tag, 16 floats of view-projection, 4 of clear colour, 9 of light
// (direction, colour, ambient); the lit vertex count and per vertex position, normal and colour; the
// shadow and HUD vertex counts and per vertex clip position, texture coordinates and colour; the HUD
// texture's width and height.
struct FloorScene {
    float viewProjection[16] = {};
    float clear[4] = {};
    float light[9] = {};
    std::vector<float> lit;
    uint32_t shadowVertices = 0;
    uint32_t hudVertices = 0;
    std::vector<float> blended;
    int32_t texture[2] = {};
};
constexpr int kFloatsPerVertex = 10;
constexpr uint32_t kMostVertices = 10'000'000;
constexpr char kTag[8] = {'C', 'L', 'F', 'L', 'O', 'O', 'R', '2'};

bool ReadFloats(std::ifstream& in, uint32_t vertices, std::vector<float>& to) {
    to.resize(static_cast<size_t>(vertices) * kFloatsPerVertex);
    in.read(reinterpret_cast<char*>(to.data()), static_cast<std::streamsize>(to.size() * sizeof(float)));
    return static_cast<bool>(in);
}

bool ReadScene(const char* file, FloorScene& scene) {
    std::ifstream in(file, std::ios::binary);
    char tag[8] = {};
    uint32_t litVertices = 0;
    in.read(tag, sizeof(tag));
    in.read(reinterpret_cast<char*>(scene.viewProjection), sizeof(scene.viewProjection));
    in.read(reinterpret_cast<char*>(scene.clear), sizeof(scene.clear));
    in.read(reinterpret_cast<char*>(scene.light), sizeof(scene.light));
    in.read(reinterpret_cast<char*>(&litVertices), sizeof(litVertices));
    if (!in || std::memcmp(tag, kTag, sizeof(tag)) != 0 || litVertices > kMostVertices ||
        !ReadFloats(in, litVertices, scene.lit)) {
        return false;
    }
    in.read(reinterpret_cast<char*>(&scene.shadowVertices), sizeof(scene.shadowVertices));
    in.read(reinterpret_cast<char*>(&scene.hudVertices), sizeof(scene.hudVertices));
    if (!in || scene.shadowVertices > kMostVertices || scene.hudVertices > kMostVertices ||
        !ReadFloats(in, scene.shadowVertices + scene.hudVertices, scene.blended)) {
        return false;
    }
    in.read(reinterpret_cast<char*>(scene.texture), sizeof(scene.texture));
    return in && scene.texture[0] > 0 && scene.texture[1] > 0 && scene.texture[0] <= 8192 &&
           scene.texture[1] <= 8192;
}

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vNormal = aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLight[3];
out vec4 fragColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), -uLight[0]), 0.0);
    fragColor = vec4(vColor.rgb * (uLight[2] + uLight[1] * diffuse), 1.0);
}
)";

constexpr const char* kBlendedVertexShader = R"(#version 330 core
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = aClip;
}
)";

constexpr const char* kBlendedFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// The texels the shadows sample: a square in the texture's corner holding the disc.
constexpr int kDiscTexels = 64;

// Opaque white, with a white disc in the corner square whose alpha fades out as the game's blob
// shadows do: (1 - smoothstep(0, 1, r))^2.
std::vector<unsigned char> WhiteWithDisc(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    const int side = std::min({kDiscTexels, width, height});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(side) - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(side) - 0.5f;
            const float r = std::min(std::sqrt(dx * dx + dy * dy) * 2.0f, 1.0f);
            const float falloff = 1.0f - r * r * (3.0f - 2.0f * r);
            rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3] =
                static_cast<unsigned char>(std::lround(falloff * falloff * 255.0f));
        }
    }
    return rgba;
}

// Moves the shadows' texture coordinates, 0 to 1 across each quad, onto the disc's square, from its
// first texel's centre to its last's, so filtering never reaches the white around it.
void OntoDisc(FloorScene& scene) {
    const float side = static_cast<float>(std::min({kDiscTexels, scene.texture[0], scene.texture[1]}));
    const float size[2] = {static_cast<float>(scene.texture[0]), static_cast<float>(scene.texture[1])};
    for (size_t i = 0; i < scene.shadowVertices; ++i) {
        for (size_t axis = 0; axis < 2; ++axis) {
            float& uv = scene.blended[i * kFloatsPerVertex + 4 + axis];
            uv = (0.5f + uv * (side - 1.0f)) / size[axis];
        }
    }
}

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        std::fprintf(stderr, "floor_bench: shader: %s\n", log);
        return 0;
    }
    return shader;
}

// The window, context and the one program and buffer the floor needs.
class Floor {
public:
    bool Open(const FloorScene& scene) {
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
        _window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        _context = _window != nullptr ? SDL_GL_CreateContext(_window) : nullptr;
        if (_context == nullptr) {
            std::fprintf(stderr, "floor_bench: %s\n", SDL_GetError());
            return false;
        }
        SDL_GL_SetSwapInterval(0);
        _program = Link(kVertexShader, kFragmentShader);
        _blendedProgram = Link(kBlendedVertexShader, kBlendedFragmentShader);
        if (_program == 0 || _blendedProgram == 0) {
            return false;
        }
        glUseProgram(_program);
        glUniformMatrix4fv(glGetUniformLocation(_program, "uViewProjection"), 1, GL_FALSE,
                           scene.viewProjection);
        glUniform3fv(glGetUniformLocation(_program, "uLight"), 3, scene.light);
        glUseProgram(_blendedProgram);
        glUniform1i(glGetUniformLocation(_blendedProgram, "uTexture"), 0);
        _litArray = Upload(scene.lit, {3, 3, 4}, _litBuffer);
        _blendedArray = Upload(scene.blended, {4, 2, 4}, _blendedBuffer);
        _litCount = static_cast<GLsizei>(scene.lit.size() / kFloatsPerVertex);
        _shadowCount = static_cast<GLsizei>(scene.shadowVertices);
        _hudCount = static_cast<GLsizei>(scene.hudVertices);
        const std::vector<unsigned char> disc = WhiteWithDisc(scene.texture[0], scene.texture[1]);
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, scene.texture[0], scene.texture[1], 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, disc.data());
        std::copy(std::begin(scene.clear), std::end(scene.clear), _clear);
        // The game's world is left-handed: front faces turn clockwise on screen.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glFrontFace(GL_CW);
        glPolygonOffset(-1.0f, -1.0f);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glViewport(0, 0, 540, 960);
        return true;
    }

    // One frame, waited for so the software rasteriser has really drawn it.
    void Frame() {
        Draw();
        glFinish();
        SDL_GL_SwapWindow(_window);
    }

    void Draw() {
        glClearColor(_clear[0], _clear[1], _clear[2], _clear[3]);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(_program);
        glBindVertexArray(_litArray);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, 0, _litCount);
        glUseProgram(_blendedProgram);
        glBindVertexArray(_blendedArray);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glDrawArrays(GL_TRIANGLES, 0, _shadowCount);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_DEPTH_TEST);
        glDrawArrays(GL_TRIANGLES, _shadowCount, _hudCount);
    }

    // A frame drawn and read back before it is shown, top row first, as a binary PPM.
    bool WritePicture(const char* file) {
        Draw();
        std::vector<unsigned char> rgb(540 * 960 * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, 540, 960, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        std::ofstream out(file, std::ios::binary);
        out << "P6\n540 960\n255\n";
        for (int y = 959; y >= 0; --y) {
            out.write(reinterpret_cast<const char*>(rgb.data() + y * 540 * 3), 540 * 3);
        }
        return static_cast<bool>(out);
    }

    void Close() {
        if (_context != nullptr) {
            glDeleteTextures(1, &_texture);
            glDeleteBuffers(1, &_litBuffer);
            glDeleteBuffers(1, &_blendedBuffer);
            glDeleteVertexArrays(1, &_litArray);
            glDeleteVertexArrays(1, &_blendedArray);
            glDeleteProgram(_program);
            glDeleteProgram(_blendedProgram);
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
    static GLuint Link(const char* vertexSource, const char* fragmentSource) {
        const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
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

    // A vertex array over `vertices`, kFloatsPerVertex floats each, split into attributes 0, 1, 2 of
    // the given sizes.
    static GLuint Upload(const std::vector<float>& vertices, std::initializer_list<GLint> sizes,
                         GLuint& buffer) {
        GLuint array = 0;
        glGenVertexArrays(1, &array);
        glBindVertexArray(array);
        glGenBuffers(1, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                     vertices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(kFloatsPerVertex * sizeof(float));
        GLuint location = 0;
        size_t offset = 0;
        for (const GLint size : sizes) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset * sizeof(float)));
            ++location;
            offset += static_cast<size_t>(size);
        }
        return array;
    }

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    GLuint _program = 0;
    GLuint _blendedProgram = 0;
    GLuint _litArray = 0;
    GLuint _litBuffer = 0;
    GLuint _blendedArray = 0;
    GLuint _blendedBuffer = 0;
    GLuint _texture = 0;
    GLsizei _litCount = 0;
    GLsizei _shadowCount = 0;
    GLsizei _hudCount = 0;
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
    FloorScene scene;
    if (!ReadScene(argv[argc - 1], scene)) {
        std::fprintf(stderr, "floor_bench: '%s' is not a scene written by frame_bench --dump-floor-scene\n",
                     argv[argc - 1]);
        return 1;
    }
    OntoDisc(scene);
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
        std::printf("floor_triangles %d\n",
                    static_cast<int>((scene.lit.size() + scene.blended.size()) / kFloatsPerVertex / 3));
        std::printf("floor_lit_triangles %d\n", static_cast<int>(scene.lit.size() / kFloatsPerVertex / 3));
        std::printf("floor_shadow_triangles %u\n", scene.shadowVertices / 3);
        std::printf("floor_hud_triangles %u\n", scene.hudVertices / 3);
        // The mean, as Google Benchmark reports the game's frames; the median beside it.
        std::printf("floor_frame_ms %.3f\n", mean);
        std::printf("floor_frame_median_ms %.3f\n", times[times.size() / 2]);
        std::printf("floor_frame_cpu_ms %.3f\n", cpu);
        floor.Close();
    }
    std::printf("floor_peak_kib %ld\n", PeakKiB());
    return 0;
}
