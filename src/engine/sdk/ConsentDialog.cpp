/*
 * Shows the consent form and hands the player's choice to one callback at a time. The widgets are
 * built on the first Open and reused after that, with Hide only switching the frame off. Both
 * buttons lead to Answer, which runs the callback but leaves hiding the frame to whoever handles
 * it.
 */
#include "engine/sdk/ConsentDialog.h"

#include "engine/core/World.h"
#include "engine/sdk/SdkWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Color kShade{0.04f, 0.04f, 0.1f, 0.7f};
constexpr Color kDecline{0.55f, 0.53f, 0.66f, 1.0f};

}  // namespace

ConsentDialog::ConsentDialog() : _frame(kRootName, kSortingOrder, kShade, {900.0f, 1020.0f}) {}

void ConsentDialog::Build(World& world) {
    GameObject& card = _frame.Build(world);
    SdkWidgets::Label(world, card, "Title", 70.0f, {820.0f, 90.0f}, "<b>Your privacy</b>", 60.0f,
                      SdkWidgets::kInk);
    SdkWidgets::Label(world, card, "Body", 190.0f, {800.0f, 360.0f},
                      "Creator Life shows adverts to stay free. May they be chosen using data from this "
                      "device? You can play either way, and adverts are shown either way.",
                      40.0f, SdkWidgets::kInk);
    SdkWidgets::Label(world, card, "Notice", 560.0f, {800.0f, 80.0f},
                      "Adverts in this build are simulated; your answer stays on this device.", 32.0f,
                      SdkWidgets::kMuted);
    // Both handlers capture this, so the dialog must stay in place for as long as its buttons can
    // be pressed.
    Button& accept = _frame.AddButton(world, "AcceptButton", 680.0f, {560.0f, 130.0f}, "Accept",
                                      SdkWidgets::kProceed, [this] { Answer(true); });
    _frame.AddButton(world, "DeclineButton", 840.0f, {560.0f, 130.0f}, "Decline", kDecline,
                     [this] { Answer(false); });
    // Enter or a pad's south button accepts, so a player who cannot point still gets past it.
    accept.isDefault = true;
}

void ConsentDialog::Open(World& world, std::function<void(bool)> onAnswer) {
    if (!_frame.IsBuilt()) {
        Build(world);
    }
    // Replaces a callback still unanswered, which is then never called.
    _onAnswer = std::move(onAnswer);
    _frame.Show();
}

void ConsentDialog::Answer(bool granted) {
    // Taken first: the answer hides the dialog, and a second press must not answer twice.
    std::function<void(bool)> onAnswer = std::move(_onAnswer);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly. Running
    // the local copy also lets the callback call Hide or Open without destroying itself midway.
    _onAnswer = nullptr;
    if (onAnswer) {
        onAnswer(granted);
    }
}

void ConsentDialog::Hide() {
    // Hiding without a choice discards the callback; it is not told of a refusal.
    _onAnswer = nullptr;
    _frame.Hide();
}

bool ConsentDialog::IsOpen() const {
    return _frame.IsOpen();
}

}  // namespace engine
