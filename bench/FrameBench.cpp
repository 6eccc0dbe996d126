// One frame of the real apartment scene, headless (against 1 % of the 16.7 ms budget of a 60 fps
// frame) and drawn in a 540 x 960 window (against 8 ms; needs a display, Xvfb in CI).
// `frame_bench --dump-floor-scene SCENE FILE` writes what one drawn frame of a played scene drew, draw
// for draw, for floor_bench to replay (scripts/bench-floor measures both).
#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "FloorScene.h"

#include <imgui.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/gtc/type_ptr.hpp>
#include <iostream>
#include <map>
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
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRenderer.h"
#include "game/GameRegistration.h"
#include "guidance/ApartmentTutorialManager.h"
#include "guidance/TargetIndicatorUpgradeAbles.h"
#include "pcrepair/PcFixLevel.h"
#include "pcrepair/PcFixLevelManager.h"
#include "pcrepair/PcFixReferenceManager.h"
#include "pcrepair/PcFixWireManager.h"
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
                               const std::string& scene = "Apartment",
                               const std::function<void(engine::HeadlessRunner&, float)>& eachFrame = {}) {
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
        float played = 0.0f;
        for (auto _ : state) {
            state.PauseTiming();
            if (eachFrame) {
                eachFrame(runner, played);
                played += engine::HeadlessRunner::kFrame;
            }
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

// The scenes as a player sees them, drawn (PlayedDrawnFrame) and dumped for the floor
// (--dump-floor-scene): the first run with the consent answered, then
// - apartment: the character walking about the room, the joystick held in a slowly turning direction;
// - recording: the desk's recording game, bubbles coming and going;
// - repair: the repair scene with the first cable's end dragged round in a circle;
// - street: the character walking about the street, the passers-by on their paths.
namespace {

// The consent card comes up after Play on a first run; a player answers it.
bool AnswerConsent(engine::HeadlessRunner& runner, std::string& error) {
    for (int frame = 0; frame < 180; ++frame) {
        engine::GameObject* card = runner.world().Find("Consent Dialog/Card");
        if (card != nullptr && card->activeInHierarchy()) {
            if (!runner.Click("Consent Dialog/Card/AcceptButton", &error)) {
                return false;
            }
            runner.Frames(30);
            return true;
        }
        runner.Step();
    }
    return true;
}

void HoldJoysticks(engine::HeadlessRunner& runner, glm::vec2 direction) {
    for (engine::GameObject* root : runner.world().RootObjects()) {
        for (engine::Joystick* joystick : root->GetComponentsInChildren<engine::Joystick>()) {
            joystick->SetScriptedDirection(direction);
        }
    }
}

struct PlayedScene {
    const char* name;
    const char* scene;
    std::function<bool(engine::HeadlessRunner&, std::string&)> prepare;
    // Called before each frame's step with the seconds since the measurement began.
    std::function<void(engine::HeadlessRunner&, float)> eachFrame;
};

const std::vector<PlayedScene>& PlayedScenes() {
    static const std::vector<PlayedScene> scenes = {
        {"apartment", "Apartment",
         [](engine::HeadlessRunner& runner, std::string& error) {
             return StartRun(runner, error) && AnswerConsent(runner, error);
         },
         [](engine::HeadlessRunner& runner, float t) {
             HoldJoysticks(runner, glm::vec2(std::cos(0.8f * t), std::sin(0.8f * t)));
         }},
        {"recording",
         "Apartment",
         [](engine::HeadlessRunner& runner, std::string& error) {
             return StartRun(runner, error) && AnswerConsent(runner, error) &&
                    StartDeskScreen(runner, 1, error);
         },
         {}},
        {"repair", "PcRepair",
         [](engine::HeadlessRunner& runner, std::string& error) {
             runner.Advance(1.5f);
             if (!AnswerConsent(runner, error)) {
                 return false;
             }
             if (!PcFixReferenceManager::Instance ||
                 !PcFixReferenceManager::Instance->pcFixLevelManager->currentLevel) {
                 error = "the repair scene has no level";
                 return false;
             }
             return true;
         },
         [](engine::HeadlessRunner&, float t) {
             PcFixLevel& level = *PcFixReferenceManager::Instance->pcFixLevelManager->currentLevel;
             engine::Transform& end = level.wires.front()->wireHandler->transform();
             static glm::vec3 home(0.0f);
             if (t == 0.0f) {
                 home = end.position();
             }
             // Circles near where it lay, clear of every socket.
             end.SetPosition(home + glm::vec3(0.6f * std::cos(t), 0.0f, 0.6f * std::sin(t)));
         }},
        {"street", "Street",
         [](engine::HeadlessRunner& runner, std::string& error) {
             return StartStreet(runner, error) && AnswerConsent(runner, error);
         },
         [](engine::HeadlessRunner& runner, float t) {
             HoldJoysticks(runner, glm::vec2(std::cos(0.8f * t), std::sin(0.8f * t)));
         }},
    };
    return scenes;
}

}  // namespace

static void PlayedDrawnFrame(benchmark::State& state) {
    const PlayedScene& played = PlayedScenes()[static_cast<size_t>(state.range(0))];
    state.SetLabel(played.name);
    MeasureDrawnFrames(state, std::string("creator-life-played-") + played.name, played.prepare, played.scene,
                       played.eachFrame);
}
// Argument: 0 the apartment walking, 1 the recording game, 2 the repair scene with a cable dragged,
// 3 the street walking.
BENCHMARK(PlayedDrawnFrame)
    ->DenseRange(0, 3)
    ->ArgName("scene")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// What one drawn frame puts on screen, in the format floor_bench replays (bench/FloorScene.h): every
// draw the renderer made, in its order and with the GL state it ran with, its triangles moved to
// world space with the colours and normals the game's shaders work with; then the UI's, in clip
// space, cut to their clip rectangles (the game scissors them); and every texture they sampled.
namespace {

using floor_scene::Draw;

// A corner in the floor's layout.
struct Corner {
    glm::vec4 position;
    glm::vec3 normal{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 colour{1.0f};
};

void Append(const Corner& c, std::vector<float>& to) {
    to.insert(to.end(), {c.position.x, c.position.y, c.position.z, c.position.w, c.normal.x, c.normal.y,
                         c.normal.z, c.uv.x, c.uv.y, c.colour.r, c.colour.g, c.colour.b, c.colour.a});
}

Corner Lerp(const Corner& a, const Corner& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t), glm::mix(a.uv, b.uv, t),
            glm::mix(a.colour, b.colour, t)};
}

// Cuts a polygon in screen pixels to one side of an axis-aligned line, keeping `keep(p) >= 0`.
template <typename Keep>
std::vector<Corner> CutPolygon(const std::vector<Corner>& polygon, Keep keep) {
    std::vector<Corner> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        const float da = keep(a.position);
        const float db = keep(b.position);
        if (da >= 0.0f) {
            out.push_back(a);
        }
        if ((da >= 0.0f) != (db >= 0.0f)) {
            out.push_back(Lerp(a, b, da / (da - db)));
        }
    }
    return out;
}

// The GL state a draw runs with now.
Draw StateNow() {
    Draw d;
    GLint value = 0;
    d.blend = glIsEnabled(GL_BLEND);
    const GLenum funcs[4] = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA};
    for (int i = 0; i < 4; ++i) {
        glGetIntegerv(funcs[i], &value);
        d.blendFunc[i] = value;
    }
    d.depthTest = glIsEnabled(GL_DEPTH_TEST);
    GLboolean mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    d.depthWrite = mask;
    glGetIntegerv(GL_DEPTH_FUNC, &value);
    d.depthFunc = value;
    d.cull = glIsEnabled(GL_CULL_FACE);
    glGetIntegerv(GL_CULL_FACE_MODE, &value);
    d.cullFace = value;
    glGetIntegerv(GL_FRONT_FACE, &value);
    d.frontFace = value;
    d.polygonOffset = glIsEnabled(GL_POLYGON_OFFSET_FILL);
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &d.offsetFactor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &d.offsetUnits);
    d.scissor = glIsEnabled(GL_SCISSOR_TEST);
    return d;
}

