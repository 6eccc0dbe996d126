#pragma once

#include <functional>

#include "engine/sdk/ModalCard.h"

namespace engine {

class World;

// The consent form: a card over a shade that takes every press, with Accept and Decline. It lives
// on a canvas of its own that survives scene loads, beneath the advert overlay.
//
// Object paths, for scripts: "Consent Dialog/Card/AcceptButton" and "Consent Dialog/Card/DeclineButton".
class ConsentDialog {
public:
    static constexpr const char* kRootName = "Consent Dialog";
    static constexpr int kSortingOrder = 900;

    ConsentDialog();
    ConsentDialog(const ConsentDialog&) = delete;
    ConsentDialog& operator=(const ConsentDialog&) = delete;

    // `onAnswer` gets whether the player accepted.
    void Open(World& world, std::function<void(bool granted)> onAnswer);
    void Hide();
    bool IsOpen() const;

private:
    void Build(World& world);
    void Answer(bool granted);

    ModalCard _frame;
    std::function<void(bool)> _onAnswer;
};

}  // namespace engine
