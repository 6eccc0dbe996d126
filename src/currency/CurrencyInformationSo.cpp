/*
 * Binds the currency tuning and totals to their data names; startCoin alone has a limit, 0 or
 * more. CurrencyManager recomputes moneyOnVideoPercentage and subsOnVideoPercentage from the
 * perVideo fields when it starts, so values loaded for those two do not last.
 */
#include "currency/CurrencyInformationSo.h"

#include "engine/data/FieldCodec.h"

void CurrencyInformationSo::Reflect(engine::Reflector<CurrencyInformationSo>& r) {
    r.Field("totalCoin", &CurrencyInformationSo::totalCoin)
        .Field("startCoin", &CurrencyInformationSo::startCoin)
        .Min(0)
        .Field("totalSubs", &CurrencyInformationSo::totalSubs)
        .Field("perVideoMoney", &CurrencyInformationSo::perVideoMoney)
        .Field("moneyOnVideoPercentage", &CurrencyInformationSo::moneyOnVideoPercentage)
        .Field("perVideoSubs", &CurrencyInformationSo::perVideoSubs)
        .Field("subsOnVideoPercentage", &CurrencyInformationSo::subsOnVideoPercentage)
        .Field("perCommentMoney", &CurrencyInformationSo::perCommentMoney)
        .Field("perCommentSubs", &CurrencyInformationSo::perCommentSubs);
}