// A falloff the game's shaders work out per pixel, as one byte a texel over `side` x `side`.
template <typename Falloff>
floor_scene::Texture FalloffTexture(int side, Falloff falloff) {
    floor_scene::Texture texture{side, side, 1, 0, {}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(side) - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(side) - 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy) * 2.0f;
            texture.texels.push_back(static_cast<unsigned char>(std::lround(falloff(r) * 255.0f)));
        }
    }
    return texture;
}

float SmoothStep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// From 0..1 across a quad to the texel centres of a falloff texture, so filtering stays inside it.
glm::vec2 OntoFalloff(glm::vec2 uv, int side) {
    const auto s = static_cast<float>(side);
    return (glm::vec2(0.5f) + uv * (s - 1.0f)) / s;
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

class SceneRecorder {
public:
    static constexpr int kFalloffSide = 64;

    SceneRecorder() {
        _scene.textures.push_back(FalloffTexture(kFalloffSide, [](float r) {
            const float f = 1.0f - SmoothStep(0.0f, 1.0f, r);
            return f * f;
        }));
        _scene.textures.push_back(
            FalloffTexture(kFalloffSide, [](float r) { return 1.0f - SmoothStep(0.7f, 1.0f, r); }));
    }

    void Add(const engine::Renderer::DrawCall& call) {
        Draw draw = StateNow();
        const engine::MeshData mesh = call.mesh == engine::Renderer::DrawnMesh::Quad
                                          ? engine::PrimitiveMesh::Quad()
                                      : call.mesh == engine::Renderer::DrawnMesh::Coarse
                                          ? engine::PrimitiveMesh::BuildCoarse(call.shape)
                                          : engine::PrimitiveMesh::Build(call.shape);
        const glm::vec4 colour(call.color.r, call.color.g, call.color.b, call.color.a);
        const bool falloff = call.shadow || call.round;
        if (falloff) {
            draw.program = floor_scene::kCoverage;
            draw.texture = call.shadow ? kShadowFalloff : kRoundFalloff;
        } else if (call.texture != 0) {
            draw.program = call.lit ? floor_scene::kLitPicture : floor_scene::kPicture;
            draw.texture = TextureIndex(call.texture);
        } else {
            draw.program = call.lit ? floor_scene::kLit : floor_scene::kColour;
        }
        draw.first = VertexCount();
        for (const auto& [model, tint] : call.instances) {
            const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(model)));
            for (const uint32_t index : mesh.indices) {
                const engine::MeshVertex& v = mesh.vertices[index];
                Corner c{model * glm::vec4(v.position, 1.0f), normals * v.normal, v.uv, colour * tint};
                if (falloff) {
                    c.uv = OntoFalloff(v.uv, kFalloffSide);
                }
                Append(c, _scene.vertices);
            }
        }
        draw.count = VertexCount() - draw.first;
        _scene.draws.push_back(draw);
    }

    // The UI's triangles of the current ImGui frame in their order, in the state DrawDataRenderer
    // draws them with.
    void AddUi(const ImDrawData& data, glm::vec2 screen) {
        Draw state;
        state.clip = 1;
        state.blend = 1;
        const int32_t funcs[4] = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
        std::copy(std::begin(funcs), std::end(funcs), state.blendFunc);
        state.depthFunc = GL_LEQUAL;
        state.cullFace = GL_BACK;
        state.frontFace = GL_CCW;
        state.scissor = 1;
        for (int l = 0; l < data.CmdListsCount; ++l) {
            const ImDrawList& list = *data.CmdLists[l];
            for (const ImDrawCmd& command : list.CmdBuffer) {
                if (command.UserCallback != nullptr || command.ElemCount == 0) {
                    continue;
                }
                Draw draw = state;
                const auto name = static_cast<unsigned>(reinterpret_cast<intptr_t>(command.GetTexID()));
                draw.texture = TextureIndex(name);
                draw.program =
                    draw.texture >= 0 && _scene.textures[static_cast<size_t>(draw.texture)].channels == 1
                        ? floor_scene::kCoverage
                        : floor_scene::kPicture;
                draw.first = VertexCount();
                AddUiCommand(list, command, screen);
                draw.count = VertexCount() - draw.first;
                _scene.draws.push_back(draw);
            }
        }
    }

    // Reads back every texture the frame sampled; after the frame, so no binding changes under it.
    void ReadTextures() {
        GLint last = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &last);
        for (const auto& [name, index] : _textureIndex) {
            floor_scene::Texture& texture = _scene.textures[static_cast<size_t>(index)];
            glBindTexture(GL_TEXTURE_2D, name);
            GLint format = 0;
            GLint minFilter = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &texture.width);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &texture.height);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
            glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
            texture.channels = format == GL_R8 ? 1 : 4;
            texture.mipmapped = minFilter != GL_LINEAR && minFilter != GL_NEAREST;
            texture.texels.resize(static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) *
                                  static_cast<size_t>(texture.channels));
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glGetTexImage(GL_TEXTURE_2D, 0, texture.channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                          texture.texels.data());
        }
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last));
    }

    floor_scene::Scene& scene() { return _scene; }

