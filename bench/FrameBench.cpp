// One frame of the real apartment scene, headless (against 1 % of the 16.7 ms budget of a 60 fps
// frame) and drawn in a 540 x 960 window (against 8 ms; needs a display, Xvfb in CI).
// `frame_bench --dump-floor-scene FILE` writes every triangle one drawn frame puts on screen (shapes,
// blob shadows, HUD) for floor_bench (scripts/bench-floor measures both).
#include <benchmark/benchmark.h>

#include "BenchWindow.h"

#include <imgui.h>
#include <unistd.h>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/gtc/type_ptr.hpp>
#include <iostream>
#include <string>
#include <vector>

#include "apartment/ArcadeGameManager.h"
#include "apartment/FoodManager.h"
#include "apartment/SleepManager.h"
#include "core/DataSaveManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/GameUiManager.h"
#include "core/OutDoorReferenceManager.h"
#include "core/ReferenceManager.h"
#include "engine/app/App.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Window.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"
#include "game/GameRegistration.h"
#include "guidance/ApartmentTutorialManager.h"
#include "guidance/TargetIndicatorUpgradeAbles.h"
#include "pcrepair/PcFixLevel.h"
#include "pcrepair/PcFixLevelManager.h"
#include "pcrepair/PcFixReferenceManager.h"
#include "player/PlayerStatsManager.h"
#include "player/PlayerStatsSo.h"
#include "production/CommentGameManager.h"
#include "production/MiniGameManager.h"
#include "production/VideoItem.h"
#include "production/VideoRecordGameManager.h"
#include "production/VideoUiManager.h"
#include "production/VideoUiReferences.h"
#include "upgrades/UpgradeAbleManager.h"
#include "upgrades/UpgradeUiManager.h"
#include "world/CameraManager.h"

// A data folder of this process's own: benches run side by side (and by other builds) must not share
// one save.
static std::filesystem::path DataFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
}

// A first launch as a player makes it: the name, then Play, so the clock ticks (and saves) and the HUD
// animates while the frames are measured.
static bool StartRun(engine::HeadlessRunner& runner, std::string& error) {
    // The scene's curtain opens first and takes every press while it does.
    runner.Advance(1.0f);
    const bool named = runner.Type("Canvas/NameView/Card/Field", "Bench", &error) &&
                       runner.Click("Canvas/NameView/Card/OkButton", &error);
    runner.Frames(30);
    if (!named || !runner.Click("Canvas/PlayView/PlayButton", &error)) {
        return false;
    }
    runner.Frames(30);
    return true;
}

