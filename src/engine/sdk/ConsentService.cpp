/*
 * Decides whether the player must be asked for consent, asks through the dialog, and keeps the
 * answer in the preferences. RequestInfoUpdate has to succeed first, as it reads the kept answer;
 * LoadAndShowFormIfRequired then either replies or joins the callers waiting for the form.
 * AfterUpdate opens the dialog and hands out the replies, so no caller is answered from inside its
 * own request.
 */
#include "engine/sdk/ConsentService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "engine/ui/View.h"

namespace engine {
namespace {

ConsentStatus StatusFrom(int32_t kept) {
    switch (kept) {
        case static_cast<int32_t>(ConsentStatus::Granted):
            return ConsentStatus::Granted;
        case static_cast<int32_t>(ConsentStatus::Denied):
            return ConsentStatus::Denied;
        default:
            // An unknown value is asked again rather than guessed.
            return ConsentStatus::Unknown;
    }
}

}  // namespace

ConsentService& ConsentService::Current() {
    return World::Get().Service<ConsentService>();
}

void ConsentService::Reply(const Object& owner, Answer answer, std::string error) {
    if (answer) {
        _replies.push_back({Ref<const Object>(&owner), std::move(answer), std::move(error)});
    }
}

void ConsentService::RequestInfoUpdate(const Object& owner, Answer answer) {
    // Refused without touching the status, so if no earlier update succeeded, the form will be
    // refused as well.
    if (World::Get().settings().dataFolder.empty()) {
        Reply(owner, std::move(answer), "consent: there is no data folder to keep the answer in");
        return;
    }
    _status = StatusFrom(Preferences::GetInt(kPreferenceKey, 0));
    _infoUpdated = true;
    Reply(owner, std::move(answer), {});
}

void ConsentService::LoadAndShowFormIfRequired(const Object& owner, Answer dismissed,
                                               std::vector<Ref<View>> holdWhileVisible) {
    if (!_infoUpdated) {
        Reply(owner, std::move(dismissed),
              "consent: the consent information was not updated before the form");
        return;
    }
    // Already decided, so the caller gets an empty error and no form is shown.
    if (_status != ConsentStatus::Unknown) {
        Reply(owner, std::move(dismissed), {});
        return;
    }
    // Views add up over the calls: the form waits until those named by every waiting caller are
    // hidden.
    _hold.insert(_hold.end(), holdWhileVisible.begin(), holdWhileVisible.end());
    _waitingForForm.push_back({Ref<const Object>(&owner), std::move(dismissed), {}});
}

void ConsentService::Choose(bool granted) {
    if (_waitingForForm.empty()) {
        return;
    }
    // Set before saving, so the choice holds for this run even when it cannot be written.
    _status = granted ? ConsentStatus::Granted : ConsentStatus::Denied;
    _dialog.Hide();
    PlayerPrefs& store = World::Get().Service<Preferences>().store();
    store.SetInt(kPreferenceKey, static_cast<int32_t>(_status));
    std::string error;
    if (!store.Save(error)) {
        error = "consent: the answer could not be kept and will be asked again next launch: " + error;
    }
    // One press settles every waiting caller, each with the same save error, or an empty one on
    // success.
    for (Pending& pending : _waitingForForm) {
        pending.error = error;
        _replies.push_back(std::move(pending));
    }
    _waitingForForm.clear();
    _hold.clear();
}

void ConsentService::AfterUpdate() {
    // Checked anew each frame, so the form opens once the last of these views is hidden; a null
    // view holds nothing back. Once the dialog is open, a view that reappears does not close it.
    const bool held = std::any_of(_hold.begin(), _hold.end(),
                                  [](const Ref<View>& view) { return view && view->IsVisible(); });
    if (!_waitingForForm.empty() && !_dialog.IsOpen() && !held) {
        _dialog.Open(World::Get(), [this](bool granted) { Choose(granted); });
    }
    std::vector<Pending> replies;
    // Swapped out first, so a callback that makes a new request adds to the next frame's list and
    // not to the one being walked.
    replies.swap(_replies);
    for (Pending& reply : replies) {
        if (reply.owner) {
            reply.answer(reply.error);
        }
    }
}

}  // namespace engine