private:
    static constexpr int32_t kShadowFalloff = 0;
    static constexpr int32_t kRoundFalloff = 1;

    uint32_t VertexCount() const {
        return static_cast<uint32_t>(_scene.vertices.size() / floor_scene::kFloatsPerVertex);
    }

    int32_t TextureIndex(unsigned name) {
        if (name == 0) {
            return -1;
        }
        auto [it, added] = _textureIndex.emplace(name, static_cast<int32_t>(_scene.textures.size()));
        if (added) {
            _scene.textures.emplace_back();
            // The texel format and bytes are read after the frame.
            GLint format = 0;
            GLint last = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &last);
            glBindTexture(GL_TEXTURE_2D, name);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(last));
            _scene.textures.back().channels = format == GL_R8 ? 1 : 4;
        }
        return it->second;
    }

    void AddUiCommand(const ImDrawList& list, const ImDrawCmd& command, glm::vec2 screen) {
        const ImVec4 clip = command.ClipRect;
        for (unsigned i = 0; i + 2 < command.ElemCount; i += 3) {
            std::vector<Corner> polygon;
            for (unsigned corner = 0; corner < 3; ++corner) {
                const ImDrawVert& v = list.VtxBuffer[static_cast<int>(
                    command.VtxOffset + list.IdxBuffer[static_cast<int>(command.IdxOffset + i + corner)])];
                const ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
                // Pixels for the cut; moved to clip space below.
                polygon.push_back({glm::vec4(v.pos.x, v.pos.y, 0.0f, 1.0f), glm::vec3(0.0f),
                                   glm::vec2(v.uv.x, v.uv.y), glm::vec4(c.x, c.y, c.z, c.w)});
            }
            polygon = CutPolygon(polygon, [&](glm::vec4 p) { return p.x - clip.x; });
            polygon = CutPolygon(polygon, [&](glm::vec4 p) { return clip.z - p.x; });
            polygon = CutPolygon(polygon, [&](glm::vec4 p) { return p.y - clip.y; });
            polygon = CutPolygon(polygon, [&](glm::vec4 p) { return clip.w - p.y; });
            for (Corner& v : polygon) {
                v.position = glm::vec4(v.position.x / screen.x * 2.0f - 1.0f,
                                       1.0f - v.position.y / screen.y * 2.0f, 0.0f, 1.0f);
            }
            for (size_t k = 1; k + 1 < polygon.size(); ++k) {
                for (const Corner* c : {&polygon[0], &polygon[k], &polygon[k + 1]}) {
                    Append(*c, _scene.vertices);
                }
            }
        }
    }

    floor_scene::Scene _scene;
    std::map<unsigned, int32_t> _textureIndex;
};

}  // namespace

