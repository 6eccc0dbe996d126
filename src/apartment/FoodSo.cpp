#include "apartment/FoodSo.h"

#include "engine/data/FieldCodec.h"

void FoodInfo::Reflect(engine::Reflector<FoodInfo>& r) {
    (void)r;
}

void FoodSo::Reflect(engine::Reflector<FoodSo>& r) {
    (void)r;
}
