/*
 * Keeps colours in a list searched linearly by exact name; overwriting in place keeps names
 * unique, so a lookup can stop at its first match.
 */
#include "engine/ui/Material.h"

namespace engine {

void Material::SetColor(std::string_view name, Color color) {
    for (auto& [key, value] : m_colors) {
        if (key == name) {
            value = color;
            return;
        }
    }
    m_colors.emplace_back(std::string(name), color);
}

Color Material::GetColor(std::string_view name) const {
    for (const auto& [key, value] : m_colors) {
        if (key == name) {
            return value;
        }
    }
    // HasColor tells a stored clear colour from a missing name.
    return Color::clear;
}

bool Material::HasColor(std::string_view name) const {
    for (const auto& [key, value] : m_colors) {
        if (key == name) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
