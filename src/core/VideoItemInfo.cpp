/*
 * Describes one catalogue video to the data loader: the icon must be there, the banner may be left
 * out, and the three amounts have zero as their lower bound.
 */
#include "core/VideoItemInfo.h"

#include "engine/data/FieldCodec.h"

void VideoItemInfo::Reflect(engine::Reflector<VideoItemInfo>& r) {
    r.Field("videoIcon", &VideoItemInfo::videoIcon)
        .Required()
        .Field("bannerSprite", &VideoItemInfo::bannerSprite)
        .Field("subscriberAmount", &VideoItemInfo::subscriberAmount)
        .Min(0)
        .Field("bonusMoneyAward", &VideoItemInfo::bonusMoneyAward)
        .Min(0)
        .Field("bonusSubsAward", &VideoItemInfo::bonusSubsAward)
        .Min(0);
}
