#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

// Named shader properties of a renderer or UI graphic. Copies are independent, so a component
// that changes properties for one graphic makes its own copy first.
class Material {
public:
    explicit Material(std::string name = "Default") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    void SetInt(const std::string& property, int value) {
        floats_[property] = static_cast<float>(value);
    }
    float GetFloat(const std::string& property, float fallback = 0) const;
    int GetInt(const std::string& property, int fallback = 0) const {
        return static_cast<int>(GetFloat(property, static_cast<float>(fallback)));
    }
    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    Color GetColor(const std::string& property, Color fallback = Color::White()) const;
    bool HasProperty(const std::string& property) const {
        return floats_.count(property) || colors_.count(property);
    }

private:
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};

// Per-renderer property values laid over its material without copying it.
class MaterialPropertyBlock {
public:
    void SetColor(const std::string& property, Color value) { colors_[property] = value; }
    Color GetColor(const std::string& property, Color fallback = Color::White()) const;
    bool HasColor(const std::string& property) const { return colors_.count(property) > 0; }
    void Clear() { colors_.clear(); }
    bool isEmpty() const { return colors_.empty(); }

private:
    std::map<std::string, Color> colors_;
};

// Property names the drawing honours.
namespace shader {
inline const std::string kColor = "_Color";  // tint, multiplied with the vertex colour
inline const std::string kBlack = "_Black";  // dark tint, added where the picture is drawn
inline const std::string kStencilComp = "_StencilComp";
inline const std::string kStencil = "_Stencil";
inline const std::string kStencilOp = "_StencilOp";
inline const std::string kStencilWriteMask = "_StencilWriteMask";
inline const std::string kStencilReadMask = "_StencilReadMask";
inline const std::string kColorMask = "_ColorMask";
inline const std::string kUseUIAlphaClip = "_UseUIAlphaClip";
inline const std::string kGrayscale = "_Grayscale";  // above 0: drawn in shades of grey
}  // namespace shader

}  // namespace engine
