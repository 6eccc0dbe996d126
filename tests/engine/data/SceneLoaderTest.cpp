/*
 * Tests how JSON scenes, prefabs and data assets become objects in a World, and which error a bad
 * file gives. The fixture types near the top list their fields in Reflect and are registered by
 * name in the SceneLoaderTest constructor, which is how a "type" string in a file finds its class.
 * Tests write files into a temporary assets folder, load them with LoadSceneNow or with a deferred
 * SceneManager::LoadScene, and then look at the built objects or the error text. Errors are built
 * up as file, object path, field and message, and the case tables hold pieces of that form. A load
 * that fails is expected to leave the world as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "TempAssetsFolder.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Reflection.h"
#include "engine/data/SceneLoader.h"
#include "engine/tween/EaseField.h"

namespace engine {
namespace {
enum class LoaderMood { Calm, Angry };
}  // namespace

// The unnamed namespace is closed for this and opened again below, because a specialisation cannot
// be declared in a namespace nested inside the template's own.
template <>
struct EnumTraits<LoaderMood> {
    // The names stand in the order of the enumerators, so index 1 is Angry. The same order shows
    // in the error text "expected one of Calm, Angry".
    static constexpr std::array names{"Calm", "Angry"};
};

namespace {

using ::testing::HasSubstr;

// A plain struct used as a field and as a list element, so errors inside it get paths such as
// range.min and ranges[1].marker. It stays an aggregate: the Instantiate test builds one as min,
// max, marker, in this order.
struct LoaderRange {
    float min = 0.0f;
    float max = 1.0f;
    Ref<GameObject> marker;
    static void Reflect(Reflector<LoaderRange>& r) {
        r.Field("min", &LoaderRange::min)
            .Field("max", &LoaderRange::max)
            .Field("marker", &LoaderRange::marker);
    }
    // Works on the values after binding, with defaults for the fields the file left out. {"min":
    // 3} fails because max stays 1, and {"max": -1} fails because min stays 0. Equal bounds pass,
    // so {"min": 1} loads. The error is reported at the struct itself, not at min or max.
    void Validate(LoadContext& context) const {
        if (min > max) {
            context.Error("min is above max");
        }
    }
};

class LoaderTuning : public DataAsset {
public:
    int coins = 0;
    std::string title;
    static void Reflect(Reflector<LoaderTuning>& r) {
        r.Field("coins", &LoaderTuning::coins).Field("title", &LoaderTuning::title);
    }
};

// An asset that refers to a scene object. Loaded by itself it has no scene to search, so naming an
// object here is expected to fail.
class LoaderAssetNamingObject : public DataAsset {
public:
    Ref<GameObject> target;
    static void Reflect(Reflector<LoaderAssetNamingObject>& r) {
        r.Field("target", &LoaderAssetNamingObject::target);
    }
};

// Loads without trouble but has no fields; it is here to be the wrong type for a
// Ref<LoaderTuning>.
class LoaderOtherAsset : public DataAsset {
public:
    static void Reflect(Reflector<LoaderOtherAsset>&) {}
};

// One field of every kind the loader binds.
class LoaderFields : public Component {
public:
    int count = 0;
    // Takes 0 to 255, so the tests use 255 as the largest value that loads and 256 and -1 as the
    // nearest ones that fail.
    uint8_t small = 0;
    float speed = 0.0f;
    bool isOn = false;
    std::string title;
    LoaderMood mood = LoaderMood::Calm;
    Ease ease = Ease::Unset;
    glm::vec3 offset{0.0f};
    glm::vec2 size{0.0f};
    Color tint;
    std::vector<int> numbers;
    std::vector<Color> palette;
    LoaderRange range;
    std::vector<LoaderRange> ranges;
    Ref<GameObject> target;
    // The file gives an object path and the binding picks the LoaderFields component on that
    // object. A path to an object without one is an error of its own.
    Ref<LoaderFields> peer;
    Ref<LoaderTuning> tuning;
    // Has the same type as target, but the tests fill it with "prefab:Bubble", which binds a model
    // template in place of an object in the scene.
    Ref<GameObject> model;

    static void Reflect(Reflector<LoaderFields>& r) {
        // Each string is the key read from the JSON and the field name printed in errors, so
        // changing one breaks both the scenes and the expected messages below.
        r.Field("count", &LoaderFields::count)
            .Field("small", &LoaderFields::small)
            .Field("speed", &LoaderFields::speed)
            .Field("isOn", &LoaderFields::isOn)
            .Field("title", &LoaderFields::title)
            .Field("mood", &LoaderFields::mood)
            .Field("ease", &LoaderFields::ease)
            .Field("offset", &LoaderFields::offset)
            .Field("size", &LoaderFields::size)
            .Field("tint", &LoaderFields::tint)
            .Field("numbers", &LoaderFields::numbers)
            .Field("palette", &LoaderFields::palette)
            .Field("range", &LoaderFields::range)
            .Field("ranges", &LoaderFields::ranges)
            .Field("target", &LoaderFields::target)
            .Field("peer", &LoaderFields::peer)
            .Field("tuning", &LoaderFields::tuning)
            .Field("model", &LoaderFields::model);
    }
};

// Numbers of the widths the other fixtures leave out, each with a rule, so reading and checking see
// every width.
class LoaderWidths : public Component {
public:
    int8_t tiny = 0;
    // The defaults of port, big and huge lie inside their own rules. A case that sets one field is
    // then judged on that field alone, since the others keep values that pass.
    uint16_t port = 1;
    int64_t big = -1;
    uint64_t huge = 2;
    double precise = 0.0;
    static void Reflect(Reflector<LoaderWidths>& r) {
        // A rule applies to the Field named just before it, so the order of this chain carries
        // meaning. Min and Range include their bounds, so tiny may be -100, while Above leaves its
        // bound out, so huge may not be 1. The lowest double lies far below any int64_t, so the
        // rule on big limits only its upper end.
        r.Field("tiny", &LoaderWidths::tiny)
            .Min(-100)
            .Field("port", &LoaderWidths::port)
            .Min(1)
            .Field("big", &LoaderWidths::big)
            .Range(std::numeric_limits<double>::lowest(), -1)
            .Field("huge", &LoaderWidths::huge)
            .Above(1)
            .Field("precise", &LoaderWidths::precise)
            .Range(0, 1e300);
    }
};

// Fields with every kind of rule, for the checks run once a file's references are bound.
struct LoaderRuleEntry {
    Ref<GameObject> target;
    float weight = 1.0f;
    static void Reflect(Reflector<LoaderRuleEntry>& r) {
        // These rules are checked for each list element, and an error names the element by index,
        // as in entries[1].weight. The default weight of 1 sits on the upper bound and passes.
        r.Field("target", &LoaderRuleEntry::target)
            .Required()
            .Field("weight", &LoaderRuleEntry::weight)
            .Range(0, 1);
    }
};

class LoaderRules : public Component {
public:
    // The other defaults satisfy their rules, but a reference starts out null. A scene therefore
    // has to name this field to load at all, and the cases that test another rule set it to
    // "Root".
    Ref<GameObject> needed;
    Ref<GameObject> optional;
    int steps = 1;
    float interval = 1.0f;
    std::string label = "x";
    std::string file = "save";
    std::vector<LoaderRuleEntry> entries;
    static void Reflect(Reflector<LoaderRules>& r) {
        // optional has no rule after it, so leaving it out or null is accepted. label and needed
        // share Required, which means not empty for text and not null for a reference.
        r.Field("needed", &LoaderRules::needed)
            .Required()
            .Field("optional", &LoaderRules::optional)
            .Field("steps", &LoaderRules::steps)
            .Min(1)
            .Field("interval", &LoaderRules::interval)
            .Above(0)
            .Field("label", &LoaderRules::label)
            .Required()
            .Field("file", &LoaderRules::file)
            .FileName()
            .Field("entries", &LoaderRules::entries);
    }
};

// Counts wake-ups, so tests can tell templates and discarded objects never woke.
class LoaderWakeCounter : public Component {
public:
    // Static, so the counts cover objects in scenes, templates and discarded loads alike. They
    // outlive a test, and the fixture constructor sets them back to 0.
    static int awakes;
    static int destroys;
    static void Reflect(Reflector<LoaderWakeCounter>&) {}

protected:
    void Awake() override { ++awakes; }
    void OnDestroy() override { ++destroys; }
};
int LoaderWakeCounter::awakes = 0;
int LoaderWakeCounter::destroys = 0;

// Checks its list against the asset it names, which only a check after binding can see.
class LoaderCrossCheck : public Component {
public:
    Ref<LoaderTuning> tuning;
    std::vector<int> slots;
    static void Reflect(Reflector<LoaderCrossCheck>& r) {
        r.Field("tuning", &LoaderCrossCheck::tuning).Field("slots", &LoaderCrossCheck::slots);
    }
    void Validate(LoadContext& context) const {
        // The reference is tested first because it may be null, in which case the comparison is
        // skipped. With coins at 2, two slots pass and three fail.
        if (tuning && static_cast<size_t>(tuning->coins) < slots.size()) {
            context.Error("more slots than coins");
        }
        if (slots.empty()) {
            // FieldError puts the field name after the class, giving LoaderCrossCheck.slots, while
            // Error above reports at the component as a whole.
            context.FieldError("slots", "no slot is given");
        }
    }
};

// Checks a count against the whole scene being loaded, included files and inactive objects too.
class LoaderSceneCheck : public Component {
public:
    int wakeCounters = 0;
    static void Reflect(Reflector<LoaderSceneCheck>& r) {
        r.Field("wakeCounters", &LoaderSceneCheck::wakeCounters);
    }
    void Validate(LoadContext& context) const {
        size_t found = 0;
        for (const GameObject* root : context.roots) {
            // The argument true takes in inactive objects. Without it a counter below an inactive
            // parent would be left out of the total.
            found += root->GetComponentsInChildren<LoaderWakeCounter>(true).size();
        }
        if (found != static_cast<size_t>(wakeCounters)) {
            context.Error("the scene holds " + std::to_string(found) + " wake counters");
        }
    }
};

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        // The registry is a single shared instance, so these registrations run again for each test
        // against the same object. They have to come before any load, because a type name the
        // registry does not know is a load error.
        auto& types = TypeRegistry::Instance();
        types.RegisterComponent<LoaderFields>("LoaderFields");
        types.RegisterComponent<LoaderWakeCounter>("LoaderWakeCounter");
        types.RegisterComponent<LoaderRules>("LoaderRules");
        types.RegisterComponent<LoaderCrossCheck>("LoaderCrossCheck");
        types.RegisterComponent<LoaderSceneCheck>("LoaderSceneCheck");
        types.RegisterComponent<LoaderWidths>("LoaderWidths");
        types.RegisterAsset<LoaderTuning>("LoaderTuning");
        types.RegisterAsset<LoaderOtherAsset>("LoaderOtherAsset");
        types.RegisterAsset<LoaderAssetNamingObject>("LoaderAssetNamingObject");
        LoaderWakeCounter::awakes = 0;
        LoaderWakeCounter::destroys = 0;
        world = std::make_unique<World>(WorldSettings{assets.root(), assets.root() / "data"});
        assets.Write("data/Tuning.json", R"({"type": "LoaderTuning", "coins": 5, "title": "Shop"})");
        assets.Write("data/Other.json", R"({"type": "LoaderOtherAsset"})");
        // The template's own reference is written from its root name, "Bubble/Pop". Tests check
        // that it leads to Pop inside whichever tree holds it: the template itself or a renamed
        // copy.
        assets.Write("prefabs/Bubble.json", R"({"name": "Bubble", "position": [1, 2, 3],
            "components": [{"type": "LoaderWakeCounter"}, {"type": "LoaderFields", "count": 9, "target": "Bubble/Pop"}],
            "children": [{"name": "Pop"}]})");
    }

    // A scene whose one holder object carries LoaderFields with the given fields.
    void WriteHolderScene(const std::string& name, const std::string& fields) {
        // The fields are pasted in as raw JSON after the type, with a comma only when there are
        // some. "count": 1 gives {"type": "LoaderFields", "count": 1}, and an empty string gives
        // just the type, so the braces still close correctly.
        assets.Write("scenes/" + name + ".json", R"({"objects": [
            {"name": "Root", "children": [
                {"name": "Holder", "components": [{"type": "LoaderFields")" +
                                                     std::string(fields.empty() ? "" : ", ") + fields +
                                                     R"(}]},
                {"name": "Plain"}]}]})");
    }

    std::string SceneFile(const std::string& name) const {
        return (assets.root() / "scenes" / (name + ".json")).string();
    }

    // Asks for a scene the way a running game does (the load happens at the end of the frame) and
    // returns what was logged meanwhile.
    std::shared_ptr<CaptureLogSink> LoadDuringPlay(const std::string& name) {
        auto capture = std::make_shared<CaptureLogSink>();
        // The sink is attached for this one frame only, so messages from earlier loads in the same
        // test are not in the result.
        Log::AddSink(capture);
        SceneManager::LoadScene(name);
        world->Step(0.016f);
        Log::RemoveSink(capture);
        return capture;
    }

    // Neither lookup is checked for null. Call this only after a load of a scene with LoaderFields
    // on Root/Holder has succeeded.
    LoaderFields& Holder() const { return *world->Find("Root/Holder")->GetComponent<LoaderFields>(); }

    // Declared before world, so it is destroyed after it: members go in reverse order, and the
    // folder is still there while the world shuts down.
    TempAssetsFolder assets;
    std::unique_ptr<World> world;
};

TEST_F(SceneLoaderTest, BindsEveryKindOfField) {
    // Holder refers to Root/Plain and Root/Other, which come later in the file. These references
    // can only be bound once the whole tree exists, not while Holder is being read.
    assets.Write("scenes/all.json", R"({"objects": [
        {"name": "Root", "children": [
            {"name": "Holder", "components": [{"type": "LoaderFields",
                "count": -42, "small": 255, "speed": 2.5, "isOn": true, "title": "Desk", "mood": "Angry",
                "ease": "InBack", "offset": [1, 2.5, -3], "size": [4, 5], "tint": "#FF8000",
                "numbers": [3, 1, 2], "palette": ["#000000", [0.5, 0.25, 1], [1, 1, 1, 0.5], "#FFFFFF80"],
                "range": {"min": 0.5, "max": 2, "marker": "Root/Plain"},
                "ranges": [{"min": 1}, {"max": 7, "marker": "Root"}],
                "target": "Root/Plain", "peer": "Root/Other", "tuning": "data/Tuning", "model": "prefab:Bubble"}]},
            {"name": "Plain"},
            {"name": "Other", "components": [{"type": "LoaderFields", "tuning": "data/Tuning", "target": null}]}]}]})");
    std::string error;
    ASSERT_TRUE(world->LoadSceneNow("all", error)) << error;

    const LoaderFields& f = Holder();
    EXPECT_EQ(f.count, -42);
    EXPECT_EQ(f.small, 255);
    EXPECT_FLOAT_EQ(f.speed, 2.5f);
    EXPECT_TRUE(f.isOn);
    EXPECT_EQ(f.title, "Desk");
    EXPECT_EQ(f.mood, LoaderMood::Angry);
    EXPECT_EQ(f.ease, Ease::InBack);
    EXPECT_EQ(f.offset, glm::vec3(1, 2.5f, -3));
    EXPECT_EQ(f.size, glm::vec2(4, 5));
    // A hex pair is divided by 255: FF gives 1, 80 is 128 and gives 128/255, and 00 gives 0.
    // Without a fourth pair the alpha is 1.
    EXPECT_EQ(f.tint, (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(f.numbers, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(f.palette.size(), 4u);
    EXPECT_EQ(f.palette[0], Color::Black());
    // A list of three numbers is taken as it stands, without dividing by 255, and gets an alpha of
    // 1. The next entry gives the alpha as a fourth number.
    EXPECT_EQ(f.palette[1], (Color{0.5f, 0.25f, 1.0f, 1.0f}));
    EXPECT_EQ(f.palette[2], (Color{1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_EQ(f.palette[3], (Color{1.0f, 1.0f, 1.0f, 128.0f / 255.0f}));
    EXPECT_FLOAT_EQ(f.range.min, 0.5f);
    EXPECT_FLOAT_EQ(f.range.max, 2.0f);
    EXPECT_EQ(f.range.marker.Get(), world->Find("Root/Plain"));
    ASSERT_EQ(f.ranges.size(), 2u);
    EXPECT_FLOAT_EQ(f.ranges[0].min, 1.0f);
    EXPECT_FLOAT_EQ(f.ranges[0].max, 1.0f) << "unnamed fields keep their defaults";
    EXPECT_FALSE(f.ranges[0].marker);
    EXPECT_EQ(f.ranges[1].marker.Get(), world->Find("Root"));
    EXPECT_EQ(f.target.Get(), world->Find("Root/Plain"));
    EXPECT_EQ(f.peer.Get(), world->Find("Root/Other")->GetComponent<LoaderFields>());

    // Both holders share one loaded asset, so run-time values written into it are shared too.
    ASSERT_TRUE(f.tuning);
    EXPECT_EQ(f.tuning->coins, 5);
    EXPECT_EQ(f.tuning->title, "Shop");
    EXPECT_EQ(f.tuning, f.peer->tuning);

    // The model template is loaded once, never wakes and stays out of the scene.
    ASSERT_TRUE(f.model);
    EXPECT_EQ(f.model->name, "Bubble");
    EXPECT_FALSE(f.model->activeInHierarchy());
    // Bubble carries a LoaderWakeCounter, so a template that woke while loading would show up here
    // as 1.
    EXPECT_EQ(LoaderWakeCounter::awakes, 0);
    EXPECT_EQ(world->Find("Bubble"), nullptr);
    // The template's "Bubble/Pop" must lead to its own child. The scene has no Bubble, so looking
    // there would find nothing.
    EXPECT_EQ(f.model->GetComponent<LoaderFields>()->target.Get(),
              &f.model->transform().Find("Pop")->gameObject());
}

struct BadField {
    const char* fields;     // the JSON fields of the holder's LoaderFields
    const char* fieldPath;  // where the error is reported
    const char* message;
};

// Each case is one bad field in an otherwise good scene, so the error must come from that field.
// The text is checked in two parts, first the file, object and field path, then a fragment of the
// message.
TEST_F(SceneLoaderTest, BadFieldFailsTheLoadNamingFileObjectAndField) {
    // Some values sit just past a limit: 3000000000 is above the int maximum of 2147483647, and
    // 1e39 is above the largest float, about 3.4e38. The tints "#-1-1-1" and "#1 2345" have the
    // right length of six characters after the hash, so only a check of each digit turns them
    // down. A range with min 3 is reported at "range" because LoaderRange::Validate raises it,
    // while a wrong type inside it is reported at "range.min".
    const BadField cases[] = {
        {R"("count": 1.5)", "count", "expected an integer, got a number"},
        {R"("count": 3000000000)", "count", "integer 3000000000 is out of range"},
        {R"("small": 256)", "small", "out of range"},
        {R"("small": -1)", "small", "out of range"},
        {R"("speed": 1e39)", "speed", "out of range"},
        {R"("speed": "fast")", "speed", "expected a number, got a string"},
        {R"("isOn": 1)", "isOn", "expected true or false, got an integer"},
        {R"("title": ["a"])", "title", "expected a string, got a list"},
        {R"("mood": "Happy")", "mood", "expected one of Calm, Angry"},
        {R"("mood": 1)", "mood", "expected one of Calm, Angry"},
        {R"("ease": "Fast")", "ease", "expected an ease name such as \"OutQuad\", got \"Fast\""},
        {R"("offset": [1, 2])", "offset", "expected a list of 3 numbers"},
        {R"("offset": [1, "2", 3])", "offset", "expected a list of 3 numbers"},
        {R"("tint": "#12345")", "tint", "expected a colour"},
        {R"("tint": "#12345G")", "tint", "expected a colour"},
        {R"("tint": "#-1-1-1")", "tint", "expected a colour"},
        {R"("tint": "#1 2345")", "tint", "expected a colour"},
        {R"("tint": [1, 2])", "tint", "expected a colour"},
        {R"("numbers": {"a": 1})", "numbers", "expected a list, got an object"},
        {R"("numbers": [1, "x"])", "numbers[1]", "expected an integer, got a string"},
        {R"("palette": ["#FFFFFF", "red"])", "palette[1]", "expected a colour"},
        {R"("range": 3)", "range", "expected an object, got an integer"},
        {R"("range": {"min": "x"})", "range.min", "expected a number"},
        {R"("range": {"bogus": 1})", "range.bogus", "unknown field"},
        {R"("range": {"min": 3})", "range", "min is above max"},
        {R"("ranges": [{}, {"max": -1}])", "ranges[1]", "min is above max"},
        {R"("ranges": [{}, {"marker": "Root/Gone"}])", "ranges[1].marker", "no object at path 'Root/Gone'"},
        {R"("bogus": 1)", "bogus", "unknown field"},
        {R"("target": 5)", "target", "expected a reference (a path string or null), got an integer"},
        {R"("target": "Root/Nowhere")", "target", "no object at path 'Root/Nowhere'"},
        {R"("peer": "Root/Plain")", "peer", "object 'Root/Plain' has no component of the field's type"},
        {R"("tuning": "data/Missing")", "tuning", "cannot open the file"},
        {R"("tuning": "data/Other")", "tuning", "data asset 'data/Other' is not of the field's type"},
        {R"("model": "prefab:Missing")", "model", "cannot open the file"},
    };
    for (const BadField& c : cases) {
        SCOPED_TRACE(c.fields);
        // The same file name is written again in each round, so the load must read the file anew
        // and not reuse an earlier text.
        WriteHolderScene("bad", c.fields);
        std::string error;
        EXPECT_FALSE(world->LoadSceneNow("bad", error));
        EXPECT_THAT(error, HasSubstr(SceneFile("bad") + ": Root/Holder: LoaderFields." + c.fieldPath + ": "));
        EXPECT_THAT(error, HasSubstr(c.message));
        EXPECT_EQ(world->Find("Root"), nullptr) << "nothing of a failed load is left behind";
        // Puts an empty scene in place before the next case, so the check for Root starts from the
        // same state each time.
        world->BuildScene("empty", [](World&) {});
    }
}

TEST_F(SceneLoaderTest, EachNumberWidthTakesExactlyItsTypesRangeAndRules) {
    struct Case {
        const char* fields;
        const char* message;  // null: the load succeeds
    };
    // Two separate checks are told apart here. 128 does not fit int8_t and is out of range, while
    // -101 fits the type, whose minimum is -128, and breaks the Min(-100) rule instead.
    // 9223372036854775808 is one more than the int64_t maximum, and the error must still print it
    // in full.
    const Case cases[] = {
        {R"("tiny": 127)", nullptr},
        {R"("tiny": 128)", "tiny: integer 128 is out of range"},
        {R"("tiny": -129)", "tiny: integer -129 is out of range"},
        {R"("tiny": -101)", "tiny: -101 is below the allowed minimum -100"},
        {R"("port": 65536)", "port: integer 65536 is out of range"},
        {R"("port": -1)", "port: integer -1 is out of range"},
        {R"("port": 0)", "port: 0 is below the allowed minimum 1"},
        {R"("big": 9223372036854775808)", "big: integer 9223372036854775808 is out of range"},
        {R"("big": 5)", "big: 5 is above the allowed maximum -1"},
        {R"("huge": -1)", "huge: integer -1 is out of range"},
        {R"("huge": 1)", "huge: 1 must be above 1"},
        {R"("precise": "x")", "precise: expected a number, got a string"},
        {R"("precise": -0.5)", "precise: -0.5 is below the allowed minimum 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        assets.Write(
            "scenes/widths.json",
            std::string(R"({"objects": [{"name": "Holder", "components": [{"type": "LoaderWidths", )") +
                c.fields + "}]}]}");
        std::string error;
        const bool loaded = world->LoadSceneNow("widths", error);
        if (c.message == nullptr) {
            EXPECT_TRUE(loaded) << error;
            // A case that loads has no error to compare, and a null message could not be added to
            // the expected string below.
            continue;
        }
        EXPECT_FALSE(loaded);
        // No separator follows the dot, because the messages in this table already begin with the
        // field name.
        EXPECT_THAT(error, HasSubstr(SceneFile("widths") + ": Holder: LoaderWidths." + c.message));
    }
    // The last load puts the fields on the outermost values that both type and rule accept: -100
    // is the inclusive minimum of tiny, and 1e300 the inclusive maximum of precise.
    std::string error;
    assets.Write("scenes/widths.json",
                 R"({"objects": [{"name": "Holder", "components": [{"type": "LoaderWidths",
        "tiny": -100, "port": 65535, "big": -9223372036854775808, "huge": 18446744073709551615,
        "precise": 1e300}]}]})");
    ASSERT_TRUE(world->LoadSceneNow("widths", error)) << error;
    const LoaderWidths& widths = *world->Find("Holder")->GetComponent<LoaderWidths>();
    EXPECT_EQ(widths.tiny, -100);
    EXPECT_EQ(widths.port, 65535);
    EXPECT_EQ(widths.big, std::numeric_limits<int64_t>::min());
    // This is 2^64 - 1, which a double cannot hold exactly. The equality shows that the number was
    // not rounded on its way from the file, nor by the rule check, whose bounds are given as
    // doubles.
    EXPECT_EQ(widths.huge, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(widths.precise, 1e300);
}

// These faults lie outside any component field: the file itself, its outer shape, an unknown key
// or type, or an object's pose. The expected text then goes straight from the file, or the object
// path, to the message.
TEST_F(SceneLoaderTest, BadFileOrObjectFailsTheLoadWithAnErrorThatSaysWhere) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        std::string expected;
    };
    const Case cases[] = {
        {"missing", nullptr, ": cannot open the file"},
        {"garbled", R"({"objects": [)", ": not valid JSON"},
        {"shapeless", R"([1, 2])", ": a scene is an object with an \"objects\" list"},
        {"extra", R"({"objects": [], "lights": 1})", ": unknown key 'lights'"},
        {"nokind", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         ": A: unknown component type 'Nope'"},
        {"untyped", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{}]}]}]})",
         ": A/B: a component is an object with a \"type\" naming its class"},
        {"typo", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})", ": A: unknown key 'postion'"},
        {"badpose", R"({"objects": [{"name": "A", "scale": 2}]})",
         ": A: scale: expected a list of 3 numbers"},
        {"badprefab", R"({"objects": [{"prefab": "Gone"}]})", "prefabs/Gone.json: cannot open the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null text leaves the file unwritten, which is the case of a scene that does not exist.
        if (c.text != nullptr) {
            assets.Write(std::string("scenes/") + c.name + ".json", c.text);
        }
        std::string error;
        EXPECT_FALSE(world->LoadSceneNow(c.name, error));
        // Checked for the prefab case as well, so an error inside prefabs/Gone.json must also name
        // the scene that asked for it.
        EXPECT_THAT(error, HasSubstr(SceneFile(c.name)));
        EXPECT_THAT(error, HasSubstr(c.expected));
    }
}

TEST_F(SceneLoaderTest, BrokenDataAssetIsReportedWithItsOwnFileAndTheFieldThatNamedIt) {
    assets.Write("data/Broken.json", R"({"type": "LoaderTuning", "coins": "many"})");
    WriteHolderScene("scene", R"("tuning": "data/Broken")");
    std::string error;
    EXPECT_FALSE(world->LoadSceneNow("scene", error));
    // One error has to carry both places: the scene field that named the asset, and then the
    // asset's own file and field where the wrong value stands.
    EXPECT_THAT(error, HasSubstr(SceneFile("scene") + ": Root/Holder: LoaderFields.tuning: "));
    EXPECT_THAT(error, HasSubstr((assets.root() / "data" / "Broken.json").string() +
                                 ": LoaderTuning.coins: expected an integer, got a string"));
}

TEST_F(SceneLoaderTest, DataAssetNamingASceneObjectIsReported) {
    assets.Write("data/Named.json", R"({"type": "LoaderAssetNamingObject", "target": "Root"})");
    std::string error;
    // The asset is asked for directly, without a scene, so the path "Root" has nothing to resolve
    // against. The result is null and the reason comes back in error.
    EXPECT_EQ(world->Service<AssetDatabase>().LoadDataAsset("data/Named", error), nullptr);
    EXPECT_THAT(error, HasSubstr("LoaderAssetNamingObject.target: no object at path 'Root'"));
}

TEST_F(SceneLoaderTest, FailedLoadLeavesTheCurrentSceneUntouched) {
    assets.Write("scenes/good.json",
                 R"({"objects": [{"name": "Keep", "components": [{"type": "LoaderWakeCounter"}]}]})");
    WriteHolderScene("bad", R"("count": "x")");
    std::string error;
    ASSERT_TRUE(world->LoadSceneNow("good", error)) << error;
    world->Step(0.016f);
    // A Ref reads null once its object is destroyed, so it can be tested later even if the object
    // were gone. A plain pointer could not be checked like that.
    const Ref<GameObject> kept = world->Find("Keep");
    const size_t objects = world->ObjectCount();

    // The failure is tried both ways, first at once and then deferred to the end of a frame. The
    // object count, scene name and wake counts below must hold after both.
    EXPECT_FALSE(world->LoadSceneNow("bad", error));
    const auto capture = LoadDuringPlay("bad");

    EXPECT_TRUE(kept);
    EXPECT_EQ(world->activeSceneName(), "good");
    EXPECT_EQ(world->ObjectCount(), objects);
    // Keep woke once when its scene started. A second wake, or a destroy, would mean the failed
    // loads had rebuilt or dropped it.
    EXPECT_EQ(LoaderWakeCounter::awakes, 1);
    EXPECT_EQ(LoaderWakeCounter::destroys, 0);
    // Only one entry is expected although two loads failed. The first returned its reason through
    // error, before the sink was attached; the deferred one has no callback and so goes to the
    // log.
    ASSERT_EQ(capture->Texts(LogLevel::Error).size(), 1u);
    EXPECT_THAT(capture->Texts(LogLevel::Error)[0], HasSubstr("Scene 'bad' could not be loaded"));
    EXPECT_THAT(capture->Texts(LogLevel::Error)[0], HasSubstr("LoaderFields.count"));
}

TEST_F(SceneLoaderTest, RequestedLoadReportsItsFailureToTheCallerInPlaceOfTheLog) {
    assets.Write("scenes/good.json", R"({"objects": [{"name": "Keep"}]})");
    WriteHolderScene("bad", R"("count": "x")");
    std::string error;
    ASSERT_TRUE(world->LoadSceneNow("good", error)) << error;
    std::vector<std::string> reports;
    // Holds reports by reference and is called during Step, after LoadScene has returned, so the
    // vector has to live until the last step is done.
    const auto report = [&reports](const std::string& reason) { reports.push_back(reason); };

    auto capture = std::make_shared<CaptureLogSink>();
    Log::AddSink(capture);
    SceneManager::LoadScene("missing", report);
    world->Step(0.016f);
    // A later request in the frame replaces the earlier one: only its failure is reported.
    SceneManager::LoadScene("good", report);
    SceneManager::LoadScene("bad", report);
    world->Step(0.016f);
    // A load that works calls nothing.
    SceneManager::LoadScene("good", report);
    world->Step(0.016f);
    Log::RemoveSink(capture);

    // Three frames ran and two failed: "missing" in the first and "bad" in the second. The
    // replaced request for "good" in the second frame and the one that worked in the third add
    // nothing.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_THAT(reports[0], HasSubstr("missing"));
    EXPECT_THAT(reports[1], HasSubstr("LoaderFields.count"));
    // A request with a callback hands its reason to the callback alone, so neither failure may
    // appear as a logged error.
    EXPECT_TRUE(capture->Texts(LogLevel::Error).empty());
    EXPECT_NE(world->Find("Keep"), nullptr);
}

TEST_F(SceneLoaderTest, BrokenRulesAreAllReportedAfterBindingAndFailTheLoad) {
    struct Case {
        const char* fields;
        std::vector<std::string> messages;
    };
    // The shared start of the expected texts. It begins at the file name, not the full path, since
    // the match is on a substring.
    const std::string where = "rules.json: Root/Holder: LoaderRules.";
    // An empty message list means the scene must load. The path "Root/Gone" gives two errors, one
    // because it finds nothing and one because the required reference is then still null. The last
    // case checks that rules reach into list elements and that one element can break two of them.
    const Case cases[] = {
        {R"("needed": "Root")", {}},
        {R"("optional": "Root")", {where + "needed: required reference is missing (absent or null)"}},
        {R"("needed": null)", {where + "needed: required reference is missing"}},
        {R"("needed": "Root/Gone")",
         {where + "needed: no object at path 'Root/Gone'", where + "needed: required reference is missing"}},
        {R"("needed": "Root", "steps": 0, "interval": 0, "label": "")",
         {where + "steps: 0 is below the allowed minimum 1", where + "interval: 0 must be above 0",
          where + "label: required text is empty"}},
        {R"("needed": "Root", "file": "../up")",
         {where + "file: '../up' is not a plain file name: it contains \"..\""}},
        {R"("needed": "Root", "file": "C:save")",
         {where + "file: 'C:save' is not a plain file name: it contains ':'"}},
        {R"("needed": "Root", "entries": [{"target": "Root", "weight": 0.5}, {"weight": 2}])",
         {where + "entries[1].target: required reference is missing",
          where + "entries[1].weight: 2 is above the allowed maximum 1"}},
    };
    for (const Case& c : cases) {
        assets.Write("scenes/rules.json", std::string(R"({"objects": [{"name": "Root", "children": [
            {"name": "Holder", "components": [{"type": "LoaderRules", )") +
                                              c.fields + "}]}]}]}");
        std::string error;
        const bool loaded = world->LoadSceneNow("rules", error);
        EXPECT_EQ(loaded, c.messages.empty()) << c.fields << "\n" << error;
        for (const std::string& message : c.messages) {
            EXPECT_THAT(error, HasSubstr(message)) << c.fields;
        }
        if (!c.messages.empty()) {
            // Errors are joined by line breaks without one at the end, so the number of breaks
            // plus one is the number of errors: three messages have two breaks. This catches extra
            // errors that the substring checks would let through. It is skipped for a successful
            // load, where an empty text would count as one.
            EXPECT_EQ(std::count(error.begin(), error.end(), '\n') + 1, static_cast<long>(c.messages.size()))
                << error;
        }
    }
}

TEST_F(SceneLoaderTest, AComponentsOwnCheckSeesTheBoundAssetAndFailsTheLoad) {
    assets.Write("data/two.json", R"({"type": "LoaderTuning", "coins": 2})");
    struct Case {
        const char* slots;
        const char* error;  // empty: loads
    };
    const Case cases[] = {
        {"[1, 2]", ""},
        {"[1, 2, 3]", "cross.json: Holder: LoaderCrossCheck: more slots than coins"},
        // An error the check gives one field is reported at that field.
        {"[]", "cross.json: Holder: LoaderCrossCheck.slots: no slot is given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots);
        assets.Write(
            "scenes/cross.json",
            std::string(R"({"objects": [{"name": "Holder", "components": [{"type": "LoaderCrossCheck",
                         "tuning": "data/two", "slots": )") +
                c.slots + "}]}]}");
        std::string error;
        EXPECT_EQ(world->LoadSceneNow("cross", error), std::string(c.error).empty()) << error;
        // An empty expected text is found in any string, so this line holds for the loading case
        // without a branch.
        EXPECT_THAT(error, HasSubstr(c.error));
    }
}

TEST_F(SceneLoaderTest, AComponentsOwnCheckSeesEveryObjectOfTheScene) {
    // The counter is hidden in two ways: it comes from an included file and sits below an inactive
    // object. A check that missed either would find one counter in the scene, not two.
    assets.Write("scenes/Parts/Counted.json", R"({"objects": [
        {"name": "Hidden", "active": false, "children": [{"name": "Deep", "components": [
           {"type": "LoaderWakeCounter"}]}]}]})");
    // The scene holds 2 counters, one in the included file and one on Counter. Claiming 2 must
    // load, and claiming 3 must fail with the number really found.
    for (const int expected : {2, 3}) {
        assets.Write("scenes/whole.json", R"({"objects": [
            {"name": "Holder", "components": [{"type": "LoaderSceneCheck", "wakeCounters": )" +
                                              std::to_string(expected) + R"(}]},
            {"name": "Counter", "components": [{"type": "LoaderWakeCounter"}]},
            {"include": "Parts/Counted"}]})");
        std::string error;
        EXPECT_EQ(world->LoadSceneNow("whole", error), expected == 2) << error;
        if (expected == 3) {
            EXPECT_THAT(error,
                        HasSubstr("whole.json: Holder: LoaderSceneCheck: the scene holds 2 wake counters"));
        }
    }
}

TEST_F(SceneLoaderTest, SiblingNamesMustBeGivenAndUniqueAndChildrenNestBoundedly) {
    struct Case {
        const char* objects;
        const char* message;
    };
    // Builds Top with 70 Links nested inside one another. The first loop opens a children list and
    // an object each time, the second closes them with "}]", and the last brace closes Top. That
    // makes 71 levels, past the limit of 64 in the expected message; the spaces in the middle are
    // plain JSON whitespace.
    std::string deep = R"({"name": "Top")";
    for (int i = 0; i < 70; ++i) {
        deep += R"(, "children": [{"name": "Link")";
    }
    deep += std::string(70, ' ');
    for (int i = 0; i < 70; ++i) {
        deep += "}]";
    }
    deep += "}";
    // The case table below stores only the pointer from c_str, so this string has to stay alive
    // and unchanged until the loop is over.
    const std::string deepScene = deep;
    // The three children named C check that a shared name is reported once, not once per extra
    // sibling. An object with an empty or absent name has nothing to show in its path, so the path
    // ends in a slash, as in "P/".
    const Case cases[] = {
        {R"({"name": "A"}, {"name": "A"})", "names.json: A: name: two objects at this path share the name"},
        {R"({"name": "P", "children": [{"name": "C"}, {"name": "C"}, {"name": "C"}]})",
         "names.json: P/C: name: two objects at this path share the name"},
        {R"({"name": "P", "children": [{"name": ""}]})", "names.json: P/: name: an object needs a name"},
        {R"({"name": "P", "children": [{"position": [0, 0, 0]}]})",
         "names.json: P/: name: an object needs a name"},
        {deepScene.c_str(), "objects nest deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        assets.Write("scenes/names.json", std::string(R"({"objects": [)") + c.objects + "]}");
        std::string error;
        EXPECT_FALSE(world->LoadSceneNow("names", error)) << c.objects;
        EXPECT_THAT(error, HasSubstr(c.message));
        // With errors joined by line breaks, a text without one holds a single error.
        EXPECT_EQ(error.find('\n'), std::string::npos) << "reported once: " << error;
    }
}

TEST_F(SceneLoaderTest, DeferredLoadWithBrokenRulesKeepsTheSceneAndLogsEveryError) {
    assets.Write("scenes/good.json", R"({"objects": [{"name": "Keep"}]})");
    // needed is left out, so this component breaks three rules at once: the missing reference,
    // steps below 1 and an empty file name.
    assets.Write("scenes/bad.json", R"({"objects": [{"name": "Holder", "components": [
        {"type": "LoaderRules", "steps": -3, "file": ""}]}]})");
    std::string error;
    ASSERT_TRUE(world->LoadSceneNow("good", error)) << error;
    const Ref<GameObject> kept = world->Find("Keep");
    const auto capture = LoadDuringPlay("bad");

    EXPECT_TRUE(kept);
    EXPECT_EQ(world->activeSceneName(), "good");
    EXPECT_EQ(world->Find("Holder"), nullptr);
    // The three errors share one log entry, which is why the checks below all look into the same
    // text.
    ASSERT_EQ(capture->Texts(LogLevel::Error).size(), 1u);
    const std::string logged = capture->Texts(LogLevel::Error)[0];
    EXPECT_THAT(logged, HasSubstr("Scene 'bad' could not be loaded"));
    EXPECT_THAT(logged, HasSubstr("LoaderRules.needed: required reference is missing"));
    EXPECT_THAT(logged, HasSubstr("LoaderRules.steps: -3 is below the allowed minimum 1"));
    EXPECT_THAT(logged, HasSubstr("LoaderRules.file: '' is not a plain file name: the name is empty"));
}

// Death tests need a second process: the desktop build has them, Node has none.
#if GTEST_HAS_DEATH_TEST
TEST_F(SceneLoaderTest, ARuleTheFieldsTypeCannotTakeStopsTheProgram) {
    // A bool has no empty state that Required could test. The type is local and never registered,
    // so nothing but this test asks for its fields.
    struct Misruled {
        bool flag = false;
        static void Reflect(Reflector<Misruled>& r) { r.Field("flag", &Misruled::flag).Required(); }
    };
    // Asking for the field list runs Reflect, and the wrong rule ends the process there, before
    // any file is read. The statement runs in a child process, so the test program itself goes on.
    EXPECT_DEATH(ReflectedFields<Misruled>(), "field 'flag' the rule Required, which its type cannot take");
}
#endif

TEST_F(SceneLoaderTest, ModelTemplateFirstLoadedByAFailedSceneStaysUsable) {
    // The failed load reads the template first; a later load must not find it freed.
    WriteHolderScene("bad", R"("model": "prefab:Bubble", "count": "x")");
    // The entry's own name and position take the place of the template's, which are "Bubble" and
    // [1, 2, 3].
    assets.Write("scenes/good.json",
                 R"({"objects": [{"prefab": "Bubble", "name": "B1", "position": [0, 5, 0]}]})");
    std::string error;
    EXPECT_FALSE(world->LoadSceneNow("bad", error));

    ASSERT_TRUE(world->LoadSceneNow("good", error)) << error;
    GameObject* copy = world->Find("B1");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(copy->GetComponent<LoaderFields>()->count, 9);
    // Written as "Bubble/Pop" in the template, the reference must lead to the copy's own child,
    // although the copy is now called B1.
    EXPECT_EQ(copy->GetComponent<LoaderFields>()->target.Get(), world->Find("B1/Pop"));
    EXPECT_EQ(LoaderWakeCounter::awakes, 1) << "only the scene's copy wakes, never the template";
}

TEST_F(SceneLoaderTest, InstantiateCopiesFieldsAndPointsRefsInsideTheTreeAtTheCopy) {
    Ref<GameObject> outside;
    world->BuildScene("main", [&](World& w) {
        outside = &w.CreateObject("Outside");
        GameObject& mount = w.CreateObject("Mount");
        // Moves the parent away from the origin, so that the original's local position (1, 2, 3)
        // and its world position (11, 2, 3) differ and the test can tell which one the copy keeps.
        mount.transform().localPosition = glm::vec3(10, 0, 0);
        GameObject& original = w.CreateObject("Original", &mount.transform());
        original.transform().localPosition = glm::vec3(1, 2, 3);
        GameObject& child = w.CreateObject("Child", &original.transform());
        auto* fields = original.AddComponent<LoaderFields>();
        auto* childFields = child.AddComponent<LoaderFields>();
        // The disabled state is not one of the reflected fields, so the copy has to carry it over
        // separately. It is checked through made.peer below.
        childFields->SetEnabled(false);
        fields->count = 7;
        fields->title = "orig";
        fields->numbers = {1, 2};
        fields->target = &child;
        fields->peer = childFields;
        fields->range.marker = outside;
        // A reference inside a list element, which has to be pointed at the copied child just like
        // the ones held directly in a field.
        fields->ranges = {LoaderRange{0.1f, 0.2f, Ref<GameObject>(&child)}};
        std::string error;
        // LoadDataAsset does not return the concrete asset type, so the cast is needed; it gives
        // null if the load failed or the type is another one.
        fields->tuning =
            dynamic_cast<LoaderTuning*>(w.Service<AssetDatabase>().LoadDataAsset("data/Tuning", error));
    });
    GameObject& original = *world->Find("Mount/Original");
    const LoaderFields& source = *original.GetComponent<LoaderFields>();

    GameObject* copy = world->Instantiate(original);

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), nullptr);
    // The copy has no parent but stands where the original stood: 10 from Mount plus 1 of its own
    // gives 11 on x.
    EXPECT_EQ(copy->transform().position(), glm::vec3(11, 2, 3));
    GameObject* copiedChild = &copy->transform().Find("Child")->gameObject();
    // Settles first that the child really is a new object. Without this, the reference checks
    // below would also pass if the copy pointed at the original's child.
    ASSERT_NE(copiedChild, source.target.Get());
    const LoaderFields& made = *copy->GetComponent<LoaderFields>();
    EXPECT_EQ(made.count, 7);
    EXPECT_EQ(made.title, "orig");
    EXPECT_EQ(made.numbers, source.numbers);
    EXPECT_EQ(made.target.Get(), copiedChild);
    EXPECT_EQ(made.peer.Get(), copiedChild->GetComponent<LoaderFields>());
    EXPECT_FALSE(made.peer->enabled());
    ASSERT_EQ(made.ranges.size(), 1u);
    EXPECT_EQ(made.ranges[0].marker.Get(), copiedChild);
    EXPECT_FLOAT_EQ(made.ranges[0].max, 0.2f);
    EXPECT_EQ(made.range.marker, outside) << "refs out of the tree are kept";
    // The data asset is shared by both and not copied, so a value changed through one is seen
    // through the other.
    EXPECT_EQ(made.tuning, source.tuning);
    EXPECT_EQ(source.target.Get(), world->Find("Mount/Original/Child")) << "the original is untouched";
}

TEST_F(SceneLoaderTest, DataAssetRefReadsNullOnceItsWorldIsGone) {
    std::string error;
    const Ref<LoaderTuning> tuning =
        dynamic_cast<LoaderTuning*>(world->Service<AssetDatabase>().LoadDataAsset("data/Tuning", error));
    ASSERT_TRUE(tuning) << error;
    // Asking a second time gives the same object, so the file is not turned into a second asset.
    EXPECT_EQ(world->Service<AssetDatabase>().LoadDataAsset("data/Tuning", error), tuning.Get());

    // The asset goes away with its world. The Ref is held outside and must notice this, so that
    // reading it gives null and not a stale pointer.
    world.reset();

    EXPECT_FALSE(tuning);
}

// --- Scenes built from several files -------------------------------------------------------------

std::vector<std::string> ChildNames(const GameObject& object) {
    std::vector<std::string> names;
    for (const Transform* child : object.transform().children()) {
        names.push_back(child->gameObject().name);
    }
    return names;
}

TEST_F(SceneLoaderTest, IncludedFilesBuildInPlaceAndReferencesResolveAcrossTheWholeScene) {
    // Main includes Parts/Kids under Root and Parts/Ui at the top, and Ui in turn includes
    // Parts/Hud and Parts/Kids. Include names start from scenes/, not from the folder of the file
    // they stand in: Ui.json lies in Parts and still writes "Parts/Hud".
    assets.Write("scenes/main.json", R"({"objects": [
        {"name": "Root", "components": [{"type": "LoaderFields", "target": "Canvas/Hud/Bar"}],
         "children": [{"include": "Parts/Kids"}, {"name": "Last"}]},
        {"include": "Parts/Ui"}]})");
    assets.Write("scenes/Parts/Ui.json", R"({"objects": [
        {"name": "Canvas", "children": [{"include": "Parts/Hud"}, {"include": "Parts/Kids"}]}]})");
    assets.Write("scenes/Parts/Hud.json", R"({"objects": [
        {"name": "Hud", "components": [{"type": "LoaderFields", "target": "Root/Last", "peer": "Root"}],
         "children": [{"name": "Bar"}]}]})");
    assets.Write("scenes/Parts/Kids.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
    std::string error;
    ASSERT_TRUE(world->LoadSceneNow("main", error)) << error;

    GameObject& root = *world->Find("Root");
    // The included A and B come before Last, because the include is written before it in the list.
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"A", "B", "Last"}))
        << "an include stands in its place";
    EXPECT_EQ(ChildNames(*world->Find("Canvas")), (std::vector<std::string>{"Hud", "A", "B"}))
        << "a file may be included more than once";
    // The main file names an object two includes deep; the included file names the main file's.
    EXPECT_EQ(root.GetComponent<LoaderFields>()->target.Get(), world->Find("Canvas/Hud/Bar"));
    // Hud's target is "Root/Last", the full path in the assembled scene. Paths written in an
    // included file start at the scene's roots, not at the point of inclusion.
    const LoaderFields& hud = *world->Find("Canvas/Hud")->GetComponent<LoaderFields>();
    EXPECT_EQ(hud.target.Get(), world->Find("Root/Last"));
    EXPECT_EQ(hud.peer.Get(), root.GetComponent<LoaderFields>());
}

TEST_F(SceneLoaderTest, BadIncludeFailsTheLoadNamingTheFileItWasWrittenIn) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  // under scenes/; the first is loaded
        std::string where;                                       // the file the error names
        std::string message;
    };
    // Writes a chain in which each file includes the next. With a limit of N, the files Deep/0 to
    // Deep/N-1 are the N allowed ones, so the include standing in Deep/N-1 is the one reported.
    // The loop also writes Deep/N, so the failure cannot come from a file that does not exist.
    std::vector<std::pair<std::string, std::string>> deep;
    for (int i = 0; i <= static_cast<int>(SceneLoader::kMaxIncludeDepth); ++i) {
        deep.emplace_back("Deep/" + std::to_string(i),
                          R"({"objects": [{"include": "Deep/)" + std::to_string(i + 1) + R"("}]})");
    }
    // The object path in an error runs on through includes while the file changes: the cycle is
    // found in Loop/B but at Root/B, since Loop/main put the chain under Root. A file that cannot
    // be opened is blamed on the include that named it, whereas a fault inside an included file is
    // reported with that file.
    const Case cases[] = {
        {"cycle",
         {{"Loop/main", R"({"objects": [{"name": "Root", "children": [{"include": "Loop/A"}]}]})"},
          {"Loop/A", R"({"objects": [{"include": "Loop/B"}]})"},
          {"Loop/B", R"({"objects": [{"name": "B", "children": [{"include": "Loop/A"}]}]})"}},
         "Loop/B",
         ": Root/B: include: include cycle: Loop/main -> Loop/A -> Loop/B -> Loop/A"},
        {"self",
         {{"Self", R"({"objects": [{"include": "Self"}]})"}},
         "Self",
         ": include: include cycle: Self -> Self"},
        {"too deep", deep, "Deep/" + std::to_string(SceneLoader::kMaxIncludeDepth - 1),
         ": include: includes nest deeper than " + std::to_string(SceneLoader::kMaxIncludeDepth) +
             " files: Deep/0 -> Deep/1"},
        {"bad field",
         {{"Field/main", R"({"objects": [{"name": "Root", "children": [{"include": "Field/Part"}]}]})"},
          {"Field/Part",
           R"({"objects": [{"name": "X", "components": [{"type": "LoaderFields", "count": "x"}]}]})"}},
         "Field/Part",
         ": Root/X: LoaderFields.count: expected an integer"},
        {"unresolved reference",
         {{"Ref/main", R"({"objects": [{"include": "Ref/Part"}]})"},
          {"Ref/Part",
           R"({"objects": [{"name": "X", "components": [{"type": "LoaderFields", "target": "Gone"}]}]})"}},
         "Ref/Part",
         ": X: LoaderFields.target: no object at path 'Gone'"},
        {"shapeless",
         {{"Shape/main", R"({"objects": [{"include": "Shape/Part"}]})"}, {"Shape/Part", R"([1])"}},
         "Shape/Part",
         ": a scene is an object with an \"objects\" list"},
        {"unknown key",
         {{"Key/main", R"({"objects": [{"include": "Key/Part"}]})"},
          {"Key/Part", R"({"objects": [], "lights": 1})"}},
         "Key/Part",
         ": unknown key 'lights'"},
        {"missing",
         {{"Missing/main", R"({"objects": [{"name": "Root", "children": [{"include": "Missing/Gone"}]}]})"}},
         "Missing/main",
         ": Root: include: " + (assets.root() / "scenes" / "Missing" / "Gone.json").string() +
             ": cannot open the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [file, text] : c.files) {
            assets.Write("scenes/" + file + ".json", text);
        }
        std::string error;
        EXPECT_FALSE(world->LoadSceneNow(c.files.front().first, error));
        // File and message are matched as one joined text, so the error must name the right file
        // directly before the object path.
        EXPECT_THAT(error, HasSubstr(SceneFile(c.where) + c.message));
    }
}

TEST_F(SceneLoaderTest, IncludeNameThatCouldLeaveTheScenesFolderIsRefused) {
    // A readable scene just outside scenes/, which a path escaping the folder would build.
    assets.Write("Leak.json", R"({"objects": [{"name": "Leak"}]})");
    // The rule is about the form of the name, so "Parts//Hud", "./Parts" and "Parts/" are refused
    // although they do not climb out of scenes/. In JSON "..\\Leak" stands for a name with a
    // single backslash.
    const char* const names[] = {R"("../Leak")", R"("Parts/../../Leak")", R"("/etc/hostname")",
                                 R"("")",        R"("Parts//Hud")",       R"("./Parts")",
                                 R"("Parts/")",  R"("..\\Leak")",         R"("C:Leak")"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        assets.Write("scenes/main.json", std::string(R"({"objects": [{"include": )") + name + "}]}");
        std::string error;
        EXPECT_FALSE(world->LoadSceneNow("main", error));
        EXPECT_THAT(error, HasSubstr(SceneFile("main") + ": include: "));
        EXPECT_THAT(error, HasSubstr("is not a plain relative name under scenes/"));
        // The file exists and is readable, so an accepted path could have built this object. Its
        // absence shows that the name was turned down before use.
        EXPECT_EQ(world->Find("Leak"), nullptr);
    }
    std::string error;
    EXPECT_FALSE(world->LoadSceneNow("../Leak", error)) << "a scene's own name is held to the same rule";
    EXPECT_THAT(error, HasSubstr("plain relative name"));
    EXPECT_EQ(world->Find("Leak"), nullptr);
}

TEST_F(SceneLoaderTest, MalformedIncludeEntryOrIncludeInAModelTemplateIsReported) {
    struct Case {
        const char* name;
        const char* scene;
        std::string expected;
    };
    // A good file, so the first two cases can fail only because of how the include entry is
    // written, and the third only because it stands in a template.
    assets.Write("scenes/Part.json", R"({"objects": [{"name": "P"}]})");
    assets.Write("prefabs/Holder.json", R"({"name": "Holder", "children": [{"include": "Part"}]})");
    const Case cases[] = {
        {"not a name", R"({"objects": [{"include": 5}]})",
         SceneFile("main") + ": include: \"include\" names a file"},
        {"extra key", R"({"objects": [{"include": "Part", "name": "X"}]})",
         SceneFile("main") + ": include: an include entry is {\"include\": \"NAME\"} with no other keys"},
        {"in a template", R"({"objects": [{"prefab": "Holder"}]})",
         (assets.root() / "prefabs" / "Holder.json").string() +
             ": Holder: include: a model template takes no includes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        assets.Write("scenes/main.json", c.scene);
        std::string error;
        EXPECT_FALSE(world->LoadSceneNow("main", error));
        EXPECT_THAT(error, HasSubstr(c.expected));
        EXPECT_EQ(world->Find("P"), nullptr);
    }
}

// A chain of `depth` objects, each the only child of the one before.
std::string ObjectChain(int depth) {
    // For a depth of 2 the loops give {"name": "N", "children": [ twice and then ]} twice, so the
    // innermost object has an empty list. Each object is an only child, so the repeated name
    // breaks no rule about siblings.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) {
        text += R"({"name": "N", "children": [)";
    }
    for (int i = 0; i < depth; ++i) {
        text += "]}";
    }
    return text + "]}";
}

TEST_F(SceneLoaderTest, ChildrenNestedTooDeeplyFailTheLoadCleanly) {
    std::string error;
    // The root is not counted as a level, so a limit of 64 lets 65 objects in a chain load, and 66
    // is the first length that fails.
    assets.Write("scenes/deepest.json", ObjectChain(SceneLoader::kMaxObjectDepth + 1));
    EXPECT_TRUE(world->LoadSceneNow("deepest", error)) << error;
    // Clears away the chain that just loaded. Its root is also called N and would otherwise be
    // found by the check after the failed loads.
    world->BuildScene("empty", [](World&) {});

    // The first depth is one past the limit. The second is far past it, to show that reading so
    // deep a file and discarding it ends in an ordinary error too.
    for (const int depth : {SceneLoader::kMaxObjectDepth + 2, 50000}) {
        SCOPED_TRACE(depth);
        assets.Write("scenes/deep.json", ObjectChain(depth));
        EXPECT_FALSE(world->LoadSceneNow("deep", error));
        // The path in the message is as long as the chain is deep, so only its beginning is
        // compared.
        EXPECT_THAT(error, HasSubstr(SceneFile("deep") + ": N/N/N/"));
        EXPECT_THAT(error, HasSubstr(": objects nest deeper than " +
                                     std::to_string(SceneLoader::kMaxObjectDepth) + " levels"));
        EXPECT_EQ(world->Find("N"), nullptr);
    }
}

// --- Overrides of a prefab copy's fields -------------------------------------------------------------

class PrefabOverrideTest : public SceneLoaderTest {
protected:
    // The base constructor has run by now, so the types are registered and the assets folder is
    // there to write into.
    PrefabOverrideTest() {
        assets.Write("prefabs/Card.json", R"({"name": "Card", "children": [
            {"name": "Face", "position": [0, 1, 0], "children": [
                {"name": "Label", "components": [{"type": "LoaderFields", "count": 9, "title": "card",
                                                  "target": "Card/Face",
                                                  "ranges": [{"min": 1, "max": 5},
                                                             {"min": 2, "max": 3}]}]}]}]})");
    }

    bool LoadWithOverrides(const std::string& overrides, std::string& error) {
        // C1 gets the overrides, C2 is an unchanged copy to compare with, and Other is a scene
        // object an override can refer to. The text is pasted in unquoted, so the caller gives the
        // whole JSON value, brackets included, and may pass something that is not a list to test
        // that error.
        assets.Write("scenes/copies.json", R"({"objects": [
            {"prefab": "Card", "name": "C1", "overrides": )" +
                                               overrides + R"(},
            {"prefab": "Card", "name": "C2"},
            {"name": "Other"}]})");
        return world->LoadSceneNow("copies", error);
    }
};

TEST_F(PrefabOverrideTest, OverridesChangeOnlyTheNamedFieldsOfThatCopy) {
    std::string error;
    // The first entry renames Face to Front, and the second still finds its object under
    // "Face/Label". An entry without "component" changes the object itself, such as its name,
    // activity, pose or tag, and an empty path means the root of the copy.
    ASSERT_TRUE(LoadWithOverrides(R"([
        {"path": "Face", "fields": {"name": "Front", "active": false, "position": [1, 2, 3], "scale": [2, 2, 2]}},
        {"path": "Face/Label", "component": "LoaderFields", "fields": {"count": 3,
            "tint": "#FF0000", "target": "Other", "ranges": [{"max": 4}]}},
        {"path": "", "fields": {"tag": "Card"}}])",
                                  error))
        << error;

    GameObject* front = world->Find("C1/Front");
    ASSERT_NE(front, nullptr) << "paths name objects as the template does, even after a rename";
    EXPECT_FALSE(front->activeSelf());
    EXPECT_EQ(front->transform().localPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(front->transform().localScale, glm::vec3(2, 2, 2));
    EXPECT_EQ(world->Find("C1")->tag, "Card");
    const LoaderFields& label = *world->Find("C1/Front/Label")->GetComponent<LoaderFields>();
    EXPECT_EQ(label.count, 3);
    EXPECT_EQ(label.tint, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(label.target.Get(), world->Find("Other")) << "an overriding reference is a path in the scene";
    EXPECT_EQ(label.title, "card") << "fields not named keep the template's values";
    // The template's list has two elements and the override one, so the list is replaced as a
    // whole and not merged by index.
    ASSERT_EQ(label.ranges.size(), 1u);
    EXPECT_FLOAT_EQ(label.ranges[0].min, 0.0f) << "an overriding list starts from fresh elements";
    EXPECT_FLOAT_EQ(label.ranges[0].max, 4.0f);

    GameObject* untouched = world->Find("C2/Face");
    ASSERT_NE(untouched, nullptr);
    EXPECT_TRUE(untouched->activeSelf());
    EXPECT_EQ(untouched->transform().localPosition, glm::vec3(0, 1, 0));
    const LoaderFields& other = *world->Find("C2/Face/Label")->GetComponent<LoaderFields>();
    EXPECT_EQ(other.count, 9);
    ASSERT_EQ(other.ranges.size(), 2u);
    EXPECT_FLOAT_EQ(other.ranges[0].max, 5.0f);
    EXPECT_FLOAT_EQ(other.ranges[1].min, 2.0f);
    // The template writes "Card/Face", which in this copy must mean C2/Face. The override on C1
    // and its renamed Face have no effect here.
    EXPECT_EQ(other.target.Get(), untouched) << "the other copy keeps its own references";
}

TEST_F(PrefabOverrideTest, BadOverrideFailsTheLoadNamingFileObjectAndField) {
    // A fault in the entry itself is reported by its place in the list, such as overrides[1].path.
    // Once the object is found, the error uses its path in the scene, such as C1/Face/Label, in
    // the same form as for a field written directly in a scene file.
    const std::pair<const char*, std::string> cases[] = {
        {R"([{"path": "Back", "fields": {}}])", "C1: overrides[0].path: no object 'Back' in this copy"},
        {R"([{"path": "Face", "fields": {}}, {"path": "Face/Nope/Label", "fields": {}}])",
         "C1: overrides[1].path: no object 'Face/Nope/Label' in this copy"},
        {R"([{"path": "Face", "component": "LoaderFields", "fields": {"count": 1}}])",
         "C1/Face: LoaderFields: this object has no LoaderFields component"},
        {R"([{"path": "Face", "component": "Nonsense", "fields": {}}])",
         "C1/Face: Nonsense: this object has no Nonsense component"},
        {R"([{"path": "Face/Label", "component": "LoaderFields", "fields": {"bogus": 1}}])",
         "C1/Face/Label: LoaderFields.bogus: unknown field"},
        {R"([{"path": "Face/Label", "component": "LoaderFields", "fields": {"count": "x"}}])",
         "C1/Face/Label: LoaderFields.count: expected an integer"},
        {R"([{"path": "Face/Label", "component": "LoaderFields", "fields": {"target": "Gone"}}])",
         "C1/Face/Label: LoaderFields.target: no object at path 'Gone'"},
        {R"([{"path": "Face/Label", "component": "LoaderFields", "fields": {"type": "LoaderWakeCounter"}}])",
         "C1/Face/Label: LoaderFields.type: a component's class cannot be overridden"},
        {R"([{"path": "Face", "fields": {"colour": "#FFFFFF"}}])", "C1/Face: colour: unknown field"},
        {R"([{"path": "Face", "fields": {"position": 1}}])",
         "C1/Face: position: expected a list of 3 numbers"},
        {R"([{"path": "Face", "fields": {"name": 1}}])", "C1/Face: name: \"name\" must be a string"},
        {R"([{"path": "", "fields": {}, "extra": 1}])", "C1: overrides[0]: unknown key 'extra'"},
        {R"([{"fields": {}}])", "C1: overrides[0]: an override is"},
        {R"({"path": ""})", "C1: overrides: \"overrides\" must be a list"},
    };
    for (const auto& [overrides, expected] : cases) {
        SCOPED_TRACE(overrides);
        std::string error;
        EXPECT_FALSE(LoadWithOverrides(overrides, error));
        EXPECT_THAT(error, HasSubstr(SceneFile("copies") + ": " + expected));
        // C2 has nothing wrong with it, but a scene loads as a whole or not at all, so it must be
        // absent too.
        EXPECT_EQ(world->Find("C2"), nullptr);
    }
}

TEST_F(PrefabOverrideTest, OverridesOnAnObjectThatIsNoCopyAreReported) {
    // The list is empty, so there is no bad entry to find: the key alone is the error on an object
    // that does not come from a prefab.
    assets.Write("scenes/plain.json", R"({"objects": [{"name": "X", "overrides": []}]})");
    std::string error;
    EXPECT_FALSE(world->LoadSceneNow("plain", error));
    EXPECT_THAT(error,
                HasSubstr(SceneFile("plain") + ": X: \"overrides\" belong to a copy of a model template"));
}

}  // namespace
}  // namespace engine
