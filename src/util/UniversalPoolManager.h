#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"

class UniversalPoolAble;

// The running scene's pool of deactivated effect copies, one first-in-first-out queue per object name.
// The pool never destroys copies; they die with their scene.
class UniversalPoolManager : public engine::Component {
public:
    // The registered manager of the running scene; null between a scene's unload and the next one's.
    static engine::Ref<UniversalPoolManager> Instance;

    std::unordered_map<std::string, std::deque<engine::Ref<engine::GameObject>>> ObjectPool;

    static void Reflect(engine::Reflector<UniversalPoolManager>&) {}

    // A copy of the template's object with the active state `isDeActive` (true: active): a returned
    // copy when one is queued under the template's name, a new one otherwise. Null only when the
    // template cannot be copied.
    engine::GameObject* GetObject(UniversalPoolAble& universalPoolAble, bool isDeActive);
    engine::GameObject* CreateNewObject(UniversalPoolAble& universalPoolAble, bool isDeActive);
    engine::GameObject* CreateNewPool(UniversalPoolAble& universalPoolAble, bool isDeActive);
    // Queues the object at the tail of its name's queue and deactivates it. An object already queued
    // keeps its one place, so it can never be handed out twice.
    void ReturnGameObject(UniversalPoolAble& universalPoolAble);

protected:
    void Awake() override;

private:
    engine::GameObject* MakeCopy(UniversalPoolAble& universalPoolAble, bool isDeActive);
};
