/*
 * Turns pointer, text and key input into calls on the widgets of the current world's canvases, and
 * lets callers click or type by object path through the same route. A screen point is tested
 * against the graphics of the active canvases, and the topmost usable hit decides which widget
 * receives the press. The widget is remembered from press to release, so moves and the final click
 * go to the one that was pressed. Keyboard input goes to the one focused field, which fields set
 * and clear here. FrameStart feeds in a frame's events, pointer first.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "engine/core/World.h"
#include "engine/data/Reflection.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Null in gives null out, so callers can pass the result of a pick or an emptied reference without
// testing it first.
PointerTarget* AsTarget(Component* component) {
    return dynamic_cast<PointerTarget*>(component);
}

// The widget a graphic belongs to: the nearest PointerTarget on its object or above, within its canvas.
Component* OwningWidget(const GameObject& object) {
    // The walk starts at the object itself, so a graphic on a child of a button resolves to that
    // button.
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            if (!component->IsDestroyed() && AsTarget(component.get()) != nullptr) {
                return component.get();
            }
        }
        // Tested after the object's components, so a target on the canvas object itself is still
        // found, while a graphic on a nested canvas never resolves to a widget outside it.
        if (t->gameObject().GetComponent<Canvas>() != nullptr) {
            break;
        }
    }
    return nullptr;
}

glm::vec2 CanvasPointFor(const Component& widget, glm::vec2 screenPoint) {
    const auto* layout = widget.gameObject().GetComponent<RectTransform>();
    const Canvas* canvas = layout != nullptr ? layout->canvas() : nullptr;
    // A widget that is not laid out on a canvas receives the raw screen point.
    return canvas != nullptr ? canvas->ScreenToCanvas(screenPoint) : screenPoint;
}

bool HasCanvasAbove(const Canvas& canvas) {
    // Starts at the parent, or every canvas would count as being inside itself.
    for (const Transform* t = canvas.transform().parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>() != nullptr) {
            return true;
        }
    }
    return false;
}

std::string Describe(const Component& component) {
    // typeid on the reference gives the component's actual class, not Component; a class missing
    // from the registry is described as "a widget".
    const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(component)));
    return "'" + component.gameObject().Path() + "' (" + (type != nullptr ? type->name : "a widget") + ")";
}

std::string Point(glm::vec2 point) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(point.x),
                  static_cast<double>(point.y));
    return text;
}

// The centre of a widget's rectangle in screen pixels; none when it is not on a canvas or off screen.
std::optional<glm::vec2> ScreenCentre(const Component& widget) {
    const auto* layout = widget.gameObject().GetComponent<RectTransform>();
    const Canvas* canvas = layout != nullptr ? layout->canvas() : nullptr;
    if (canvas == nullptr) {
        return std::nullopt;
    }
    const glm::vec2 centre = canvas->CanvasToScreen(layout->WorldRect().center());
    const glm::vec2 screen = canvas->screenSize();
    // A centre exactly on the screen's border still counts as on screen.
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.x || centre.y > screen.y) {
        return std::nullopt;
    }
    return centre;
}

}  // namespace

void UiInput::SetScreenSize(float width, float height) {
    // Kept at 1 or more in both directions, so a window reported as 0 by 0 is stored as 1 by 1.
    // The size is stored even when there is no world yet.
    _screenSize = {std::max(1.0f, width), std::max(1.0f, height)};
    World* world = World::Current();
    if (world == nullptr) {
        return;
    }
    for (GameObject* root : world->RootObjects()) {
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(true)) {
            canvas->SetScreenSize(_screenSize.x, _screenSize.y);
        }
    }
}

const std::vector<Ref<Canvas>>& UiInput::AllCanvases(const World& world) const {
    // The list is rebuilt only for another world or a changed hierarchy stamp. Active and enabled
    // states are not part of the cache, so Canvases tests them on every call.
    if (_canvasesWorld != &world || _canvasesStamp != world.hierarchyStamp()) {
        _allCanvases.clear();
        for (GameObject* root : world.RootObjects()) {
            for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(true)) {
                _allCanvases.emplace_back(canvas);
            }
        }
        _canvasesWorld = &world;
        _canvasesStamp = world.hierarchyStamp();
    }
    return _allCanvases;
}

std::vector<Canvas*> UiInput::Canvases() const {
    std::vector<Canvas*> canvases;
    World* world = World::Current();
    if (world == nullptr) {
        return canvases;
    }
    for (const Ref<Canvas>& kept : AllCanvases(*world)) {
        Canvas* canvas = kept.Get();
        // The cached list may hold canvases that have since gone or been switched off.
        if (canvas == nullptr || canvas->IsDestroyed() || !canvas->gameObject().activeInHierarchy()) {
            continue;
        }
        // A canvas inside another is drawn as part of the outer one.
        if (canvas->enabled() && !HasCanvasAbove(*canvas)) {
            canvases.push_back(canvas);
        }
    }
    // Lowest sorting order first. The stable sort keeps canvases of equal order as they were
    // found, so which of them lies on top does not vary between calls.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

// Collects hits from back to front: canvases by sorting order, a parent before its children,
// siblings in order. Reversing the list puts the topmost first: a panel with a button on it is
// visited as panel, button and returned as button, panel.
std::vector<UiInput::Hit> UiInput::HitsAt(glm::vec2 screenPoint, bool usableOnly) const {
    std::vector<Hit> hits;
    for (Canvas* canvas : Canvases()) {
        const glm::vec2 point = canvas->ScreenToCanvas(screenPoint);
        std::function<void(GameObject&)> visit = [&](GameObject& object) {
            // Leaves out the whole subtree. Testing the object's own flag is enough, because the
            // canvas is active in the hierarchy and each object on the way down has passed this
            // test.
            if (!object.activeSelf()) {
                return;
            }
            const auto* layout = object.GetComponent<RectTransform>();
            for (const auto& component : object.components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic == nullptr || graphic->IsDestroyed() || !graphic->enabled() ||
                    !graphic->raycastTarget || layout == nullptr || !layout->Contains(point) ||
                    !CanvasGroup::AllowsRaycasts(object)) {
                    // Skips this graphic only; the children are still visited, so a child reaching
                    // outside its parent's rectangle can be hit there.
                    continue;
                }
                Component* widget = OwningWidget(object);
                // With `usableOnly`, a disabled widget does not stop the press, which goes on to
                // whatever lies beneath. A graphic without a widget stays in the list and so
                // blocks what is behind it.
                if (usableOnly && (!CanvasGroup::AllowsInteraction(object) ||
                                   (widget != nullptr && !AsTarget(widget)->IsInteractable()))) {
                    continue;
                }
                hits.push_back({graphic, widget});
            }
            for (Transform* child : object.transform().children()) {
                visit(child->gameObject());
            }
        };
        visit(canvas->gameObject());
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Component* UiInput::Pick(glm::vec2 screenPoint) const {
    const std::vector<Hit> hits = HitsAt(screenPoint, true);
    if (hits.empty()) {
        return nullptr;
    }
    // A plain graphic is returned as itself. It takes the press without reacting, since AsTarget
    // gives null for it, and keeps the press from a widget underneath.
    return hits.front().widget != nullptr ? hits.front().widget : hits.front().graphic;
}

bool UiInput::IsPointerOverUi(glm::vec2 screenPoint) const {
    // Asks for all hits, not just usable ones, so a disabled button still counts as UI under the
    // pointer.
    return !HitsAt(screenPoint, false).empty();
}

void UiInput::PointerDown(glm::vec2 screenPoint) {
    // A second press without a release between them first ends the earlier one at the new point,
    // which clicks the old widget if the point is still on it.
    if (_pointerDown) {
        PointerUp(screenPoint);
    }
    _pointerDown = true;
    Component* target = Pick(screenPoint);
    // Pressing anything but the focused field, empty space included, ends its edit before the new
    // target hears of the press. Pressing the field itself keeps the edit going.
    if (InputField* field = focused(); field != nullptr && field != target) {
        field->Unfocus();
        // Ending the edit may have changed the screen under the pointer.
        target = Pick(screenPoint);
    }
    _pressed = Ref<Component>(target);
    if (PointerTarget* pointerTarget = AsTarget(target)) {
        pointerTarget->OnPointerDown(CanvasPointFor(*target, screenPoint));
    }
}

void UiInput::PointerMove(glm::vec2 screenPoint) {
    Component* pressed = _pressed.Get();
    if (PointerTarget* pointerTarget = AsTarget(pressed)) {
        // The pressed widget keeps receiving moves after the pointer has left it; the second
        // argument tells it whether the pointer is over it at the moment.
        pointerTarget->OnPointerDrag(CanvasPointFor(*pressed, screenPoint), Pick(screenPoint) == pressed);
    }
}

void UiInput::PointerUp(glm::vec2 screenPoint) {
    _pointerDown = false;
    Component* pressed = _pressed.Get();
    // Cleared before the callbacks run, so a handler that leads back into this class finds no
    // press under way.
    _pressed.Reset();
    PointerTarget* pointerTarget = AsTarget(pressed);
    if (pointerTarget == nullptr) {
        return;
    }
    pointerTarget->OnPointerUp(CanvasPointFor(*pressed, screenPoint));
    // Picked again after OnPointerUp, so a widget that this call hid, disabled or covered gets no
    // click, nor does one the pointer has slid off.
    if (Pick(screenPoint) == pressed) {
        pointerTarget->OnPointerClick();
    }
}

InputField* UiInput::focused() const {
    return dynamic_cast<InputField*>(_focused.Get());
}

bool UiInput::TypeText(std::string_view utf8) {
    InputField* field = focused();
    return field != nullptr && field->Type(utf8);
}

bool UiInput::Backspace() {
    InputField* field = focused();
    return field != nullptr && field->Backspace();
}

bool UiInput::Submit() {
    InputField* field = focused();
    return field != nullptr && field->Submit();
}

bool UiInput::Confirm() {
    // The result is ignored: the button is clicked whether or not a field took the submit. It is
    // looked up afterwards, so a button that submitting has just made usable can be the one.
    Submit();
    Button* button = DefaultButton();
    return button != nullptr && button->Click();
}

Button* UiInput::DefaultButton() const {
    std::vector<Button*> usable;
    std::vector<Button*> defaults;
    for (Canvas* canvas : Canvases()) {
        for (Button* button : canvas->gameObject().GetComponentsInChildren<Button>()) {
            const std::optional<glm::vec2> centre = ScreenCentre(*button);
            // Being picked at its own centre is what rules out a button covered by something else,
            // such as those behind a dialog.
            if (!button->IsInteractable() || !centre || Pick(*centre) != button) {
                continue;
            }
            usable.push_back(button);
            if (button->isDefault) {
                defaults.push_back(button);
            }
        }
    }
    // A lone usable button needs no flag. Among several, exactly one must be marked: three usable
    // with one marked gives that one, while none or two marked gives null.
    if (usable.size() == 1) {
        return usable.front();
    }
    return defaults.size() == 1 ? defaults.front() : nullptr;
}

std::vector<Rect> UiInput::TappableFields() const {
    std::vector<Rect> fields;
    for (Canvas* canvas : Canvases()) {
        for (InputField* field : canvas->gameObject().GetComponentsInChildren<InputField>()) {
            const std::optional<glm::vec2> centre = ScreenCentre(*field);
            // The same test as for buttons. Only the centre is checked, so a field with just an
            // edge covered is still listed with its full box.
            if (!field->IsInteractable() || !centre || Pick(*centre) != field) {
                continue;
            }
            // A field has a centre only when laid out on a canvas, maybe one nested in this one.
            const auto* layout = field->gameObject().GetComponent<RectTransform>();
            const Canvas* own = layout->canvas();
            const Rect box = layout->WorldRect();
            fields.push_back({own->CanvasToScreen(box.min), own->CanvasToScreen(box.max)});
        }
    }
    return fields;
}

void UiInput::SetFocused(InputField* field) {
    InputField* previous = focused();
    // Set before the old field is told. When focus goes from A to B, a ClearFocused(A) made during
    // A's Unfocus finds B here and leaves it alone; the other way round it would still find A.
    _focused = Ref<Component>(field);
    if (previous != nullptr && previous != field) {
        previous->Unfocus();
    }
}

void UiInput::ClearFocused(const InputField* field) {
    // A field that no longer has the focus cannot take it from the one that does.
    if (_focused.Get() == field) {
        _focused.Reset();
    }
}

void UiInput::FrameStart() {
    World* world = World::Current();
    Input* input = world != nullptr ? world->FindService<Input>() : nullptr;
    if (input == nullptr) {
        return;
    }
    // Every event of the frame is played in order, so a press and release within one frame still
    // make a click.
    for (const Input::PointerEvent& event : input->pointerEvents()) {
        switch (event.phase) {
            case Input::PointerPhase::Down:
                PointerDown(event.position);
                break;
            case Input::PointerPhase::Move:
                PointerMove(event.position);
                break;
            case Input::PointerPhase::Up:
                PointerUp(event.position);
                break;
        }
    }
    // Comes after the pointer events, so text typed in the same frame as a click on a field goes
    // to that field. Backspace follows the text and Confirm comes last, so a submit includes this
    // frame's edits.
    if (!input->typedText().empty()) {
        TypeText(input->typedText());
    }
    if (Input::GetKeyDown(Key::Backspace)) {
        Backspace();
    }
    if (Input::GetConfirmDown()) {
        Confirm();
    }
}

void UiInput::OnSceneUnloading() {
    // Without this, a release after the unload could still be matched with a press made before it.
    _pressed.Reset();
    _pointerDown = false;
}

bool UiInput::ClickByPath(World& world, std::string_view objectPath, std::string& error) {
    glm::vec2 centre{0.0f};
    if (!CanClickByPath(world, objectPath, centre, error)) {
        return false;
    }
    UiInput& input = world.Service<UiInput>();
    // Goes through the ordinary press and release, so it also ends another field's edit. PointerUp
    // picks again, so true means that both were sent, not that the click handler ran.
    input.PointerDown(centre);
    input.PointerUp(centre);
    return true;
}

// The checks run from the most basic to the most specific, so `error` names the first thing in the
// way. `centre` is written once a canvas is found, and so is also set when the off-screen or
// covered check fails.
bool UiInput::CanClickByPath(World& world, std::string_view objectPath, glm::vec2& centre,
                             std::string& error) {
    const std::string path(objectPath);
    GameObject* object = world.Find(objectPath);
    if (object == nullptr) {
        error = "no object at '" + path + "'";
        return false;
    }
    if (!object->activeInHierarchy()) {
        error = "'" + path + "' is inactive";
        return false;
    }
    Component* widget = nullptr;
    // Looks at the named object only, not above it as OwningWidget does: the path of a button's
    // label is refused.
    for (const auto& component : object->components()) {
        if (!component->IsDestroyed() && AsTarget(component.get()) != nullptr) {
            widget = component.get();
            break;
        }
    }
    if (widget == nullptr) {
        error = "'" + path + "' has no button or input field to click";
        return false;
    }
    if (!AsTarget(widget)->IsInteractable()) {
        error = "'" + path + "' is not interactable" +
                (CanvasGroup::AllowsInteraction(*object)
                     ? std::string(" (its own flag is off or it is disabled)")
                     : std::string(" (a CanvasGroup above it blocks interaction)"));
        return false;
    }
    const auto* layout = object->GetComponent<RectTransform>();
    const Canvas* canvas = layout != nullptr ? layout->canvas() : nullptr;
    if (canvas == nullptr) {
        error = "'" + path + "' is not laid out on a canvas (no RectTransform or no Canvas above it)";
        return false;
    }
    centre = canvas->CanvasToScreen(layout->WorldRect().center());
    const glm::vec2 screen = canvas->screenSize();
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.x || centre.y > screen.y) {
        error = "'" + path + "' is off screen: its centre is at " + Point(centre) + " on a " + Point(screen) +
                " screen";
        return false;
    }
    UiInput& input = world.Service<UiInput>();
    Component* picked = input.Pick(centre);
    // A label or icon on the widget's own children does not count as covering it, because Pick
    // resolves their graphics to the widget.
    if (picked != widget) {
        if (picked == nullptr) {
            error = "a press at the centre of '" + path + "' " + Point(centre) +
                    " reaches nothing: no graphic there catches the pointer";
        } else {
            error = "'" + path + "' is covered at its centre " + Point(centre) + " by " + Describe(*picked);
        }
        return false;
    }
    return true;
}

bool UiInput::TypeIntoByPath(World& world, std::string_view objectPath, std::string_view utf8,
                             std::string& error) {
    GameObject* object = world.Find(objectPath);
    InputField* field = object != nullptr ? object->GetComponent<InputField>() : nullptr;
    // A missing object is let through here, as ClickByPath reports it with its own message. Past
    // that call `field` is therefore not null.
    if (object != nullptr && field == nullptr) {
        error = "'" + std::string(objectPath) + "' is not an input field";
        return false;
    }
    if (!ClickByPath(world, objectPath, error)) {
        return false;
    }
    if (!field->Type(utf8)) {
        error = "'" + std::string(objectPath) + "' took no typing after the click";
        return false;
    }
    return true;
}

}  // namespace engine
