/*
 * Lists one catalogue video's pictures, subscriber need and bonus awards for the engine's
 * reflection, without setting a limit on them.
 */
#include "production/VideoItemInfo.h"

#include "engine/data/FieldCodec.h"

void VideoItemInfo::Reflect(engine::Reflector<VideoItemInfo>& r) {
    r.Field("videoIcon", &VideoItemInfo::videoIcon)
        .Field("bannerSprite", &VideoItemInfo::bannerSprite)
        .Field("subscriberAmount", &VideoItemInfo::subscriberAmount)
        .Field("bonusMoneyAward", &VideoItemInfo::bonusMoneyAward)
        .Field("bonusSubsAward", &VideoItemInfo::bonusSubsAward);
}
