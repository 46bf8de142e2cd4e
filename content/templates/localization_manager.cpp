/*
 * Supplies one shared template, made on the first call, whose build step puts a
 * LocalizationManager on the root object and configures nothing further.
 */
#include "content/templates/localization_manager.h"

#include "core/locale/localization_manager.h"

namespace lastwall::content {

const engine::Template& LocalizationManagerTemplate() {
    static const engine::Template kTemplate{"LocalizationManager", [](engine::GameObject& root) {
                                                root.AddComponent<LocalizationManager>();
                                            }};
    return kTemplate;
}

}  // namespace lastwall::content
