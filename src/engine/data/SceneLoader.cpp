/*
 * Builds live objects in a World from scene and model template JSON. A load first walks the
 * document depth first, creating objects, attaching components and reading their fields; once the
 * whole tree stands, it resolves deferred references against the roots and runs the validator.
 * Mistakes gather on one shared LoadContext, and both entry points judge the load by its
 * HasErrors(), so building mostly carries on after a mistake to report more of them at once. The
 * context's file, objectPath and fieldPath say where a message belongs, so code that steps into a
 * nested object or file has to put them back afterwards.
 */
#include "engine/data/SceneLoader.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <typeindex>

#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/InputFile.h"
#include "engine/data/LoadContext.h"
#include "engine/data/LoadValidator.h"
#include "engine/data/ObjectCloner.h"

namespace engine {

namespace {

// The first path segment picks the root and Transform::Find walks the rest. Without a slash, find
// gives npos and substr(0, npos) keeps the whole path as the root name.
GameObject* FindInRoots(const std::vector<GameObject*>& roots, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->name != rootName) {
            continue;
        }
        if (slash == std::string::npos) {
            return root;
        }
        // A miss here does not end the search: with two roots named "Canvas", "Canvas/HUD" is
        // still found under the second when the first has no HUD.
        if (Transform* found = root->transform().Find(path.substr(slash + 1))) {
            return &found->gameObject();
        }
    }
    return nullptr;
}

// BuildObject reports keys outside this list. "include" is absent because BuildEntries handles
// such entries before they reach BuildObject.
const char* const kObjectKeys[] = {"name",  "tag",        "layer",    "active", "position", "rotation",
                                   "scale", "components", "children", "prefab", "overrides"};
const char* const kOverrideKeys[] = {"path", "component", "fields"};
// The keys ApplyObjectFields reads, plus "name", which ApplyOverride sets itself. A new object
// field has to be added here too, or overrides of it are refused as unknown.
const char* const kOverrideObjectFields[] = {"name",     "tag",      "layer", "active",
                                             "position", "rotation", "scale"};

template <size_t N>
bool IsOneOf(const char* const (&keys)[N], const std::string& key) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// A name under scenes/ that cannot leave it: relative, no "." or ".." parts, no empty parts, and none
// of the characters other systems read as separators or drives.
bool IsPlainSceneName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') {
        return false;
    }
    for (const char c : name) {
        // The cast matters where char is signed: bytes of non-ASCII UTF-8 text would be negative
        // there, and so be taken for control characters.
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
    }
    size_t start = 0;
    // Checks one part per turn. "Shared/Hud" (10 characters) gives "Shared" with the slash at 6,
    // then "Hud" from 7 to 10, and start becomes 11, which ends the loop. The <= lets a trailing
    // slash yield an empty last part, which is refused.
    while (start <= name.size()) {
        const size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view part(name.data() + start, slash - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = slash + 1;
    }
    return true;
}

// Matches the registered name of the component's own class, so a subclass registered under another
// name is not found by its base's name. Destroyed components and unregistered classes are passed
// over, and null means no match.
Component* FirstComponentOfClass(const GameObject& object, const std::string& className) {
    for (const auto& component : object.components()) {
        if (component->IsDestroyed()) {
            continue;
        }
        Component& each = *component;
        const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(each)));
        if (type != nullptr && type->name == className) {
            return &each;
        }
    }
    return nullptr;
}

}  // namespace

bool SceneLoader::ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error) {
    std::string text;
    if (!InputFile::Read(file, kMaxJsonBytes, text, error)) {
        return false;
    }
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value, tested next, instead of throwing through the loader.
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        error = file.string() + ": not valid JSON";
        return false;
    }
    return true;
}

// World and context are held by reference, so both must outlive the loader.
SceneLoader::SceneLoader(World& world, LoadContext& context, std::filesystem::path scenesFolder)
    : _world(world), _context(context), _scenesFolder(std::move(scenesFolder)) {}