static bool StartRun(engine::HeadlessRunner& runner, benchmark::State& state) {
    std::string error;
    if (!StartRun(runner, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    return true;
}

// Everything the furniture can have going at once: the bed, the arcade machine and the fridge each
// refilling their bar (long refills, so they last the whole measurement), every piece's icon bobbing,
// and the bed's panel open.
static bool StartEveryActivity(engine::HeadlessRunner& runner, std::string& error) {
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    if (registry == nullptr || !registry->sleepManager || !registry->arcadeGameManager ||
        !registry->foodManager || !registry->upgradeUiManager) {
        error = "the apartment's registry lacks an activity";
        return false;
    }
    PlayerStatsSo& needs = *GameManager::Instance->playerStatsManager->playerStats;
    needs.energyFillAmount = needs.happinessFillAmount = needs.foodFillAmount = 0.0f;
    GameManager::Instance->playerStatsManager->UpdatePlayerStatsOnStart();
    registry->sleepManager->totalSleepDuration = 1e6f;
    registry->arcadeGameManager->totalInteractionTime = 1e6f;
    registry->foodManager->totalProgressTime = 1e6f;
    registry->sleepManager->StartSleepingResponse();
    registry->arcadeGameManager->StartPlayingResponse();
    registry->foodManager->OnEatenFoodResponse(100.0f);
    for (const engine::Ref<UpgradeAbleManager>& piece : registry->upgradeAbles) {
        if (piece) {
            piece->DoInteractionIconAnimation();
        }
    }
    registry->upgradeUiManager->OnBedInteractionResponse();
    runner.Frames(30);
    return true;
}

static bool StartEveryActivity(engine::HeadlessRunner& runner, benchmark::State& state) {
    std::string error;
    if (!StartEveryActivity(runner, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    return true;
}

static void ApartmentFrame(benchmark::State& state) {
    const auto data = DataFolder("creator-life-frame-bench");
    std::filesystem::create_directories(data);
    {
        engine::HeadlessRunner runner({engine::App::AssetsFolder(), data}, &RegisterGame);
        if (!runner.LoadScene("Apartment")) {
            state.SkipWithError("the apartment scene did not load");
            return;
        }
        if (!StartRun(runner, state) || (state.range(0) == 1 && !StartEveryActivity(runner, state))) {
            return;
        }
        for (auto _ : state) {
            runner.Step();
        }
        DataSaveManager::Shutdown();
    }
    std::filesystem::remove_all(data);
}
// Argument 0: a game run with the character walking nowhere; 1: every activity going at once.
BENCHMARK(ApartmentFrame)->Arg(0)->Arg(1)->ArgName("busy")->Unit(benchmark::kMicrosecond);

// The headless apartment frame with the tutorial's indicators: argument 0 with every one hidden, 1
// with all five shown and placed each frame (the PC, the bed, the arcade machine, the fridge, the door).
static void ApartmentIndicatorsFrame(benchmark::State& state) {
    const auto data = DataFolder("creator-life-indicator-bench");
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    {
        engine::HeadlessRunner runner({engine::App::AssetsFolder(), data}, &RegisterGame);
        ApartmentTutorialManager* tutorial = nullptr;
        if (!runner.LoadScene("Apartment")) {
            state.SkipWithError("the apartment scene did not load");
        } else if (StartRun(runner, state)) {
            tutorial = ReferenceManager::Instance->apartmentTutorialManager.Get();
            if (tutorial == nullptr || tutorial->targetIndicators.empty()) {
                state.SkipWithError("the apartment has no tutorial indicators");
                tutorial = nullptr;
            }
        }
        if (tutorial != nullptr) {
            for (const engine::Ref<TargetIndicatorUpgradeAbles>& indicator : tutorial->targetIndicators) {
                if (state.range(0) == 1) {
                    indicator->SetInstructionIndicator();
                } else {
                    indicator->HideIndicator();
                }
            }
            runner.Frames(10);
            for (auto _ : state) {
                runner.Step();
            }
        }
        DataSaveManager::Shutdown();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(ApartmentIndicatorsFrame)->Arg(0)->Arg(1)->ArgName("shown")->Unit(benchmark::kMicrosecond);

// The street entered first: the run starts with it, and every passer-by walks or runs its path.
static bool StartStreet(engine::HeadlessRunner& runner, std::string& error) {
    runner.Advance(1.0f);
    if (!OutDoorReferenceManager::Instance || GameManager::Instance->gameState != GameState::GameRunning) {
        error = "the street did not start a run";
        return false;
    }
    return true;
}

static void StreetFrame(benchmark::State& state) {
    const auto data = DataFolder("creator-life-street-bench");
    std::filesystem::create_directories(data);
    {
        engine::HeadlessRunner runner({engine::App::AssetsFolder(), data}, &RegisterGame);
        std::string error;
        if (!runner.LoadScene("Street", &error) || !StartStreet(runner, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (auto _ : state) {
            runner.Step();
        }
        DataSaveManager::Shutdown();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(StreetFrame)->Unit(benchmark::kMicrosecond);

// The desk during the recording game: the desk camera's view with bubbles popping up, living out
// their life untapped and coming back from the pool, so the spawn, the pool, the bubbles' particles
// and the per-frame tap check all run while the frames are measured.
static bool StartRecording(engine::HeadlessRunner& runner, benchmark::State& state) {
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    VideoRecordGameManager* game =
        registry && registry->miniGameManager
            ? registry->miniGameManager->gameObject().GetComponent<VideoRecordGameManager>()
            : nullptr;
    if (game == nullptr || !registry->cameraManager) {
        state.SkipWithError("the apartment has no recording game or camera manager");
        return false;
    }
    registry->cameraManager->ActiveCamera(CameraType::MiniGameCamera);
    game->StartRecordGame();
    runner.Advance(4.0f);
    if (game->spawnedBubble.empty()) {
        state.SkipWithError("no bubble came");
        return false;
    }
    return true;
}

static void RecordingFrame(benchmark::State& state) {
    const auto data = DataFolder("creator-life-recording-bench");
    std::filesystem::create_directories(data);
    {
        engine::HeadlessRunner runner({engine::App::AssetsFolder(), data}, &RegisterGame);
        if (!runner.LoadScene("Apartment")) {
            state.SkipWithError("the apartment scene did not load");
            return;
        }
        if (!StartRun(runner, state) || !StartRecording(runner, state)) {
            return;
        }
        for (auto _ : state) {
            runner.Step();
        }
        DataSaveManager::Shutdown();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(RecordingFrame)->Unit(benchmark::kMicrosecond);

// Draws the apartment's frames once `prepare` has set the scene up; only the drawing is timed, the
// step is the headless benches'.
static void MeasureDrawnFrames(benchmark::State& state, const std::string& dataName,
                               const std::function<bool(engine::HeadlessRunner&, std::string&)>& prepare,
                               const std::string& scene = "Apartment") {
    engine::Window window;
    if (!OpenBenchWindow(window, state)) {
        return;
    }
    std::string error;
    const auto data = DataFolder(dataName);
    std::filesystem::create_directories(data);
    {
        engine::HeadlessRunner runner({engine::App::AssetsFolder(), data}, &RegisterGame);
        engine::World& world = runner.world();
        world.screenSize = window.DrawableSize();
        if (!runner.LoadScene(scene)) {
            state.SkipWithError(("the scene " + scene + " did not load").c_str());
            return;
        }
        engine::Renderer renderer;
        engine::UiRenderer ui;
        ui.spriteFolder = engine::App::AssetsFolder() / "sprites";
        if (!renderer.Initialise(error) || !ui.Init(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        if (!prepare(runner, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        for (auto _ : state) {
            state.PauseTiming();
            runner.Step();
            state.ResumeTiming();
            renderer.Render(world, *engine::Camera::main(), world.screenSize);
            ui.Draw(world, world.screenSize);
            glFinish();
            window.Swap(0);
        }
        ui.Shutdown();
        renderer.Shutdown();
        DataSaveManager::Shutdown();
    }
    window.Close();
    std::filesystem::remove_all(data);
}

static void StreetDrawnFrame(benchmark::State& state) {
    MeasureDrawnFrames(state, "creator-life-street-drawn-bench", &StartStreet, "Street");
}
BENCHMARK(StreetDrawnFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The repair scene at rest after its opening: every cable drawn along its curve, the hand's hint.
static void RepairDrawnFrame(benchmark::State& state) {
    MeasureDrawnFrames(
        state, "creator-life-repair-drawn-bench",
        [](engine::HeadlessRunner& runner, std::string& error) {
            runner.Advance(1.5f);
            if (!PcFixReferenceManager::Instance ||
                !PcFixReferenceManager::Instance->pcFixLevelManager->currentLevel) {
                error = "the repair scene has no level";
                return false;
            }
            return true;
        },
        "PcRepair");
}
BENCHMARK(RepairDrawnFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

static void ApartmentDrawnFrame(benchmark::State& state) {
    const bool busy = state.range(0) == 1;
    MeasureDrawnFrames(state, "creator-life-drawn-frame-bench",
                       [busy](engine::HeadlessRunner& runner, std::string& error) {
                           return StartRun(runner, error) && (!busy || StartEveryActivity(runner, error));
                       });
}
// CPU time is the whole process's, so it counts the software rasteriser's threads too.
// Argument 1 draws the room with every activity going and the bed's panel open.
BENCHMARK(ApartmentDrawnFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("busy")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// A desk visit at each of its screens: 0 the catalogue, 1 the recording game with bubbles flying,
// 2 the editing game, 3 the publish panel, 4 the comment game.
static bool StartDeskScreen(engine::HeadlessRunner& runner, int screen, std::string& error) {
    ReferenceManager* registry = ReferenceManager::Instance.Get();
    if (registry == nullptr || !registry->miniGameManager || !registry->upgradeUiManager ||
        !registry->videoUiReferences || registry->videoUiReferences->videoItems.empty()) {
        error = "the apartment's registry lacks the desk's screens";
        return false;
    }
    MiniGameManager& director = *registry->miniGameManager;
    // A threshold far off, so the PC never breaks during the measurement.
    GameDataManager::Instance->gameInformation.miniGameInfo.currentPcFixNumber = 1000;
    registry->upgradeUiManager->OnTableInteractionButtonResponse();
    runner.Advance(CameraManager::kTableInteractionDelay + 0.5f);
    if (screen == 0) {
        return true;
    }
    if (screen == 4) {
        registry->gameUiManager->videoUiManager->HideVideoListView();
        director.commentGameManager->StartCommentGame();
        runner.Advance(0.6f);
        return true;
    }
    director.StartRecordMiniGame(registry->videoUiReferences->videoItems.front()->videoItemInfo);
    // The recording starts a second later; its first bubble a second after that.
    runner.Advance(screen == 1 ? 5.0f : 1.2f);
    if (screen == 1) {
        return true;
    }
    director.videoRecordGameManager->StopRecordGame();
    if (screen == 2) {
        director.OnVideoRecordGameEndResponse();
    } else {
        director.OnVideoEditGameResponse();
    }
    runner.Advance(0.6f);
    return true;
}

static void DeskScreenDrawnFrame(benchmark::State& state) {
    const int screen = static_cast<int>(state.range(0));
    MeasureDrawnFrames(state, "creator-life-desk-frame-bench",
                       [screen](engine::HeadlessRunner& runner, std::string& error) {
                           return StartRun(runner, error) && StartDeskScreen(runner, screen, error);
                       });
}
// Argument: 0 catalogue, 1 recording with bubbles, 2 editing, 3 publish panel, 4 comments.
BENCHMARK(DeskScreenDrawnFrame)
    ->DenseRange(0, 4)
    ->ArgName("screen")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// Everything one drawn frame of the apartment puts on screen, in the format floor_bench reads:
// - the opaque and see-through shapes as the renderer draws them (the same fine or coarse mesh), each
//   triangle's corners moved to world space with its normal and colour;
// - the blob shadows, each the renderer's unit quad moved to clip space, with its texture coordinates
//   and how dark it is;
// - the HUD's triangles as the UI drew them that frame, moved to clip space and cut to their clip
//   rectangles (the game scissors them; the floor draws them in one go), with the UI's texture
//   coordinates and colours, and the size of the largest texture they sample.
namespace {

constexpr int kLitFloats = 10;

// A corner of a blended triangle: clip-space position, texture coordinates, colour.
struct BlendedVertex {
    glm::vec4 clip;
    glm::vec2 uv;
    glm::vec4 colour;
};

BlendedVertex Lerp(const BlendedVertex& a, const BlendedVertex& b, float t) {
    return {glm::mix(a.clip, b.clip, t), glm::mix(a.uv, b.uv, t), glm::mix(a.colour, b.colour, t)};
}

// Cuts a polygon in screen pixels to one side of an axis-aligned line, keeping `keep(p) >= 0`.
template <typename Keep>
std::vector<BlendedVertex> CutPolygon(const std::vector<BlendedVertex>& polygon, Keep keep) {
    std::vector<BlendedVertex> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const BlendedVertex& a = polygon[i];
        const BlendedVertex& b = polygon[(i + 1) % polygon.size()];
        const float da = keep(a.clip);
        const float db = keep(b.clip);
        if (da >= 0.0f) {
            out.push_back(a);
        }
        if ((da >= 0.0f) != (db >= 0.0f)) {
            out.push_back(Lerp(a, b, da / (da - db)));
        }
    }
    return out;
}

// The UI's triangles of the current ImGui frame, cut to their clip rectangles, in clip space.
void AddUiTriangles(const ImDrawData& data, glm::vec2 screen, std::vector<BlendedVertex>& out,
                    glm::ivec2& largestTexture) {
    for (int l = 0; l < data.CmdListsCount; ++l) {
        const ImDrawList& list = *data.CmdLists[l];
        for (const ImDrawCmd& command : list.CmdBuffer) {
            if (command.UserCallback != nullptr || command.ElemCount == 0) {
                continue;
            }
            GLint width = 0;
            GLint height = 0;
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(command.GetTexID())));
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
            if (width * height > largestTexture.x * largestTexture.y) {
                largestTexture = {width, height};
            }
            const ImVec4 clip = command.ClipRect;
            for (unsigned i = 0; i + 2 < command.ElemCount; i += 3) {
                std::vector<BlendedVertex> polygon;
                for (unsigned corner = 0; corner < 3; ++corner) {
                    const ImDrawVert& v = list.VtxBuffer[static_cast<int>(
                        command.VtxOffset +
                        list.IdxBuffer[static_cast<int>(command.IdxOffset + i + corner)])];
                    const ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
                    // Pixels for the cut; moved to clip space below.
                    polygon.push_back({glm::vec4(v.pos.x, v.pos.y, 0.0f, 1.0f), glm::vec2(v.uv.x, v.uv.y),
                                       glm::vec4(c.x, c.y, c.z, c.w)});
                }
                polygon = CutPolygon(polygon, [&](glm::vec4 p) { return p.x - clip.x; });
                polygon = CutPolygon(polygon, [&](glm::vec4 p) { return clip.z - p.x; });
                polygon = CutPolygon(polygon, [&](glm::vec4 p) { return p.y - clip.y; });
                polygon = CutPolygon(polygon, [&](glm::vec4 p) { return clip.w - p.y; });
                for (BlendedVertex& v : polygon) {
                    v.clip = glm::vec4(v.clip.x / screen.x * 2.0f - 1.0f, 1.0f - v.clip.y / screen.y * 2.0f,
                                       0.0f, 1.0f);
                }
                for (size_t k = 1; k + 1 < polygon.size(); ++k) {
                    out.insert(out.end(), {polygon[0], polygon[k], polygon[k + 1]});
                }
            }
        }
    }
}

// The shapes' triangles in world space, each corner's position, normal and colour.
std::vector<float> LitTriangles(engine::World& world, const engine::Camera& camera, glm::ivec2 size) {
    std::vector<float> vertices;
    for (engine::GameObject* root : world.RootObjects()) {
        for (engine::MeshRenderer* mesh : root->GetComponentsInChildren<engine::MeshRenderer>()) {
            if (!mesh->isActiveAndEnabled()) {
                continue;
            }
            const glm::mat4 model = mesh->transform().localToWorldMatrix();
            const engine::MeshData shape = engine::Renderer::DrawsCoarse(model, camera, size)
                                               ? engine::PrimitiveMesh::BuildCoarse(mesh->shape)
                                               : engine::PrimitiveMesh::Build(mesh->shape);
            const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(model)));
            // A mirrored transform turns the corners the other way round on screen.
            const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
            for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
                for (const size_t corner : {i, mirrored ? i + 2 : i + 1, mirrored ? i + 1 : i + 2}) {
                    const engine::MeshVertex& v = shape.vertices[shape.indices[corner]];
                    const glm::vec3 p(model * glm::vec4(v.position, 1.0f));
                    const glm::vec3 n = glm::normalize(normals * v.normal);
                    const engine::Color& c = mesh->color;
                    vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
                }
            }
        }
    }
    return vertices;
}

const engine::Light* SunOf(engine::World& world) {
    for (engine::GameObject* root : world.RootObjects()) {
        for (engine::Light* candidate : root->GetComponentsInChildren<engine::Light>()) {
            if (candidate->isActiveAndEnabled()) {
                return candidate;
            }
        }
    }
    return nullptr;
}

// The shadows' quads as the renderer drew them, in clip space.
std::vector<BlendedVertex> ShadowTriangles(const engine::Renderer& renderer,
                                           const glm::mat4& viewProjection) {
    const engine::MeshData quad = engine::PrimitiveMesh::Quad();
    std::vector<BlendedVertex> out;
    for (const engine::Renderer::Shadow& shadow : renderer.LastShadows()) {
        for (const uint32_t index : quad.indices) {
            const engine::MeshVertex& v = quad.vertices[index];
            out.push_back({viewProjection * shadow.model * glm::vec4(v.position, 1.0f), v.uv,
                           glm::vec4(0.0f, 0.0f, 0.0f, shadow.alpha)});
        }
    }
    return out;
}

void AppendBlended(const std::vector<BlendedVertex>& from, std::vector<float>& to) {
    for (const BlendedVertex& v : from) {
        to.insert(to.end(), {v.clip.x, v.clip.y, v.clip.z, v.clip.w, v.uv.x, v.uv.y, v.colour.r, v.colour.g,
                             v.colour.b, v.colour.a});
    }
}

bool WriteScene(const std::filesystem::path& file, const glm::mat4& viewProjection, const float clear[4],
                const glm::vec3 lights[3], const std::vector<float>& lit, uint32_t shadowCount,
                uint32_t uiCount, const std::vector<float>& blended, glm::ivec2 texture) {
    const auto litCount = static_cast<uint32_t>(lit.size() / kLitFloats);
    const int32_t textureSize[2] = {texture.x, texture.y};
    std::ofstream out(file, std::ios::binary);
    out.write("CLFLOOR2", 8);
    out.write(reinterpret_cast<const char*>(glm::value_ptr(viewProjection)), 16 * sizeof(float));
    out.write(reinterpret_cast<const char*>(clear), 4 * sizeof(float));
    out.write(reinterpret_cast<const char*>(lights), 3 * sizeof(glm::vec3));
    out.write(reinterpret_cast<const char*>(&litCount), sizeof(litCount));
    out.write(reinterpret_cast<const char*>(lit.data()),
              static_cast<std::streamsize>(lit.size() * sizeof(float)));
    out.write(reinterpret_cast<const char*>(&shadowCount), sizeof(shadowCount));
    out.write(reinterpret_cast<const char*>(&uiCount), sizeof(uiCount));
    out.write(reinterpret_cast<const char*>(blended.data()),
              static_cast<std::streamsize>(blended.size() * sizeof(float)));
    out.write(reinterpret_cast<const char*>(textureSize), sizeof(textureSize));
    return static_cast<bool>(out);
}

}  // namespace

// Draws one frame of the apartment as ApartmentDrawnFrame does (in a window: the UI's draw lists need
// its GL side) and writes what that frame drew.
static int DumpFloorScene(const std::filesystem::path& file) {
    engine::Window window;
    std::string error;
    engine::WindowOptions options;
    options.vsync = false;
    if (!window.Open(options, error)) {
        std::cerr << "frame_bench: no window to draw the frame in: " << error << "\n";
        return 1;
    }
    const auto data = DataFolder("creator-life-floor-dump");
    std::filesystem::create_directories(data);
    int status = 1;
    {
        engine::HeadlessRunner runner({engine::App::AssetsFolder(), data}, &RegisterGame);
        engine::World& world = runner.world();
        const glm::ivec2 size = window.DrawableSize();
        world.screenSize = size;
        engine::Renderer renderer;
        engine::UiRenderer ui;
        ui.spriteFolder = engine::App::AssetsFolder() / "sprites";
        const engine::Camera* camera = nullptr;
        if (!runner.LoadScene("Apartment", &error) || !StartRun(runner, error)) {
            std::cerr << "frame_bench: the apartment did not start: " << error << "\n";
        } else if (camera = engine::Camera::main(); camera == nullptr) {
            std::cerr << "frame_bench: the apartment has no camera\n";
        } else if (!renderer.Initialise(error) || !ui.Init(error)) {
            std::cerr << "frame_bench: " << error << "\n";
        } else {
            runner.Step();
            renderer.Render(world, *camera, size);
            ui.Draw(world, size);
            glFinish();
            const glm::mat4 viewProjection = engine::Renderer::ViewProjection(*camera, size);
            const std::vector<float> lit = LitTriangles(world, *camera, size);
            const std::vector<BlendedVertex> shadows = ShadowTriangles(renderer, viewProjection);
            std::vector<BlendedVertex> hud;
            glm::ivec2 texture(0);
            // Draw leaves the UI's ImGui context current with the frame's draw lists.
            AddUiTriangles(*ImGui::GetDrawData(), glm::vec2(size), hud, texture);
            std::vector<float> blended;
            AppendBlended(shadows, blended);
            AppendBlended(hud, blended);
            const engine::Renderer::SceneLight light = engine::Renderer::LightOf(SunOf(world));
            const engine::Color& sky = camera->backgroundColor;
            const float clear[4] = {sky.r, sky.g, sky.b, sky.a};
            const glm::vec3 lights[3] = {light.direction, light.color, light.ambient};
            if (WriteScene(file, viewProjection, clear, lights, lit, static_cast<uint32_t>(shadows.size()),
                           static_cast<uint32_t>(hud.size()), blended, texture)) {
                std::cout << "frame_bench: " << lit.size() / kLitFloats / 3 << " lit, " << shadows.size() / 3
                          << " shadow and " << hud.size() / 3 << " UI triangles (UI texture " << texture.x
                          << " x " << texture.y << ") written to " << file.string() << "\n";
                status = 0;
            } else {
                std::cerr << "frame_bench: cannot write " << file.string() << "\n";
            }
        }
        ui.Shutdown();
        renderer.Shutdown();
        DataSaveManager::Shutdown();
    }
    window.Close();
    std::filesystem::remove_all(data);
    return status;
}

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--dump-floor-scene") == 0) {
        return DumpFloorScene(argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
