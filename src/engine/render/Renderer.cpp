/*
 * Turns a world's shapes, light and particles into OpenGL draws, one frame at a time. Render
 * collects what is active into a reused Frame, sorts and batches the opaque shapes, adds the
 * shadow discs to the same instance list and uploads that list once. The passes then run in a
 * fixed order: opaque shapes, shadows, blended shapes, particles. SetMaterial, BindMesh and
 * SetFrontFace compare with the state last sent and skip repeats, so GL state changed around them
 * in mid-frame would go unnoticed. Until Initialise has succeeded, Render only clears to the
 * background.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/DataAsset.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/render/Gl.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderProgram.h"

namespace engine {
namespace {

// GLSL written within the OpenGL ES 3.0 subset: explicit attribute locations, in/out, texture(),
// one output, precision qualifiers (ignored on desktop). LinkShaderProgram puts the version line first.
constexpr const char* kVertexShader = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// The model matrix and a tint come per instance when shapes are drawn in batches, and as constant
// attributes for single draws.
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aTint;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vTint;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vUv = aUv;
    vTint = aTint;
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";

// Every surface the renderer draws, cut to what its material needs: each program defines PICTURE,
// ROUND and LIT as 0 or 1, so a pixel runs no masked-off picture, disc or light sums (a software
// rasteriser runs both sides of a branch). Lit surfaces add the sun and the ambient light; unlit ones
// (particles, screens) keep their colour.
constexpr const char* kSurfaceFragmentShader = R"(precision mediump float;
in vec4 vTint;
uniform vec4 uColor;
#if PICTURE || ROUND
in vec2 vUv;
#endif
#if PICTURE
uniform sampler2D uTexture;
#endif
#if LIT
in vec3 vNormal;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#endif
out vec4 fragColor;
void main() {
    vec4 base = uColor * vTint;
#if PICTURE
    base *= texture(uTexture, vUv);
#endif
#if ROUND
    base.a *= 1.0 - smoothstep(0.7, 1.0, length(vUv - vec2(0.5)) * 2.0);
#endif
#if LIT
    float diffuse = max(dot(normalize(vNormal), uToLight), 0.0);
    base.rgb = base.rgb * (uAmbient + uLightColor * diffuse);
#endif
    fragColor = base;
}
)";

// Blob shadows: a soft black disc, as dark as the colour's alpha times the instance's.
constexpr const char* kShadowFragmentShader = R"(precision mediump float;
in vec2 vUv;
in vec4 vTint;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float falloff = 1.0 - smoothstep(0.0, 1.0, length(vUv - vec2(0.5)) * 2.0);
    fragColor = vec4(0.0, 0.0, 0.0, uColor.a * vTint.a * falloff * falloff);
}
)";

// Puts the three switches in front of the shared source. A round, unlit material without a picture
// starts with PICTURE 0, ROUND 1, LIT 0. Each is written out even when off, because GLSL ES does
// not accept an undefined name in #if.
std::string SurfaceFragmentShader(bool picture, bool round, bool lit) {
    const auto define = [](const char* name, bool on) {
        return std::string("#define ") + name + (on ? " 1\n" : " 0\n");
    };
    return define("PICTURE", picture) + define("ROUND", round) + define("LIT", lit) + kSurfaceFragmentShader;
}

bool IsDrawn(const Component& component) {
    return component.isActiveAndEnabled();
}

}  // namespace

// Builds a program from the shared vertex shader and looks up its uniforms once, so drawing needs
// no lookups by name. On failure `program` is left as it was and `error` is LinkShaderProgram's to
// fill.
bool Renderer::Link(const char* fragmentSource, Program& program, std::string& error) {
    const unsigned id = LinkShaderProgram(kVertexShader, fragmentSource, error);
    if (id == 0) {
        return false;
    }
    program.id = id;
    // A uniform a program lacks stays at -1, which GL ignores when set.
    Uniforms& u = program.uniforms;
    u.viewProjection = glGetUniformLocation(id, "uViewProjection");
    u.color = glGetUniformLocation(id, "uColor");
    u.toLight = glGetUniformLocation(id, "uToLight");
    u.lightColor = glGetUniformLocation(id, "uLightColor");
    u.ambient = glGetUniformLocation(id, "uAmbient");
    u.texture = glGetUniformLocation(id, "uTexture");
    return true;
}

// Switches programs only on a change, and copies the new one's uniform locations to _uniforms,
// which the setters read. Clearing _sent.valid makes the next SetMaterial send its colour again,
// since the new program may still hold one from an earlier draw.
void Renderer::Use(const Program& program) {
    if (program.id != _usedProgram) {
        glUseProgram(program.id);
        _usedProgram = program.id;
        _uniforms = program.uniforms;
        // The material uniforms are the program's own.
        _sent.valid = false;
    }
}

bool Renderer::Initialise(std::string& error) {
    // The shadow program is linked after all the surface programs, so a non-zero id here means
    // that every program linked. A second call therefore does nothing.
    if (_shadow.id != 0) {
        return true;
    }
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr) {
        error = "no current OpenGL context";
        return false;
    }
    // _surfaces[i] must be the program of kMaterials[i]: SetMaterial finds a material's position
    // in the table and uses the same index here.
    for (size_t i = 0; i < kMaterials.size(); ++i) {
        const Material& m = kMaterials[i];
        if (!Link(SurfaceFragmentShader(m.picture, m.round, m.lit).c_str(), _surfaces[i], error)) {
            // Frees the programs linked before the failing one, so a later Initialise starts from
            // nothing.
            Shutdown();
            return false;
        }
    }
    if (!Link(kShadowFragmentShader, _shadow, error)) {
        Shutdown();
        return false;
    }
    // The index doubles as the enum value, so kShapeCount has to match the number of
    // PrimitiveShape entries, and draws can look a mesh up by its shape.
    for (size_t i = 0; i < kShapeCount; ++i) {
        _shapes[i] = Upload(PrimitiveMesh::Build(static_cast<PrimitiveShape>(i)));
        _coarseShapes[i] = Upload(PrimitiveMesh::BuildCoarse(static_cast<PrimitiveShape>(i)));
    }
    _quad = Upload(PrimitiveMesh::Quad());
    glGenBuffers(1, &_instanceBuffer);
    Log::Info(std::string("renderer ready on OpenGL ") + version);
    return true;
}

void Renderer::Shutdown() {
    // Both checks are needed: when Initialise fails halfway, some surface programs exist while the
    // shadow program's id is still 0.
    if (_shadow.id == 0 && std::all_of(_surfaces.begin(), _surfaces.end(),
                                       [](const Program& program) { return program.id == 0; })) {
        return;
    }
    // GL ignores the name 0 when deleting, so meshes that were never uploaded pass through here
    // without harm.
    auto release = [](GpuMesh& mesh) {
        glDeleteBuffers(1, &mesh.vertexBuffer);
        glDeleteBuffers(1, &mesh.indexBuffer);
        glDeleteVertexArrays(1, &mesh.vertexArray);
        mesh = {};
    };
    for (GpuMesh& mesh : _shapes) {
        release(mesh);
    }
    for (GpuMesh& mesh : _coarseShapes) {
        release(mesh);
    }
    release(_quad);
    for (auto& [path, texture] : _textures) {
        glDeleteTextures(1, &texture);
    }
    _textures.clear();
    glDeleteBuffers(1, &_instanceBuffer);
    _instanceBuffer = 0;
    const auto deleteProgram = [](Program& program) {
        if (program.id != 0) {
            glDeleteProgram(program.id);
        }
        // Back to id 0, which makes a repeated Shutdown return early, isInitialised() report false
        // and Initialise do its work again.
        program = {};
    };
    for (Program& program : _surfaces) {
        deleteProgram(program);
    }
    deleteProgram(_shadow);
}

// Copies a mesh into GL buffers and records its layout in a vertex array. The array remembers the
// index buffer and the attribute pointers, so binding it later is all a draw needs. Locations 0, 1
// and 2 match aPosition, aNormal and aUv in the vertex shader; the instance attributes from 3 on
// stay disabled here. GL takes its own copy of the data, so `mesh` may be a temporary.
Renderer::GpuMesh Renderer::Upload(const MeshData& mesh) {
    GpuMesh gpu;
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    // Unbound before anything else can bind an index buffer, which would replace the one this
    // array has recorded.
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(mesh.indices.size());
    return gpu;
}

// Textures are cached by file path, so two sprites with the same path share one. The load happens
// on first use, in the middle of a frame, and leaves the new texture bound; SetMaterial copes
// because a fresh name differs from the one it last sent.
unsigned Renderer::TextureOf(const Sprite* sprite) {
    if (sprite == nullptr || sprite->filePath.empty()) {
        return 0;
    }
    if (auto it = _textures.find(sprite->filePath); it != _textures.end()) {
        return it->second;
    }
    if (_failedTextures.count(sprite->filePath) != 0) {
        return 0;
    }
    ImagePixels pixels;
    std::string error;
    if (!ImageFile::Load(sprite->filePath, pixels, error)) {
        // Remembered so that a bad file is not read, and its error not logged, again on each frame
        // that uses it.
        _failedTextures.insert(sprite->filePath);
        Log::Error("texture of sprite '" + sprite->spriteName + "': " + error);
        return 0;
    }
    // GL's first row is the bottom one; files store the top row first.
    const size_t rowBytes = static_cast<size_t>(pixels.width) * 4;
    std::vector<unsigned char> flipped(pixels.rgba.size());
    for (int y = 0; y < pixels.height; ++y) {
        // Row y lands in row height - 1 - y: in an image 3 rows high, row 0 goes to row 2, row 1
        // stays and row 2 goes to row 0. A row 16 pixels wide is 64 bytes, four for each pixel.
        std::copy_n(pixels.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * rowBytes),
                    rowBytes,
                    flipped.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<size_t>(pixels.height - 1 - y) * rowBytes));
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    // The minifying filter below reads mipmaps; without them the texture would be incomplete and
    // could not be sampled properly.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _textures.emplace(sprite->filePath, texture);
    return texture;
}

void Renderer::SetFrontFace(bool mirrored) {
    // Our triangles turn clockwise on screen when they face the camera (left-handed world); a
    // mirrored transform turns them the other way.
    const GLenum frontFace = mirrored ? GL_CCW : GL_CW;
    // _frontFace is 0 at the start of a frame, which is neither GL_CW nor GL_CCW, so the first
    // draw sends its winding whatever ran before.
    if (frontFace != _frontFace) {
        glFrontFace(frontFace);
        _frontFace = frontFace;
    }
}

// Relies on _boundArray being true to GL. Render resets it to 0, which is no uploaded mesh's
// array, so the first mesh of a frame is bound for certain.
void Renderer::BindMesh(const GpuMesh& mesh) {
    if (mesh.vertexArray != _boundArray) {
        glBindVertexArray(mesh.vertexArray);
        _boundArray = mesh.vertexArray;
    }
}

// Draws one shape without the instance buffer. Attributes 3 to 7 have no array enabled, so the
// shader reads the constant values set here, one matrix column to each location.
void Renderer::DrawMesh(const GpuMesh& mesh, const glm::mat4& model) {
    // A negative determinant means an odd number of flipped axes: scale (-1, 1, 1) gives -1 and
    // counts as mirrored, while (-1, -1, 1) gives +1 and keeps the usual winding.
    SetFrontFace(glm::determinant(glm::mat3(model)) < 0.0f);
    BindMesh(mesh);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttrib4fv(kModelAttribute + column, glm::value_ptr(model[static_cast<int>(column)]));
    }
    // White, because single draws carry their colour in uColor and the shader multiplies the two.
    glVertexAttrib4f(kTintAttribute, 1.0f, 1.0f, 1.0f, 1.0f);
    if (onDraw) {
        const Instance single{model, glm::vec4(1.0f)};
        Report(mesh, &single, 1);
    }
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

// Recognises the mesh by its address, so callers must pass a reference to the renderer's own
// _quad, _shapes or _coarseShapes element; a copy would be reported as the fine box that DrawCall
// starts with.
void Renderer::Report(const GpuMesh& mesh, const Instance* instances, size_t count) const {
    DrawCall call;
    if (&mesh == &_quad) {
        call.mesh = DrawnMesh::Quad;
    }
    for (size_t i = 0; i < kShapeCount; ++i) {
        if (&mesh == &_shapes[i] || &mesh == &_coarseShapes[i]) {
            call.mesh = &mesh == &_shapes[i] ? DrawnMesh::Fine : DrawnMesh::Coarse;
            call.shape = static_cast<PrimitiveShape>(i);
        }
    }
    for (size_t i = 0; i < count; ++i) {
        call.instances.emplace_back(instances[i].model, instances[i].tint);
    }
    // Shadows do not go through SetMaterial, so _sent says nothing about them; the program in use
    // tells them apart and their colour is filled in from kShadowAlpha.
    call.shadow = _usedProgram == _shadow.id;
    if (call.shadow) {
        call.color = Color{0.0f, 0.0f, 0.0f, kShadowAlpha};
    } else {
        call.color = _sent.color;
        call.texture = _sent.texture;
        call.lit = _sent.lit;
        call.round = _sent.round;
    }
    onDraw(call);
}

// Draws a run of the uploaded instances. OpenGL 3.3 has no draw call that takes a first instance,
// so the run's start goes into the attribute pointers instead. An Instance is 80 bytes (a 64-byte
// matrix, then a 16-byte tint): with first = 3 the base is 240, matrix column 2 is read from 272
// and the tint from 304.
void Renderer::DrawInstances(const GpuMesh& mesh, size_t first, size_t count, bool mirrored) {
    if (count == 0) {
        return;
    }
    SetFrontFace(mirrored);
    BindMesh(mesh);
    // glVertexAttribPointer records whichever buffer is bound at that moment, so the instance
    // buffer must be bound before the pointers are set.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    const size_t base = first * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        const GLuint location = kModelAttribute + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(
            location, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(base + offsetof(Instance, model) + column * sizeof(glm::vec4)));
        // A divisor of 1 steps the attribute once for each instance instead of once for each
        // vertex.
        glVertexAttribDivisor(location, 1);
    }
    glEnableVertexAttribArray(kTintAttribute);
    glVertexAttribPointer(kTintAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(Instance, tint)));
    glVertexAttribDivisor(kTintAttribute, 1);
    if (onDraw) {
        ReportInstances(mesh, first, count);
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    // Single draws on this mesh read the constant attributes again.
    for (GLuint location = kModelAttribute; location <= kTintAttribute; ++location) {
        glDisableVertexAttribArray(location);
    }
}

// What one frame gathers and then draws. `instances` holds the opaque shapes first, in batch
// order, and the shadows after them; batches and shadowFirst refer to it by index, so it can grow
// while it is being filled, but its order must not change afterwards.
struct Renderer::Frame {
    glm::ivec2 size{1};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    SceneLight light;
    // Opaque shapes, grouped by mesh and picture so consecutive ones share one instanced draw.
    std::vector<Item> opaque;
    // See-through shapes with their depth along the view, drawn farthest first.
    std::vector<std::pair<float, MeshRenderer*>> blended;
    // World matrices of the shapes that cast a shadow, opaque and blended alike.
    std::vector<glm::mat4> casters;
    // Planes, the surfaces that PlaceShadows looks for below each caster.
    std::vector<const MeshRenderer*> floors;
    std::vector<ParticleBurst*> bursts;
    // Every instance the frame draws, sent to the GPU in one upload: rewriting a buffer that queued
    // draws still read makes a software driver finish them first.
    std::vector<Instance> instances;
    std::vector<Batch> batches;
    size_t shadowFirst = 0;
    size_t shadowCount = 0;

    // Empties the lists but leaves size, camera values and light alone, since Render and Collect
    // overwrite those before a pass reads them.
    void Reset() {
        opaque.clear();
        blended.clear();
        casters.clear();
        floors.clear();
        bursts.clear();
        instances.clear();
        batches.clear();
        shadowFirst = 0;
        shadowCount = 0;
    }
};

// Kept apart from DrawInstances because it reads the Frame, which is only complete from here on.
// `count` must not be 0, as the address of the first instance is taken.
void Renderer::ReportInstances(const GpuMesh& mesh, size_t first, size_t count) const {
    Report(mesh, &_frame->instances[first], count);
}

// Defined here and not in the header because the unique_ptr to Frame needs the complete type to
// destroy it.
Renderer::Renderer() = default;

Renderer::~Renderer() {
    Shutdown();
}

// Rebuilt from the kept frame on each call: a fade of 0.6 comes back as alpha 0.45 * 0.6 = 0.27.
// Empty before the first Render, and also after one that stopped at the clear.
std::vector<Renderer::Shadow> Renderer::LastShadows() const {
    std::vector<Shadow> shadows;
    if (_frame == nullptr) {
        return shadows;
    }
    for (size_t i = 0; i < _frame->shadowCount; ++i) {
        const Instance& instance = _frame->instances[_frame->shadowFirst + i];
        shadows.push_back({instance.model, kShadowAlpha * instance.tint.a});
    }
    return shadows;
}

// With no light the SceneLight defaults stand. Intensity scales the direct colour only; the
// ambient colour passes through as it is.
Renderer::SceneLight Renderer::LightOf(const Light* light) {
    SceneLight scene;
    if (light != nullptr) {
        scene.direction = light->direction();
        scene.color = glm::vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
        scene.ambient = glm::vec3(light->ambientColor.r, light->ambientColor.g, light->ambientColor.b);
    }
    return scene;
}

glm::mat4 Renderer::ViewProjection(const Camera& camera, glm::ivec2 drawableSize) {
    // At least 1 x 1, so a window with no height does not lead to a division by zero.
    const glm::ivec2 size = glm::max(drawableSize, glm::ivec2(1));
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // Left-handed, looking along +z, with depth from -1 to 1 as OpenGL's clip space expects. The
    // field of view is the vertical one, in degrees.
    const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect,
                                                       camera.nearClipPlane, camera.farClipPlane);
    return projection * camera.ViewMatrix();
}

// Estimates the radius on screen from half the longest axis of the matrix. With a height of 1080
// and a 90 degree view, one unit at depth 1 covers 1080 / 2 = 540 pixels. A shape of scale 1 has
// radius 0.5: at depth 5 that is 54 pixels and stays fine, at depth 10 it is 27, below
// kCoarseBelowPixels, and goes coarse.
bool Renderer::DrawsCoarse(const glm::mat4& model, const Camera& camera, glm::ivec2 drawableSize) {
    const float pixelsPerUnitAtUnitDepth = static_cast<float>(std::max(drawableSize.y, 1)) /
                                           (2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
    const float radius = 0.5f * std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                          glm::length(glm::vec3(model[2]))});
    // Held at the near plane or beyond, so a centre beside or behind the camera gives no zero or
    // negative depth to divide by.
    const float depth =
        std::max(glm::dot(glm::vec3(model[3]) - camera.transform().position(), camera.transform().forward()),
                 camera.nearClipPlane);
    return radius / depth * pixelsPerUnitAtUnitDepth < kCoarseBelowPixels;
}

void Renderer::Render(World& world, const Camera& camera, glm::ivec2 drawableSize) {
    _stats = {};
    // Other code may have changed GL since the last frame, so everything remembered about its
    // state is dropped and sent anew.
    _frontFace = 0;
    _boundArray = 0;
    _sent = {};
    if (_frame == nullptr) {
        _frame = std::make_unique<Frame>();
    }
    Frame& frame = *_frame;
    frame.Reset();
    frame.size = glm::max(drawableSize, glm::ivec2(1));
    Clear(camera, frame.size);
    // Checked after the clear, so a renderer that is not initialised still shows the background
    // colour.
    if (_shadow.id == 0) {
        return;
    }
    Collect(world, camera, frame);
    // BatchOpaque and PlaceShadows both append to frame.instances and have to finish before
    // BeginScene uploads it. BatchOpaque in turn needs the order that Collect sorted.
    BatchOpaque(frame);
    PlaceShadows(frame);
    BeginScene(frame);
    DrawOpaque(frame);
    DrawShadows(frame);
    DrawTransparent(frame);
    DrawParticles(frame, camera);
    EndScene();
}

void Renderer::Clear(const Camera& camera, glm::ivec2 size) {
    glViewport(0, 0, size.x, size.y);
    const Color& sky = camera.backgroundColor;
    glClearColor(sky.r, sky.g, sky.b, sky.a);
    // The depth mask applies to glClear too: left off, the old depth values would survive and hide
    // parts of the new frame.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Walks the scene once for shapes, bursts and the light, then sorts the shapes for drawing. The
// first active light in root order is the one used; any others are ignored.
void Renderer::Collect(World& world, const Camera& camera, Frame& frame) {
    const Light* light = nullptr;
    std::vector<MeshRenderer*> meshes;
    for (GameObject* root : world.RootObjects()) {
        for (MeshRenderer* mesh : root->GetComponentsInChildren<MeshRenderer>()) {
            if (IsDrawn(*mesh)) {
                meshes.push_back(mesh);
            }
        }
        for (ParticleBurst* burst : root->GetComponentsInChildren<ParticleBurst>()) {
            if (IsDrawn(*burst) && !burst->particles().empty()) {
                frame.bursts.push_back(burst);
            }
        }
        if (light == nullptr) {
            for (Light* candidate : root->GetComponentsInChildren<Light>()) {
                if (IsDrawn(*candidate)) {
                    light = candidate;
                    break;
                }
            }
        }
    }
    frame.viewProjection = ViewProjection(camera, frame.size);
    frame.eye = camera.transform().position();
    frame.forward = camera.transform().forward();
    frame.light = LightOf(light);

    frame.opaque.reserve(meshes.size());
    for (MeshRenderer* mesh : meshes) {
        const glm::mat4 model = mesh->transform().localToWorldMatrix();
        // A plane receives shadows and casts none, whatever its castShadow says. This comes before
        // the split by alpha, so a see-through plane is still a floor.
        if (mesh->shape == PrimitiveShape::Plane) {
            frame.floors.push_back(mesh);
        } else if (mesh->castShadow) {
            frame.casters.push_back(model);
        }
        const float depth = glm::dot(glm::vec3(model[3]) - frame.eye, frame.forward);
        // A little below 1, so that rounding does not push an opaque colour into the slower
        // blended pass: 0.9995 counts as opaque, 0.99 does not.
        if (mesh->color.a < 0.999f) {
            frame.blended.emplace_back(depth, mesh);
        } else {
            frame.opaque.push_back({mesh, model, DrawsCoarse(model, camera, frame.size),
                                    glm::determinant(glm::mat3(model)) < 0.0f, depth});
        }
    }
    // The keys before depth are the ones BatchOpaque compares, so equal shapes end up side by
    // side; a key missing here would split batches. Comparing texture pointers only groups them,
    // their order means nothing. Depth comes last, so it orders shapes within a batch and not
    // across batches.
    std::stable_sort(frame.opaque.begin(), frame.opaque.end(), [](const Item& a, const Item& b) {
        if (a.mesh->shape != b.mesh->shape) {
            return a.mesh->shape < b.mesh->shape;
        }
        if (a.coarse != b.coarse) {
            return a.coarse;
        }
        if (a.mesh->texture.Get() != b.mesh->texture.Get()) {
            return a.mesh->texture.Get() < b.mesh->texture.Get();
        }
        if (a.mesh->lit != b.mesh->lit || a.mirrored != b.mirrored) {
            return std::tie(a.mesh->lit, a.mirrored) < std::tie(b.mesh->lit, b.mirrored);
        }
        return a.depth < b.depth;
    });
    // By the depth of each shape's centre, since blending needs what lies behind to be drawn
    // already.
    std::sort(frame.blended.begin(), frame.blended.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
}

// Gives each program its camera and light values once for the frame, because uniforms belong to a
// program and survive switching away from it. After this a draw sends only its colour and texture.
void Renderer::BeginScene(const Frame& frame) {
    _usedProgram = 0;
    // The light's direction is the way its rays travel; the shader's dot product needs the vector
    // back towards it.
    const glm::vec3 toLight = -frame.light.direction;
    const auto setUp = [&](const Program& program) {
        Use(program);
        glUniformMatrix4fv(_uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
        glUniform3fv(_uniforms.toLight, 1, glm::value_ptr(toLight));
        glUniform3fv(_uniforms.lightColor, 1, glm::value_ptr(frame.light.color));
        glUniform3fv(_uniforms.ambient, 1, glm::value_ptr(frame.light.ambient));
        glUniform1i(_uniforms.texture, 0);
    };
    setUp(_shadow);
    for (const Program& program : _surfaces) {
        setUp(program);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Replaces the whole store, even with nothing to draw: the size is then 0, and no instanced
    // draw follows to read it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.instances.size() * sizeof(Instance)),
                 frame.instances.data(), GL_STREAM_DRAW);
}

// Picks the program and sends only the colour and texture that changed. The picture variant
// depends on the loaded texture and not on the sprite, so one whose file failed falls back to
// plain colour. The combination has to be in kMaterials, as its position there selects the
// program.
void Renderer::SetMaterial(const Color& color, const Sprite* sprite, bool lit, bool round) {
    // Software drivers pay for every state change, so only changes are sent.
    const unsigned texture = TextureOf(sprite);
    const auto material = std::find(kMaterials.begin(), kMaterials.end(), Material{texture != 0, round, lit});
    assert(material != kMaterials.end() && "round particles are unlit and carry no picture");
    // Must come before the checks below: glUniform4f writes to the program in use, and a switch
    // clears _sent.valid so that both values are sent again.
    Use(_surfaces[static_cast<size_t>(material - kMaterials.begin())]);
    if (!_sent.valid || texture != _sent.texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        _sent.texture = texture;
    }
    if (!_sent.valid || !(color == _sent.color)) {
        glUniform4f(_uniforms.color, color.r, color.g, color.b, color.a);
        _sent.color = color;
    }
    // Whether it is lit or round is the program's own.
    _sent.lit = lit;
    _sent.round = round;
    _sent.valid = true;
}

void Renderer::BatchOpaque(Frame& frame) {
    // Consecutive shapes of one mesh, picture and lighting go out as one instanced draw: software
    // drivers pay far more per draw than per triangle.
    for (const Item& item : frame.opaque) {
        // Colour is not among the things compared, as it travels with the instance: three red
        // boxes and two blue ones that otherwise match make one batch with a count of 5.
        const MeshRenderer* mesh = item.mesh;
        const bool mirrored = item.mirrored;
        const Sprite* picture = mesh->texture.Get();
        // Good only until the push_back below, which may move the batches; the count is therefore
        // raised through back().
        const Batch* last = frame.batches.empty() ? nullptr : &frame.batches.back();
        if (last == nullptr || last->shape != mesh->shape || last->coarse != item.coarse ||
            last->picture != picture || last->lit != mesh->lit || last->mirrored != mirrored) {
            // Starts at the present end of the instances with a count of 0; the shape itself is
            // added and counted just after.
            frame.batches.push_back(
                {mesh->shape, item.coarse, picture, mesh->lit, mirrored, frame.instances.size(), 0});
        }
        frame.instances.push_back(
            {item.model, glm::vec4(mesh->color.r, mesh->color.g, mesh->color.b, mesh->color.a)});
        ++frame.batches.back().count;
        ++_stats.meshes;
    }
}

void Renderer::DrawOpaque(const Frame& frame) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    for (const Batch& batch : frame.batches) {
        // White leaves the instance's tint as the only colour, since the shader multiplies both.
        SetMaterial(Color::White(), batch.picture, batch.lit, false);
        const auto& meshSet = batch.coarse ? _coarseShapes : _shapes;
        DrawInstances(meshSet[static_cast<size_t>(batch.shape)], batch.first, batch.count, batch.mirrored);
    }
}

void Renderer::PlaceShadows(Frame& frame) {
    // Blob shadows: a soft dark disc on the highest floor plane below each shape's centre.
    frame.shadowFirst = frame.instances.size();
    for (const glm::mat4& caster : frame.casters) {
        const glm::vec3 centre(caster[3]);
        const MeshRenderer* best = nullptr;
        float bestHeight = 0.0f;
        glm::vec3 bestLocal(0.0f);
        for (const MeshRenderer* floor : frame.floors) {
            // In the plane's own space it reaches 5 units each way from its centre, whatever its
            // scale, position or tilt in the world.
            const glm::vec3 local = floor->transform().InverseTransformPoint(centre);
            const glm::vec3 up = floor->transform().up();
            // Measured in world units along the floor's up, so it also holds for tilted floors.
            // Zero or less means the centre is on or under the floor, which then gets no shadow
            // from it.
            const float height = glm::dot(centre - floor->transform().position(), up);
            if (std::abs(local.x) > 5.0f || std::abs(local.z) > 5.0f || height <= 0.0f) {
                continue;
            }
            // The smallest height wins, so a shape over a platform shades the platform and not the
            // ground beneath. On a tie the floor found first stays.
            if (best == nullptr || height < bestHeight) {
                best = floor;
                bestHeight = height;
                bestLocal = local;
            }
        }
        if (best == nullptr) {
            continue;
        }
        // Half the shape's world width, a little wider so the disc shows around it.
        const float radius =
            0.75f * std::max(glm::length(glm::vec3(caster[0])), glm::length(glm::vec3(caster[2])));
        // Fades with height, and wider shapes reach further. A shape of scale 1 has radius 0.75
        // and reaches 4 * 0.75 + 2 = 5 units: at height 2 the fade is 1 - 2 / 5 = 0.6, and from
        // height 5 on the shadow is left out.
        const float fade = std::clamp(1.0f - bestHeight / (4.0f * radius + 2.0f), 0.0f, 1.0f);
        if (fade <= 0.0f) {
            continue;
        }
        // Dropping the local y puts the spot on the plane, straight below the centre along the
        // floor's own up.
        const glm::vec3 spot = best->transform().TransformPoint({bestLocal.x, 0.0f, bestLocal.z});
        // The quad faces -z; a quarter turn about x lays it flat facing the floor's up.
        glm::mat4 model =
            glm::translate(glm::mat4(1.0f), spot) * glm::mat4_cast(best->transform().rotation());
        model = glm::rotate(model, glm::radians(90.0f), glm::vec3(1, 0, 0));
        // The quad is 1 across, so twice the radius gives the full width. Only the floor's
        // rotation went into the matrix, not its scale, which keeps the disc round on a stretched
        // floor.
        model = glm::scale(model, glm::vec3(2.0f * radius));
        frame.instances.push_back({model, glm::vec4(1.0f, 1.0f, 1.0f, fade)});
        ++_stats.shadows;
    }
    frame.shadowCount = frame.instances.size() - frame.shadowFirst;
}

void Renderer::DrawShadows(const Frame& frame) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Shadows and the passes after them are tested against the opaque depth but write none, so
    // they do not cut holes in one another.
    glDepthMask(GL_FALSE);
    if (frame.shadowCount == 0) {
        return;
    }
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the discs slightly towards the viewer in depth; lying exactly in the floor's plane
    // they would flicker against it.
    glPolygonOffset(-1.0f, -1.0f);
    // One draw for every shadow: how dark each is rides on its instance.
    Use(_shadow);
    // Set directly, past SetMaterial. That is sound because Use has just marked _sent as no longer
    // valid.
    glUniform4f(_uniforms.color, 0, 0, 0, kShadowAlpha);
    DrawInstances(_quad, frame.shadowFirst, frame.shadowCount, false);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Draws one shape at a time, always with the fine mesh: grouping them into batches would break the
// farthest-first order. Blending and the depth mask are set even when the list is empty, and
// DrawParticles relies on that.
void Renderer::DrawTransparent(const Frame& frame) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    for (const auto& [depth, mesh] : frame.blended) {
        SetMaterial(mesh->color, mesh->texture.Get(), mesh->lit, false);
        DrawMesh(_shapes[static_cast<size_t>(mesh->shape)], mesh->transform().localToWorldMatrix());
        ++_stats.meshes;
    }
}

void Renderer::DrawParticles(const Frame& frame, const Camera& camera) {
    // Camera-facing quads, unlit, round unless they carry a picture.
    glDisable(GL_CULL_FACE);
    // The quad faces -z, so giving it the camera's rotation turns it back towards the camera. All
    // particles share this one matrix.
    const glm::mat4 facing = glm::mat4_cast(camera.transform().rotation());
    for (const ParticleBurst* burst : frame.bursts) {
        SetMaterial(burst->color, burst->texture.Get(), false, !burst->texture);
        for (const ParticleBurst::Particle& particle : burst->particles()) {
            const float particleSize = burst->SizeOf(particle);
            if (particleSize <= 0.0f) {
                continue;
            }
            glm::mat4 model = glm::translate(glm::mat4(1.0f), burst->WorldPosition(particle)) * facing;
            model = glm::scale(model, glm::vec3(particleSize));
            DrawMesh(_quad, model);
            ++_stats.particles;
        }
    }
}

// Leaves the depth mask, blending, winding, vertex array and program at GL's defaults for whatever
// draws next. With no array bound, later code cannot alter a mesh's recorded index buffer by
// accident.
void Renderer::EndScene() {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glUseProgram(0);
    _usedProgram = 0;
    // Hands the scene to the driver now: a software rasteriser draws it on its own threads while
    // this one goes on to build the UI.
    glFlush();
}

}  // namespace engine
