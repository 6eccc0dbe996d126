/*
 * Gathers the widgets of the desk's video screens in one component, through which VideoUiManager
 * and VideoRecordGameManager reach them.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/View.h"

class VideoItem;

// The desk's video screens: the catalogue, the recording game's view and the rename view.
class VideoUiReferences : public engine::Component {
public:
    engine::Ref<engine::View> videoListView;
    engine::Ref<engine::View> recordGameView;
    engine::Ref<engine::Text> remainingText;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Button> recordGameExitButton;
    engine::Ref<engine::Button> videoListExitButton;
    engine::Ref<engine::GameObject> goodJobMessage;
    // The order matters: entry 0 shows the catalogue's first video, entry 1 the second.
    // VideoUiManager::Validate reports an error when there are fewer entries than videos.
    std::vector<engine::Ref<VideoItem>> videoItems;
    engine::Ref<engine::Image> remainFillImage;
    engine::Ref<engine::View> nameEditView;
    engine::Ref<engine::InputField> nameInputField;

    static void Reflect(engine::Reflector<VideoUiReferences>& r);
};
