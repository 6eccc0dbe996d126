#pragma once

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// The world's tweens, stepped once per frame after the updates, delayed calls and routines.
class TweenService : public WorldService {
public:
    TweenService() : _manager(Random::Shared()) {}

    TweenManager& manager() { return _manager; }

    void AfterUpdate() override {
        const TimeState& time = World::Get().time();
        _manager.Update(time.deltaTime, time.unscaledDeltaTime);
    }

private:
    TweenManager _manager;
};

// The running world's tweens: Tweens::Manager().To(owner, getter, setter, end, duration).
class Tweens {
public:
    static TweenManager& Manager() { return World::Get().Service<TweenService>().manager(); }
};

}  // namespace engine
