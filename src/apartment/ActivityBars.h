#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "player/PlayerStatsSo.h"

// What the three activity managers do alike with their bars and the needs.
class ActivityBars {
public:
    ActivityBars() = delete;

    // What a bar draws now; `fallback` when there is no bar (a scene without a HUD or panel).
    static float Fill(const engine::Ref<engine::Image>& bar, float fallback);
    static void SetFill(const engine::Ref<engine::Image>& bar, float value);
    // Tweens the bar's fill to `end` with the default ease. The tween belongs to `owner`, so its
    // completion still comes when the bar is missing or has gone, and never reaches a freed bar.
    static engine::Tween TweenFill(const engine::Object& owner, const engine::Ref<engine::Image>& bar,
                                   float end, float duration);
    // The step a decay lowers a bar by, and how long its animation lasts.
    static float DecayTarget(const PlayerStatsSo& stats, float shown);
    static float DecayDuration(const PlayerStatsSo& stats);
    // Copies the three needs into the saved record and writes it, so the file carries them.
    static void SaveNeeds(const PlayerStatsSo& stats);
    // The end of a refill: its need's decay counts anew, and the need and both bars end full even
    // if a decay step inside the refill lowered them; then the save.
    static void FinishRefill(PlayerStatsSo& stats, float& need, float& timeCount, engine::Tween& hudRefill,
                             const engine::Ref<engine::Image>& hud, const engine::Ref<engine::Image>& panel);
};
