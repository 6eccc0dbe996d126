/*
 * Describes the food data to the loader: a food needs a picture and a name, and its price and
 * share have a minimum of 0.
 */
#include "apartment/FoodSo.h"

#include "engine/data/FieldCodec.h"

void FoodInfo::Reflect(engine::Reflector<FoodInfo>& r) {
    r.Field("foodIcon", &FoodInfo::foodIcon)
        .Required()
        .Field("foodName", &FoodInfo::foodName)
        .Required()
        .Field("foodPrice", &FoodInfo::foodPrice)
        .Min(0)
        .Field("percentage", &FoodInfo::percentage)
        .Min(0);
}

void FoodSo::Reflect(engine::Reflector<FoodSo>& r) {
    r.Field("allFoods", &FoodSo::allFoods);
}
