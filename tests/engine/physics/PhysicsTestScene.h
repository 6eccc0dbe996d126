/*
 * Gives a physics test a world backed by its own temporary folder, and builds box and ball objects
 * in it with their colliders already set up. The returned references point to objects that live in
 * the scene's world, so they must not be used after the scene is gone.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TempFolder.h"

// A world of its own for each physics test, with helpers for the usual bodies.
class PhysicsTestScene {
public:
    PhysicsTestScene() : world({folder.path(), folder.path()}) {}

    engine::GameObject& Box(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger) {
        engine::GameObject& object = world.CreateObject(name);
        object.transform().localPosition = position;
        auto* box = object.AddComponent<engine::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return object;
    }
    engine::GameObject& Ball(const std::string& name, glm::vec3 position, float radius, bool moving) {
        engine::GameObject& object = world.CreateObject(name);
        object.transform().localPosition = position;
        object.AddComponent<engine::SphereCollider>()->radius = radius;
        if (moving) {
            object.AddComponent<engine::Rigidbody>();
        }
        return object;
    }

    // The folder must be declared before the world: members are built in this order, and the
    // world's constructor takes the folder's path. Destruction runs in reverse, so the folder
    // outlasts the world.
    TempFolder folder;
    engine::World world;
};
