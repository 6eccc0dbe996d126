/*
 * Binds the look and motion of the floating reward labels to data. No field is marked required,
 * and the rise time has zero as its lower bound.
 */
#include "currency/CommentFloatingSo.h"

#include "engine/data/FieldCodec.h"
#include "engine/tween/EaseField.h"

void CommentFloatingSo::Reflect(engine::Reflector<CommentFloatingSo>& r) {
    r.Field("youtubeSprite", &CommentFloatingSo::youtubeSprite)
        .Field("moneySprite", &CommentFloatingSo::moneySprite)
        .Field("startPosition", &CommentFloatingSo::startPosition)
        .Field("floatTarget", &CommentFloatingSo::floatTarget)
        .Field("floatDuration", &CommentFloatingSo::floatDuration)
        .Min(0)
        .Field("floatingEase", &CommentFloatingSo::floatingEase);
}
