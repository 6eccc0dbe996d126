/*
 * Keeps returned objects in queues by name and hands them out again before copying a template.
 * GetObject takes from the front of a queue and falls back to MakeCopy; ReturnGameObject, also
 * reached from UniversalPoolAble's disable hook, adds to the back. A copy in use is in no queue,
 * so the pool learns of it only when it is deactivated.
 */
#include "util/UniversalPoolManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/data/FieldCodec.h"
#include "util/UniversalPoolAble.h"

engine::Ref<UniversalPoolManager> UniversalPoolManager::Instance;

void UniversalPoolManager::Awake() {
    // The first manager keeps the slot as long as its reference is valid; a later one does not
    // replace it.
    if (!Instance) {
        Instance = this;
    }
}

engine::GameObject* UniversalPoolManager::GetObject(UniversalPoolAble& universalPoolAble, bool isDeActive) {
    auto found = ObjectPool.find(universalPoolAble.objectName);
    // No queue exists until a first object of that name is returned, so early requests all create
    // copies.
    if (found == ObjectPool.end()) {
        return CreateNewPool(universalPoolAble, isDeActive);
    }
    auto& queue = found->second;
    while (!queue.empty()) {
        engine::Ref<engine::GameObject> head = queue.front();
        // Removed before its state is changed, so whatever is handed out, even inactive, has
        // already left the queue.
        queue.pop_front();
        // Skipped: copies destroyed by someone else, and copies activated behind the pool's back that
        // are in use; the latter queue again when they are next deactivated.
        if (!head || head->activeSelf()) {
            continue;
        }
        head->SetActive(isDeActive);
        return head.Get();
    }
    return CreateNewObject(universalPoolAble, isDeActive);
}

engine::GameObject* UniversalPoolManager::CreateNewObject(UniversalPoolAble& universalPoolAble,
                                                          bool isDeActive) {
    return MakeCopy(universalPoolAble, isDeActive);
}

engine::GameObject* UniversalPoolManager::CreateNewPool(UniversalPoolAble& universalPoolAble,
                                                        bool isDeActive) {
    return MakeCopy(universalPoolAble, isDeActive);
}

engine::GameObject* UniversalPoolManager::MakeCopy(UniversalPoolAble& universalPoolAble, bool isDeActive) {
    engine::GameObject* copy = gameObject().world().Instantiate(universalPoolAble.gameObject());
    if (copy == nullptr) {
        return nullptr;
    }
    copy->SetActive(isDeActive);
    if (!isDeActive) {
        // Deactivating a woken copy runs its return hook; a copy handed out must not also sit queued.
        if (auto queue = ObjectPool.find(universalPoolAble.objectName); queue != ObjectPool.end()) {
            // Only this copy's entry goes; the queue itself stays, perhaps empty, and the next
            // request then falls through to CreateNewObject.
            std::erase(queue->second, engine::Ref<engine::GameObject>(copy));
        }
    }
    return copy;
}

void UniversalPoolManager::ReturnGameObject(UniversalPoolAble& universalPoolAble) {
    engine::GameObject& object = universalPoolAble.gameObject();
    if (object.IsDestroyed()) {
        return;
    }
    auto& queue = ObjectPool[universalPoolAble.objectName];
    const engine::Ref<engine::GameObject> ref(&object);
    // A linear search, so the cost of a return grows with the number of objects waiting under that
    // name.
    if (std::find(queue.begin(), queue.end(), ref) == queue.end()) {
        queue.push_back(ref);
    }
    // Comes after queuing because deactivating an active object runs the disable hook, which calls
    // this method again; that inner call finds the entry and adds no second one.
    object.SetActive(false);
}
