#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

// Reaching into an authored scene file's JSON, for tests that break one field of a real scene.

// The object at a "Root/Child" path of a scene document.
inline nlohmann::json& At(nlohmann::json& document, const std::string& path) {
    nlohmann::json* list = &document["objects"];
    nlohmann::json* found = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        found = nullptr;
        for (nlohmann::json& object : *list) {
            if (object.value("name", "") == name) {
                found = &object;
                break;
            }
        }
        if (found == nullptr) {
            throw std::runtime_error("no object " + path + " in the test's scene");
        }
        if (slash == std::string::npos) {
            break;
        }
        list = &(*found)["children"];
        start = slash + 1;
    }
    return *found;
}

// The component of `type` on the object at `path`.
inline nlohmann::json& ComponentOf(nlohmann::json& document, const std::string& path,
                                   const std::string& type) {
    for (nlohmann::json& component : At(document, path)["components"]) {
        if (component["type"] == type) {
            return component;
        }
    }
    throw std::runtime_error("no " + type + " on " + path + " in the test's scene");
}