// On failure this only returns false with the error text; unlike LoadTemplate, it does not itself
// discard objects already built.
bool SceneLoader::LoadScene(World& world, const std::string& name, std::string& error) {
    const std::filesystem::path folder = world.settings().assetsFolder / "scenes";
    // The name is checked before it is joined to the folder, since a name with ".." parts or an
    // absolute path could otherwise lead out of scenes/.
    if (!IsPlainSceneName(name)) {
        error = "scene '" + name + "': a scene is named by a plain relative name under " + folder.string();
        return false;
    }
    const std::filesystem::path file = folder / (name + ".json");
    nlohmann::json document;
    if (!ReadJsonFile(file, document, error)) {
        return false;
    }
    LoadContext context(world, file.string());
    SceneLoader loader(world, context, folder);
    // The scene opens its own chain, so an include that leads back to it is caught as a cycle.
    loader._includeChain.push_back(name);
    std::vector<GameObject*> roots;
    // The result is ignored on purpose: the failure is already on the context, and the steps below
    // can still add what they find in the objects that were built.
    loader.BuildDocument(document, nullptr, roots);
    // Set only after the whole tree is built, so a path can reach an object that stands later in
    // the file or came from an include. The lambda refers to the local roots list and is of use
    // only within this call.
    context.findObject = [&roots](const std::string& path) { return FindInRoots(roots, path); };
    context.roots = roots;
    context.ResolveDeferred();
    LoadValidator::CheckScene(roots, context);
    if (context.HasErrors()) {
        error = context.ErrorText();
        return false;
    }
    return true;
}

GameObject* SceneLoader::LoadTemplate(World& world, const std::filesystem::path& file, std::string& error) {
    nlohmann::json document;
    if (!ReadJsonFile(file, document, error)) {
        return nullptr;
    }
    // A template may be loaded while another build is running. That build's owner then keeps its
    // BeginBuild/EndBuild pair, as ending it here would close it too early. The file is read
    // first, so an unreadable one returns before a build is opened.
    const bool nested = world.IsBuilding();
    if (!nested) {
        world.BeginBuild();
    }
    LoadContext context(world, file.string());
    SceneLoader loader(world, context, {});
    GameObject* root = document.is_object() ? loader.BuildObject(document, nullptr) : nullptr;
    if (!document.is_object()) {
        context.Error("a model template is one object");
    }
    if (root != nullptr) {
        world.MarkTemplate(*root);
        context.findObject = [root](const std::string& path) { return FindInRoots({root}, path); };
        context.roots = {root};
        context.ResolveDeferred();
        LoadValidator::CheckObjects({root}, context);
    }
    // BuildObject can return an object despite errors in its data, so the root alone proves
    // nothing. The discard happens while the build is still open, and the null root then makes the
    // error text be handed out below.
    if (context.HasErrors() && root != nullptr) {
        world.DiscardBuilt({root});
        root = nullptr;
    }
    if (!nested) {
        world.EndBuild();
    }
    if (root == nullptr) {
        error = context.ErrorText();
    }
    return root;
}

bool SceneLoader::BuildDocument(const nlohmann::json& document, Transform* parent,
                                std::vector<GameObject*>& built) {
    // Messages about the document itself should not be laid on the object whose children list
    // includes it, so the path is emptied for these checks and restored before the entries are
    // built.
    const std::string outerObject = _context.objectPath;
    _context.objectPath.clear();
    _context.fieldPath.clear();
    // The order of the tests matters: reading a missing key of a const JSON value with [] is
    // undefined, so contains comes first. The && in the return below guards its own lookup in the
    // same way.
    bool ok = document.is_object() && document.contains("objects") && document["objects"].is_array();
    if (!ok) {
        _context.Error("a scene is an object with an \"objects\" list");
    } else {
        for (const auto& [key, value] : document.items()) {
            if (key != "objects") {
                _context.Error("unknown key '" + key + "'");
                ok = false;
            }
        }
    }
    _context.objectPath = outerObject;
    return ok && BuildEntries(document["objects"], parent, built);
}

