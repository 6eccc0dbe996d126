#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/sdk/ModalCard.h"

namespace engine {

class Button;
class Text;
class World;

enum class AdFormat { Interstitial, Rewarded };

// The full-screen card the offline ad network shows in place of an advert: a shade that takes every
// press meant for the game beneath, a card that says plainly it is simulated, a countdown line and
// a close button. It lives on a canvas of its own that survives scene loads, so an advert that is
// up when the scene changes stays up and can still be closed.
//
// Object paths, for scripts: "Ad Overlay/Card/CloseButton" closes the advert.
class AdOverlay {
public:
    static constexpr const char* kRootName = "Ad Overlay";
    // Above the game's canvases and the consent dialog.
    static constexpr int kSortingOrder = 1000;

    AdOverlay();
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // Shows the card for `format`; `onClose` runs each time the close button is pressed while the
    // card is up and the button unlocked.
    void Open(World& world, AdFormat format, std::function<void()> onClose);
    void SetCountdown(const std::string& line, bool closable);
    void Hide();
    bool IsOpen() const;

private:
    void Build(World& world);

    ModalCard _frame;
    Ref<Text> _title;
    Ref<Text> _countdown;
    Ref<Button> _close;
    std::function<void()> _onClose;
};

}  // namespace engine
