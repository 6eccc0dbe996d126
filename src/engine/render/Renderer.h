#pragma once

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class Sprite;
class World;

// Draws a world's mesh renderers and particle bursts through one camera with OpenGL 3.3 core
// (shaders kept to what OpenGL ES 3.0 also has). Needs a current GL context from Initialise on.
class Renderer {
public:
    struct FrameStats {
        int meshes = 0;
        int shadows = 0;
        int particles = 0;
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the shaders and uploads the shapes; false with the driver's message in `error`.
    bool Initialise(std::string& error);
    bool isInitialised() const { return _shadow.id != 0; }

    // Clears to the camera's background colour and draws every active, enabled MeshRenderer and
    // ParticleBurst. The projection uses `drawableSize`'s aspect, so keep World::screenSize equal to
    // it for the camera's screen conversions to match the picture.
    void Render(World& world, const Camera& camera, glm::ivec2 drawableSize);

    const FrameStats& lastFrame() const { return _stats; }

    // A blob shadow the last Render drew: the unit quad's model matrix and how strongly it darkens
    // (kShadowAlpha times the fade with height).
    struct Shadow {
        glm::mat4 model{1.0f};
        float alpha = 0.0f;
    };
    std::vector<Shadow> LastShadows() const;
    static constexpr float kShadowAlpha = 0.45f;

    // The scene's light as the shader takes it; a soft light from above without one.
    struct SceneLight {
        glm::vec3 direction = glm::normalize(glm::vec3(0.35f, -1.0f, 0.45f));
        glm::vec3 color{0.75f};
        glm::vec3 ambient{0.45f, 0.47f, 0.52f};
    };
    static SceneLight LightOf(const Light* light);
    static glm::mat4 ViewProjection(const Camera& camera, glm::ivec2 drawableSize);
    // Whether a round shape with this model matrix is small enough on screen for its coarse mesh.
    static bool DrawsCoarse(const glm::mat4& model, const Camera& camera, glm::ivec2 drawableSize);

    // One draw call as it goes to GL, for a bench that replays a frame: which mesh, each instance's
    // model matrix and tint, and the material. The GL state it runs with is current when `onDraw`
    // is called, just before the draw.
    enum class DrawnMesh { Fine, Coarse, Quad };
    struct DrawCall {
        DrawnMesh mesh = DrawnMesh::Fine;
        PrimitiveShape shape = PrimitiveShape::Box;
        std::vector<std::pair<glm::mat4, glm::vec4>> instances;
        Color color;
        unsigned texture = 0;
        bool lit = false;
        bool round = false;
        bool shadow = false;
    };
    std::function<void(const DrawCall&)> onDraw;

    // Frees the GL objects while the context is still current (the destructor cannot know).
    void Shutdown();

private:
    struct GpuMesh {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
    };
    struct Uniforms {
        int viewProjection = -1;
        int color = -1;
        int toLight = -1;
        int lightColor = -1;
        int ambient = -1;
        int texture = -1;
    };

    struct Instance {
        glm::mat4 model;
        glm::vec4 tint;
    };
    static constexpr unsigned kModelAttribute = 3;
    static constexpr unsigned kTintAttribute = 7;

    struct Item {
        MeshRenderer* mesh;
        glm::mat4 model;
        bool coarse;
        bool mirrored;
        // Along the view: nearer shapes go first in a batch, so the depth test skips what they hide.
        float depth;
    };
    // Opaque shapes drawn by one instanced draw: a run of the frame's instances.
    struct Batch {
        PrimitiveShape shape = PrimitiveShape::Box;
        bool coarse = false;
        const Sprite* picture = nullptr;
        bool lit = true;
        bool mirrored = false;
        size_t first = 0;
        size_t count = 0;
    };
    struct Frame;

    // A frame's passes, in the order Render runs them.
    void Clear(const Camera& camera, glm::ivec2 size);
    void Collect(World& world, const Camera& camera, Frame& frame);
    void BatchOpaque(Frame& frame);
    void PlaceShadows(Frame& frame);
    void BeginScene(const Frame& frame);
    void DrawOpaque(const Frame& frame);
    void DrawShadows(const Frame& frame);
    void DrawTransparent(const Frame& frame);
    void DrawParticles(const Frame& frame, const Camera& camera);
    void EndScene();

    // A shader program built from the one vertex shader and a fragment shader of its own.
    struct Program {
        unsigned id = 0;
        Uniforms uniforms;
    };
    bool Link(const char* fragmentSource, Program& program, std::string& error);
    void Use(const Program& program);
    void SetMaterial(const Color& color, const Sprite* sprite, bool lit, bool round);
    GpuMesh Upload(const MeshData& mesh);
    void SetFrontFace(bool mirrored);
    void BindMesh(const GpuMesh& mesh);
    // `count` instances from `first` on in the frame's instance buffer.
    void DrawInstances(const GpuMesh& mesh, size_t first, size_t count, bool mirrored);
    // The GL texture of a sprite, loaded once; 0 when it cannot be read (reported once).
    unsigned TextureOf(const Sprite* sprite);
    void DrawMesh(const GpuMesh& mesh, const glm::mat4& model);
    // Tells onDraw of a draw of `mesh` with these instances.
    void Report(const GpuMesh& mesh, const Instance* instances, size_t count) const;
    void ReportInstances(const GpuMesh& mesh, size_t first, size_t count) const;

    // The materials drawn, each with a program whose fragment shader runs only what it needs: one
    // colour or a picture, lit or not; round particles are unlit and carry no picture.
    struct Material {
        bool picture = false;
        bool round = false;
        bool lit = false;
        bool operator==(const Material&) const = default;
    };
    static constexpr std::array<Material, 5> kMaterials = {{
        {false, false, false},
        {false, false, true},
        {true, false, false},
        {true, false, true},
        {false, true, false},
    }};
    // The program of each of kMaterials, and the blob shadows'.
    std::array<Program, kMaterials.size()> _surfaces{};
    Program _shadow;
    unsigned _usedProgram = 0;
    // The locations of the program in use.
    Uniforms _uniforms;
    unsigned _instanceBuffer = 0;
    static constexpr size_t kShapeCount = 5;
    std::array<GpuMesh, kShapeCount> _shapes{};
    std::array<GpuMesh, kShapeCount> _coarseShapes{};
    // Below this radius on screen, in pixels, a round shape is drawn with its coarse mesh.
    static constexpr float kCoarseBelowPixels = 40.0f;
    GpuMesh _quad;
    // Kept from frame to frame so its lists keep their room.
    std::unique_ptr<Frame> _frame;
    std::unordered_map<std::string, unsigned> _textures;
    std::unordered_set<std::string> _failedTextures;
    FrameStats _stats;
    // State last sent to GL within a frame.
    unsigned _frontFace = 0;
    unsigned _boundArray = 0;
    struct SentMaterial {
        bool valid = false;
        unsigned texture = 0;
        Color color;
        bool lit = false;
        bool round = false;
    } _sent;
};

}  // namespace engine