// True means that the entries yielded their objects, not that the data is free of errors:
// BuildObject reports a bad field and still returns the object.
bool SceneLoader::BuildEntries(const nlohmann::json& entries, Transform* parent,
                               std::vector<GameObject*>& built) {
    if (!entries.is_array()) {
        _context.Error("expected a list of objects");
        return false;
    }
    bool ok = true;
    for (const nlohmann::json& entry : entries) {
        if (entry.is_object() && entry.contains("include")) {
            // The call stands left of && so that it runs even after an earlier entry failed.
            // Included objects are appended to the same list, which keeps them in the place of the
            // include.
            ok = BuildInclude(entry, parent, built) && ok;
            continue;
        }
        GameObject* object = BuildObject(entry, parent);
        if (object == nullptr) {
            ok = false;
        } else {
            built.push_back(object);
        }
    }
    return ok;
}

// For a chain of "Main" and "Shared/Hud" with last "Main", this gives "Main -> Shared/Hud ->
// Main".
std::string SceneLoader::IncludeChain(const std::string& last) const {
    std::string chain;
    for (const std::string& name : _includeChain) {
        chain += name + " -> ";
    }
    return chain + last;
}

bool SceneLoader::BuildInclude(const nlohmann::json& entry, Transform* parent,
                               std::vector<GameObject*>& built) {
    _context.fieldPath = "include";
    auto fail = [&](const std::string& message) {
        _context.Error(message);
        _context.fieldPath.clear();
        return false;
    };
    if (_scenesFolder.empty()) {
        return fail("a model template takes no includes; includes belong in scene files");
    }
    // The caller has found the "include" key, so a size of one proves there is no other.
    if (entry.size() != 1) {
        return fail("an include entry is {\"include\": \"NAME\"} with no other keys");
    }
    if (!entry["include"].is_string()) {
        return fail("\"include\" names a file under scenes/, such as \"Shared/Hud\"");
    }
    const std::string name = entry["include"].get<std::string>();
    if (!IsPlainSceneName(name)) {
        return fail("'" + name + "' is not a plain relative name under scenes/ (no absolute path, no '..')");
    }
    // The chain holds only the files now open, so one file may be included twice side by side, but
    // not from within itself.
    if (std::find(_includeChain.begin(), _includeChain.end(), name) != _includeChain.end()) {
        return fail("include cycle: " + IncludeChain(name));
    }
    // The scene file counts as well: with a limit of 16, a scene can have 15 files nested below
    // it.
    if (_includeChain.size() >= kMaxIncludeDepth) {
        return fail("includes nest deeper than " + std::to_string(kMaxIncludeDepth) +
                    " files: " + IncludeChain(name));
    }
    const std::filesystem::path file = _scenesFolder / (name + ".json");
    nlohmann::json document;
    std::string error;
    // The context still names the including file here, so an unreadable include is reported where
    // it was asked for. The switch to the new file comes only after the read.
    if (!ReadJsonFile(file, document, error)) {
        return fail(error);
    }
    _context.fieldPath.clear();
    const std::string outerFile = _context.file();
    const std::string outerObject = _context.objectPath;
    _context.SetFile(file.string());
    _includeChain.push_back(name);
    const bool ok = BuildDocument(document, parent, built);
    _includeChain.pop_back();
    _context.SetFile(outerFile);
    _context.objectPath = outerObject;
    _context.fieldPath.clear();
    return ok;
}

GameObject* SceneLoader::CopyPrefab(const nlohmann::json& definition, Transform* parent) {
    if (!definition["prefab"].is_string()) {
        _context.Error("\"prefab\" names a model template");
        return nullptr;
    }
    GameObject* original = _context.LoadPrefab(definition["prefab"].get<std::string>());
    if (original == nullptr) {
        return nullptr;
    }
    std::string error;
    GameObject* copy = ObjectCloner::Clone(_world, *original, parent, error);
    if (copy == nullptr) {
        _context.Error(error);
        return nullptr;
    }
    // The copy is kept despite this error, so BuildObject can go on to check the rest of the
    // definition; the recorded error still fails the load.
    if (definition.contains("components") || definition.contains("children")) {
        _context.Error("a copy of a model template takes no components or children of its own");
    }
    return copy;
}

