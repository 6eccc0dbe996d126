#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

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

    ConsentDialog() = default;
    ConsentDialog(const ConsentDialog&) = delete;
    ConsentDialog& operator=(const ConsentDialog&) = delete;

    // `onAnswer` gets whether the player accepted.
    void Open(World& world, std::function<void(bool granted)> onAnswer);
    void Hide();
    bool IsOpen() const;

private:
    void Build(World& world);
    void Answer(bool granted);

    Ref<GameObject> _root;
    std::function<void(bool)> _onAnswer;
};

}  // namespace engine
