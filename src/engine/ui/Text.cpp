#include "engine/ui/Text.h"

#include "engine/core/RichText.h"

namespace engine {

std::string Text::PlainText() const {
    return RichText::Strip(text);
}

}  // namespace engine