// Plays `name`'s scene as PlayedDrawnFrame does (in a window: the UI's draw lists need its GL side),
// draws one frame and writes what it drew.
static int DumpFloorScene(const std::string& name, const std::filesystem::path& file) {
    const auto played = std::find_if(PlayedScenes().begin(), PlayedScenes().end(),
                                     [&](const PlayedScene& p) { return name == p.name; });
    if (played == PlayedScenes().end()) {
        std::cerr << "frame_bench: no played scene '" << name << "' (apartment, recording, repair)\n";
        return 2;
    }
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
        if (!runner.LoadScene(played->scene, &error)) {
            std::cerr << "frame_bench: the scene " << played->scene << " did not load: " << error << "\n";
        } else if (!renderer.Initialise(error) || !ui.Init(error)) {
            std::cerr << "frame_bench: " << error << "\n";
        } else if (!played->prepare(runner, error)) {
            std::cerr << "frame_bench: " << name << " did not start: " << error << "\n";
        } else if (camera = engine::Camera::main(); camera == nullptr) {
            std::cerr << "frame_bench: " << name << " has no camera\n";
        } else {
            // Half a second of play first, drawn, so the textures are made as they are in play.
            for (int frame = 0; frame <= 30; ++frame) {
                if (played->eachFrame) {
                    played->eachFrame(runner, static_cast<float>(frame) * engine::HeadlessRunner::kFrame);
                }
                runner.Step();
                if (frame < 30) {
                    renderer.Render(world, *engine::Camera::main(), size);
                    ui.Draw(world, size);
                }
            }
            camera = engine::Camera::main();
            SceneRecorder recorder;
            renderer.onDraw = [&recorder](const engine::Renderer::DrawCall& call) { recorder.Add(call); };
            renderer.Render(world, *camera, size);
            renderer.onDraw = nullptr;
            ui.Draw(world, size);
            glFinish();
            // Draw leaves the UI's ImGui context current with the frame's draw lists.
            recorder.AddUi(*ImGui::GetDrawData(), glm::vec2(size));
            recorder.ReadTextures();
            floor_scene::Scene& scene = recorder.scene();
            scene.size[0] = size.x;
            scene.size[1] = size.y;
            const glm::mat4 viewProjection = engine::Renderer::ViewProjection(*camera, size);
            std::copy_n(glm::value_ptr(viewProjection), 16, scene.viewProjection);
            const engine::Renderer::SceneLight light = engine::Renderer::LightOf(SunOf(world));
            const glm::vec3 lights[3] = {light.direction, light.color, light.ambient};
            std::copy_n(&lights[0].x, 9, scene.light);
            const engine::Color& sky = camera->backgroundColor;
            const float clear[4] = {sky.r, sky.g, sky.b, sky.a};
            std::copy_n(clear, 4, scene.clear);
            if (floor_scene::Write(file.string(), scene)) {
                size_t bytes = 0;
                for (const floor_scene::Texture& t : scene.textures) {
                    bytes += t.texels.size();
                }
                std::cout << "frame_bench: " << name << ": " << scene.draws.size() << " draws, "
                          << scene.vertices.size() / floor_scene::kFloatsPerVertex / 3 << " triangles, "
                          << scene.textures.size() << " textures (" << bytes / 1024 << " KiB) written to "
                          << file.string() << "\n";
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
    if (argc == 4 && std::strcmp(argv[1], "--dump-floor-scene") == 0) {
        return DumpFloorScene(argv[2], argv[3]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
