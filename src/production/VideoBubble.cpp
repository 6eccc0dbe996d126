/*
 * Runs the life of one recording-game bubble. SetUpBubble gives it the picture for its type, and
 * each activation starts a routine that deactivates the object once bubbleLifeTime has passed.
 */
#include "production/VideoBubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/LoadContext.h"
#include "engine/fx/ParticleBurst.h"

void VideoBubble::Reflect(engine::Reflector<VideoBubble>& r) {
    r.Field("bubbleType", &VideoBubble::bubbleType)
        .Field("particleSystem", &VideoBubble::particleSystem)
        .Required()
        .Field("bubbleLifeTime", &VideoBubble::bubbleLifeTime)
        .Above(0)
        .Field("positiveTextures", &VideoBubble::positiveTextures)
        .Required()
        .Field("negativeTexture", &VideoBubble::negativeTexture)
        .Required();
}

void VideoBubble::Validate(engine::LoadContext& context) const {
    if (positiveTextures.empty()) {
        context.Error("positiveTextures is empty: a good bubble needs at least one picture");
    }
}

void VideoBubble::OnEnable() {
    // Deactivation ends the routine; a new activation starts the full life again.
    StopRoutine(_lifeRoutine);
    _lifeRoutine = StartRoutine(DeActiveBubbleCo());
}

engine::Routine VideoBubble::DeActiveBubbleCo() {
    co_await engine::WaitForSeconds(bubbleLifeTime);
    // Cleared before the deactivation, so the next OnEnable is not left with the id of a routine
    // that has ended.
    _lifeRoutine = 0;
    gameObject().SetActive(false);
}

void VideoBubble::SetUpBubble(BubbleType type) {
    bubbleType = type;
    particleSystem->texture = type == BubbleType::Red ? negativeTexture : GetRandomPositiveTexture();
}

engine::Ref<engine::Sprite> VideoBubble::GetRandomPositiveTexture() const {
    // No index is valid for an empty list, so the caller gets an empty reference.
    if (positiveTextures.empty()) {
        return {};
    }
    const int count = static_cast<int>(positiveTextures.size());
    // Relies on Range leaving out its upper bound: three pictures give index 0, 1 or 2.
    return positiveTextures[static_cast<size_t>(engine::Random::Shared().Range(0, count))];
}
