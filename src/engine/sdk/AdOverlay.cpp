/*
 * Puts up the simulated advert as one card, built on the first Open and reused by later ones. The
 * caller opens it with a close callback, feeds it countdown lines and decides with each of them
 * whether the close button is unlocked. A press only runs that callback; taking the card down is
 * left to Hide.
 */
#include "engine/sdk/AdOverlay.h"

#include "engine/core/World.h"
#include "engine/sdk/SdkWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Color kShade{0.04f, 0.04f, 0.1f, 0.85f};
constexpr Color kPicture{0.48f, 0.38f, 1.0f, 1.0f};

}  // namespace

AdOverlay::AdOverlay() : _frame(kRootName, kSortingOrder, kShade, {900.0f, 1180.0f}) {}

// Called from Open while the frame is not built yet. The title and countdown start empty because
// Open and SetCountdown fill them through the references kept here.
void AdOverlay::Build(World& world) {
    GameObject& card = _frame.Build(world);
    _title = &SdkWidgets::Label(world, card, "Title", 60.0f, {820.0f, 90.0f}, "", 60.0f, SdkWidgets::kInk);
    SdkWidgets::Label(world, card, "Notice", 160.0f, {820.0f, 110.0f},
                      "Simulated advert: this game runs without an ad network.", 36.0f, SdkWidgets::kMuted);

    GameObject& picture = world.CreateObject("Picture", &card.transform());
    {
        auto& layout = *picture.AddComponent<RectTransform>();
        layout.anchorMin = layout.anchorMax = {0.5f, 1.0f};
        layout.anchoredPosition = {0.0f, -560.0f};
        layout.sizeDelta = {760.0f, 420.0f};
        auto& image = *picture.AddComponent<Image>();
        image.color = kPicture;
        image.cornerRadius = 32.0f;
        image.raycastTarget = false;
    }
    SdkWidgets::Label(world, picture, "Caption", 170.0f, {700.0f, 80.0f}, "<b>Your advert here</b>", 56.0f,
                      Color::White());
    _countdown =
        &SdkWidgets::Label(world, card, "Countdown", 800.0f, {820.0f, 80.0f}, "", 44.0f, SdkWidgets::kInk);
    _close = &_frame.AddButton(world, "CloseButton", 950.0f, {440.0f, 140.0f}, "Close", SdkWidgets::kProceed,
                               [this] {
                                   // Empty once Hide has run, and calling an empty std::function
                                   // throws.
                                   if (_onClose) {
                                       _onClose();
                                   }
                               });
}

void AdOverlay::Open(World& world, AdFormat format, std::function<void()> onClose) {
    if (!_frame.IsBuilt()) {
        Build(world);
    }
    _onClose = std::move(onClose);
    _title->text = format == AdFormat::Rewarded ? "<b>Rewarded video</b>" : "<b>Advert</b>";
    _countdown->text.clear();
    // Locked at each opening, so an unlock from the previous advert does not carry over;
    // SetCountdown releases it.
    _close->interactable = false;
    _frame.Show();
}

void AdOverlay::SetCountdown(const std::string& line, bool closable) {
    // Before the first Open there is no text or button to change.
    if (!_frame.IsBuilt()) {
        return;
    }
    _countdown->text = line;
    _close->interactable = closable;
}

void AdOverlay::Hide() {
    _onClose = nullptr;
    _frame.Hide();
}

bool AdOverlay::IsOpen() const {
    return _frame.IsOpen();
}

}  // namespace engine