// Returns null only when no object could be made; other mistakes are reported and the object is
// returned. The early returns come before objectPath is changed, so they have nothing to restore.
GameObject* SceneLoader::BuildObject(const nlohmann::json& definition, Transform* parent) {
    const std::string outerPath = _context.objectPath;
    if (!definition.is_object()) {
        _context.Error("an object must be a JSON object");
        return nullptr;
    }
    const bool isCopy = definition.contains("prefab");
    GameObject* object = nullptr;
    if (isCopy) {
        object = CopyPrefab(definition, parent);
        if (object == nullptr) {
            return nullptr;
        }
    } else {
        std::string name;  // a missing name is reported by the checks after binding
        if (definition.contains("name")) {
            if (!definition["name"].is_string()) {
                _context.Error("\"name\" must be a string");
                return nullptr;
            }
            name = definition["name"].get<std::string>();
        }
        object = &_world.CreateObject(name, parent);
    }
    // This matters for a copy, which would otherwise keep the name it was cloned with. It must
    // come before Path() below, so that messages use the authored name.
    if (definition.contains("name") && definition["name"].is_string()) {
        object->name = definition["name"].get<std::string>();
    }
    _context.objectPath = object->Path();
    _context.NoteFileOf(*object);
    _context.fieldPath.clear();
    for (const auto& [key, value] : definition.items()) {
        if (!IsOneOf(kObjectKeys, key)) {
            _context.Error("unknown key '" + key + "'");
        }
    }
    ApplyObjectFields(*object, definition, _context);
    if (definition.contains("components")) {
        AddComponents(*object, definition["components"], _context);
    }
    // Overrides run after the copy's own fields, so they win: with "active": true on the copy and
    // an override of path "" setting it to false, the copy ends inactive.
    if (definition.contains("overrides")) {
        if (isCopy) {
            ApplyOverrides(*object, definition["overrides"]);
        } else {
            _context.Error("\"overrides\" belong to a copy of a model template");
        }
    }
    if (definition.contains("children")) {
        // The depth counts the children lists now open. A root is built at 0 and an object 64
        // levels below it at 64, where a non-empty list is refused. Includes share this loader, so
        // the count runs on through them.
        if (_objectDepth >= kMaxObjectDepth && !definition["children"].empty()) {
            _context.Error("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        } else {
            ++_objectDepth;
            // This list is dropped afterwards: children join the tree through the parent transform
            // passed along, and only the roots are needed as a list.
            std::vector<GameObject*> children;
            BuildEntries(definition["children"], &object->transform(), children);
            --_objectDepth;
        }
    }
    _context.objectPath = outerPath;
    _context.fieldPath.clear();
    return object;
}

void SceneLoader::ApplyOverrides(GameObject& copy, const nlohmann::json& overrides) {
    // Taken before an override can rename the copy, so later messages about it keep the path it
    // had until then.
    const std::string copyPath = copy.Path();
    if (!overrides.is_array()) {
        _context.fieldPath = "overrides";
        _context.Error("\"overrides\" must be a list");
        _context.fieldPath.clear();
        return;
    }
    // Every path is found before any override applies, so paths name objects as the template does
    // even when an earlier override renames one.
    std::vector<std::pair<GameObject*, const nlohmann::json*>> targets;
    for (size_t i = 0; i < overrides.size(); ++i) {
        const nlohmann::json& entry = overrides[i];
        _context.fieldPath = "overrides[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string() ||
            !entry.contains("fields")) {
            _context.Error(
                "an override is {\"path\": \"Child/Sub\", \"component\": \"Class\", \"fields\": {...}}");
            continue;
        }
        // An entry with an unknown key still has its path looked up, so both mistakes show in one
        // load, but it is not applied.
        bool wellFormed = true;
        for (const auto& [key, value] : entry.items()) {
            if (!IsOneOf(kOverrideKeys, key)) {
                _context.Error("unknown key '" + key + "'");
                wellFormed = false;
            }
        }
        const std::string path = entry["path"].get<std::string>();
        Transform* found = path.empty() ? &copy.transform() : copy.transform().Find(path);
        if (found == nullptr) {
            _context.fieldPath += ".path";
            _context.Error("no object '" + path + "' in this copy");
            continue;
        }
        if (wellFormed) {
            // The pointers lead into the caller's document, which stays unchanged while they are
            // used. Targets keep list order, so the later of two overrides of the same field wins.
            targets.emplace_back(&found->gameObject(), &entry);
        }
    }
    _context.fieldPath.clear();
    for (const auto& [target, entry] : targets) {
        ApplyOverride(*target, *entry);
    }
    _context.objectPath = copyPath;
    _context.fieldPath.clear();
}

