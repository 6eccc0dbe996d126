/*
 * Maps the cipher switch and its pass phrase to their field names in the settings asset.
 */
#include "core/DataSavingSettings.h"

#include "engine/data/FieldCodec.h"

void DataSavingSettings::Reflect(engine::Reflector<DataSavingSettings>& r) {
    r.Field("isEncrypt", &DataSavingSettings::isEncrypt)
        .Field("securityKey", &DataSavingSettings::securityKey);
}
