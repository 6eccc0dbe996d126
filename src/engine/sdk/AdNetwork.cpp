/*
 * Simulates an advert SDK with timers, two stock states and an event queue. Public calls only
 * change a state, stamp a due time or queue an event; AfterUpdate does the rest, finishing the
 * loads that have come due, then moving the running advert's countdown on, then delivering. That
 * order lets an answer go out in the frame it falls due. The rewarded stock refills itself through
 * StartRewardedLoad, while the interstitial stock stays empty until LoadInterstitial is called
 * again.
 */
#include "engine/sdk/AdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/NumberText.h"

namespace engine {
namespace {

// Rounds up, so a countdown does not read 0 while time is left: 2.1 gives "3", 0.2 gives "1", and
// anything below zero gives "0".
std::string WholeSeconds(double seconds) {
    return std::to_string(static_cast<long long>(std::ceil(std::max(0.0, seconds))));
}

}  // namespace

AdNetwork& AdNetwork::Current() {
    return World::Get().Service<AdNetwork>();
}

AdNetwork::HandlerId AdNetwork::On(AdEventKind kind, const Object& owner,
                                   std::function<void(const AdEvent&)> handler) {
    // Ids count up from 1, so the 0 returned here matches no handler and passing it to Off just
    // returns false.
    if (owner.IsDestroyed() || !handler) {
        return 0;
    }
    const HandlerId id = _nextId++;
    // The function sits behind a shared pointer so that the copies Deliver makes keep it alive,
    // even when a handler removes itself while it runs.
    _handlers.push_back({id, kind, Ref<const Object>(&owner),
                         std::make_shared<const std::function<void(const AdEvent&)>>(std::move(handler))});
    return id;
}

bool AdNetwork::Off(HandlerId id) {
    const auto it =
        std::find_if(_handlers.begin(), _handlers.end(), [id](const Handler& h) { return h.id == id; });
    if (it == _handlers.end()) {
        return false;
    }
    _handlers.erase(it);
    return true;
}

// Due times and the opening time of an advert are all stamped from this one clock, which is what
// makes them comparable in FinishLoads and StepShowing.
double AdNetwork::Now() const {
    return World::Get().time().unscaledTime;
}

bool AdNetwork::Chance(float rate) {
    if (rate <= 0.0f) {
        return false;
    }
    if (rate >= 1.0f) {
        return true;
    }
    return Random::Shared().Value() < rate;
}

void AdNetwork::Queue(AdEventKind kind, std::string error) {
    _queue.push_back({kind, std::move(error)});
}

void AdNetwork::Initialize(std::string_view appKey, const AdNetworkSettings* settings) {
    if (appKey.empty()) {
        Log::Error("AdNetwork: initialisation refused: no app key was given");
        return;
    }
    // Set before the due time is worked out, so the new latency already applies to this call: at
    // time 10 with 0.3 s, the answer is due at 10.3.
    _settings = settings;
    // FinishLoads looks only at the front entry, so an answer with a shorter latency still waits
    // behind one asked for earlier.
    _initAnswersDue.push_back(Now() + Settings().latencySeconds);
}

void AdNetwork::ValidateIntegration() const {
    const AdNetworkSettings& settings = Settings();
    using platform::ShortestText;
    Log::Info("AdNetwork: offline simulation, no ad network is reached; fill rate " +
              ShortestText(settings.fillRate) + ", show failure rate " +
              ShortestText(settings.showFailureRate) + ", latency " + ShortestText(settings.latencySeconds) +
              " s" + (_initialized ? ", initialised" : ", not initialised yet"));
}

// The count goes up before any check, so refused and repeated requests are included. A call made
// while a load is under way joins it, and both get a single answer; a call with one already loaded
// just queues the ready event again.
void AdNetwork::LoadInterstitial() {
    ++_interstitialLoadRequests;
    if (!_initialized) {
        Queue(AdEventKind::InterstitialLoadFailed, "the ad network is not initialised");
        return;
    }
    if (_interstitial == Stock::Ready) {
        Queue(AdEventKind::InterstitialReady);
        return;
    }
    if (_interstitial != Stock::Loading) {
        _interstitial = Stock::Loading;
        _interstitialDue = Now() + Settings().latencySeconds;
    }
}

void AdNetwork::StartRewardedLoad() {
    _rewarded = Stock::Loading;
    _rewardedDue = Now() + Settings().latencySeconds;
}

void AdNetwork::Open(AdFormat format, AdEventKind opened) {
    _showing = Showing{format, Now(), false};
    _overlay.Open(World::Get(), format, [this] { CloseAdvert(); });
    Queue(opened);
    // The overlay opens with a blank line and a locked button, so one step is run at once to fill
    // them in. It comes after the opened event is queued, so a reward length of zero still reports
    // opened before rewarded.
    StepShowing(Now());
}

void AdNetwork::ShowInterstitial() {
    if (IsShowing()) {
        Queue(AdEventKind::InterstitialShowFailed, "another advert is showing");
        return;
    }
    if (_interstitial != Stock::Ready) {
        Queue(AdEventKind::InterstitialShowFailed, "no interstitial is loaded");
        return;
    }
    // Used up before the failure draw, so a show that fails also costs the loaded advert and needs
    // a new load.
    _interstitial = Stock::Empty;
    if (Chance(Settings().showFailureRate)) {
        Queue(AdEventKind::InterstitialShowFailed, "the interstitial could not be shown");
        return;
    }
    Open(AdFormat::Interstitial, AdEventKind::InterstitialOpened);
}

void AdNetwork::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) {
        Queue(AdEventKind::RewardedShowFailed,
              IsShowing() ? "another advert is showing" : "no rewarded video is available");
        return;
    }
    // The next load starts before the outcome of this show is known, so both a failed and a
    // successful show refill the stock. With the default timings (0.3 s against 5 s) the next
    // video is loaded while this one still runs, yet IsRewardedVideoAvailable stays false until it
    // is closed.
    StartRewardedLoad();
    Queue(AdEventKind::RewardedUnavailable);
    if (Chance(Settings().showFailureRate)) {
        Queue(AdEventKind::RewardedShowFailed, "the rewarded video could not be shown");
        return;
    }
    Open(AdFormat::Rewarded, AdEventKind::RewardedOpened);
}

