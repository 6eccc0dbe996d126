/*
 * Builds the consent card on the first Open and reuses it afterwards. Each Open arms one callback,
 * and a press of either button goes through Answer, which disarms it before calling it. Answer
 * does not close the card itself: the callback is expected to call Hide, as ConsentService does in
 * its Choose.
 */
#include "engine/sdk/ConsentDialog.h"

#include "engine/core/World.h"
#include "engine/sdk/SdkWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Color kShade{0.04f, 0.04f, 0.1f, 0.7f};
constexpr Color kAccept{0.24f, 0.75f, 0.42f, 1.0f};
constexpr Color kDecline{0.55f, 0.53f, 0.66f, 1.0f};

}  // namespace

void ConsentDialog::Build(World& world) {
    GameObject& root = SdkWidgets::Layer(world, kRootName, kSortingOrder);
    SdkWidgets::Blocker(world, root, kShade);
    GameObject& card = SdkWidgets::Card(world, root, {0.0f, 0.0f}, {900.0f, 1020.0f}, SdkWidgets::kCard);
    SdkWidgets::Label(world, card, "Title", 70.0f, {820.0f, 90.0f}, "<b>Your privacy</b>", 60.0f,
                      SdkWidgets::kInk);
    SdkWidgets::Label(world, card, "Body", 190.0f, {800.0f, 360.0f},
                      "Creator Life shows adverts to stay free. May they be chosen using data from this "
                      "device? You can play either way, and adverts are shown either way.",
                      40.0f, SdkWidgets::kInk);
    SdkWidgets::Label(world, card, "Notice", 560.0f, {800.0f, 80.0f},
                      "Adverts in this build are simulated; your answer stays on this device.", 32.0f,
                      SdkWidgets::kMuted);
    Button& accept =
        SdkWidgets::PushButton(world, card, "AcceptButton", 680.0f, {560.0f, 130.0f}, "Accept", kAccept);
    Button& decline =
        SdkWidgets::PushButton(world, card, "DeclineButton", 850.0f, {560.0f, 110.0f}, "Decline", kDecline);
    // Enter or a pad's south button accepts, so a player who cannot point still gets past it.
    accept.isDefault = true;
    // Both buttons are bound once, to Answer rather than to a callback, so a later Open only has
    // to replace the stored one.
    accept.onClick.Add(root, [this] { Answer(true); });
    decline.onClick.Add(root, [this] { Answer(false); });
    _root = &root;
}

void ConsentDialog::Open(World& world, std::function<void(bool)> onAnswer) {
    if (!_root) {
        Build(world);
    }
    // Opening again while the card is up replaces the waiting callback, and the earlier one is
    // never called.
    _onAnswer = std::move(onAnswer);
    _root->SetActive(true);
}

void ConsentDialog::Answer(bool granted) {
    // Taken first: the answer hides the dialog, and a second press must not answer twice.
    std::function<void(bool)> onAnswer = std::move(_onAnswer);
    // Moving from a std::function leaves it in an unspecified state, so it is emptied explicitly;
    // the test below relies on that for a second press.
    _onAnswer = nullptr;
    if (onAnswer) {
        onAnswer(granted);
    }
}

// Drops a waiting callback without calling it, so hiding the card counts as no answer.
void ConsentDialog::Hide() {
    _onAnswer = nullptr;
    if (_root) {
        _root->SetActive(false);
    }
}

bool ConsentDialog::IsOpen() const {
    return _root && _root->activeSelf();
}

}  // namespace engine