void SceneLoader::ApplyOverride(GameObject& target, const nlohmann::json& entry) {
    _context.objectPath = target.Path();
    const nlohmann::json& fields = entry["fields"];
    if (!entry.contains("component")) {
        _context.fieldPath.clear();
        if (!fields.is_object()) {
            _context.Error("an override's \"fields\" must be an object");
            return;
        }
        // This loop only reports. ApplyObjectFields looks up just the keys it knows and would pass
        // over an unknown one in silence.
        for (const auto& [key, value] : fields.items()) {
            _context.fieldPath = key;
            if (!IsOneOf(kOverrideObjectFields, key)) {
                _context.Error("unknown field");
            } else if (key == "name" && !value.is_string()) {
                _context.Error("\"name\" must be a string");
            }
        }
        _context.fieldPath.clear();
        ApplyObjectFields(target, fields, _context);
        if (fields.contains("name") && fields["name"].is_string()) {
            target.name = fields["name"].get<std::string>();
        }
        return;
    }
    if (!entry["component"].is_string()) {
        _context.fieldPath = "component";
        _context.Error("\"component\" names a component class");
        return;
    }
    const std::string className = entry["component"].get<std::string>();
    _context.fieldPath = className;
    Component* found = FirstComponentOfClass(target, className);
    if (found == nullptr) {
        _context.Error("this object has no " + className + " component");
        return;
    }
    // AddComponents hands ReadFields whole definitions, "type" included, so that key has to be
    // refused here before the fields are read.
    if (fields.is_object() && fields.contains("type")) {
        _context.fieldPath = className + ".type";
        _context.Error("a component's class cannot be overridden");
        return;
    }
    // Needs no null check: the component was found by comparing this very name with its registered
    // type.
    const TypeInfo* type = TypeRegistry::Instance().Find(className);
    ReadFields(found, type->fields, fields, _context);
    _context.fieldPath.clear();
}

// A key that is absent leaves its value alone, which lets the same code fill a new object and
// apply a partial override.
bool SceneLoader::ApplyObjectFields(GameObject& object, const nlohmann::json& definition,
                                    LoadContext& context) {
    bool ok = true;
    auto read = [&](const char* key, auto& target) {
        if (definition.contains(key)) {
            context.fieldPath = key;
            using Target = std::remove_reference_t<decltype(target)>;
            // The codec follows from the target's own type, so a further field needs only another
            // read call. Reading comes before && ok, so one bad value does not hide the next.
            ok = ReadValue(FieldCodec<Target>::codec, &target, definition[key], context) && ok;
            context.fieldPath.clear();
        }
    };
    // The active state is set through a method, so it is read into a local. Starting from the
    // current state makes the SetActive call below keep it when the key is absent.
    bool active = object.activeSelf();
    read("tag", object.tag);
    read("layer", object.layer);
    read("active", active);
    Transform& transform = object.transform();
    read("position", transform.localPosition);
    read("rotation", transform.localRotation);
    read("scale", transform.localScale);
    object.SetActive(active);
    return ok;
}

bool SceneLoader::AddComponents(GameObject& object, const nlohmann::json& components, LoadContext& context) {
    if (!components.is_array()) {
        context.Error("\"components\" must be a list");
        return false;
    }
    bool ok = true;
    for (const nlohmann::json& definition : components) {
        if (!definition.is_object() || !definition.contains("type") || !definition["type"].is_string()) {
            context.Error("a component is an object with a \"type\" naming its class");
            ok = false;
            continue;
        }
        const std::string typeName = definition["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        // Data assets are in the same registry but have no createComponent, so naming one here is
        // refused like an unknown class.
        if (type == nullptr || !type->createComponent) {
            context.Error("unknown component type '" + typeName + "'");
            ok = false;
            continue;
        }
        // The object takes ownership first and the fields are read into the attached component. A
        // bad field leaves the component in place, and the error on the context fails the load.
        Component& component = object.Attach(type->createComponent());
        context.fieldPath = typeName;
        ok = ReadFields(&component, type->fields, definition, context) && ok;
        context.fieldPath.clear();
    }
    return ok;
}

}  // namespace engine