// Does not look at the countdown: the lock on an interstitial is the button's interactable flag,
// set by StepShowing. A call with nothing showing queues no event.
void AdNetwork::CloseAdvert() {
    if (!_showing) {
        return;
    }
    const AdFormat format = _showing->format;
    _showing.reset();
    _overlay.Hide();
    Queue(format == AdFormat::Rewarded ? AdEventKind::RewardedClosed : AdEventKind::InterstitialClosed);
}

void AdNetwork::FinishLoads(double now) {
    // A loop, because several Initialize calls can fall due in the same frame and each is owed its
    // own event.
    while (!_initAnswersDue.empty() && _initAnswersDue.front() <= now) {
        _initAnswersDue.erase(_initAnswersDue.begin());
        // Only the first answer starts the rewarded load; starting it again would throw away a
        // video that is already loaded.
        if (!_initialized) {
            _initialized = true;
            StartRewardedLoad();
        }
        Queue(AdEventKind::InitializationCompleted);
    }
    if (_interstitial == Stock::Loading && _interstitialDue <= now) {
        if (Chance(Settings().fillRate)) {
            _interstitial = Stock::Ready;
            Queue(AdEventKind::InterstitialReady);
        } else {
            _interstitial = Stock::Empty;
            Queue(AdEventKind::InterstitialLoadFailed, "no fill");
        }
    }
    if (_rewarded == Stock::Loading && _rewardedDue <= now) {
        if (Chance(Settings().fillRate)) {
            _rewarded = Stock::Ready;
            Queue(AdEventKind::RewardedAvailable);
        } else {
            // While retrying, the due time means when to start the next load, not when it answers.
            // With the defaults the next answer comes about 5.3 s after this failure: 5 s of
            // waiting, then 0.3 s of latency.
            _rewarded = Stock::Retrying;
            _rewardedDue = now + Settings().rewardedRetrySeconds;
            Queue(AdEventKind::RewardedLoadFailed, "no fill");
        }
    } else if (_rewarded == Stock::Retrying && _rewardedDue <= now) {
        StartRewardedLoad();
    }
}

void AdNetwork::StepShowing(double now) {
    if (!_showing) {
        return;
    }
    const double elapsed = now - _showing->openedAt;
    if (_showing->format == AdFormat::Interstitial) {
        // With a 3 s lock and 1.2 s gone, 1.8 s are left: the line says 2 s and the button stays
        // locked. At zero the line goes blank and the button unlocks.
        const double left = Settings().interstitialLockSeconds - elapsed;
        _overlay.SetCountdown(left > 0.0 ? "You can close this in " + WholeSeconds(left) + " s" : "",
                              left <= 0.0);
        return;
    }
    const double left = Settings().rewardedSeconds - elapsed;
    // This runs every frame, so the flag is what keeps the reward to one event per show.
    if (!_showing->rewarded && left <= 0.0) {
        _showing->rewarded = true;
        Queue(AdEventKind::RewardedRewarded);
    }
    // Closing early is allowed; it forfeits the reward.
    _overlay.SetCountdown(_showing->rewarded ? "Reward earned" : "Reward in " + WholeSeconds(left) + " s",
                          true);
}

void AdNetwork::Deliver() {
    // Events queued by the handlers wait for the next frame.
    std::vector<AdEvent> events;
    events.swap(_queue);
    for (const AdEvent& event : events) {
        // Copied for each event, because handlers may add or remove others while they run. One
        // added now misses this event but hears later ones of its kind in the same batch.
        std::vector<Handler> listening;
        for (const Handler& handler : _handlers) {
            if (handler.kind == event.kind) {
                listening.push_back(handler);
            }
        }
        for (const Handler& handler : listening) {
            // The copy may be out of date by now: an earlier handler can have removed this one or
            // destroyed its owner.
            const bool stillRegistered = std::any_of(_handlers.begin(), _handlers.end(),
                                                     [&](const Handler& h) { return h.id == handler.id; });
            if (stillRegistered && handler.owner) {
                (*handler.function)(event);
            }
        }
    }
    // Entries whose owner is gone are skipped above and erased only here, once no loop is walking
    // the list.
    std::erase_if(_handlers, [](const Handler& h) { return !h.owner; });
}

void AdNetwork::AfterUpdate() {
    const double now = Now();
    FinishLoads(now);
    StepShowing(now);
    Deliver();
}

}  // namespace engine
