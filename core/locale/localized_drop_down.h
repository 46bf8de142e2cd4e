#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/dropdown.h"

namespace lastwall {

// Shows the options of the drop-down list on its object as the localised texts of its keys, one
// option per key, and follows language changes.
class LocalizedDropDown : public engine::Component {
public:
    engine::Dropdown* dropdown = nullptr;
    std::vector<std::string> keys;

    // Replaces the keys when given, then rebuilds the options.
    void Localize(std::optional<std::vector<std::string>> newKeys = std::nullopt);
    // Takes the drop-down list on this object and starts an empty key list.
    void Init();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace lastwall
