/*
 * Registers the video screens' widget slots with the reflector and marks each as required, which
 * is what lets VideoUiManager use a slot without testing it first.
 */
#include "production/VideoUiReferences.h"

#include "engine/data/FieldCodec.h"
#include "production/VideoItem.h"

void VideoUiReferences::Reflect(engine::Reflector<VideoUiReferences>& r) {
    // Each Required() applies to the Field just before it in the chain, so a new slot needs its
    // own pair. The quoted names are separate from the member names and do not follow a rename.
    r.Field("videoListView", &VideoUiReferences::videoListView)
        .Required()
        .Field("recordGameView", &VideoUiReferences::recordGameView)
        .Required()
        .Field("remainingText", &VideoUiReferences::remainingText)
        .Required()
        .Field("playerNameText", &VideoUiReferences::playerNameText)
        .Required()
        .Field("recordGameExitButton", &VideoUiReferences::recordGameExitButton)
        .Required()
        .Field("videoListExitButton", &VideoUiReferences::videoListExitButton)
        .Required()
        .Field("goodJobMessage", &VideoUiReferences::goodJobMessage)
        .Required()
        .Field("videoItems", &VideoUiReferences::videoItems)
        .Required()
        .Field("remainFillImage", &VideoUiReferences::remainFillImage)
        .Required()
        .Field("nameEditView", &VideoUiReferences::nameEditView)
        .Required()
        .Field("nameInputField", &VideoUiReferences::nameInputField)
        .Required();
}
