// The floor the game's drawing is measured against: a bare SDL2 + OpenGL 3.3 core program, linked to
// nothing of the engine, that opens the game's 540 x 960 window, compiles one shader and draws the
// apartment's triangles in one draw call. The triangles come from `frame_bench --dump-floor-scene`,
// already in world space with the game's colours, camera and light, so the floor covers the same
// pixels with the same depth test, culling and per-pixel lighting as the game's 3D pass, minus
// everything the game adds around it (HUD, shadows, per-object work).
//
//   floor_bench --frames N FILE   draws N frames and prints the median time of a drawn frame
//   floor_bench --open-close FILE SDL start, window, context, shader, first frame, teardown, timed
//
// Both print "name value" lines and the process's peak memory (VmHWM).
#include <SDL.h>

// Core entry points straight from the system libGL, as the engine takes them.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// What frame_bench writes: a tag, 16 floats of view-projection, 4 of clear colour, 9 of light
// (direction, colour, ambient), a vertex count, then per vertex position, normal and colour.
struct FloorScene {
    float viewProjection[16] = {};
    float clear[4] = {};
    float light[9] = {};
    std::vector<float> vertices;
};
constexpr int kFloatsPerVertex = 10;
constexpr char kTag[8] = {'C', 'L', 'F', 'L', 'O', 'O', 'R', '1'};

bool ReadScene(const char* file, FloorScene& scene) {
    std::ifstream in(file, std::ios::binary);
    char tag[8] = {};
    uint32_t count = 0;
    in.read(tag, sizeof(tag));
    in.read(reinterpret_cast<char*>(scene.viewProjection), sizeof(scene.viewProjection));
    in.read(reinterpret_cast<char*>(scene.clear), sizeof(scene.clear));
    in.read(reinterpret_cast<char*>(scene.light), sizeof(scene.light));
    in.read(reinterpret_cast<char*>(&count), sizeof(count));
    if (!in || std::memcmp(tag, kTag, sizeof(tag)) != 0 || count > 10'000'000) {
        return false;
    }
    scene.vertices.resize(static_cast<size_t>(count) * kFloatsPerVertex);
    in.read(reinterpret_cast<char*>(scene.vertices.data()),
            static_cast<std::streamsize>(scene.vertices.size() * sizeof(float)));
    return static_cast<bool>(in);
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
        const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
        const GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
        if (vertex == 0 || fragment == 0) {
            return false;
        }
        _program = glCreateProgram();
        glAttachShader(_program, vertex);
        glAttachShader(_program, fragment);
        glLinkProgram(_program);
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        glUseProgram(_program);
        glUniformMatrix4fv(glGetUniformLocation(_program, "uViewProjection"), 1, GL_FALSE,
                           scene.viewProjection);
        glUniform3fv(glGetUniformLocation(_program, "uLight"), 3, scene.light);
        glGenVertexArrays(1, &_array);
        glBindVertexArray(_array);
        glGenBuffers(1, &_buffer);
        glBindBuffer(GL_ARRAY_BUFFER, _buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scene.vertices.size() * sizeof(float)),
                     scene.vertices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(kFloatsPerVertex * sizeof(float));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(6 * sizeof(float)));
        _count = static_cast<GLsizei>(scene.vertices.size() / kFloatsPerVertex);
        std::copy(std::begin(scene.clear), std::end(scene.clear), _clear);
        // The game's world is left-handed: front faces turn clockwise on screen.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glViewport(0, 0, 540, 960);
        return true;
    }

    // One frame, waited for so the software rasteriser has really drawn it.
    void Frame() {
        glClearColor(_clear[0], _clear[1], _clear[2], _clear[3]);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, _count);
        glFinish();
        SDL_GL_SwapWindow(_window);
    }

    void Close() {
        if (_context != nullptr) {
            glDeleteBuffers(1, &_buffer);
            glDeleteVertexArrays(1, &_array);
            glDeleteProgram(_program);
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
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    GLuint _program = 0;
    GLuint _array = 0;
    GLuint _buffer = 0;
    GLsizei _count = 0;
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

}  // namespace

int main(int argc, char** argv) {
    const bool openClose = argc == 3 && std::strcmp(argv[1], "--open-close") == 0;
    const bool frames = argc == 4 && std::strcmp(argv[1], "--frames") == 0;
    if (!openClose && !frames) {
        std::fprintf(stderr, "usage: floor_bench --frames N FILE | floor_bench --open-close FILE\n");
        return 2;
    }
    FloorScene scene;
    if (!ReadScene(argv[argc - 1], scene)) {
        std::fprintf(stderr, "floor_bench: '%s' is not a scene written by frame_bench --dump-floor-scene\n",
                     argv[argc - 1]);
        return 1;
    }
    Floor floor;
    const auto start = std::chrono::steady_clock::now();
    if (!floor.Open(scene)) {
        floor.Close();
        return 1;
    }
    if (openClose) {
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
        for (int i = 0; i < count; ++i) {
            const auto before = std::chrono::steady_clock::now();
            floor.Frame();
            times.push_back(Milliseconds(std::chrono::steady_clock::now() - before));
        }
        std::sort(times.begin(), times.end());
        std::printf("floor_triangles %d\n", static_cast<int>(scene.vertices.size() / kFloatsPerVertex / 3));
        std::printf("floor_frame_ms %.3f\n", times[times.size() / 2]);
        floor.Close();
    }
    std::printf("floor_peak_kib %ld\n", PeakKiB());
    return 0;
}
