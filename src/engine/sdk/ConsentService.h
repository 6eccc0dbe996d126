#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"
#include "engine/sdk/ConsentDialog.h"

namespace engine {

class Object;
class View;

enum class ConsentStatus { Unknown = 0, Granted = 1, Denied = 2 };

// The consent SDK, offline. The player is asked once, in ConsentDialog; the answer is kept in the
// data folder's preference store and read back on every launch, so a known answer needs no form.
//
// Answers come as events after the frame's updates, never inside the call that asked; an empty
// error means none. Each answer belongs to an owner and is dropped if the owner is gone by then.
class ConsentService : public WorldService {
public:
    static constexpr const char* kPreferenceKey = "consent_status";
    using Answer = std::function<void(const std::string& error)>;

    static ConsentService& Current();

    // Reads the kept answer. Fails when there is no data folder to keep it in.
    void RequestInfoUpdate(const Object& owner, Answer answer);
    // Shows the form when no answer is known yet, and answers once the player has chosen (at once,
    // when no form is needed). The form waits while any of `holdWhileVisible` is shown, so it never
    // covers those views; several callers waiting for one form all get the one answer.
    void LoadAndShowFormIfRequired(const Object& owner, Answer dismissed,
                                   std::vector<Ref<View>> holdWhileVisible = {});
    // Adverts may be requested once the player has answered, whatever the answer.
    bool CanRequestAds() const { return _status != ConsentStatus::Unknown; }
    ConsentStatus status() const { return _status; }
    bool IsFormShowing() const { return _dialog.IsOpen(); }

    // The player's choice; what the dialog's buttons call.
    void Choose(bool granted);

    void AfterUpdate() override;

private:
    struct Pending {
        Ref<const Object> owner;
        Answer answer;
        std::string error;
    };

    void Reply(const Object& owner, Answer answer, std::string error);

    bool _infoUpdated = false;
    ConsentStatus _status = ConsentStatus::Unknown;
    std::vector<Ref<View>> _hold;
    std::vector<Pending> _waitingForForm;
    std::vector<Pending> _replies;
    ConsentDialog _dialog;
};

}  // namespace engine
