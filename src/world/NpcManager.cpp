/*
 * Hands out a path, a speed and a matching leg cycle to each passer-by once, at Start. Awake
 * copies the authored followers into splineFollowers, which then serves as a queue: every SetNpc
 * call takes the front entry and removes it. The speed draw also stores the move type, which
 * SetNpc reads afterwards to choose the animation.
 */
#include "world/NpcManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/FieldCodec.h"
#include "world/NpcBehaviourManager.h"

void NpcManager::Awake() {
    // A working copy, so that emptying the queue leaves the authored list intact.
    splineFollowers = npcReference->pathFollowers;
}

void NpcManager::Start() {
    SetUpAllNpc();
}

void NpcManager::SetUpAllNpc() {
    if (!npcReference->pathFollowers.empty() && npcReference->pathInfos.empty()) {
        // The load check stops an authored street like this; one built another way keeps its
        // passers-by standing rather than drawing from nothing.
        engine::Log::Error("NpcManager on '" + gameObject().Path() +
                           "': passers-by but no path to send them on");
        return;
    }
    // Counts over the authored list because SetNpc shortens splineFollowers; with three
    // passers-by, a loop bounded by the shrinking queue would end after two.
    for (size_t i = 0; i < npcReference->pathFollowers.size(); ++i) {
        SetNpc();
    }
}

void NpcManager::SetNpc() {
    engine::SplineFollower* follower = GetRandomNpc();
    const PathInfo* path = GetRandomPath();
    // Must come before SetNpcAnimation, since this draw sets _currentMoveType.
    const float speed = GetRandomSpeedValue();
    // Removed before the null check below, so an empty reference uses up its own turn and does not
    // block those behind it.
    if (!splineFollowers.empty()) {
        splineFollowers.erase(splineFollowers.begin());
    }
    if (follower == nullptr || path == nullptr) {
        return;
    }
    follower->speed = speed;
    if (auto* npc = follower->gameObject().GetComponent<NpcBehaviourManager>()) {
        npc->SetNpcAnimation(_currentMoveType);
    } else {
        ReportMissing("an NpcBehaviourManager on the passer-by '" + follower->gameObject().Path() +
                      "' to animate it");
    }
    follower->path = path->path;
    follower->wrapMode = engine::SplineWrapMode::PingPong;
    follower->isFollowing = true;
}

engine::SplineFollower* NpcManager::GetRandomNpc() const {
    return splineFollowers.empty() ? nullptr : splineFollowers.front().Get();
}

const PathInfo* NpcManager::GetRandomPath() const {
    const std::vector<PathInfo>& paths = npcReference->pathInfos;
    if (paths.empty()) {
        return nullptr;
    }
    const int index = engine::Random::Shared().Range(0, static_cast<int>(paths.size()));
    return &paths[static_cast<size_t>(index)];
}

float NpcManager::GetRandomSpeedValue() {
    return SpeedForDraw(engine::Random::Shared().Value());
}

float NpcManager::SpeedForDraw(float draw) {
    // A draw of 0.49 runs and one of exactly 0.5 walks; the type and the returned speed are set
    // together so that they agree.
    if (draw < 0.5f) {
        _currentMoveType = NpcMoveType::Run;
        return npcReference->runSpeed;
    }
    _currentMoveType = NpcMoveType::Walk;
    return npcReference->walkSpeed;
}

void NpcManager::Reflect(engine::Reflector<NpcManager>& r) {
    r.Field("npcReference", &NpcManager::npcReference).Required();
}
