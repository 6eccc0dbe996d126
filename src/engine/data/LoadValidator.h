#pragma once

#include <vector>

namespace engine {

class GameObject;
class LoadContext;

// The checks run on a loaded file once its references are bound: every object has a name of its
// own among its siblings (paths must name one object), and every component's fields keep the rules
// their reflection tables give. Each broken rule is reported on the context, so one load lists them all.
class LoadValidator {
public:
    static void CheckObjects(const std::vector<GameObject*>& roots, LoadContext& context);
    // A whole scene file: also every component's NeedsInScene types are somewhere in it.
    static void CheckScene(const std::vector<GameObject*>& roots, LoadContext& context);

private:
    static void CheckSiblingNames(const std::vector<GameObject*>& siblings, LoadContext& context);
    static void CheckObject(const GameObject& object, LoadContext& context);
};

}  // namespace engine
