/*
 * Binds the publish panel's widgets to named fields, so that other classes can write to them
 * through this component, which has no behaviour of its own.
 */
#include "production/PublishUiReference.h"

#include "engine/data/FieldCodec.h"

void PublishUiReference::Reflect(engine::Reflector<PublishUiReference>& r) {
    // Each widget is marked Required, the basis on which VideoPercentageManager writes the texts
    // without testing each reference.
    r.Field("publishView", &PublishUiReference::publishView)
        .Required()
        .Field("filImage", &PublishUiReference::filImage)
        .Required()
        .Field("percentageText", &PublishUiReference::percentageText)
        .Required()
        .Field("publishButton", &PublishUiReference::publishButton)
        .Required()
        .Field("videoQualityText", &PublishUiReference::videoQualityText)
        .Required()
        .Field("foodText", &PublishUiReference::foodText)
        .Required()
        .Field("energyText", &PublishUiReference::energyText)
        .Required()
        .Field("happinessText", &PublishUiReference::happinessText)
        .Required()
        .Field("pcText", &PublishUiReference::pcText)
        .Required();
}
