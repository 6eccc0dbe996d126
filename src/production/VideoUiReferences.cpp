/*
 * Binds the widgets of the desk's video screens to their names in the scene data. None is marked
 * required, so an empty slot passes these rules and users of a widget must check it or rely on the
 * scene to fill it.
 */
#include "production/VideoUiReferences.h"

#include "engine/data/FieldCodec.h"
#include "production/VideoItem.h"

void VideoUiReferences::Reflect(engine::Reflector<VideoUiReferences>& r) {
    r.Field("videoListView", &VideoUiReferences::videoListView)
        .Field("recordGameView", &VideoUiReferences::recordGameView)
        .Field("remainingText", &VideoUiReferences::remainingText)
        .Field("playerNameText", &VideoUiReferences::playerNameText)
        .Field("recordGameExitButton", &VideoUiReferences::recordGameExitButton)
        .Field("videoListExitButton", &VideoUiReferences::videoListExitButton)
        .Field("goodJobMessage", &VideoUiReferences::goodJobMessage)
        .Field("videoItems", &VideoUiReferences::videoItems)
        .Field("remainFillImage", &VideoUiReferences::remainFillImage)
        .Field("nameEditView", &VideoUiReferences::nameEditView)
        .Field("nameInputField", &VideoUiReferences::nameInputField);
}
