#pragma once
// A material tells the renderer how to draw a graphic: a shader (known to the renderer by its
// name) and named colour properties that the shader reads. Graphics hold materials shared, so
// a screen that keeps its material can change a colour later and every graphic drawing with it
// shows the change. A graphic without a material draws its sprite tinted by its colour.
//
// The renderer knows these shaders:
//   kVerticalGradientShader   fills the graphic's rectangle with a vertical blend from
//                             "_TopColor" at the top to "_BottomColor" at the bottom, tinted
//                             by the graphic's colour
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

inline constexpr std::string_view kVerticalGradientShader = "UI/VerticalGradient";

struct Shader {
    std::string name;
};

using ShaderPtr = std::shared_ptr<const Shader>;

class Material {
public:
    explicit Material(ShaderPtr shader) : m_shader(std::move(shader)) {}

    const ShaderPtr& shader() const { return m_shader; }
    // The shader's name, or an empty text without a shader.
    std::string_view shaderName() const { return m_shader ? std::string_view(m_shader->name) : ""; }

    void SetColor(std::string_view name, Color color);
    // The colour under that name; clear (0, 0, 0, 0) when it was never set.
    Color GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const;

private:
    ShaderPtr m_shader;
    std::vector<std::pair<std::string, Color>> m_colors;
};

using MaterialPtr = std::shared_ptr<Material>;

// A shader by name, for scenes that set one up.
inline ShaderPtr MakeShader(std::string name) {
    return std::make_shared<const Shader>(Shader{std::move(name)});
}

}  // namespace engine
