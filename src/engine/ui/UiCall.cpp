#include "engine/ui/UiCall.h"

#include "engine/data/FieldCodec.h"
#include "engine/ui/UiOperations.h"

namespace engine {

void UiCall::Reflect(Reflector<UiCall>& r) {
    r.Field("target", &UiCall::target)
        .Required()
        .Field("component", &UiCall::component)
        .Required()
        .Field("operation", &UiCall::operation)
        .Required();
}

void UiCall::Validate(LoadContext& context) const {
    std::string error;
    // A missing target is already reported by its field's rule.
    if (target && !UiOperations::Instance().CanInvoke(*this, error)) {
        context.Error(error);
    }
}

}  // namespace engine
