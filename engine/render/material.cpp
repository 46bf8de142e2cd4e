/*
 * Looks up named properties and returns the caller's fallback for a name not set. GetInt also
 * reads through GetFloat, as integers are stored as floats.
 */
#include "engine/render/material.h"

namespace engine {

float Material::GetFloat(const std::string& property, float fallback) const {
    // Reading must not insert the name, or HasProperty would report it.
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& property, Color fallback) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? fallback : it->second;
}

Color MaterialPropertyBlock::GetColor(const std::string& property, Color fallback) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? fallback : it->second;
}

}  // namespace engine
