#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/ReflectionFwd.h"
#include "production/VideoContentInfo.h"

namespace engine {
class LoadContext;
}
class EditVideoReferences;
class MiniGameManager;
class ReferenceManager;
class VideoContentButton;
class VideoEditSo;

// The editing game: the highlighted slot of the timeline waits for a clip button of its colour;
// the last slot filled opens the publish panel. Sits on the director's object.
class EditVideoGameManager : public engine::Component {
public:
    engine::Ref<VideoEditSo> videoEditSo;
    std::vector<VideoContentInfo> tempContentInfosButton;
    std::vector<VideoContentInfo> tempContentInfosTimeline;
    int32_t currentVideoEditIndex = 0;
    // The thumbnail of a video without a banner.
    engine::Ref<engine::Sprite> defaultSprite;

    static void Reflect(engine::Reflector<EditVideoGameManager>& r);
    // The timeline and the button row must hold one slot and one button per clip.
    void Validate(engine::LoadContext& context) const;

    void StartVideoEditGame();
    void OnVideoContentButtonClicked(const VideoContentInfo& contentInfo,
                                     VideoContentButton& videoContentButton);
    void StopEditGame();
    std::optional<VideoContentInfo> ChooseRandomButtonContent();
    std::optional<VideoContentInfo> ChooseRandomTimelineContent();

protected:
    void Awake() override;
    void Start() override;

private:
    void CheckRowLength(const EditVideoReferences& references, const char* field, size_t count,
                        const char* what, engine::LoadContext& context) const;
    static std::optional<VideoContentInfo> TakeRandom(std::vector<VideoContentInfo>& contents);

    engine::Ref<MiniGameManager> _miniGameManager;
    engine::Ref<ReferenceManager> _referenceManager;
};
